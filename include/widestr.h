/* widestr: wide strings (UTF-16 code units, zt_wchar).
 *
 * Each widestr_nousar_ entry ends with the caller location (modulo_origen,
 * linea_modulo_origen): the caller's module tag and line, used only in
 * reports. Its widestr_fun_ twin takes the same arguments without them and
 * passes "widestr (ZETOSTR.DLL)" and its own line. A failed argument check
 * of a widestr_nousar_ entry is reported with error_interno_msg_u and the
 * location text "(modulo_origen, linea_modulo_origen)"; the entry then
 * returns a neutral result (null, 0, or its argument unchanged) unless its
 * comment says otherwise. New strings and lists are owned by the caller, as
 * in zetostr.h, and are released with widestr_fun_destruye and
 * widestr_fun_destruyeListaCadenas. */
#ifndef WIDESTR_H
#define WIDESTR_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* Records whether the process runs under Wine. Nothing reads it. */
ZT_EXPORT void widestr_set_estamos_en_wine(zt_bool estamos_en_wine);

/* ---- Creation, copies and destruction ---- */

/* A zero-filled block of n wide characters (terminator included). */
ZT_EXPORT zt_wchar *widestr_nousar_creacadena(size_t n);
/* n times `caracter` in a block of n + 1; a zero `caracter` is reported
 * (under "widestr (ZETOSTR.DLL)", no caller location) and gives the empty
 * string in a block of n + 1. n must not exceed 4,294,967,295. */
ZT_EXPORT zt_wchar *widestr_nousar_creacadena_con_caracter(size_t n, zt_wchar caracter);
/* A copy of `cadena` in a block of exactly its length + 1. */
ZT_EXPORT zt_wchar *widestr_nousar_copia(const zt_wchar *cadena, const char *modulo_origen,
                                         int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_copia(const zt_wchar *cadena);
/* The copy of `cadena`, or null for null (no report). */
ZT_EXPORT zt_wchar *widestr_nousar_copia_opcional(const zt_wchar *cadena, const char *modulo_origen,
                                                  int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_copia_opcional(const zt_wchar *cadena);
/* Stores a copy of `cadena` in *destino when `destino` is not null, without
 * releasing what the variable held. */
ZT_EXPORT void widestr_nousar_copia_si_no_null(zt_wchar **destino, const zt_wchar *cadena,
                                               const char *modulo_origen,
                                               int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_copia_si_no_null(zt_wchar **destino, const zt_wchar *cadena);
/* Releases the string in *cadena and sets the variable to null. A null
 * address and a variable holding null are both reported. */
ZT_EXPORT void widestr_nousar_destruye(zt_wchar **cadena, const char *modulo_origen,
                                       int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_destruye(zt_wchar **cadena);
/* As widestr_nousar_destruye, but a variable holding null is no fault. */
ZT_EXPORT void widestr_nousar_destruye_opcional(zt_wchar **cadena, const char *modulo_origen,
                                                int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_destruye_opcional(zt_wchar **cadena);
/* Releases the nlineas entries of *lista (each null entry is reported),
 * then the array. With nlineas = 0 an array still in *lista is reported and
 * left to the caller. */
ZT_EXPORT void widestr_nousar_destruyeListaCadenas(uint32_t nlineas, zt_wchar ***lista,
                                                   const char *modulo_origen,
                                                   int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_destruyeListaCadenas(uint32_t nlineas, zt_wchar ***lista);
/* Releases *org (a null *org is reported) and stores a copy of `nueva`. */
ZT_EXPORT void widestr_nousar_sustituye(zt_wchar **org, const zt_wchar *nueva,
                                        const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_sustituye(zt_wchar **org, const zt_wchar *nueva);
/* Releases *org if it holds a string and stores the copy of `nueva`, or
 * null when `nueva` is null. */
ZT_EXPORT void widestr_nousar_sustituye_opcional(zt_wchar **org, const zt_wchar *nueva,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_sustituye_opcional(zt_wchar **org, const zt_wchar *nueva);
/* Code units before the terminator. */
ZT_EXPORT size_t widestr_nousar_longitud(const zt_wchar *cadena, const char *modulo_origen,
                                         int32_t linea_modulo_origen);
ZT_EXPORT size_t widestr_fun_longitud(const zt_wchar *cadena);
/* CIERTO when `cadena` is the empty string, else 0. */
ZT_EXPORT zt_bool widestr_nousar_es_cadena_vacia(const zt_wchar *cadena, const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_cadena_vacia(const zt_wchar *cadena);

/* ---- Concatenation, insertion and line lists ---- */

/* A new string holding `cadena1` followed by `cadena2`; a null `cadena1`
 * counts as the empty string. Neither argument is changed. */
ZT_EXPORT zt_wchar *widestr_nousar_concatena(const zt_wchar *cadena1, const zt_wchar *cadena2,
                                             const char *modulo_origen,
                                             int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_concatena(const zt_wchar *cadena1, const zt_wchar *cadena2);
/* Appends `cadena2` to the caller's string *cadena1 (null counts as empty).
 * Unlike the byte append it never reallocates: the joined text is a new
 * block, the old one is released, and *cadena1 always receives the new
 * block. A null `cadena2` is reported and leaves *cadena1 as it was. */
ZT_EXPORT void widestr_nousar_cad_concatena(zt_wchar **cadena1, const zt_wchar *cadena2,
                                            const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_cad_concatena(zt_wchar **cadena1, const zt_wchar *cadena2);
/* Appends one character to *cadena1. A zero `caracter` is reported and
 * appends nothing (the variable still receives a new block). */
ZT_EXPORT void widestr_nousar_concatena_caracter(zt_wchar **cadena1, zt_wchar caracter,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_concatena_caracter(zt_wchar **cadena1, zt_wchar caracter);
/* Puts `str` in front of the string in *org, which always receives a new
 * block (a copy of `str` when it held null). A null `str` is reported and
 * leaves *org as it was. */
ZT_EXPORT void widestr_nousar_inserta_al_principio(zt_wchar **org, const zt_wchar *str,
                                                   const char *modulo_origen,
                                                   int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_inserta_al_principio(zt_wchar **org, const zt_wchar *str);
/* Appends a copy of `str` to the list (*texto, *numlineas): the array grows
 * by exactly one 8-byte entry and the count by 1. An array present with a
 * count of 0 is reported and becomes a one-entry array; a null array with a
 * count other than 0 is reported and left alone. */
ZT_EXPORT void widestr_nousar_anade_linea(zt_wchar ***texto, const zt_wchar *str,
                                          uint32_t *numlineas, const char *modulo_origen,
                                          int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_anade_linea(zt_wchar ***texto, const zt_wchar *str, uint32_t *numlineas);

/* ---- Text presence ---- */

/* CIERTO when `cadena` is not null and holds something other than blanks
 * (space, line feed: a carriage return counts as text), else 0. Null is no
 * fault. */
ZT_EXPORT zt_bool widestr_nousar_hay_texto(const zt_wchar *cadena, const char *modulo_origen,
                                           int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_hay_texto(const zt_wchar *cadena);

/* ---- Comparison and equality ---- */

/* Order of two strings: exactly -1, 0 or 1. A null string is reported and
 * gives 0. Ignoring case, as _wcsicmp under the C library's current locale
 * (in the "C" locale only ASCII letters fold). */
ZT_EXPORT int32_t widestr_nousar_compara(const zt_wchar *cadena1, const zt_wchar *cadena2,
                                         const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT int32_t widestr_fun_compara(const zt_wchar *cadena1, const zt_wchar *cadena2);
/* Case distinguished, as wcscmp: unsigned code-unit values. */
ZT_EXPORT int32_t widestr_nousar_compara_distinguiendo_may_y_min(const zt_wchar *cad1,
                                                                 const zt_wchar *cad2,
                                                                 const char *modulo_origen,
                                                                 int32_t linea_modulo_origen);
ZT_EXPORT int32_t widestr_fun_compara_distinguiendo_may_y_min(const zt_wchar *cad1,
                                                              const zt_wchar *cad2);
/* The same order by raw code-unit values, without the C library. */
ZT_EXPORT int32_t widestr_nousar_compara_sin_locale_distinguiendo_may_y_min(
    const zt_wchar *cad1, const zt_wchar *cad2, const char *modulo_origen,
    int32_t linea_modulo_origen);
ZT_EXPORT int32_t widestr_fun_compara_sin_locale_distinguiendo_may_y_min(const zt_wchar *cad1,
                                                                         const zt_wchar *cad2);
/* Ignoring case (_wcsicmp) after accented Latin-1 letters are replaced by
 * their base letters, case kept: "camión" and "CAMION" are equal, and so
 * are "Ýa" and "ya" (the byte twin leaves Ý, ý and ÿ). A string that ends
 * first sorts first. Allocates nothing. */
ZT_EXPORT int32_t widestr_nousar_cadenas_compara_lexico_graficamente(const zt_wchar *cad1,
                                                                     const zt_wchar *cad2,
                                                                     const char *modulo_origen,
                                                                     int32_t linea_modulo_origen);
ZT_EXPORT int32_t widestr_fun_cadenas_compara_lexico_graficamente(const zt_wchar *cad1,
                                                                  const zt_wchar *cad2);
/* CIERTO when the strings are equal unit for unit (wcscmp), else 0. */
ZT_EXPORT zt_bool widestr_nousar_cadenas_iguales(const zt_wchar *cad1, const zt_wchar *cad2,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_cadenas_iguales(const zt_wchar *cad1, const zt_wchar *cad2);
/* CIERTO when _wcsicmp finds the strings equal, else 0. */
ZT_EXPORT zt_bool widestr_nousar_cadenas_iguales_may_o_min(const zt_wchar *cad1,
                                                           const zt_wchar *cad2,
                                                           const char *modulo_origen,
                                                           int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_cadenas_iguales_may_o_min(const zt_wchar *cad1, const zt_wchar *cad2);

/* ---- Substring tests and word search ---- */

/* CIERTO when `subc` occurs in `str` (an empty `subc` always does), else 0.
 * The tests of this section report a null string and answer 0. */
ZT_EXPORT zt_bool widestr_nousar_es_subcadena(const zt_wchar *str, const zt_wchar *subc,
                                              const char *modulo_origen,
                                              int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_subcadena(const zt_wchar *str, const zt_wchar *subc);
/* As widestr_nousar_es_subcadena on upper-cased copies of both strings; a
 * null string is reported by the copy. */
ZT_EXPORT zt_bool widestr_nousar_es_subcadena_may_o_min(const zt_wchar *str, const zt_wchar *subc,
                                                        const char *modulo_origen,
                                                        int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_subcadena_may_o_min(const zt_wchar *str, const zt_wchar *subc);
/* CIERTO when `org` begins with `inicial`, exactly or ignoring case
 * (_wcsicmp); an empty `inicial` always matches. */
ZT_EXPORT zt_bool widestr_nousar_es_subcadena_inicial(const zt_wchar *org, const zt_wchar *inicial,
                                                      const char *modulo_origen,
                                                      int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_subcadena_inicial(const zt_wchar *org, const zt_wchar *inicial);
ZT_EXPORT zt_bool widestr_nousar_es_subcadena_inicial_may_o_min(const zt_wchar *org,
                                                                const zt_wchar *inicial,
                                                                const char *modulo_origen,
                                                                int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_subcadena_inicial_may_o_min(const zt_wchar *org,
                                                             const zt_wchar *inicial);
/* CIERTO when `org` ends with `final`, exactly or ignoring case. */
ZT_EXPORT zt_bool widestr_nousar_es_subcadena_final(const zt_wchar *org, const zt_wchar *final,
                                                    const char *modulo_origen,
                                                    int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_subcadena_final(const zt_wchar *org, const zt_wchar *final);
ZT_EXPORT zt_bool widestr_nousar_es_subcadena_final_may_o_min(const zt_wchar *org,
                                                              const zt_wchar *final,
                                                              const char *modulo_origen,
                                                              int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_subcadena_final_may_o_min(const zt_wchar *org,
                                                           const zt_wchar *final);
/* The first occurrence of `palabra` in `cadena` (exact code units) that
 * stands as a whole word: neither the unit before it nor the one after it
 * is a word character (ASCII letter, digit, "_"; no unit above 0x7F is).
 * The search moves forward past each rejected occurrence as a whole.
 * Returns a pointer into `cadena`, or null; null for an empty `palabra`. */
ZT_EXPORT zt_wchar *widestr_nousar_busca_palabra(const zt_wchar *cadena, const zt_wchar *palabra,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_busca_palabra(const zt_wchar *cadena, const zt_wchar *palabra);
/* CIERTO when `cadena` is empty or holds only spaces and line feeds, else
 * 0. Unlike the byte twin, a carriage return is not blank. */
ZT_EXPORT zt_bool widestr_nousar_es_cadena_en_blanco(const zt_wchar *cadena,
                                                     const char *modulo_origen,
                                                     int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_cadena_en_blanco(const zt_wchar *cadena);
/* The first code unit of `cadena`. An empty string is reported and gives
 * its terminator, 0. */
ZT_EXPORT zt_wchar widestr_nousar_obten_primer_char_cadena(const zt_wchar *cadena,
                                                           const char *modulo_origen,
                                                           int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar widestr_fun_obten_primer_char_cadena(const zt_wchar *cadena);
/* The first code unit of `cadena` equal to `c` (wcschr), or null; for c = 0
 * the terminator. */
ZT_EXPORT zt_wchar *widestr_nousar_strchr(const zt_wchar *cadena, zt_wchar c,
                                          const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_strchr(const zt_wchar *cadena, zt_wchar c);

/* ---- Case conversion ---- */

/* Upper- or lower-cases the wcslen(cadena) code units of `cadena` in place
 * by the system's simple case mapping (one unit to one unit). The language
 * service is asked on every call: under code 33 the user locale's
 * linguistic casing is tried first, and a text whose linguistic form would
 * not fit its length falls back to the simple mapping without a report; a
 * code outside 0-41 is reported (error_interno_default_error) and the text
 * is left unchanged. */
ZT_EXPORT void widestr_nousar_convertir_a_mayusculas(zt_wchar *cadena, const char *modulo_origen,
                                                     int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_convertir_a_mayusculas(zt_wchar *cadena);
ZT_EXPORT void widestr_nousar_convertir_a_minusculas(zt_wchar *cadena, const char *modulo_origen,
                                                     int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_convertir_a_minusculas(zt_wchar *cadena);
/* One code unit converted as above; an unknown language code returns it
 * unchanged. Reports name the library's own location. */
ZT_EXPORT zt_wchar widestr_convertir_caracter_a_mayusculas(zt_wchar caracter);
ZT_EXPORT zt_wchar widestr_convertir_caracter_a_minusculas(zt_wchar caracter);

/* ---- Code-page conversion and transliteration ---- */

/* Replaces in place each accented Latin-1 letter of `cad_sin_sp` (À-Å Ç
 * È-Ë Ì-Ï Ñ Ò-Ö Ù-Ü Ý and their lower-case forms, ÿ) by its base letter,
 * keeping its case; every other code unit is kept. */
ZT_EXPORT void widestr_nousar_convertir_cadena_sin_acentos(zt_wchar *cad_sin_sp,
                                                           const char *modulo_origen,
                                                           int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_convertir_cadena_sin_acentos(zt_wchar *cad_sin_sp);

/* ---- Number parsing and character classes ---- */

/* The number at the start of `str`, read as wcstod, _wtoi, _wtoi64, wcstol
 * (base 10) and wcstoul (base 10) read it: white space, sign, the longest
 * valid prefix, 0 when there is no number. Out-of-range values give the
 * function's limits (wcstoul takes "-1" as 4294967295); atof uses the
 * current locale's decimal point. */
ZT_EXPORT double widestr_nousar_atof(const zt_wchar *str, const char *modulo_origen,
                                     int32_t linea_modulo_origen);
ZT_EXPORT double widestr_fun_atof(const zt_wchar *str);
ZT_EXPORT int32_t widestr_nousar_atoi(const zt_wchar *str, const char *modulo_origen,
                                      int32_t linea_modulo_origen);
ZT_EXPORT int32_t widestr_fun_atoi(const zt_wchar *str);
ZT_EXPORT int64_t widestr_nousar_atoi64(const zt_wchar *str, const char *modulo_origen,
                                        int32_t linea_modulo_origen);
ZT_EXPORT int64_t widestr_fun_atoi64(const zt_wchar *str);
ZT_EXPORT zt_long widestr_nousar_atol(const zt_wchar *str, const char *modulo_origen,
                                      int32_t linea_modulo_origen);
ZT_EXPORT zt_long widestr_fun_atol(const zt_wchar *str);
ZT_EXPORT zt_ulong widestr_nousar_atoul(const zt_wchar *str, const char *modulo_origen,
                                        int32_t linea_modulo_origen);
ZT_EXPORT zt_ulong widestr_fun_atoul(const zt_wchar *str);
/* CIERTO for '0' to '9' only (0x30-0x39), else 0. */
ZT_EXPORT zt_bool widestr_es_digito(zt_wchar caracter);
/* CIERTO for the ASCII letters A-Z and a-z only, else 0. */
ZT_EXPORT zt_bool widestr_es_caracter_alfabetico(zt_wchar caracter);
/* CIERTO when iswalnum classes `caracter` as a letter or digit, else 0. */
ZT_EXPORT zt_bool widestr_es_caracter_alfa_numerico(zt_wchar caracter);

ZT_EXTERN_C_END

#endif

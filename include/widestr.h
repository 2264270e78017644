/* widestr: wide strings (UTF-16 code units, zt_wchar).
 *
 * Pairs. Each widestr_nousar_ entry ends with the caller location
 * (modulo_origen, linea_modulo_origen): the caller's module tag and line,
 * used only in reports, never in results. Its widestr_fun_ twin takes the
 * same arguments without them and passes "widestr (ZETOSTR.DLL)" and its
 * own line. The comment of each pair stands above the widestr_nousar_ entry.
 *
 * Ownership is that of zetostr.h: new strings and lists belong to the
 * caller, who releases them with widestr_fun_destruye (or its
 * widestr_nousar_ twin) and widestr_fun_destruyeListaCadenas; caller-held
 * strings are passed by the address of the caller's variable, which
 * receives the current block. Blocks have element size 2.
 *
 * Reports. A failed argument check of a widestr_nousar_ entry (the caller
 * path) reports
 *   error_interno_msg_u(TEXT, "widestr (ZETOSTR.DLL)", line, location, 0)
 * where TEXT is the wide text quoted in the entry's comment (L"..."), line
 * the check's line in the library, and location the text
 * "(modulo_origen, linea_modulo_origen)", followed by a line break and the
 * entry's text where a comment says "with the text". Inner wide calls pass
 * the caller location on, so every report names the outermost caller. A
 * null `modulo_origen` in a report is itself reported first, as
 *   error_interno("(ansi) != NULL", "widestr (ZETOSTR.DLL)", line, 0).
 * Texts quoted without the L prefix are reported that way too, on the
 * byte path with the widestr tag (the own wide path). After a report the
 * entry goes on as its comment says; where it says nothing it returns a
 * neutral result (null, 0, or its argument unchanged) without touching
 * memory it does not own. Answers (not found, not equal) are never
 * reported. */
#ifndef WIDESTR_H
#define WIDESTR_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* Records whether the process runs under Wine. Nothing reads it: no result
 * changes. No check. */
ZT_EXPORT void widestr_set_estamos_en_wine(zt_bool estamos_en_wine);

/* ---- Creation, copies and destruction ---- */

/* A new zero-filled block of n wide characters (terminator included),
 * holding the empty string; the caller owns it. No check, no location. */
ZT_EXPORT zt_wchar *widestr_nousar_creacadena(size_t n);
/* A new string of n times `caracter` in a block of n + 1; the caller owns
 * it. No caller location: a zero `caracter` is reported on the own wide
 * path ("caracter != L'\0'") and gives the empty string in a zero-filled
 * block of n + 1. */
ZT_EXPORT zt_wchar *widestr_nousar_creacadena_con_caracter(size_t n, zt_wchar caracter);
/* A new copy of `cadena` in a block of exactly its length + 1; the caller
 * owns it. Reports L"(cadena) != NULL" and returns null for null; a copy
 * routine that gives back null (L"(resultado) != NULL") and a block whose
 * last unit is not the terminator (L"buffer[tamanyo-1] == 0x0000", with
 * the text `cadena`) are reported and the block is still returned. */
ZT_EXPORT zt_wchar *widestr_nousar_copia(const zt_wchar *cadena, const char *modulo_origen,
                                         int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_copia(const zt_wchar *cadena);
/* The new copy of `cadena` (as widestr_nousar_copia), or null for null,
 * with no report. */
ZT_EXPORT zt_wchar *widestr_nousar_copia_opcional(const zt_wchar *cadena, const char *modulo_origen,
                                                  int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_copia_opcional(const zt_wchar *cadena);
/* Stores a new copy of `cadena` in *destino when `destino` is not null,
 * without releasing what the variable held; the caller owns it. Reports
 * L"(cadena) != NULL" for a null `cadena`; with a destination the copy
 * reports it again and null is stored. */
ZT_EXPORT void widestr_nousar_copia_si_no_null(zt_wchar **destino, const zt_wchar *cadena,
                                               const char *modulo_origen,
                                               int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_copia_si_no_null(zt_wchar **destino, const zt_wchar *cadena);
/* Releases the string in *cadena and sets the variable to null. Reports
 * L"(cadena) != NULL" for a null address and L"(*cadena) != NULL" for a
 * variable holding null; neither releases anything. */
ZT_EXPORT void widestr_nousar_destruye(zt_wchar **cadena, const char *modulo_origen,
                                       int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_destruye(zt_wchar **cadena);
/* As widestr_nousar_destruye, but a variable holding null is no fault:
 * only a null address is reported (L"(cadena) != NULL"). */
ZT_EXPORT void widestr_nousar_destruye_opcional(zt_wchar **cadena, const char *modulo_origen,
                                                int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_destruye_opcional(zt_wchar **cadena);
/* Releases the nlineas entries of *lista in order, then the array, and
 * sets *lista to null. The caller's count is not changed. Reports
 * L"(lista) != NULL" for a null address; with nlineas > 0,
 * L"(*lista) != NULL" for a null array, and each null entry through the
 * destroy (L"(*cadena) != NULL"); with nlineas = 0, L"*lista == NULL" for
 * an array still present, which is then left to the caller. */
ZT_EXPORT void widestr_nousar_destruyeListaCadenas(uint32_t nlineas, zt_wchar ***lista,
                                                   const char *modulo_origen,
                                                   int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_destruyeListaCadenas(uint32_t nlineas, zt_wchar ***lista);
/* Releases *org and stores a new copy of `nueva` in it (a `nueva` that is
 * a piece of *org is copied first). Reports L"(org) != NULL" for a null
 * address, then the destroy's L"(cadena) != NULL", and does nothing more;
 * a null *org is reported by the destroy (L"(*cadena) != NULL") and still
 * receives the copy; a null `nueva` is reported by the copy
 * (L"(cadena) != NULL") and leaves *org released and null. */
ZT_EXPORT void widestr_nousar_sustituye(zt_wchar **org, const zt_wchar *nueva,
                                        const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_sustituye(zt_wchar **org, const zt_wchar *nueva);
/* Releases *org if it holds a string and stores the new copy of `nueva`,
 * or null when `nueva` is null, with no report for either null. Reports
 * L"(org) != NULL" for a null address, then the release's
 * L"(cadena) != NULL", and does nothing more. */
ZT_EXPORT void widestr_nousar_sustituye_opcional(zt_wchar **org, const zt_wchar *nueva,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_sustituye_opcional(zt_wchar **org, const zt_wchar *nueva);
/* Code units before the terminator. Reports L"(cadena) != NULL" and
 * returns 0 for null. */
ZT_EXPORT size_t widestr_nousar_longitud(const zt_wchar *cadena, const char *modulo_origen,
                                         int32_t linea_modulo_origen);
ZT_EXPORT size_t widestr_fun_longitud(const zt_wchar *cadena);
/* CIERTO when `cadena` is the empty string, else 0. Reports
 * L"(cadena) != NULL" and returns 0 for null. */
ZT_EXPORT zt_bool widestr_nousar_es_cadena_vacia(const zt_wchar *cadena, const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_cadena_vacia(const zt_wchar *cadena);

/* ---- Concatenation, insertion and line lists ---- */

/* A new string holding `cadena1` followed by `cadena2`; the caller owns
 * it. A null `cadena1` counts as the empty string. Neither argument is
 * changed. Reports L"(cadena2) != NULL" and returns null for a null
 * `cadena2`; copy routines that give back null are reported
 * ("resultado != NULL" on the own wide path for the first string,
 * L"(resultado) != NULL" for the second) and the block is still returned. */
ZT_EXPORT zt_wchar *widestr_nousar_concatena(const zt_wchar *cadena1, const zt_wchar *cadena2,
                                             const char *modulo_origen,
                                             int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_concatena(const zt_wchar *cadena1, const zt_wchar *cadena2);
/* Appends `cadena2` to the caller's string *cadena1 (null counts as empty).
 * Unlike the byte append it never reallocates: the joined text is a new
 * block, the old one is released, and *cadena1 always receives the new
 * block. Reports L"(cadena1) != NULL" for a null address; a null `cadena2`
 * is reported by the join (L"(cadena2) != NULL") and leaves *cadena1 as it
 * was. */
ZT_EXPORT void widestr_nousar_cad_concatena(zt_wchar **cadena1, const zt_wchar *cadena2,
                                            const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_cad_concatena(zt_wchar **cadena1, const zt_wchar *cadena2);
/* Appends one character to *cadena1, as widestr_nousar_cad_concatena.
 * Reports L"caracter != L'\0'" for a zero `caracter`, which appends nothing
 * (the variable still receives a new block). */
ZT_EXPORT void widestr_nousar_concatena_caracter(zt_wchar **cadena1, zt_wchar caracter,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_concatena_caracter(zt_wchar **cadena1, zt_wchar caracter);
/* Puts `str` in front of the string in *org, which always receives a new
 * block (a copy of `str` when it held null); the old block is released.
 * Reports L"(org) != NULL" for a null address; a null `str` is reported by
 * the copy (L"(cadena) != NULL") and leaves *org as it was. */
ZT_EXPORT void widestr_nousar_inserta_al_principio(zt_wchar **org, const zt_wchar *str,
                                                   const char *modulo_origen,
                                                   int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_inserta_al_principio(zt_wchar **org, const zt_wchar *str);
/* Appends a new copy of `str` to the list (*texto, *numlineas): the array
 * grows by exactly one 8-byte entry and the count by 1. Reports
 * L"texto && str && numlineas" when any is null, and then does nothing;
 * L"*numlineas == 0" for a null array with a count other than 0, which is
 * left alone; L"*numlineas > 0" for an array present with a count of 0,
 * which then becomes a one-entry array. */
ZT_EXPORT void widestr_nousar_anade_linea(zt_wchar ***texto, const zt_wchar *str,
                                          uint32_t *numlineas, const char *modulo_origen,
                                          int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_anade_linea(zt_wchar ***texto, const zt_wchar *str, uint32_t *numlineas);

/* ---- Text presence ---- */

/* CIERTO when `cadena` is not null and holds something other than blanks
 * (space, line feed: a carriage return counts as text), else 0. Null is no
 * fault: no report. */
ZT_EXPORT zt_bool widestr_nousar_hay_texto(const zt_wchar *cadena, const char *modulo_origen,
                                           int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_hay_texto(const zt_wchar *cadena);

/* ---- Comparison and equality ---- */

/* Order of two strings: exactly -1, 0 or 1, ignoring case as _wcsicmp under
 * the C library's current locale (in the "C" locale only ASCII letters
 * fold). Reports L"(cadena1) != NULL" and L"(cadena2) != NULL" (both are
 * checked) and then returns 0. */
ZT_EXPORT int32_t widestr_nousar_compara(const zt_wchar *cadena1, const zt_wchar *cadena2,
                                         const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT int32_t widestr_fun_compara(const zt_wchar *cadena1, const zt_wchar *cadena2);
/* The entries below check both strings, first then second: they report
 * L"(cad1) != NULL" and L"(cad2) != NULL" and then return 0. None
 * allocates. */
/* Order, case distinguished, as wcscmp: unsigned code-unit values. */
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
 * first sorts first. */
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
 * Reports L"(str) != NULL" and L"(subc) != NULL" and then returns 0. */
ZT_EXPORT zt_bool widestr_nousar_es_subcadena(const zt_wchar *str, const zt_wchar *subc,
                                              const char *modulo_origen,
                                              int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_subcadena(const zt_wchar *str, const zt_wchar *subc);
/* As widestr_nousar_es_subcadena on upper-cased copies of both strings,
 * released before it returns. A null string is reported by its copy
 * (L"(cadena) != NULL") and gives 0. */
ZT_EXPORT zt_bool widestr_nousar_es_subcadena_may_o_min(const zt_wchar *str, const zt_wchar *subc,
                                                        const char *modulo_origen,
                                                        int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_subcadena_may_o_min(const zt_wchar *str, const zt_wchar *subc);
/* CIERTO when `org` begins with `inicial`, exactly or ignoring case
 * (_wcsicmp); an empty `inicial` always matches. Reports L"(org) != NULL"
 * and L"(inicial) != NULL" and then returns 0. */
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
/* CIERTO when `org` ends with `final`, exactly or ignoring case. Reports
 * L"(org) != NULL" and L"(final) != NULL" and then returns 0. */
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
 * Returns a pointer into `cadena` (not a new string), or null; null for an
 * empty `palabra`. Reports L"(cadena) != NULL" and L"(palabra) != NULL"
 * and then returns null. */
ZT_EXPORT zt_wchar *widestr_nousar_busca_palabra(const zt_wchar *cadena, const zt_wchar *palabra,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_busca_palabra(const zt_wchar *cadena, const zt_wchar *palabra);
/* CIERTO when `cadena` is empty or holds only spaces and line feeds, else
 * 0. Unlike the byte twin, a carriage return is not blank. Reports
 * L"(cadena) != NULL" and returns 0 for null. */
ZT_EXPORT zt_bool widestr_nousar_es_cadena_en_blanco(const zt_wchar *cadena,
                                                     const char *modulo_origen,
                                                     int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_cadena_en_blanco(const zt_wchar *cadena);
/* The first code unit of `cadena`. Reports L"(cadena) != NULL" for null
 * and L"ztstdc_wcslen(cadena) > 0" for the empty string; both give 0. */
ZT_EXPORT zt_wchar widestr_nousar_obten_primer_char_cadena(const zt_wchar *cadena,
                                                           const char *modulo_origen,
                                                           int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar widestr_fun_obten_primer_char_cadena(const zt_wchar *cadena);
/* A pointer to the first code unit of `cadena` equal to `c` (wcschr), or
 * null; for c = 0 the terminator. Reports L"(cadena) != NULL" and returns
 * null for null. */
ZT_EXPORT zt_wchar *widestr_nousar_strchr(const zt_wchar *cadena, zt_wchar c,
                                          const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_strchr(const zt_wchar *cadena, zt_wchar c);

/* ---- Case conversion ---- */

/* Upper- or lower-cases the wcslen(cadena) code units of `cadena` in place
 * by the system's simple case mapping (one unit to one unit). Reports
 * L"(cadena) != NULL" for null. The language service is asked on every
 * call: a code outside 0-41 is reported as
 * error_interno_default_error(NULL, NULL, "widestr (ZETOSTR.DLL)", line, 0)
 * and the text is left unchanged; under code 33 the user locale's
 * linguistic casing is tried first, through a copy released before the
 * entry returns, and a text whose linguistic form would not fit its length
 * falls back to the simple mapping without a report (other failures of the
 * system call are reported with the text, as
 * L"le == ERROR_INSUFFICIENT_BUFFER" or L"(DWORD)res == (len_cadena + 1)"). */
ZT_EXPORT void widestr_nousar_convertir_a_mayusculas(zt_wchar *cadena, const char *modulo_origen,
                                                     int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_convertir_a_mayusculas(zt_wchar *cadena);
ZT_EXPORT void widestr_nousar_convertir_a_minusculas(zt_wchar *cadena, const char *modulo_origen,
                                                     int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_convertir_a_minusculas(zt_wchar *cadena);
/* One code unit converted as above and returned; an unknown language code
 * returns it unchanged. No caller location: reports name the library's
 * own. */
ZT_EXPORT zt_wchar widestr_convertir_caracter_a_mayusculas(zt_wchar caracter);
ZT_EXPORT zt_wchar widestr_convertir_caracter_a_minusculas(zt_wchar caracter);

/* ---- Code-page conversion and transliteration ---- */

/* Replaces in place each accented Latin-1 letter of `cad_sin_sp` (À-Å Ç
 * È-Ë Ì-Ï Ñ Ò-Ö Ù-Ü Ý and their lower-case forms, ÿ) by its base letter,
 * keeping its case; every other code unit is kept. Reports
 * L"(cad_sin_sp) != NULL" for null. */
ZT_EXPORT void widestr_nousar_convertir_cadena_sin_acentos(zt_wchar *cad_sin_sp,
                                                           const char *modulo_origen,
                                                           int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_convertir_cadena_sin_acentos(zt_wchar *cad_sin_sp);

/* ---- Number parsing and character classes ---- */

/* The number at the start of `str`, read as wcstod, _wtoi, _wtoi64, wcstol
 * (base 10) and wcstoul (base 10) read it: white space, sign, the longest
 * valid prefix, 0 when there is no number. Out-of-range values give the
 * function's limits (wcstoul takes "-1" as 4294967295); atof uses the
 * current locale's decimal point. Each reports L"(str) != NULL" and
 * returns 0 for null. */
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
/* CIERTO for '0' to '9' only (0x30-0x39), else 0. The character tests
 * make no check and take no location. */
ZT_EXPORT zt_bool widestr_es_digito(zt_wchar caracter);
/* CIERTO for the ASCII letters A-Z and a-z only, else 0. */
ZT_EXPORT zt_bool widestr_es_caracter_alfabetico(zt_wchar caracter);
/* CIERTO when iswalnum classes `caracter` as a letter or digit, else 0. */
ZT_EXPORT zt_bool widestr_es_caracter_alfa_numerico(zt_wchar caracter);

/* ---- Substring extraction ---- */

/* Each entry returns a new string, owned by the caller
 * (widestr_fun_destruye), also when the piece is the whole of its input;
 * the inputs are never changed. Counts and positions are 32-bit, in code
 * units. The emptiness and count reports of the initial and final pieces
 * name the library: error_interno under "widestr (ZETOSTR.DLL)", without the
 * caller's location. */

/* The first `num_caracteres` units of `org`, in a block of
 * num_caracteres + 1; a copy of `org` when the count is its length.
 * Reports: a null `org` (result null); an empty `org` ("longitud > 0", and
 * the piece is still made); a count past the end ("num_caracteres <
 * longitud"), and the result then holds all of `org`, in a block of
 * num_caracteres + 1 (of its length + 1 for 4,294,967,295, whose block size
 * would wrap). `org` is read no further than one past the count. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena_inicial(const zt_wchar *org, uint32_t num_caracteres,
                                                     const char *modulo_origen,
                                                     int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena_inicial(const zt_wchar *org, uint32_t num_caracteres);
/* The last `num_caracteres` units of `org`, in a block of
 * num_caracteres + 1. A null `org`, or a count past the length
 * ("num_caracteres <= longitud"), is reported and gives null. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena_final(const zt_wchar *org, uint32_t num_caracteres,
                                                   const char *modulo_origen,
                                                   int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena_final(const zt_wchar *org, uint32_t num_caracteres);
/* The text of `str` in front of the first occurrence of `subc` (wcsstr:
 * exact units; an empty `subc` occurs at 0). A null string, or an absent
 * `subc` ("final"), is reported and gives null: test for the separator
 * first where absence is normal. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena_anterior(const zt_wchar *str, const zt_wchar *subc,
                                                      const char *modulo_origen,
                                                      int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena_anterior(const zt_wchar *str, const zt_wchar *subc);
/* As widestr_nousar_subcadena_anterior, the occurrence found in copies of
 * both strings lower-cased by widestr_nousar_convertir_a_minusculas (whose
 * reports, such as an unknown language code, the caller sees); the piece
 * is cut from `str` and keeps its case. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena_anterior_may_o_min(const zt_wchar *str,
                                                                const zt_wchar *subc,
                                                                const char *modulo_origen,
                                                                int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena_anterior_may_o_min(const zt_wchar *str,
                                                             const zt_wchar *subc);
/* The text of `str` behind the first occurrence of `subc`, the separator
 * excluded. A null string, or an absent `subc` ("(final) != NULL"), is
 * reported and gives null. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena_posterior(const zt_wchar *str, const zt_wchar *subc,
                                                       const char *modulo_origen,
                                                       int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena_posterior(const zt_wchar *str, const zt_wchar *subc);
/* As widestr_nousar_subcadena_posterior, the occurrence found in
 * lower-cased copies; the piece keeps the case of `str`. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena_posterior_may_o_min(const zt_wchar *str,
                                                                 const zt_wchar *subc,
                                                                 const char *modulo_origen,
                                                                 int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena_posterior_may_o_min(const zt_wchar *str,
                                                              const zt_wchar *subc);
/* Field number `num` (from 0) of `texto`, fields separated by the unit
 * `separador`, without its separator. Past the last field, "num == 0" is
 * reported and the result is a copy of the last field. A zero `separador`
 * separates nothing: the whole text is field 0. A null `texto` is reported
 * and gives null. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena(const zt_wchar *texto, zt_wchar separador,
                                             uint32_t num, const char *modulo_origen,
                                             int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena(const zt_wchar *texto, zt_wchar separador, uint32_t num);

/* ---- Prefix, suffix and substring removal ---- */

/* Removes a known prefix from the caller's string *org, which must be an
 * owned string: a new string of the text behind the first wcslen(inicial)
 * units replaces it and the old block is released, so *org always receives
 * a new block. `inicial` may be *org itself. A failed prefix test is
 * reported ("widestr_nousar_es_subcadena_inicial(*org, inicial,
 * modulo_origen, linea_modulo_origen) == CIERTO", or its _may_o_min form)
 * and as many units are still removed, whatever they are; a string shorter
 * than `inicial`, or a null one, is left as it is. */
ZT_EXPORT void widestr_nousar_suprime_subcadena_inicial(zt_wchar **org, const zt_wchar *inicial,
                                                        const char *modulo_origen,
                                                        int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_suprime_subcadena_inicial(zt_wchar **org, const zt_wchar *inicial);
/* As widestr_nousar_suprime_subcadena_inicial, the prefix tested ignoring
 * case. */
ZT_EXPORT void widestr_nousar_suprime_subcadena_inicial_may_o_min(zt_wchar **org,
                                                                  const zt_wchar *inicial,
                                                                  const char *modulo_origen,
                                                                  int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_suprime_subcadena_inicial_may_o_min(zt_wchar **org,
                                                               const zt_wchar *inicial);
/* Removes a known suffix from *org in place: a terminator where the last
 * wcslen(final) units start, and the block shrunk by reallocation to the
 * new length + 1 (*org receives it; it may move). `final` may be *org or a
 * tail of it. A failed test is reported ("es_subcadena_final", with the
 * detail text "[*org], [final]" cut to 999 characters below the caller's
 * location) and as many units are still removed; a null *org or `final` is
 * then reported as well, and a string shorter than `final` is left as it
 * is. */
ZT_EXPORT void widestr_nousar_suprime_subcadena_final(zt_wchar **org, const zt_wchar *final,
                                                      const char *modulo_origen,
                                                      int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_suprime_subcadena_final(zt_wchar **org, const zt_wchar *final);
/* As widestr_nousar_suprime_subcadena_final, the suffix tested ignoring
 * case; its failed test is reported with its call as the text and no
 * detail. */
ZT_EXPORT void widestr_nousar_suprime_subcadena_final_may_o_min(zt_wchar **org,
                                                                const zt_wchar *final,
                                                                const char *modulo_origen,
                                                                int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_suprime_subcadena_final_may_o_min(zt_wchar **org, const zt_wchar *final);
/* A new string: `cad_origen` without the first occurrence of
 * `cad_a_suprimir` (exact units), in a block of exactly its length + 1; a
 * copy for an empty `cad_a_suprimir`. Null, with no report, when it does
 * not occur. A null argument is reported and gives null. */
ZT_EXPORT zt_wchar *widestr_nousar_suprime_subcadena(const zt_wchar *cad_origen,
                                                     const zt_wchar *cad_a_suprimir,
                                                     const char *modulo_origen,
                                                     int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_suprime_subcadena(const zt_wchar *cad_origen,
                                                  const zt_wchar *cad_a_suprimir);

/* ---- Replacement ---- */

/* The entries of this section change the caller's string itself and
 * return no new string. Positions and counts are 32-bit, in code units;
 * matching is exact (wcsstr, unit equality). */

/* Replaces the num_caracteres units of the caller's string *org that start
 * at `comienzo` by the whole of `sustituto`. The block is resized in place
 * to exactly 2 * (new length + 1) bytes (it grows before the tail moves and
 * shrinks after it; with equal lengths it is not reallocated), and *org
 * receives it: it may have moved. `sustituto` may be a piece of *org.
 * Reports L"(org) != NULL", L"(*org) != NULL", L"(sustituto) != NULL", and
 * a range past the end, L"comienzo + num_caracteres <= len1" (summed in
 * full width: a sum that wraps in 32 bits is refused too); each leaves the
 * string as it was. */
ZT_EXPORT void widestr_nousar_sustituye_subcadena(zt_wchar **org, uint32_t comienzo,
                                                  uint32_t num_caracteres,
                                                  const zt_wchar *sustituto,
                                                  const char *modulo_origen,
                                                  int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_sustituye_subcadena(zt_wchar **org, uint32_t comienzo,
                                               uint32_t num_caracteres, const zt_wchar *sustituto);
/* Replaces the first occurrence of `subcadena_a_buscar` found from
 * `inicio` (a pointer into *texto_completo, at or before its terminator;
 * null for its beginning) as widestr_nousar_sustituye_subcadena does.
 * Returns a pointer into the updated *texto_completo at the first unit of
 * the inserted text, or null when there is no occurrence (nothing changes,
 * nothing is reported). An empty search text inserts at `inicio`. Reports
 * L"(texto_completo) != NULL", L"(*texto_completo) != NULL",
 * L"(subcadena_a_buscar) != NULL" and L"(subcadena_a_reemplazar) != NULL",
 * and returns null. */
ZT_EXPORT zt_wchar *widestr_nousar_reemplaza_texto(zt_wchar **texto_completo,
                                                   const zt_wchar *subcadena_a_buscar,
                                                   const zt_wchar *subcadena_a_reemplazar,
                                                   const zt_wchar *inicio,
                                                   const char *modulo_origen,
                                                   int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_reemplaza_texto(zt_wchar **texto_completo,
                                                const zt_wchar *subcadena_a_buscar,
                                                const zt_wchar *subcadena_a_reemplazar,
                                                const zt_wchar *inicio);
/* Replaces every occurrence of `subcadena_a_buscar` in *cadena by
 * `subcadena_a_reemplazar`, left to right, each search going on right
 * behind the text just inserted, which is never searched again. Linear:
 * the block is resized once, to exactly the final length + 1, and not at
 * all when nothing is found or the texts have the same length; *cadena
 * receives it. Either text may be a piece of *cadena and counts as it was
 * on entry. Reports L"(cadena) != NULL", L"(*cadena) != NULL",
 * L"(subcadena_a_buscar) != NULL", L"(subcadena_a_reemplazar) != NULL",
 * and an empty search text, which would match without end,
 * L"*subcadena_a_buscar != L'\0'"; each leaves the string as it was. */
ZT_EXPORT void widestr_nousar_reemplaza_todas_cadenas(zt_wchar **cadena,
                                                      const zt_wchar *subcadena_a_buscar,
                                                      const zt_wchar *subcadena_a_reemplazar,
                                                      const char *modulo_origen,
                                                      int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_reemplaza_todas_cadenas(zt_wchar **cadena,
                                                   const zt_wchar *subcadena_a_buscar,
                                                   const zt_wchar *subcadena_a_reemplazar);
/* Turns every line feed and carriage return of `cadena` into a space, in
 * place; the length stays. Any writable buffer: nothing is allocated.
 * Reports L"(cadena) != NULL". */
ZT_EXPORT void widestr_nousar_reemplaza_saltos_linea_por_espacios(zt_wchar *cadena,
                                                                  const char *modulo_origen,
                                                                  int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_reemplaza_saltos_linea_por_espacios(zt_wchar *cadena);
/* Overwrites every `caracter_buscado` with `caracter_nuevo`, in place, up
 * to the terminator found on entry (a zero `caracter_nuevo` ends the string
 * at the first of them). A zero `caracter_buscado` matches nothing. Any
 * writable buffer. Reports L"(cadena_existente) != NULL". */
ZT_EXPORT void widestr_nousar_sustituye_caracter(zt_wchar *cadena_existente,
                                                 zt_wchar caracter_buscado, zt_wchar caracter_nuevo,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_sustituye_caracter(zt_wchar *cadena_existente, zt_wchar caracter_buscado,
                                              zt_wchar caracter_nuevo);
/* Removes every `caracter` in place, keeping the order of the rest; a zero
 * `caracter` removes nothing. Any writable buffer. Reports
 * L"(cadena_existente) != NULL". */
ZT_EXPORT void widestr_nousar_elimina_caracter(zt_wchar *cadena_existente, zt_wchar caracter,
                                               const char *modulo_origen,
                                               int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_elimina_caracter(zt_wchar *cadena_existente, zt_wchar caracter);

/* ---- Trimming, padding and layout ---- */

/* As the byte entries of zetostr.h, counted in code units. Blank is the
 * space alone, except for the squeeze. The in-place entries work on any
 * writable buffer and never allocate; the others return a new string,
 * owned by the caller (widestr_fun_destruye). */

/* Removes the trailing spaces of `linea` in place (each becomes a
 * terminator); tabs and line breaks stay. Reports L"(linea) != NULL". */
ZT_EXPORT void widestr_nousar_RTrim(zt_wchar *linea, const char *modulo_origen,
                                    int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_RTrim(zt_wchar *linea);
/* Removes the leading spaces of `cad` in place; a tab stops it. Reports
 * L"(cad) != NULL". */
ZT_EXPORT void widestr_nousar_LTrim(zt_wchar *cad, const char *modulo_origen,
                                    int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_LTrim(zt_wchar *cad);
/* A new copy of `cadena` without its trailing spaces; unlike the byte twin
 * its block keeps the size of the full copy. No check of its own: a null
 * `cadena` is reported by the copy (L"(cadena) != NULL") and gives null. */
ZT_EXPORT zt_wchar *widestr_nousar_RTrim_cadena(const zt_wchar *cadena, const char *modulo_origen,
                                                int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_RTrim_cadena(const zt_wchar *cadena);
/* Squeezes `cadena` in place: spaces, tabs, line feeds and carriage
 * returns go at both ends, each run of spaces inside becomes one space.
 * Reports L"(cadena) != NULL". */
ZT_EXPORT void widestr_nousar_elimina_espacios_no_necesarios(zt_wchar *cadena,
                                                             const char *modulo_origen,
                                                             int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_elimina_espacios_no_necesarios(zt_wchar *cadena);
/* A new string: `cadena` (null: empty, no report) followed by spaces up to
 * `size` units, in the copy's block resized to size + 1. A longer `cadena`
 * is reported (L"size >= len") and comes back cut to `size` units. A
 * `size` past what memory can hold is refused by the memory service
 * itself, which ends the process. */
ZT_EXPORT zt_wchar *widestr_nousar_pad_cadena(const zt_wchar *cadena, size_t size,
                                              const char *modulo_origen,
                                              int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_pad_cadena(const zt_wchar *cadena, size_t size);
/* A new string of `size` units: `cadena` right-aligned (null: `size`
 * spaces). A longer `cadena` is reported (L"size >= len") and comes back
 * as an unpadded copy. */
ZT_EXPORT zt_wchar *widestr_nousar_pad_cadena_izq(const zt_wchar *cadena, size_t size,
                                                  const char *modulo_origen,
                                                  int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_pad_cadena_izq(const zt_wchar *cadena, size_t size);
/* A new string: `cadena` centred in `size` units as cad_pad_cadena_centrada
 * does (null: `size` spaces, made by widestr_nousar_creacadena_con_caracter).
 * A longer `cadena` is reported on the own wide path ("size >= len") and
 * comes back as an unpadded copy. */
ZT_EXPORT zt_wchar *widestr_nousar_pad_cadena_centrada(const zt_wchar *cadena, size_t size,
                                                       zt_bool rellenar_derecha,
                                                       const char *modulo_origen,
                                                       int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_pad_cadena_centrada(const zt_wchar *cadena, size_t size,
                                                    zt_bool rellenar_derecha);
/* A new string: `cad_a_abreviar`, or its first tamMaxCad_destino - 4 units
 * and "..." when it is longer than tamMaxCad_destino; padded to exactly
 * tamMaxCad_destino units with `rellenar`. Reports L"cad_a_abreviar" for a
 * null text (result null) and L"tamMaxCad_destino >= 4" for a narrower
 * width: a text that fits is still copied (and padded), a longer one gives
 * null. */
ZT_EXPORT zt_wchar *widestr_nousar_abrevia_cadena_con_puntos(const zt_wchar *cad_a_abreviar,
                                                             uint16_t tamMaxCad_destino,
                                                             zt_bool rellenar,
                                                             const char *modulo_origen,
                                                             int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_abrevia_cadena_con_puntos(const zt_wchar *cad_a_abreviar,
                                                          uint16_t tamMaxCad_destino,
                                                          zt_bool rellenar);
/* A new string as long as `org`: U+0097 (the code unit 0x97, not the em
 * dash U+2014) from the first to the last non-space unit of `org`, and
 * spaces under its leading and trailing spaces. Reports L"(org) != NULL"
 * and gives null. */
ZT_EXPORT zt_wchar *widestr_nousar_genera_subrayado(const zt_wchar *org, const char *modulo_origen,
                                                    int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_genera_subrayado(const zt_wchar *org);

/* ---- Splitting into string lists ---- */

/* Each split stores a new list in *lista and returns its count; the caller
 * owns the list and releases it with widestr_fun_destruyeListaCadenas (or
 * its widestr_nousar_ twin), giving it the returned count. *lista is set to
 * null first (its old value is overwritten, not released), so after a
 * failed check the caller holds the empty list. The array is exactly
 * count * 8 bytes and every entry a string in a block of its length + 1.
 * `texto` and `txt` are never changed. Blank means the space alone. */

/* The pieces of `texto` between the occurrences of `cad_separador` (exact
 * units, left to right, without overlapping), after the spaces at the end
 * of the text are removed, empty pieces kept, pieces untrimmed; an empty
 * separator never occurs. At least one entry. Reports, each giving 0:
 * L"(lista) != NULL", L"(texto) != NULL", L"(cad_separador) != NULL". */
ZT_EXPORT uint32_t widestr_nousar_lista_de_subcadenas(const zt_wchar *texto,
                                                      const zt_wchar *cad_separador,
                                                      zt_wchar ***lista, const char *modulo_origen,
                                                      int32_t linea_modulo_origen);
ZT_EXPORT uint32_t widestr_fun_lista_de_subcadenas(const zt_wchar *texto,
                                                   const zt_wchar *cad_separador,
                                                   zt_wchar ***lista);
/* As widestr_nousar_lista_de_subcadenas, the trailing spaces kept. */
ZT_EXPORT uint32_t widestr_nousar_lista_de_subcadenas_sin_eliminar_blancos(
    const zt_wchar *texto, const zt_wchar *cad_separador, zt_wchar ***lista,
    const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT uint32_t widestr_fun_lista_de_subcadenas_sin_eliminar_blancos(
    const zt_wchar *texto, const zt_wchar *cad_separador, zt_wchar ***lista);
/* widestr_nousar_lista_de_subcadenas at the one-unit separator `separador`
 * (a zero one is the empty separator), trailing spaces removed. */
ZT_EXPORT uint32_t widestr_nousar_lista_de_subcadenas_un_separador(const zt_wchar *texto,
                                                                   zt_wchar separador,
                                                                   zt_wchar ***lista,
                                                                   const char *modulo_origen,
                                                                   int32_t linea_modulo_origen);
ZT_EXPORT uint32_t widestr_fun_lista_de_subcadenas_un_separador(const zt_wchar *texto,
                                                                zt_wchar separador,
                                                                zt_wchar ***lista);
/* The argument list of `texto`: the pieces between the occurrences of
 * `separador`, untrimmed, empty ones kept but for an empty last piece, and
 * a null entry at the end that the count includes. The wide list destroy
 * reports that entry (L"(*cadena) != NULL") when it releases the list, as
 * it reports every null entry. Reports: L"(lista) != NULL" and a null
 * `texto` (the copy's L"(cadena) != NULL"), each giving 0; a zero
 * `separador` (L"separador != 0"), which then separates nothing. */
ZT_EXPORT uint32_t widestr_nousar_lista_de_subcadenas_para_parametros(const zt_wchar *texto,
                                                                      zt_wchar separador,
                                                                      zt_wchar ***lista,
                                                                      const char *modulo_origen,
                                                                      int32_t linea_modulo_origen);
ZT_EXPORT uint32_t widestr_fun_lista_de_subcadenas_para_parametros(const zt_wchar *texto,
                                                                   zt_wchar separador,
                                                                   zt_wchar ***lista);
/* The words of `txt`, maximal runs of units other than the space. Reports:
 * L"txt && lista" (0); a blank text, L"len > 0", which gives one empty
 * string; a text of 1,000 units or more after trimming, L"len < 1000",
 * still split in full. */
ZT_EXPORT uint32_t widestr_nousar_lista_de_subcadenas_separadas_por_n_espacios(
    const zt_wchar *txt, zt_wchar ***lista, const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT uint32_t widestr_fun_lista_de_subcadenas_separadas_por_n_espacios(const zt_wchar *txt,
                                                                            zt_wchar ***lista);
/* The number of non-null entries of the argument list of `txt` at
 * `separador`. A null `txt` is reported (L"(txt) != NULL") and gives 0; a
 * zero `separador` is reported (L"separador != 0") and separates nothing. */
ZT_EXPORT uint32_t widestr_nousar_numero_de_subcadenas(const zt_wchar *txt, zt_wchar separador,
                                                       const char *modulo_origen,
                                                       int32_t linea_modulo_origen);
ZT_EXPORT uint32_t widestr_fun_numero_de_subcadenas(const zt_wchar *txt, zt_wchar separador);

/* ---- Token extraction ---- */

/* A new copy of token number `numCampo` (from 1) of `CamposStr`, tokens
 * being the maximal runs of units not in the set `seps` (the runtime's
 * wcstok_s, with a scan context of the call's own); the caller owns it.
 * Null, with no report, when there are fewer tokens. Reports:
 * L"(CamposStr) != NULL", L"(seps) != NULL" (null result); a `numCampo` of
 * 0, L"numCampo > 0", gives the first token. */
ZT_EXPORT zt_wchar *widestr_nousar_extrae_token(uint16_t numCampo, const zt_wchar *CamposStr,
                                                const zt_wchar *seps, const char *modulo_origen,
                                                int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_extrae_token(uint16_t numCampo, const zt_wchar *CamposStr,
                                             const zt_wchar *seps);

ZT_EXTERN_C_END

#endif

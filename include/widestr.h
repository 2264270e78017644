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
 * changes. No check.
 * estamos_en_wine: CIERTO under Wine, else 0. */
ZT_EXPORT void widestr_set_estamos_en_wine(zt_bool estamos_en_wine);

/* ---- Creation, copies and destruction ---- */

/* A new zero-filled block of n wide characters (terminator included),
 * holding the empty string. No check, no location.
 * n: the block's size in code units, terminator included.
 * Returns: the new string, the caller's (widestr_fun_destruye releases it).
 * See: creacadena. */
ZT_EXPORT zt_wchar *widestr_nousar_creacadena(size_t n);
/* A new string of n times `caracter`, in a block of n + 1. No caller
 * location.
 * n: the number of code units.
 * caracter: the unit to repeat; zero is reported.
 * Returns: the new string, the caller's (widestr_fun_destruye releases it);
 *   the empty string in a zero-filled block of n + 1 for a zero `caracter`.
 * Reports:
 * - "caracter != L'\0'" on the own wide path for a zero `caracter`.
 * See: creacadena_con_caracter. */
ZT_EXPORT zt_wchar *widestr_nousar_creacadena_con_caracter(size_t n, zt_wchar caracter);
/* A new copy of `cadena`, in a block of exactly its length + 1.
 * cadena: the text to copy, not changed; null is reported.
 * Returns: the copy, the caller's (widestr_fun_destruye releases it); null
 *   for a null `cadena`.
 * Reports:
 * - L"(cadena) != NULL" for a null `cadena`.
 * - L"(resultado) != NULL" for a copy routine that gives back null; the
 *   block is still returned.
 * - L"buffer[tamanyo-1] == 0x0000", with the text `cadena`, for a block
 *   whose last unit is not the terminator; the block is still returned.
 * See: cad_copia_cadena, widestr_nousar_copia_opcional. */
ZT_EXPORT zt_wchar *widestr_nousar_copia(const zt_wchar *cadena, const char *modulo_origen,
                                         int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_copia(const zt_wchar *cadena);
/* The new copy of `cadena`, as widestr_nousar_copia makes it, or null for
 * null.
 * cadena: the text to copy, not changed; null allowed.
 * Returns: the copy, the caller's (widestr_fun_destruye releases it), or
 *   null.
 * Reports: none for a null `cadena`; the copy's otherwise.
 * See: cad_copia_cadena_opcional, widestr_nousar_copia. */
ZT_EXPORT zt_wchar *widestr_nousar_copia_opcional(const zt_wchar *cadena, const char *modulo_origen,
                                                  int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_copia_opcional(const zt_wchar *cadena);
/* Stores a new copy of `cadena` in *destino when `destino` is not null,
 * without releasing what the variable held.
 * destino: the caller's variable, which receives the copy (the caller's,
 *   released with widestr_fun_destruye); null allowed: then nothing is
 *   stored.
 * cadena: the text to copy, not changed; null is reported.
 * Reports:
 * - L"(cadena) != NULL" for a null `cadena`; with a destination the copy
 *   reports it again and null is stored.
 * See: zetostr_copia_si_no_null. */
ZT_EXPORT void widestr_nousar_copia_si_no_null(zt_wchar **destino, const zt_wchar *cadena,
                                               const char *modulo_origen,
                                               int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_copia_si_no_null(zt_wchar **destino, const zt_wchar *cadena);
/* Releases the string in *cadena and sets the variable to null.
 * cadena: the caller's variable holding an owned string; a null address and
 *   a variable holding null are reported.
 * Reports: neither releases anything.
 * - L"(cadena) != NULL" for a null address.
 * - L"(*cadena) != NULL" for a variable holding null.
 * See: zetostr_destruye, widestr_nousar_destruye_opcional. */
ZT_EXPORT void widestr_nousar_destruye(zt_wchar **cadena, const char *modulo_origen,
                                       int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_destruye(zt_wchar **cadena);
/* Releases the string in *cadena, if it holds one, and sets the variable to
 * null.
 *
 * As widestr_nousar_destruye, but a variable holding null is no fault.
 * cadena: the caller's variable holding an owned string or null; a null
 *   address is reported.
 * Reports:
 * - L"(cadena) != NULL" for a null address, which releases nothing.
 * See: zetostr_destruye_opcional, widestr_nousar_destruye. */
ZT_EXPORT void widestr_nousar_destruye_opcional(zt_wchar **cadena, const char *modulo_origen,
                                                int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_destruye_opcional(zt_wchar **cadena);
/* Releases a wide string list: its nlineas entries in order, then the
 * array, and sets *lista to null. The caller's count is not changed.
 * nlineas: the list's count.
 * lista: the caller's variable holding the list's array; null is reported.
 * Reports:
 * - L"(lista) != NULL" for a null address.
 * - L"(*lista) != NULL" for a null array with nlineas > 0.
 * - L"(*cadena) != NULL" (the destroy's) for each null entry.
 * - L"*lista == NULL" for an array still present with nlineas = 0, which is
 *   then left to the caller.
 * See: zetostr_destruyeListaCadenas. */
ZT_EXPORT void widestr_nousar_destruyeListaCadenas(uint32_t nlineas, zt_wchar ***lista,
                                                   const char *modulo_origen,
                                                   int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_destruyeListaCadenas(uint32_t nlineas, zt_wchar ***lista);
/* Releases *org and stores a new copy of `nueva` in it (a `nueva` that is a
 * piece of *org is copied first).
 * org: the caller's variable holding an owned string; it receives the copy,
 *   the caller's (widestr_fun_destruye releases it); a null address is
 *   reported, a variable holding null too and still receives the copy.
 * nueva: the text to copy, not changed; null is reported.
 * Reports:
 * - L"(org) != NULL" for a null address, then the destroy's
 *   L"(cadena) != NULL"; nothing more is done.
 * - L"(*cadena) != NULL" (the destroy's) for a variable holding null.
 * - L"(cadena) != NULL" (the copy's) for a null `nueva`, which leaves *org
 *   released and null.
 * See: zetostr_sustituye, widestr_nousar_sustituye_opcional. */
ZT_EXPORT void widestr_nousar_sustituye(zt_wchar **org, const zt_wchar *nueva,
                                        const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_sustituye(zt_wchar **org, const zt_wchar *nueva);
/* Releases *org if it holds a string and stores a new copy of `nueva` in
 * it, or null when `nueva` is null.
 * org: the caller's variable holding an owned string or null; it receives
 *   the copy, the caller's (widestr_fun_destruye releases it); a null
 *   address is reported.
 * nueva: the text to copy, not changed; null allowed.
 * Reports:
 * - L"(org) != NULL" for a null address, then the release's
 *   L"(cadena) != NULL"; nothing more is done.
 * See: widestr_nousar_sustituye. */
ZT_EXPORT void widestr_nousar_sustituye_opcional(zt_wchar **org, const zt_wchar *nueva,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_sustituye_opcional(zt_wchar **org, const zt_wchar *nueva);
/* The length of `cadena`: its code units before the terminator.
 * cadena: the text, not changed; null is reported.
 * Returns: the length; 0 for null.
 * Reports:
 * - L"(cadena) != NULL" for null.
 * See: cad_longitud_cadena. */
ZT_EXPORT size_t widestr_nousar_longitud(const zt_wchar *cadena, const char *modulo_origen,
                                         int32_t linea_modulo_origen);
ZT_EXPORT size_t widestr_fun_longitud(const zt_wchar *cadena);
/* Whether `cadena` is the empty string.
 * cadena: the text, not changed; null is reported.
 * Returns: CIERTO for the empty string, else 0 (also for null).
 * Reports:
 * - L"(cadena) != NULL" for null.
 * See: cad_es_cadena_vacia. */
ZT_EXPORT zt_bool widestr_nousar_es_cadena_vacia(const zt_wchar *cadena, const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_cadena_vacia(const zt_wchar *cadena);

/* ---- Concatenation, insertion and line lists ---- */

/* A new string holding `cadena1` followed by `cadena2`. Neither argument is
 * changed.
 * cadena1: the first text; null counts as the empty string.
 * cadena2: the second text; null is reported.
 * Returns: the joined string, the caller's (widestr_fun_destruye releases
 *   it); null for a null `cadena2`.
 * Reports:
 * - L"(cadena2) != NULL" for a null `cadena2`.
 * - "resultado != NULL" on the own wide path (for the first string) and
 *   L"(resultado) != NULL" (for the second) when a copy routine gives back
 *   null; the block is still returned.
 * See: widestr_nousar_cad_concatena. */
ZT_EXPORT zt_wchar *widestr_nousar_concatena(const zt_wchar *cadena1, const zt_wchar *cadena2,
                                             const char *modulo_origen,
                                             int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_concatena(const zt_wchar *cadena1, const zt_wchar *cadena2);
/* Appends `cadena2` to the caller's string *cadena1. Unlike the byte append
 * it never reallocates: the joined text is a new block, the old one is
 * released, and *cadena1 always receives the new block.
 * cadena1: the caller's variable holding an owned string or null (null
 *   counts as empty); a null address is reported.
 * cadena2: the text to append, not changed; null is reported.
 * Reports:
 * - L"(cadena1) != NULL" for a null address.
 * - L"(cadena2) != NULL" (the join's) for a null `cadena2`, which leaves
 *   *cadena1 as it was.
 * See: cad_concatena, widestr_nousar_concatena. */
ZT_EXPORT void widestr_nousar_cad_concatena(zt_wchar **cadena1, const zt_wchar *cadena2,
                                            const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_cad_concatena(zt_wchar **cadena1, const zt_wchar *cadena2);
/* Appends one character to the caller's string *cadena1, as
 * widestr_nousar_cad_concatena does.
 * cadena1: the caller's variable holding an owned string or null; a null
 *   address is reported.
 * caracter: the unit to append; zero is reported and appends nothing (the
 *   variable still receives a new block).
 * Reports:
 * - L"caracter != L'\0'" for a zero `caracter`.
 * - then those of widestr_nousar_cad_concatena.
 * See: cad_concatena_caracter. */
ZT_EXPORT void widestr_nousar_concatena_caracter(zt_wchar **cadena1, zt_wchar caracter,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_concatena_caracter(zt_wchar **cadena1, zt_wchar caracter);
/* Puts `str` in front of the caller's string *org.
 *
 * *org always receives a new block (a copy of `str` when it held null); the
 * old block is released.
 * org: the caller's variable holding an owned string or null; a null
 *   address is reported.
 * str: the text to put in front, not changed; null is reported.
 * Reports:
 * - L"(org) != NULL" for a null address.
 * - L"(cadena) != NULL" (the copy's) for a null `str`, which leaves *org as
 *   it was.
 * See: zetostr_inserta_al_principio. */
ZT_EXPORT void widestr_nousar_inserta_al_principio(zt_wchar **org, const zt_wchar *str,
                                                   const char *modulo_origen,
                                                   int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_inserta_al_principio(zt_wchar **org, const zt_wchar *str);
/* Appends a new copy of `str` to the wide string list (*texto, *numlineas):
 * the array grows by exactly one 8-byte entry and the count by 1.
 * texto: the caller's variable holding the list's array (null for the empty
 *   list); null is reported.
 * str: the text to copy into the list, not changed; null is reported.
 * numlineas: the caller's count of the list; null is reported.
 * Reports:
 * - L"texto && str && numlineas" when any is null, which then does nothing.
 * - L"*numlineas == 0" for a null array with a count other than 0, which is
 *   left alone.
 * - L"*numlineas > 0" for an array present with a count of 0, which then
 *   becomes a one-entry array.
 * See: cad_anade_linea. */
ZT_EXPORT void widestr_nousar_anade_linea(zt_wchar ***texto, const zt_wchar *str,
                                          uint32_t *numlineas, const char *modulo_origen,
                                          int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_anade_linea(zt_wchar ***texto, const zt_wchar *str, uint32_t *numlineas);

/* ---- Text presence ---- */

/* Whether `cadena` holds something other than blanks (space, line feed: a
 * carriage return counts as text).
 * cadena: the text, not changed; null allowed.
 * Returns: CIERTO when it does, else 0 (also for null).
 * Reports: none: null is no fault.
 * See: zetostr_hay_texto. */
ZT_EXPORT zt_bool widestr_nousar_hay_texto(const zt_wchar *cadena, const char *modulo_origen,
                                           int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_hay_texto(const zt_wchar *cadena);

/* ---- Comparison and equality ---- */

/* The order of two strings, ignoring case as _wcsicmp does under the C
 * library's current locale (in the "C" locale only ASCII letters fold).
 * cadena1: the first text, not changed; null is reported.
 * cadena2: the second text, not changed; null is reported.
 * Returns: exactly -1, 0 or 1; 0 after a report.
 * Reports: both strings are checked.
 * - L"(cadena1) != NULL" for a null `cadena1`.
 * - L"(cadena2) != NULL" for a null `cadena2`.
 * See: cad_cadenas_compara, widestr_nousar_compara_distinguiendo_may_y_min. */
ZT_EXPORT int32_t widestr_nousar_compara(const zt_wchar *cadena1, const zt_wchar *cadena2,
                                         const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT int32_t widestr_fun_compara(const zt_wchar *cadena1, const zt_wchar *cadena2);
/* The order of two strings, case distinguished, as wcscmp gives it by
 * unsigned code-unit values. Allocates nothing.
 * cad1: the first text, not changed; null is reported.
 * cad2: the second text, not changed; null is reported.
 * Returns: exactly -1, 0 or 1; 0 after a report.
 * Reports: both strings are checked, first then second.
 * - L"(cad1) != NULL" for a null `cad1`.
 * - L"(cad2) != NULL" for a null `cad2`.
 * See: cad_cadenas_compara_distinguiendo_may_y_min,
 *   widestr_nousar_compara_sin_locale_distinguiendo_may_y_min. */
ZT_EXPORT int32_t widestr_nousar_compara_distinguiendo_may_y_min(const zt_wchar *cad1,
                                                                 const zt_wchar *cad2,
                                                                 const char *modulo_origen,
                                                                 int32_t linea_modulo_origen);
ZT_EXPORT int32_t widestr_fun_compara_distinguiendo_may_y_min(const zt_wchar *cad1,
                                                              const zt_wchar *cad2);
/* The order of two strings by raw code-unit values, without the C library.
 * Allocates nothing.
 * cad1: the first text, not changed; null is reported.
 * cad2: the second text, not changed; null is reported.
 * Returns: exactly -1, 0 or 1; 0 after a report.
 * Reports: both strings are checked, first then second.
 * - L"(cad1) != NULL" for a null `cad1`.
 * - L"(cad2) != NULL" for a null `cad2`.
 * See: widestr_nousar_compara_distinguiendo_may_y_min. */
ZT_EXPORT int32_t widestr_nousar_compara_sin_locale_distinguiendo_may_y_min(
    const zt_wchar *cad1, const zt_wchar *cad2, const char *modulo_origen,
    int32_t linea_modulo_origen);
ZT_EXPORT int32_t widestr_fun_compara_sin_locale_distinguiendo_may_y_min(const zt_wchar *cad1,
                                                                         const zt_wchar *cad2);
/* The order of two strings, ignoring case and accents.
 *
 * Compared ignoring case (_wcsicmp) after accented Latin-1 letters are
 * replaced by their base letters, case kept: "camión" and "CAMION" are
 * equal, and so are "Ýa" and "ya" (the byte twin leaves Ý, ý and ÿ). A
 * string that ends first sorts first. Allocates nothing.
 * cad1: the first text, not changed; null is reported.
 * cad2: the second text, not changed; null is reported.
 * Returns: exactly -1, 0 or 1; 0 after a report.
 * Reports: both strings are checked, first then second.
 * - L"(cad1) != NULL" for a null `cad1`.
 * - L"(cad2) != NULL" for a null `cad2`.
 * See: cad_cadenas_compara_lexico_graficamente. */
ZT_EXPORT int32_t widestr_nousar_cadenas_compara_lexico_graficamente(const zt_wchar *cad1,
                                                                     const zt_wchar *cad2,
                                                                     const char *modulo_origen,
                                                                     int32_t linea_modulo_origen);
ZT_EXPORT int32_t widestr_fun_cadenas_compara_lexico_graficamente(const zt_wchar *cad1,
                                                                  const zt_wchar *cad2);
/* Whether two strings are equal unit for unit (wcscmp). Allocates nothing.
 * cad1: the first text, not changed; null is reported.
 * cad2: the second text, not changed; null is reported.
 * Returns: CIERTO when equal, else 0 (also after a report).
 * Reports: both strings are checked, first then second.
 * - L"(cad1) != NULL" for a null `cad1`.
 * - L"(cad2) != NULL" for a null `cad2`.
 * See: cad_cadenas_iguales, widestr_nousar_cadenas_iguales_may_o_min. */
ZT_EXPORT zt_bool widestr_nousar_cadenas_iguales(const zt_wchar *cad1, const zt_wchar *cad2,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_cadenas_iguales(const zt_wchar *cad1, const zt_wchar *cad2);
/* Whether _wcsicmp finds two strings equal, ignoring case. Allocates
 * nothing.
 * cad1: the first text, not changed; null is reported.
 * cad2: the second text, not changed; null is reported.
 * Returns: CIERTO when equal, else 0 (also after a report).
 * Reports: both strings are checked, first then second.
 * - L"(cad1) != NULL" for a null `cad1`.
 * - L"(cad2) != NULL" for a null `cad2`.
 * See: cad_cadenas_iguales_may_o_min, widestr_nousar_cadenas_iguales. */
ZT_EXPORT zt_bool widestr_nousar_cadenas_iguales_may_o_min(const zt_wchar *cad1,
                                                           const zt_wchar *cad2,
                                                           const char *modulo_origen,
                                                           int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_cadenas_iguales_may_o_min(const zt_wchar *cad1, const zt_wchar *cad2);

/* ---- Substring tests and word search ---- */

/* Whether `subc` occurs in `str` (an empty `subc` always does).
 * str: the text searched, not changed; null is reported.
 * subc: the text sought, not changed; null is reported.
 * Returns: CIERTO when it occurs, else 0 (also after a report).
 * Reports:
 * - L"(str) != NULL" for a null `str`.
 * - L"(subc) != NULL" for a null `subc`.
 * See: cad_es_subcadena, widestr_nousar_es_subcadena_may_o_min. */
ZT_EXPORT zt_bool widestr_nousar_es_subcadena(const zt_wchar *str, const zt_wchar *subc,
                                              const char *modulo_origen,
                                              int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_subcadena(const zt_wchar *str, const zt_wchar *subc);
/* Whether `subc` occurs in `str` ignoring case: widestr_nousar_es_subcadena
 * on upper-cased copies of both strings, released before it returns.
 * str: the text searched, not changed; null is reported by its copy.
 * subc: the text sought, not changed; null is reported by its copy.
 * Returns: CIERTO when it occurs, else 0 (also after a report).
 * Reports:
 * - L"(cadena) != NULL" (the copy's) for each null string.
 * See: cad_es_subcadena_may_min, widestr_nousar_es_subcadena. */
ZT_EXPORT zt_bool widestr_nousar_es_subcadena_may_o_min(const zt_wchar *str, const zt_wchar *subc,
                                                        const char *modulo_origen,
                                                        int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_subcadena_may_o_min(const zt_wchar *str, const zt_wchar *subc);
/* Whether `org` begins with `inicial`, exactly or ignoring case (_wcsicmp);
 * an empty `inicial` always matches.
 * org: the text, not changed; null is reported.
 * inicial: the prefix sought, not changed; null is reported.
 * Returns: CIERTO when it does, else 0 (also after a report).
 * Reports:
 * - L"(org) != NULL" for a null `org`.
 * - L"(inicial) != NULL" for a null `inicial`.
 * See: cad_es_subcadena_inicial, cad_es_subcadena_inicial_may_o_min. */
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
/* Whether `org` ends with `final`, exactly or ignoring case.
 * org: the text, not changed; null is reported.
 * final: the suffix sought, not changed; null is reported.
 * Returns: CIERTO when it does, else 0 (also after a report).
 * Reports:
 * - L"(org) != NULL" for a null `org`.
 * - L"(final) != NULL" for a null `final`.
 * See: cad_es_subcadena_final, cad_es_subcadena_final_may_o_min. */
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
/* Finds `palabra` in `cadena` as a whole word.
 *
 * The first occurrence (exact code units) that neither follows nor precedes
 * a word character (ASCII letter, digit, "_"; no unit above 0x7F is). The
 * search moves forward past each rejected occurrence as a whole.
 * cadena: the text searched, not changed; null is reported.
 * palabra: the word sought, not changed; null is reported.
 * Returns: a pointer into `cadena` (not a new string: nothing to release),
 *   or null when the word is not there, for an empty `palabra` and after a
 *   report.
 * Reports:
 * - L"(cadena) != NULL" for a null `cadena`.
 * - L"(palabra) != NULL" for a null `palabra`.
 * See: cad_busca_palabra. */
ZT_EXPORT zt_wchar *widestr_nousar_busca_palabra(const zt_wchar *cadena, const zt_wchar *palabra,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_busca_palabra(const zt_wchar *cadena, const zt_wchar *palabra);
/* Whether `cadena` is empty or holds only spaces and line feeds. Unlike the
 * byte twin, a carriage return is not blank.
 * cadena: the text, not changed; null is reported.
 * Returns: CIERTO when it is blank, else 0 (also for null).
 * Reports:
 * - L"(cadena) != NULL" for null.
 * See: cad_es_cadena_en_blanco. */
ZT_EXPORT zt_bool widestr_nousar_es_cadena_en_blanco(const zt_wchar *cadena,
                                                     const char *modulo_origen,
                                                     int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_cadena_en_blanco(const zt_wchar *cadena);
/* The first code unit of `cadena`.
 * cadena: the text, not changed; null is reported.
 * Returns: its first unit; 0 after a report.
 * Reports:
 * - L"(cadena) != NULL" for null.
 * - L"ztstdc_wcslen(cadena) > 0" for the empty string.
 * See: cad_obten_primer_char_cadena. */
ZT_EXPORT zt_wchar widestr_nousar_obten_primer_char_cadena(const zt_wchar *cadena,
                                                           const char *modulo_origen,
                                                           int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar widestr_fun_obten_primer_char_cadena(const zt_wchar *cadena);
/* Finds the first code unit of `cadena` equal to `c` (wcschr).
 * cadena: the text searched, not changed; null is reported.
 * c: the unit sought; 0 finds the terminator.
 * Returns: a pointer into `cadena` (nothing to release), or null when `c`
 *   is not there and for null.
 * Reports:
 * - L"(cadena) != NULL" for null. */
ZT_EXPORT zt_wchar *widestr_nousar_strchr(const zt_wchar *cadena, zt_wchar c,
                                          const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_strchr(const zt_wchar *cadena, zt_wchar c);

/* ---- Case conversion ---- */

/* Upper- or lower-cases the wcslen(cadena) code units of `cadena` in place
 * by the system's simple case mapping (one unit to one unit). The language
 * service is asked on every call; under code 33 the user locale's
 * linguistic casing is tried first, through a copy released before the
 * entry returns, and a text whose linguistic form would not fit its length
 * falls back to the simple mapping without a report.
 * cadena: the caller's writable text, changed in place; null is reported.
 * Reports:
 * - L"(cadena) != NULL" for null.
 * - error_interno_default_error(NULL, NULL, "widestr (ZETOSTR.DLL)", line,
 *   0) for a language code outside 0-41; the text is left unchanged.
 * - L"le == ERROR_INSUFFICIENT_BUFFER" or L"(DWORD)res == (len_cadena + 1)",
 *   with the text, for other failures of the system's linguistic casing.
 * See: cad_convertir_a_mayusculas, cad_convertir_a_minusculas,
 *   widestr_convertir_caracter_a_mayusculas. */
ZT_EXPORT void widestr_nousar_convertir_a_mayusculas(zt_wchar *cadena, const char *modulo_origen,
                                                     int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_convertir_a_mayusculas(zt_wchar *cadena);
ZT_EXPORT void widestr_nousar_convertir_a_minusculas(zt_wchar *cadena, const char *modulo_origen,
                                                     int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_convertir_a_minusculas(zt_wchar *cadena);
/* One code unit upper- or lower-cased.
 *
 * Converted as widestr_nousar_convertir_a_mayusculas and
 * widestr_nousar_convertir_a_minusculas convert a text. No caller location:
 * reports name the library's own.
 * caracter: the unit to convert.
 * Returns: the converted unit; it unchanged for an unknown language code.
 * Reports:
 * - error_interno_default_error(NULL, NULL, "widestr (ZETOSTR.DLL)", line,
 *   0) for a language code outside 0-41.
 * See: widestr_nousar_convertir_a_mayusculas. */
ZT_EXPORT zt_wchar widestr_convertir_caracter_a_mayusculas(zt_wchar caracter);
ZT_EXPORT zt_wchar widestr_convertir_caracter_a_minusculas(zt_wchar caracter);

/* ---- Code-page conversion and transliteration ---- */

/* Replaces the accented Latin-1 letters of `cad_sin_sp` by their base
 * letters, in place.
 *
 * The letters are À-Å Ç È-Ë Ì-Ï Ñ Ò-Ö Ù-Ü Ý and their lower-case forms, and
 * ÿ; each keeps its case; every other code unit is kept.
 * cad_sin_sp: the caller's writable text, changed in place; null is
 *   reported.
 * Reports:
 * - L"(cad_sin_sp) != NULL" for null.
 * See: cad_convertir_ansi_cadena. */
ZT_EXPORT void widestr_nousar_convertir_cadena_sin_acentos(zt_wchar *cad_sin_sp,
                                                           const char *modulo_origen,
                                                           int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_convertir_cadena_sin_acentos(zt_wchar *cad_sin_sp);

/* ---- Number parsing and character classes ---- */

/* The number at the start of `str`.
 *
 * Read as wcstod, _wtoi, _wtoi64, wcstol (base 10) and wcstoul (base 10)
 * read it: white space, sign, the longest valid prefix, 0 when there is no
 * number. Out-of-range values give the function's limits (wcstoul takes
 * "-1" as 4294967295); atof uses the current locale's decimal point.
 * str: the text, not changed; null is reported.
 * Returns: the number; 0 for null.
 * Reports:
 * - L"(str) != NULL" for null.
 * See: cad_atof, cad_atoi, cad_atoi64, cad_atol. */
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
/* Whether `caracter` is '0' to '9' only (0x30-0x39). The character tests
 * make no check and take no location.
 * caracter: the code unit.
 * Returns: CIERTO for a digit, else 0.
 * See: zetostr_es_digito. */
ZT_EXPORT zt_bool widestr_es_digito(zt_wchar caracter);
/* Whether `caracter` is an ASCII letter, A-Z or a-z. No check.
 * caracter: the code unit.
 * Returns: CIERTO for an ASCII letter, else 0.
 * See: widestr_es_caracter_alfa_numerico. */
ZT_EXPORT zt_bool widestr_es_caracter_alfabetico(zt_wchar caracter);
/* Whether iswalnum classes `caracter` as a letter or digit. No check.
 * caracter: the code unit.
 * Returns: CIERTO for a letter or digit, else 0.
 * See: widestr_es_caracter_alfabetico. */
ZT_EXPORT zt_bool widestr_es_caracter_alfa_numerico(zt_wchar caracter);

/* ---- Substring extraction ---- */

/* Each entry returns a new string, owned by the caller
 * (widestr_fun_destruye), also when the piece is the whole of its input;
 * the inputs are never changed. Counts and positions are 32-bit, in code
 * units. The emptiness and count reports of the initial and final pieces
 * name the library: error_interno under "widestr (ZETOSTR.DLL)", without the
 * caller's location. */

/* The first `num_caracteres` units of `org`, in a block of
 * num_caracteres + 1; a copy of `org` when the count is its length. `org`
 * is read no further than one past the count.
 * org: the text, not changed; null is reported.
 * num_caracteres: the number of code units.
 * Returns: the piece, the caller's (widestr_fun_destruye releases it); null
 *   for a null `org`.
 * Reports:
 * - L"(org) != NULL" for a null `org`.
 * - "longitud > 0" under "widestr (ZETOSTR.DLL)", with no location, for an
 *   empty `org`; the piece is still made.
 * - "num_caracteres < longitud" under "widestr (ZETOSTR.DLL)", with no
 *   location, for a count past the end; the result then holds all of `org`,
 *   in a block of num_caracteres + 1 (of its length + 1 for 4,294,967,295,
 *   whose block size would wrap).
 * See: cad_subcadena_inicial. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena_inicial(const zt_wchar *org, uint32_t num_caracteres,
                                                     const char *modulo_origen,
                                                     int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena_inicial(const zt_wchar *org, uint32_t num_caracteres);
/* The last `num_caracteres` units of `org`, in a block of
 * num_caracteres + 1.
 * org: the text, not changed; null is reported.
 * num_caracteres: the number of code units.
 * Returns: the piece, the caller's (widestr_fun_destruye releases it); null
 *   after a report.
 * Reports:
 * - L"(org) != NULL" for a null `org`.
 * - "num_caracteres <= longitud" under "widestr (ZETOSTR.DLL)", with no
 *   location, for a count past the length.
 * See: cad_subcadena_final. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena_final(const zt_wchar *org, uint32_t num_caracteres,
                                                   const char *modulo_origen,
                                                   int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena_final(const zt_wchar *org, uint32_t num_caracteres);
/* The text of `str` in front of the first occurrence of `subc` (wcsstr:
 * exact units; an empty `subc` occurs at 0). Test for the separator first
 * where its absence is normal.
 * str: the text, not changed; null is reported.
 * subc: the separator, not changed; null is reported.
 * Returns: the piece, the caller's (widestr_fun_destruye releases it); null
 *   after a report.
 * Reports:
 * - L"(str) != NULL" for a null `str`.
 * - L"(subc) != NULL" for a null `subc`.
 * - L"final" for an absent `subc`.
 * See: cad_subcadena_anterior, widestr_nousar_subcadena_posterior. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena_anterior(const zt_wchar *str, const zt_wchar *subc,
                                                      const char *modulo_origen,
                                                      int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena_anterior(const zt_wchar *str, const zt_wchar *subc);
/* The text of `str` in front of the first occurrence of `subc`, case
 * ignored.
 *
 * As widestr_nousar_subcadena_anterior, the occurrence found in copies of
 * both strings lower-cased by widestr_nousar_convertir_a_minusculas (whose
 * reports, such as an unknown language code, the caller sees); the piece is
 * cut from `str` and keeps its case.
 * str: the text, not changed; null is reported.
 * subc: the separator, not changed; null is reported.
 * Returns: the piece, the caller's (widestr_fun_destruye releases it); null
 *   after a report.
 * Reports:
 * - L"(str) != NULL" for a null `str`.
 * - L"(subc) != NULL" for a null `subc`.
 * - L"final" for an absent `subc`.
 * See: cad_subcadena_anterior_may_o_min. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena_anterior_may_o_min(const zt_wchar *str,
                                                                const zt_wchar *subc,
                                                                const char *modulo_origen,
                                                                int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena_anterior_may_o_min(const zt_wchar *str,
                                                             const zt_wchar *subc);
/* The text of `str` behind the first occurrence of `subc`, the separator
 * excluded.
 * str: the text, not changed; null is reported.
 * subc: the separator, not changed; null is reported.
 * Returns: the piece, the caller's (widestr_fun_destruye releases it); null
 *   after a report.
 * Reports:
 * - L"(str) != NULL" for a null `str`.
 * - L"(subc) != NULL" for a null `subc`.
 * - L"(final) != NULL" for an absent `subc`.
 * See: cad_subcadena_posterior, widestr_nousar_subcadena_anterior. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena_posterior(const zt_wchar *str, const zt_wchar *subc,
                                                       const char *modulo_origen,
                                                       int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena_posterior(const zt_wchar *str, const zt_wchar *subc);
/* The text of `str` behind the first occurrence of `subc`, case ignored.
 *
 * As widestr_nousar_subcadena_posterior, the occurrence found in
 * lower-cased copies; the piece keeps the case of `str`.
 * str: the text, not changed; null is reported.
 * subc: the separator, not changed; null is reported.
 * Returns: the piece, the caller's (widestr_fun_destruye releases it); null
 *   after a report.
 * Reports:
 * - L"(str) != NULL" for a null `str`.
 * - L"(subc) != NULL" for a null `subc`.
 * - L"(final) != NULL" for an absent `subc`.
 * See: cad_subcadena_posterior_may_o_min. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena_posterior_may_o_min(const zt_wchar *str,
                                                                 const zt_wchar *subc,
                                                                 const char *modulo_origen,
                                                                 int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena_posterior_may_o_min(const zt_wchar *str,
                                                              const zt_wchar *subc);
/* Field number `num` (from 0) of `texto`, fields separated by the unit
 * `separador`, without its separator. A zero `separador` separates nothing:
 * the whole text is field 0.
 * texto: the text, not changed; null is reported.
 * separador: the separator unit.
 * num: the field's number, from 0.
 * Returns: the field, the caller's (widestr_fun_destruye releases it); past
 *   the last field, a copy of the last field; null for a null `texto`.
 * Reports:
 * - L"(texto) != NULL" for a null `texto`.
 * - L"num == 0" for a field past the last.
 * See: cad_subcadena. */
ZT_EXPORT zt_wchar *widestr_nousar_subcadena(const zt_wchar *texto, zt_wchar separador,
                                             uint32_t num, const char *modulo_origen,
                                             int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_subcadena(const zt_wchar *texto, zt_wchar separador, uint32_t num);

/* ---- Prefix, suffix and substring removal ---- */

/* Removes a known prefix from the caller's string *org.
 *
 * A new string of the text behind the first wcslen(inicial) units replaces
 * it and the old block is released, so *org always receives a new block.
 * When *org does not begin with `inicial` as many units are still removed,
 * whatever they are; a string shorter than `inicial`, or a null one, is
 * left as it is.
 * org: the caller's variable holding an owned string; a null address is
 *   reported.
 * inicial: the prefix, not changed; it may be *org itself; null is
 *   reported by the prefix test.
 * Reports:
 * - L"(org) != NULL" for a null address.
 * - the prefix test's reports (L"(org) != NULL", L"(inicial) != NULL"), and
 *   L"widestr_nousar_es_subcadena_inicial(*org, inicial, modulo_origen,
 *   linea_modulo_origen) == CIERTO" when *org does not begin with `inicial`.
 * See: cad_suprime_subcadena_inicial,
 *   widestr_nousar_suprime_subcadena_inicial_may_o_min. */
ZT_EXPORT void widestr_nousar_suprime_subcadena_inicial(zt_wchar **org, const zt_wchar *inicial,
                                                        const char *modulo_origen,
                                                        int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_suprime_subcadena_inicial(zt_wchar **org, const zt_wchar *inicial);
/* Removes a known prefix from *org, as
 * widestr_nousar_suprime_subcadena_inicial does, the prefix tested ignoring
 * case.
 * org: the caller's variable holding an owned string; a null address is
 *   reported.
 * inicial: the prefix, not changed; it may be *org itself; null is
 *   reported by the prefix test.
 * Reports:
 * - L"(org) != NULL" for a null address.
 * - the prefix test's reports, and
 *   L"widestr_nousar_es_subcadena_inicial_may_o_min(*org, inicial,
 *   modulo_origen, linea_modulo_origen) == CIERTO" when *org does not begin
 *   with `inicial`.
 * See: cad_suprime_subcadena_inicial_may_o_min. */
ZT_EXPORT void widestr_nousar_suprime_subcadena_inicial_may_o_min(zt_wchar **org,
                                                                  const zt_wchar *inicial,
                                                                  const char *modulo_origen,
                                                                  int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_suprime_subcadena_inicial_may_o_min(zt_wchar **org,
                                                               const zt_wchar *inicial);
/* Removes a known suffix from the caller's string *org, in place.
 *
 * A terminator goes where the last wcslen(final) units start, and the block
 * is shrunk by reallocation to the new length + 1 (*org receives it; it may
 * move). A failed test still removes as many units; a string shorter than
 * `final` is left as it is.
 * org: the caller's variable holding an owned string; a null address is
 *   reported.
 * final: the suffix, not changed; it may be *org or a tail of it; null is
 *   reported.
 * Reports:
 * - L"(org) != NULL" for a null address.
 * - the suffix test's reports (L"(org) != NULL", L"(final) != NULL"), and
 *   L"es_subcadena_final", with the detail text "[*org], [final]" cut to 999
 *   characters below the caller's location, when *org does not end with
 *   `final`.
 * - L"(*org) != NULL" and L"(final) != NULL" once more for a null *org or
 *   `final`.
 * See: cad_suprime_subcadena_final,
 *   widestr_nousar_suprime_subcadena_final_may_o_min. */
ZT_EXPORT void widestr_nousar_suprime_subcadena_final(zt_wchar **org, const zt_wchar *final,
                                                      const char *modulo_origen,
                                                      int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_suprime_subcadena_final(zt_wchar **org, const zt_wchar *final);
/* Removes a known suffix from *org, as widestr_nousar_suprime_subcadena_final
 * does, the suffix tested ignoring case.
 * org: the caller's variable holding an owned string; a null address is
 *   reported.
 * final: the suffix, not changed; it may be *org or a tail of it; null is
 *   reported.
 * Reports:
 * - L"(org) != NULL" for a null address.
 * - the suffix test's reports, and
 *   L"widestr_nousar_es_subcadena_final_may_o_min(*org, final,
 *   modulo_origen, linea_modulo_origen)", with no detail, when *org does not
 *   end with `final`.
 * - L"(*org) != NULL" and L"(final) != NULL" once more for a null *org or
 *   `final`.
 * See: cad_suprime_subcadena_final_may_o_min. */
ZT_EXPORT void widestr_nousar_suprime_subcadena_final_may_o_min(zt_wchar **org,
                                                                const zt_wchar *final,
                                                                const char *modulo_origen,
                                                                int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_suprime_subcadena_final_may_o_min(zt_wchar **org, const zt_wchar *final);
/* A new string: `cad_origen` without the first occurrence of
 * `cad_a_suprimir`.
 *
 * Matching is exact; the block is exactly the result's length + 1; an empty
 * `cad_a_suprimir` gives a copy.
 * cad_origen: the text, not changed; null is reported.
 * cad_a_suprimir: the text to remove, not changed; null is reported.
 * Returns: the new string, the caller's (widestr_fun_destruye releases it);
 *   null, with no report, when `cad_a_suprimir` does not occur; null after a
 *   report.
 * Reports:
 * - L"(cad_origen) != NULL" for a null `cad_origen`.
 * - L"(cad_a_suprimir) != NULL" for a null `cad_a_suprimir`.
 * See: cad_suprime_subcadena. */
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
 * receives it: it may have moved.
 * org: the caller's variable holding an owned string; a null address and a
 *   variable holding null are reported.
 * comienzo: the first unit replaced, from 0.
 * num_caracteres: the number of units replaced.
 * sustituto: the text put in, not changed; it may be a piece of *org; null
 *   is reported.
 * Reports: each leaves the string as it was.
 * - L"(org) != NULL" for a null address.
 * - L"(*org) != NULL" for a variable holding null.
 * - L"(sustituto) != NULL" for a null `sustituto`.
 * - L"comienzo + num_caracteres <= len1" for a range past the end (summed in
 *   full width: a sum that wraps in 32 bits is refused too).
 * See: cad_sustituye_subcadena, widestr_nousar_reemplaza_texto. */
ZT_EXPORT void widestr_nousar_sustituye_subcadena(zt_wchar **org, uint32_t comienzo,
                                                  uint32_t num_caracteres,
                                                  const zt_wchar *sustituto,
                                                  const char *modulo_origen,
                                                  int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_sustituye_subcadena(zt_wchar **org, uint32_t comienzo,
                                               uint32_t num_caracteres, const zt_wchar *sustituto);
/* Replaces the first occurrence of `subcadena_a_buscar` from `inicio` on by
 * `subcadena_a_reemplazar`.
 *
 * As widestr_nousar_sustituye_subcadena replaces a range. An empty search
 * text inserts at `inicio`. When there is no occurrence nothing changes and
 * nothing is reported.
 * texto_completo: the caller's variable holding an owned string; a null
 *   address and a variable holding null are reported.
 * subcadena_a_buscar: the text sought, not changed; null is reported.
 * subcadena_a_reemplazar: the text put in, not changed; null is reported.
 * inicio: where the search starts, a pointer into *texto_completo at or
 *   before its terminator; null for its beginning.
 * Returns: a pointer into the updated *texto_completo at the first unit of
 *   the inserted text (nothing to release), or null when there is no
 *   occurrence and after a report.
 * Reports:
 * - L"(texto_completo) != NULL" for a null address.
 * - L"(*texto_completo) != NULL" for a variable holding null.
 * - L"(subcadena_a_buscar) != NULL" for a null search text.
 * - L"(subcadena_a_reemplazar) != NULL" for a null replacement.
 * See: cad_reemplaza_texto, widestr_nousar_reemplaza_todas_cadenas. */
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
 * `subcadena_a_reemplazar`.
 *
 * Left to right, each search going on right behind the text just inserted,
 * which is never searched again. Linear: the block is resized once, to
 * exactly the final length + 1, and not at all when nothing is found or the
 * texts have the same length; *cadena receives it.
 * cadena: the caller's variable holding an owned string; a null address and
 *   a variable holding null are reported.
 * subcadena_a_buscar: the text sought, not changed; it may be a piece of
 *   *cadena and counts as it was on entry; null and the empty text are
 *   reported.
 * subcadena_a_reemplazar: the text put in, not changed; it may be a piece
 *   of *cadena and counts as it was on entry; null is reported.
 * Reports: each leaves the string as it was.
 * - L"(cadena) != NULL" for a null address.
 * - L"(*cadena) != NULL" for a variable holding null.
 * - L"(subcadena_a_buscar) != NULL" for a null search text.
 * - L"(subcadena_a_reemplazar) != NULL" for a null replacement.
 * - L"*subcadena_a_buscar != L'\0'" for an empty search text, which would
 *   match without end.
 * See: cad_reemplaza_todas_cadenas, widestr_nousar_reemplaza_texto. */
ZT_EXPORT void widestr_nousar_reemplaza_todas_cadenas(zt_wchar **cadena,
                                                      const zt_wchar *subcadena_a_buscar,
                                                      const zt_wchar *subcadena_a_reemplazar,
                                                      const char *modulo_origen,
                                                      int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_reemplaza_todas_cadenas(zt_wchar **cadena,
                                                   const zt_wchar *subcadena_a_buscar,
                                                   const zt_wchar *subcadena_a_reemplazar);
/* Turns every line feed and carriage return of `cadena` into a space, in
 * place; the length stays. Nothing is allocated.
 * cadena: any writable text of the caller's, changed in place; null is
 *   reported.
 * Reports:
 * - L"(cadena) != NULL" for null.
 * See: cad_reemplaza_saltos_linea_por_espacios. */
ZT_EXPORT void widestr_nousar_reemplaza_saltos_linea_por_espacios(zt_wchar *cadena,
                                                                  const char *modulo_origen,
                                                                  int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_reemplaza_saltos_linea_por_espacios(zt_wchar *cadena);
/* Overwrites every `caracter_buscado` of `cadena_existente` with
 * `caracter_nuevo`, in place, up to the terminator found on entry.
 * cadena_existente: any writable text of the caller's, changed in place;
 *   null is reported.
 * caracter_buscado: the unit sought; zero matches nothing.
 * caracter_nuevo: the unit put in; zero ends the string at the first
 *   occurrence.
 * Reports:
 * - L"(cadena_existente) != NULL" for null.
 * See: zetostr_sustituye_caracter. */
ZT_EXPORT void widestr_nousar_sustituye_caracter(zt_wchar *cadena_existente,
                                                 zt_wchar caracter_buscado, zt_wchar caracter_nuevo,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_sustituye_caracter(zt_wchar *cadena_existente, zt_wchar caracter_buscado,
                                              zt_wchar caracter_nuevo);
/* Removes every `caracter` from `cadena_existente`, in place, keeping the
 * order of the rest.
 * cadena_existente: any writable text of the caller's, changed in place;
 *   null is reported.
 * caracter: the unit to remove; zero removes nothing.
 * Reports:
 * - L"(cadena_existente) != NULL" for null.
 * See: zetostr_elimina_caracter. */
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
 * terminator); tabs and line breaks stay.
 * linea: any writable text of the caller's, changed in place; null is
 *   reported.
 * Reports:
 * - L"(linea) != NULL" for null.
 * See: RTrim, widestr_nousar_RTrim_cadena. */
ZT_EXPORT void widestr_nousar_RTrim(zt_wchar *linea, const char *modulo_origen,
                                    int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_RTrim(zt_wchar *linea);
/* Removes the leading spaces of `cad` in place; a tab stops it.
 * cad: any writable text of the caller's, changed in place; null is
 *   reported.
 * Reports:
 * - L"(cad) != NULL" for null.
 * See: cad_LTrim. */
ZT_EXPORT void widestr_nousar_LTrim(zt_wchar *cad, const char *modulo_origen,
                                    int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_LTrim(zt_wchar *cad);
/* A new copy of `cadena` without its trailing spaces; unlike the byte twin
 * its block keeps the size of the full copy. No check of its own.
 * cadena: the text, not changed; null is reported by the copy.
 * Returns: the new string, the caller's (widestr_fun_destruye releases it);
 *   null for a null `cadena`.
 * Reports:
 * - L"(cadena) != NULL" (the copy's) for a null `cadena`.
 * See: cad_RTrim_cadena, widestr_nousar_RTrim. */
ZT_EXPORT zt_wchar *widestr_nousar_RTrim_cadena(const zt_wchar *cadena, const char *modulo_origen,
                                                int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_RTrim_cadena(const zt_wchar *cadena);
/* Squeezes `cadena` in place: spaces, tabs, line feeds and carriage returns
 * go at both ends, each run of spaces inside becomes one space.
 * cadena: any writable text of the caller's, changed in place; null is
 *   reported.
 * Reports:
 * - L"(cadena) != NULL" for null.
 * See: cad_elimina_espacios_no_necesarios. */
ZT_EXPORT void widestr_nousar_elimina_espacios_no_necesarios(zt_wchar *cadena,
                                                             const char *modulo_origen,
                                                             int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_elimina_espacios_no_necesarios(zt_wchar *cadena);
/* A new string: `cadena` followed by spaces up to `size` units, in the
 * copy's block resized to size + 1. A `size` past what memory can hold is
 * refused by the memory service itself, which ends the process.
 * cadena: the text, not changed; null counts as empty, with no report.
 * size: the width in code units.
 * Returns: the new string, the caller's (widestr_fun_destruye releases it);
 *   a longer `cadena` comes back cut to `size` units.
 * Reports:
 * - L"size >= len" for a `cadena` longer than `size`.
 * See: cad_pad_cadena. */
ZT_EXPORT zt_wchar *widestr_nousar_pad_cadena(const zt_wchar *cadena, size_t size,
                                              const char *modulo_origen,
                                              int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_pad_cadena(const zt_wchar *cadena, size_t size);
/* A new string of `size` units: `cadena` right-aligned behind spaces.
 * cadena: the text, not changed; null gives `size` spaces, with no report.
 * size: the width in code units.
 * Returns: the new string, the caller's (widestr_fun_destruye releases it);
 *   a longer `cadena` comes back as an unpadded copy.
 * Reports:
 * - L"size >= len" for a `cadena` longer than `size`.
 * See: cad_pad_cadena_izq. */
ZT_EXPORT zt_wchar *widestr_nousar_pad_cadena_izq(const zt_wchar *cadena, size_t size,
                                                  const char *modulo_origen,
                                                  int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_pad_cadena_izq(const zt_wchar *cadena, size_t size);
/* A new string: `cadena` centred in `size` units as cad_pad_cadena_centrada
 * does, an odd spare space on the right.
 * cadena: the text, not changed; null gives `size` spaces (made by
 *   widestr_nousar_creacadena_con_caracter), with no report.
 * size: the width in code units.
 * rellenar_derecha: 0 to end the result right after the text, else padded
 *   on the right too.
 * Returns: the new string, the caller's (widestr_fun_destruye releases it);
 *   a longer `cadena` comes back as an unpadded copy.
 * Reports:
 * - "size >= len" on the own wide path for a `cadena` longer than `size`.
 * See: cad_pad_cadena_centrada. */
ZT_EXPORT zt_wchar *widestr_nousar_pad_cadena_centrada(const zt_wchar *cadena, size_t size,
                                                       zt_bool rellenar_derecha,
                                                       const char *modulo_origen,
                                                       int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_pad_cadena_centrada(const zt_wchar *cadena, size_t size,
                                                    zt_bool rellenar_derecha);
/* A new string: `cad_a_abreviar`, or its first tamMaxCad_destino - 4 units
 * and "..." when it is longer than tamMaxCad_destino.
 * cad_a_abreviar: the text, not changed; null is reported.
 * tamMaxCad_destino: the width, 4 or more.
 * rellenar: not 0 to pad the result with spaces to exactly
 *   tamMaxCad_destino units.
 * Returns: the new string, the caller's (widestr_fun_destruye releases it);
 *   null for a null text, and for a longer text under a width below 4.
 * Reports:
 * - L"cad_a_abreviar" for a null text.
 * - L"tamMaxCad_destino >= 4" for a narrower width: a text that fits is
 *   still copied (and padded).
 * See: cad_abrevia_cadena_con_puntos. */
ZT_EXPORT zt_wchar *widestr_nousar_abrevia_cadena_con_puntos(const zt_wchar *cad_a_abreviar,
                                                             uint16_t tamMaxCad_destino,
                                                             zt_bool rellenar,
                                                             const char *modulo_origen,
                                                             int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_abrevia_cadena_con_puntos(const zt_wchar *cad_a_abreviar,
                                                          uint16_t tamMaxCad_destino,
                                                          zt_bool rellenar);
/* A new string as long as `org` that underlines its text.
 *
 * U+0097 (the code unit 0x97, not the em dash U+2014) stands from the first
 * to the last non-space unit of `org`, and spaces under its leading and
 * trailing spaces.
 * org: the text to underline, not changed; null is reported.
 * Returns: the new string, the caller's (widestr_fun_destruye releases it);
 *   null for a null `org`.
 * Reports:
 * - L"(org) != NULL" for null.
 * See: cad_genera_subrayado. */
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

/* Splits `texto` at the separator string `cad_separador` into a new wide
 * string list.
 *
 * The pieces between its occurrences (exact units, left to right, without
 * overlapping), after the spaces at the end of the text are removed, empty
 * pieces kept, pieces untrimmed; an empty separator never occurs. At least
 * one entry.
 * texto: the text, not changed; null is reported.
 * cad_separador: the separator, not changed; null is reported.
 * lista: the caller's variable, which receives the list; null is reported.
 * Returns: the list's count; 0 after a report.
 * Reports:
 * - L"(lista) != NULL" for a null `lista`.
 * - L"(texto) != NULL" for a null `texto`.
 * - L"(cad_separador) != NULL" for a null `cad_separador`.
 * See: zetostr_lista_de_subcadenas,
 *   widestr_nousar_lista_de_subcadenas_sin_eliminar_blancos. */
ZT_EXPORT uint32_t widestr_nousar_lista_de_subcadenas(const zt_wchar *texto,
                                                      const zt_wchar *cad_separador,
                                                      zt_wchar ***lista, const char *modulo_origen,
                                                      int32_t linea_modulo_origen);
ZT_EXPORT uint32_t widestr_fun_lista_de_subcadenas(const zt_wchar *texto,
                                                   const zt_wchar *cad_separador,
                                                   zt_wchar ***lista);
/* Splits `texto` at `cad_separador` as widestr_nousar_lista_de_subcadenas
 * does, the trailing spaces kept.
 * texto: the text, not changed; null is reported.
 * cad_separador: the separator, not changed; null is reported.
 * lista: the caller's variable, which receives the list; null is reported.
 * Returns: the list's count; 0 after a report.
 * Reports:
 * - L"(lista) != NULL" for a null `lista`.
 * - L"(texto) != NULL" for a null `texto`.
 * - L"(cad_separador) != NULL" for a null `cad_separador`.
 * See: widestr_nousar_lista_de_subcadenas. */
ZT_EXPORT uint32_t widestr_nousar_lista_de_subcadenas_sin_eliminar_blancos(
    const zt_wchar *texto, const zt_wchar *cad_separador, zt_wchar ***lista,
    const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT uint32_t widestr_fun_lista_de_subcadenas_sin_eliminar_blancos(
    const zt_wchar *texto, const zt_wchar *cad_separador, zt_wchar ***lista);
/* Splits `texto` at the one-unit separator `separador` into a new wide
 * string list.
 *
 * As widestr_nousar_lista_de_subcadenas does (a zero one is the empty
 * separator), trailing spaces removed.
 * texto: the text, not changed; null is reported.
 * separador: the separator unit.
 * lista: the caller's variable, which receives the list; null is reported.
 * Returns: the list's count; 0 after a report.
 * Reports:
 * - L"(lista) != NULL" for a null `lista`.
 * - L"(texto) != NULL" for a null `texto`.
 * See: cad_lista_de_subcadenas. */
ZT_EXPORT uint32_t widestr_nousar_lista_de_subcadenas_un_separador(const zt_wchar *texto,
                                                                   zt_wchar separador,
                                                                   zt_wchar ***lista,
                                                                   const char *modulo_origen,
                                                                   int32_t linea_modulo_origen);
ZT_EXPORT uint32_t widestr_fun_lista_de_subcadenas_un_separador(const zt_wchar *texto,
                                                                zt_wchar separador,
                                                                zt_wchar ***lista);
/* Splits `texto` into a new argument list, ended by a null entry.
 *
 * The pieces between the occurrences of `separador`, untrimmed, empty ones
 * kept but for an empty last piece, and a null entry at the end that the
 * count includes. The wide list destroy reports that entry (L"(*cadena) !=
 * NULL") when it releases the list, as it reports every null entry.
 * texto: the text, not changed; null is reported by its copy.
 * separador: the separator unit; zero is reported.
 * lista: the caller's variable, which receives the list; null is reported.
 * Returns: the list's count, the null entry included; 0 after a report on
 *   `lista` or `texto`.
 * Reports:
 * - L"(lista) != NULL" for a null `lista`.
 * - L"(cadena) != NULL" (the copy's) for a null `texto`.
 * - L"separador != 0" for a zero `separador`, which then separates nothing.
 * See: cad_lista_de_subcadenas_para_parametros. */
ZT_EXPORT uint32_t widestr_nousar_lista_de_subcadenas_para_parametros(const zt_wchar *texto,
                                                                      zt_wchar separador,
                                                                      zt_wchar ***lista,
                                                                      const char *modulo_origen,
                                                                      int32_t linea_modulo_origen);
ZT_EXPORT uint32_t widestr_fun_lista_de_subcadenas_para_parametros(const zt_wchar *texto,
                                                                   zt_wchar separador,
                                                                   zt_wchar ***lista);
/* Splits `txt` into words: maximal runs of units other than the space.
 * txt: the text, not changed; null is reported.
 * lista: the caller's variable, which receives the list; null is reported.
 * Returns: the list's count; 0 for a null argument.
 * Reports:
 * - L"txt && lista" for a null `txt` or `lista`.
 * - L"len > 0" for a blank text, which gives one empty string.
 * - L"len < 1000" for a text of 1,000 units or more after trimming, which
 *   is still split in full.
 * See: cad_lista_de_subcadenas_separadas_por_n_espacios. */
ZT_EXPORT uint32_t widestr_nousar_lista_de_subcadenas_separadas_por_n_espacios(
    const zt_wchar *txt, zt_wchar ***lista, const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT uint32_t widestr_fun_lista_de_subcadenas_separadas_por_n_espacios(const zt_wchar *txt,
                                                                            zt_wchar ***lista);
/* The number of non-null entries of the argument list of `txt` at
 * `separador`.
 * txt: the text, not changed; null is reported.
 * separador: the separator unit; zero is reported and separates nothing.
 * Returns: the count; 0 for a null `txt`.
 * Reports:
 * - L"(txt) != NULL" for a null `txt`.
 * - L"separador != 0" for a zero `separador`.
 * See: cad_numero_de_subcadenas. */
ZT_EXPORT uint32_t widestr_nousar_numero_de_subcadenas(const zt_wchar *txt, zt_wchar separador,
                                                       const char *modulo_origen,
                                                       int32_t linea_modulo_origen);
ZT_EXPORT uint32_t widestr_fun_numero_de_subcadenas(const zt_wchar *txt, zt_wchar separador);

/* ---- Token extraction ---- */

/* A new copy of token number `numCampo` (from 1) of `CamposStr`.
 *
 * Tokens are the maximal runs of units not in the set `seps` (the runtime's
 * wcstok_s, with a scan context of the call's own).
 * numCampo: the token's number, from 1; 0 is reported.
 * CamposStr: the text, not changed; null is reported.
 * seps: the set of separator units, not changed; null is reported.
 * Returns: the token, the caller's (widestr_fun_destruye releases it); null,
 *   with no report, when there are fewer tokens; null after a report on a
 *   null argument.
 * Reports:
 * - L"(CamposStr) != NULL" for a null `CamposStr`.
 * - L"(seps) != NULL" for a null `seps`.
 * - L"numCampo > 0" for a `numCampo` of 0, which gives the first token.
 * See: cad_extrae_token. */
ZT_EXPORT zt_wchar *widestr_nousar_extrae_token(uint16_t numCampo, const zt_wchar *CamposStr,
                                                const zt_wchar *seps, const char *modulo_origen,
                                                int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_extrae_token(uint16_t numCampo, const zt_wchar *CamposStr,
                                             const zt_wchar *seps);

ZT_EXTERN_C_END

#endif

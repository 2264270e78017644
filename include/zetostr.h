/* zetostr: byte strings (8-bit characters of the ANSI code page).
 *
 * Conventions of every entry below:
 * - A new string is an owned block of the suite's memory service; the
 *   caller releases it with zetostr_destruye.
 * - A caller-held string is passed by the address of the caller's variable;
 *   the entry may release, resize or replace its block and stores the
 *   current block back in the variable.
 * - A string list is an array of owned strings (8 bytes an entry) plus a
 *   separate 32-bit count; the array is null exactly when the count is 0.
 * - A failed argument check is reported to the internal-error service under
 *   "zetostr (ZETOSTR.DLL)"; the entry then returns a neutral result (null,
 *   0, or its argument unchanged) unless its comment says otherwise. */
#ifndef ZETOSTR_H
#define ZETOSTR_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* ---- Creation, copies and destruction ---- */

/* A zero-filled block of n characters (terminator included): the empty
 * string. No check: n is used as given. */
ZT_EXPORT char *creacadena(size_t n);
/* A string of n times `caracter`, in a block of n + 1. A zero `caracter` is
 * reported and gives the empty string in a zero-filled block of n + 1. */
ZT_EXPORT char *creacadena_con_caracter(size_t n, char caracter);
/* A copy of `cadena` in a block of exactly its length + 1. */
ZT_EXPORT char *cad_copia_cadena(const char *cadena);
/* The copy of `cadena`, or null for null (no report). */
ZT_EXPORT char *cad_copia_cadena_opcional(const char *cadena);
/* Stores a copy of `cadena` in *destino when `destino` is not null. The
 * variable's previous value is overwritten, not released. */
ZT_EXPORT void zetostr_copia_si_no_null(char **destino, const char *cadena);
/* Releases the string in *cadena and sets the variable to null. A variable
 * holding null releases nothing; a null address is ignored. */
ZT_EXPORT void zetostr_destruye(char **cadena);
/* As zetostr_destruye; a null address is reported. */
ZT_EXPORT void zetostr_destruye_opcional(char **str);
/* Releases the nlineas entries of *lista (null entries release nothing),
 * then the array. With nlineas = 0 an array still in *lista is reported and
 * left to the caller. The caller's count is not changed. */
ZT_EXPORT void zetostr_destruyeListaCadenas(uint32_t nlineas, char ***lista);
/* Releases *org and stores a copy of `nueva` in it. */
ZT_EXPORT void zetostr_sustituye(char **org, const char *nueva);
/* Characters before the terminator. */
ZT_EXPORT size_t cad_longitud_cadena(const char *cadena);
/* CIERTO when `cadena` is the empty string, else 0. */
ZT_EXPORT zt_bool cad_es_cadena_vacia(const char *cadena);

/* ---- Concatenation, insertion and line lists ---- */

/* Appends `str` to the caller's string *org, reallocating its block to
 * exactly the joined length + 1 (the block may move; *org receives it). A
 * variable holding null receives a copy of `str`. `str` may be *org itself
 * or a tail of it. */
ZT_EXPORT void cad_concatena(char **org, const char *str);
/* Appends one character to *org. A zero `caracter` is reported and appends
 * nothing (a variable holding null still receives an empty string). */
ZT_EXPORT void cad_concatena_caracter(char **org, char caracter);
/* Appends the string held in *str to *org, then releases *str. */
ZT_EXPORT void cad_concatena_original(char **org, char **str);
/* Puts `str` in front of the string in *org, which always receives a new
 * block holding `str` followed by its old text (a copy of `str` when it held
 * null). A null `str` is reported and leaves *org as it was. */
ZT_EXPORT void zetostr_inserta_al_principio(char **org, const char *str);
/* Stores the text "cadena1 - cadena2" in *destino when `destino` is not
 * null. The variable's previous value is overwritten, not released. */
ZT_EXPORT void zetostr_union_si_no_null(char **destino, const char *cadena1, const char *cadena2);
/* Appends a copy of `str` to the list (*texto, *numlineas): the array grows
 * by exactly one 8-byte entry and the count by 1. An array present with a
 * count of 0 is reported and becomes a one-entry array; a null array with a
 * count other than 0 is reported and left alone. */
ZT_EXPORT void cad_anade_linea(char ***texto, const char *str, uint32_t *numlineas);
/* As cad_anade_linea, but a null `str` adds a null entry, and the count is
 * not checked against the array. */
ZT_EXPORT void cad_anade_linea_sin_interpretar(char ***texto, const char *str, uint32_t *numlineas);

/* ---- Text presence and replace-if-different ---- */

/* CIERTO when `cadena` is not null and holds something other than blanks
 * (space, line feed, carriage return), else 0. Null is no fault. */
ZT_EXPORT zt_bool zetostr_hay_texto(const char *cadena);
/* Replaces *cadena_existente by a copy of `nueva` only when the two differ
 * byte for byte, and then sets *hay_cambios to CIERTO; equal strings leave
 * the block and the flag as they were. The flag is never cleared, so one
 * flag can gather a series of calls. A null `hay_cambios` or `nueva` is
 * reported and leaves the string as it was. */
ZT_EXPORT void zetostr_sustituye_cadena(char **cadena_existente, const char *nueva,
                                        zt_bool *hay_cambios);

/* ---- Comparison and equality ---- */

/* Order of two strings: exactly -1, 0 or 1, whatever the C library gives.
 * A null string is reported, with the other string as the report's
 * message, and gives 0. Case-ignoring forms compare as _stricmp does under
 * the C library's current locale: in the "C" locale only ASCII letters
 * fold, so "_" sorts before "A" ignoring case and after it otherwise. */
ZT_EXPORT int32_t cad_cadenas_compara(const char *cad1, const char *cad2);
/* As strcmp: unsigned byte values. */
ZT_EXPORT int32_t cad_cadenas_compara_distinguiendo_may_y_min(const char *cad1, const char *cad2);
/* As cad_cadenas_compara after the accented Latin letters of code page 1252
 * (the same byte values in any code page) are replaced by their base
 * letters, case kept: "camión" and "CAMION" are equal. Ý, ý and ÿ are left
 * as they are (the wide twin folds them). Works on two temporary copies. */
ZT_EXPORT int32_t cad_cadenas_compara_lexico_graficamente(const char *cad1, const char *cad2);
/* CIERTO when the strings are equal byte for byte (strcmp), else 0; a null
 * string is reported and gives 0. */
ZT_EXPORT zt_bool cad_cadenas_iguales(const char *cad1, const char *cad2);
/* CIERTO when _stricmp finds the strings equal, else 0. */
ZT_EXPORT zt_bool cad_cadenas_iguales_may_o_min(const char *cad1, const char *cad2);

/* ---- Substring tests and word search ---- */

/* CIERTO when `subc` occurs in `str` (an empty `subc` always does), else 0.
 * The tests of this section report a null string and answer 0 (the word
 * search: null). The exact contains, prefix, suffix and initial-word tests
 * give the other string as the report's message; the case-ignoring
 * contains test leaves a null to the copy's report. */
ZT_EXPORT zt_bool cad_es_subcadena(const char *str, const char *subc);
/* As cad_es_subcadena on upper-cased copies of both strings; a null string
 * is reported by the copy. */
ZT_EXPORT zt_bool cad_es_subcadena_may_min(const char *str, const char *subc);
/* CIERTO when `org` begins with `inicial`, exactly or ignoring case
 * (_stricmp); an empty `inicial` always matches. */
ZT_EXPORT zt_bool cad_es_subcadena_inicial(const char *org, const char *inicial);
ZT_EXPORT zt_bool cad_es_subcadena_inicial_may_o_min(const char *org, const char *inicial);
/* CIERTO when `org` ends with `final`, exactly or ignoring case. */
ZT_EXPORT zt_bool cad_es_subcadena_final(const char *org, const char *final);
ZT_EXPORT zt_bool cad_es_subcadena_final_may_o_min(const char *org, const char *final);
/* The first occurrence of `palabra` in `cadena` (exact characters) that
 * stands as a whole word: neither the character before it nor the one
 * after it is a word character (ASCII letter, digit, "_"; bytes 0x80-0xFF
 * are not). The search moves forward past each rejected occurrence as a
 * whole. Returns a pointer into `cadena`, or null; null for an empty
 * `palabra`. */
ZT_EXPORT char *cad_busca_palabra(const char *cadena, const char *palabra);
/* CIERTO when `org`, after its leading blanks (isspace), begins with
 * `inicial` followed by its end or a blank: "hola mundo" begins with the
 * word "hola", "holas" and "hola," do not. Bytes 0x80-0xFF are never
 * blank here. */
ZT_EXPORT zt_bool cad_es_palabra_inicial(const char *org, const char *inicial);
/* CIERTO when `cadena` is empty or holds only spaces, line feeds and
 * carriage returns (a tab is not blank), else 0. */
ZT_EXPORT zt_bool cad_es_cadena_en_blanco(const char *cadena);
/* The first character of `cadena`. An empty string is reported and gives
 * its terminator, 0. */
ZT_EXPORT char cad_obten_primer_char_cadena(const char *cadena);

/* ---- Case conversion ---- */

/* Upper- or lower-cases `cadena` in place by the C library's current locale
 * and multibyte code page (_mbsupr / _mbslwr): in the "C" locale only ASCII
 * letters change. The length never changes. */
ZT_EXPORT void cad_convertir_a_mayusculas(char *cadena);
ZT_EXPORT void cad_convertir_a_minusculas(char *cadena);

/* ---- Code-page conversion and transliteration ---- */

/* Rewrites `str` in place, one byte for one byte, under `modo`:
 *   0  ANSI (1252) to OEM (850) by the library's fixed table, for the
 *      languages that use it (codes 0-9, 13-17, 19-24, 26-33, 37, 38, 40, 41
 *      of the language service); codes 10, 11, 12, 18, 25, 34, 35, 36, 39
 *      leave the text as it is. A byte of 0x80-0xFF that the table lacks is
 *      reported once ("caracter < 0x80") and kept; a language code outside
 *      0-41 is reported once a byte and the byte is kept. The language is
 *      asked anew for each byte.
 *   1  no change.
 *   2  plain ASCII look-alikes: accented letters to their base letters (Ý ý
 *      ÿ included), « ° ² ³ · » to < o 2 3 x >; other bytes kept.
 * Any other mode is reported once a byte and every byte is kept. */
ZT_EXPORT void cad_convertir_ansi_cadena(char *str, int32_t modo);
/* ANSI to OEM in place by the system's translation, one byte at a time,
 * with Ø (0xD8) always to 0xED. ("ascii" stands for the OEM set.) */
ZT_EXPORT void cad_convertir_cadena_ansi_ascii(char *str);
/* OEM to ANSI in place, one byte at a time, with 0xED always to Ø (0xD8). */
ZT_EXPORT void cad_convertir_cadena_ascii_ansi(char *str);

/* ---- Number parsing and character classes ---- */

/* The number at the start of `str`, read as atof, atoi, _atoi64 and atol
 * read it (white space, sign, the longest valid prefix; 0 when there is no
 * number; atof uses the current locale's decimal point). */
ZT_EXPORT double cad_atof(const char *str);
ZT_EXPORT int32_t cad_atoi(const char *str);
ZT_EXPORT int64_t cad_atoi64(const char *str);
ZT_EXPORT zt_long cad_atol(const char *str);
/* CIERTO for '0' to '9' (0x30-0x39), else 0. No check. */
ZT_EXPORT zt_bool zetostr_es_digito(int32_t caracter);

ZT_EXTERN_C_END

#endif

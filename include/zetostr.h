/* zetostr: byte strings (8-bit characters of the ANSI code page).
 *
 * Ownership.
 * - A new string (a `char *` result, or a string stored in a variable the
 *   caller names) is a block of the suite's memory service and belongs to
 *   the caller, who releases it with zetostr_destruye. It never shares its
 *   block with an argument.
 * - A caller-held string is passed by the address of the caller's variable
 *   (`org`, `cadena`, `str`, ...): the entry may release, resize or replace
 *   its block and stores the current block back in the variable. Pointers
 *   into the old block are then no longer valid.
 * - A string list is an array of owned strings (8 bytes an entry) plus a
 *   separate 32-bit count; the array is null exactly when the count is 0.
 *   The caller releases it, entries first, with zetostr_destruyeListaCadenas.
 * - Strings passed by value stay the caller's and are not changed, except
 *   by the in-place entries that say so.
 *
 * Reports. A failed argument check is reported to the internal-error
 * service, and the entry goes on as its comment says; where it says
 * nothing, it returns a neutral result (null, 0, or its argument
 * unchanged) without touching memory it does not own. Each check reports
 *   error_interno(TEXT, "zetostr (ZETOSTR.DLL)", line, 0)
 * where TEXT is the text quoted in the entry's comment and line the
 * check's line in the library; a check "with `x` as message" reports
 *   error_interno_msg(TEXT, "zetostr (ZETOSTR.DLL)", line, x, 0)
 * instead (x may itself be null). Entries that call other entries also make
 * those entries' reports, in order. Answers (not found, not equal) are
 * never reported. */
#ifndef ZETOSTR_H
#define ZETOSTR_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* ---- Creation, copies and destruction ---- */

/* A new zero-filled block of n characters (terminator included), holding
 * the empty string. No check: n is used as given.
 * n: the block's size in characters, terminator included.
 * Returns: the new string, the caller's (zetostr_destruye releases it).
 * See: widestr_nousar_creacadena. */
ZT_EXPORT char *creacadena(size_t n);
/* A new string of n times `caracter`, in a block of n + 1.
 * n: the number of characters.
 * caracter: the character to repeat; zero is reported.
 * Returns: the new string, the caller's (zetostr_destruye releases it); the
 *   empty string in a zero-filled block of n + 1 for a zero `caracter`.
 * Reports:
 * - "caracter != '\0'" for a zero `caracter`.
 * See: widestr_nousar_creacadena_con_caracter. */
ZT_EXPORT char *creacadena_con_caracter(size_t n, char caracter);
/* A new copy of `cadena`, in a block of exactly its length + 1.
 * cadena: the text to copy, not changed; null is reported.
 * Returns: the copy, the caller's (zetostr_destruye releases it); null for a
 *   null `cadena`.
 * Reports:
 * - "cadena != NULL" for a null `cadena`.
 * - "nueva != NULL" when the memory service gives no block (the suite's own
 *   service never does; a host's may), which then returns null.
 * See: widestr_nousar_copia, cad_copia_cadena_opcional. */
ZT_EXPORT char *cad_copia_cadena(const char *cadena);
/* The new copy of `cadena`, as cad_copia_cadena makes it, or null for null.
 * cadena: the text to copy, not changed; null allowed.
 * Returns: the copy, the caller's (zetostr_destruye releases it), or null.
 * Reports: none.
 * See: widestr_nousar_copia_opcional, cad_copia_cadena. */
ZT_EXPORT char *cad_copia_cadena_opcional(const char *cadena);
/* Stores a new copy of `cadena` in *destino when `destino` is not null. The
 * variable's previous value is overwritten, not released.
 * destino: the caller's variable, which receives the copy (the caller's,
 *   released with zetostr_destruye); null allowed: then nothing is stored.
 * cadena: the text to copy, not changed; null is reported.
 * Reports:
 * - "(cadena) != NULL" for a null `cadena`; with a destination the copy then
 *   reports "cadena != NULL" and null is stored.
 * See: widestr_nousar_copia_si_no_null. */
ZT_EXPORT void zetostr_copia_si_no_null(char **destino, const char *cadena);
/* Releases the string in *cadena and sets the variable to null. No check,
 * no report.
 * cadena: the caller's variable holding an owned string or null; a null
 *   address releases nothing.
 * See: widestr_nousar_destruye, zetostr_destruye_opcional. */
ZT_EXPORT void zetostr_destruye(char **cadena);
/* Releases the string in *str and sets the variable to null, as
 * zetostr_destruye does.
 * str: the caller's variable holding an owned string or null; a null
 *   address is reported.
 * Reports:
 * - "(str) != NULL" for a null address, which releases nothing.
 * See: widestr_nousar_destruye_opcional, zetostr_destruye. */
ZT_EXPORT void zetostr_destruye_opcional(char **str);
/* Releases a string list: its nlineas entries in order (null entries
 * release nothing), then the array, and sets *lista to null. The caller's
 * count is not changed. Nothing is released after a report.
 * nlineas: the list's count.
 * lista: the caller's variable holding the list's array; null is reported.
 * Reports:
 * - "(lista) != NULL" for a null address.
 * - "(*lista) != NULL" for a null array with nlineas > 0.
 * - "*lista == NULL" for an array still present with nlineas = 0, which is
 *   then left to the caller.
 * See: widestr_nousar_destruyeListaCadenas. */
ZT_EXPORT void zetostr_destruyeListaCadenas(uint32_t nlineas, char ***lista);
/* Releases *org and stores a new copy of `nueva` in it (a `nueva` that is a
 * piece of *org is copied first).
 * org: the caller's variable holding an owned string or null; it receives
 *   the copy, the caller's (zetostr_destruye releases it); null is reported.
 * nueva: the text to copy, not changed; null is reported.
 * Reports:
 * - "(org) != NULL" for a null address, which then does nothing.
 * - "cadena != NULL" (the copy's) for a null `nueva`, which leaves *org
 *   released and null.
 * See: widestr_nousar_sustituye. */
ZT_EXPORT void zetostr_sustituye(char **org, const char *nueva);
/* The length of `cadena`: its characters (bytes) before the terminator.
 * cadena: the text, not changed; null is reported.
 * Returns: the length; 0 for null.
 * Reports:
 * - "(cadena) != NULL" for null.
 * See: widestr_nousar_longitud. */
ZT_EXPORT size_t cad_longitud_cadena(const char *cadena);
/* Whether `cadena` is the empty string.
 * cadena: the text, not changed; null is reported.
 * Returns: CIERTO for the empty string, else 0 (also for null).
 * Reports:
 * - "(cadena) != NULL" for null.
 * See: widestr_nousar_es_cadena_vacia, zetostr_hay_texto. */
ZT_EXPORT zt_bool cad_es_cadena_vacia(const char *cadena);

/* ---- Concatenation, insertion and line lists ---- */

/* Appends `str` to the caller's string *org, reallocating its block to
 * exactly the joined length + 1 (the block may move; *org receives it). A
 * variable holding null receives a new copy of `str`.
 * org: the caller's variable holding an owned string or null; null is
 *   reported.
 * str: the text to append, not changed; it may be *org itself or a tail of
 *   it; null is reported.
 * Reports: each leaves *org as it was.
 * - "org != NULL" with `str` as message for a null address.
 * - "str != NULL" for a null `str`.
 * See: widestr_nousar_cad_concatena, cad_concatena_caracter,
 *   cad_concatena_original. */
ZT_EXPORT void cad_concatena(char **org, const char *str);
/* Appends one character to the caller's string *org, as cad_concatena
 * does, with its reports.
 * org: the caller's variable holding an owned string or null; null is
 *   reported.
 * caracter: the character to append; zero is reported and appends nothing
 *   (a variable holding null still receives an empty string).
 * Reports:
 * - "caracter != '\0'" for a zero `caracter`.
 * - then those of cad_concatena.
 * See: widestr_nousar_concatena_caracter, cad_concatena. */
ZT_EXPORT void cad_concatena_caracter(char **org, char caracter);
/* Appends the string held in *str to *org and releases it.
 *
 * The append is cad_concatena's, with its reports; *str is then released
 * and set to null, even when the append reported.
 * org: the caller's variable holding an owned string or null; null is
 *   reported.
 * str: the caller's variable holding the owned string to append, which is
 *   released; null is reported.
 * Reports:
 * - "(str) != NULL" for a null address, which then does nothing.
 * - then those of cad_concatena.
 * See: cad_concatena. */
ZT_EXPORT void cad_concatena_original(char **org, char **str);
/* Puts `str` in front of the caller's string *org.
 *
 * *org always receives a new block holding `str` followed by its old text
 * (a copy of `str` when it held null); the old block is released.
 * org: the caller's variable holding an owned string or null; null is
 *   reported.
 * str: the text to put in front, not changed; null is reported.
 * Reports:
 * - "org != NULL" with `str` as message for a null address.
 * - "cadena != NULL" (the copy's) for a null `str`, which leaves *org as it
 *   was.
 * See: widestr_nousar_inserta_al_principio. */
ZT_EXPORT void zetostr_inserta_al_principio(char **org, const char *str);
/* Stores the new string "cadena1 - cadena2" in *destino when `destino` is
 * not null. The variable's previous value is overwritten, not released.
 * destino: the caller's variable, which receives the joined string (the
 *   caller's, released with zetostr_destruye); null allowed: then nothing is
 *   stored.
 * cadena1: the first text, not changed; null is reported.
 * cadena2: the second text, not changed; null is reported.
 * Reports: both strings are checked; either report stores nothing.
 * - "(cadena1) != NULL" for a null `cadena1`.
 * - "(cadena2) != NULL" for a null `cadena2`.
 * - "nueva != NULL" (the copy's) when the memory service gives no block for
 *   the copy of `cadena1`, which stores nothing either. */
ZT_EXPORT void zetostr_union_si_no_null(char **destino, const char *cadena1, const char *cadena2);
/* Appends a new copy of `str` to the string list (*texto, *numlineas): the
 * array grows by exactly one 8-byte entry and the count by 1.
 * texto: the caller's variable holding the list's array (null for the empty
 *   list); null is reported.
 * str: the text to copy into the list, not changed; null is reported.
 * numlineas: the caller's count of the list; null is reported.
 * Reports:
 * - "texto && str && numlineas" when any is null, which then does nothing.
 * - "*numlineas == 0" for a null array with a count other than 0, which is
 *   left alone.
 * - "*numlineas > 0" for an array present with a count of 0, which then
 *   becomes a one-entry array.
 * - "nueva != NULL" (the copy's) when the memory service gives no block for
 *   the copy, which adds no entry: the count and the entries stay as they
 *   were, and an array made for the line is released.
 * See: widestr_nousar_anade_linea, cad_anade_linea_sin_interpretar. */
ZT_EXPORT void cad_anade_linea(char ***texto, const char *str, uint32_t *numlineas);
/* Appends a new copy of `str`, or a null entry, to a string list.
 *
 * As cad_anade_linea, but a null `str` adds a null entry and the count is
 * not checked against the array.
 * texto: the caller's variable holding the list's array; null is reported.
 * str: the text to copy into the list, not changed; null allowed.
 * numlineas: the caller's count of the list; null is reported.
 * Reports:
 * - "texto && numlineas" when either is null, which then does nothing.
 * - "nueva != NULL" (the copy's) when the memory service gives no block for
 *   the copy of a `str`, which adds no entry, as in cad_anade_linea.
 * See: cad_anade_linea. */
ZT_EXPORT void cad_anade_linea_sin_interpretar(char ***texto, const char *str, uint32_t *numlineas);

/* ---- Text presence and replace-if-different ---- */

/* Whether `cadena` holds something other than blanks (space, line feed,
 * carriage return).
 * cadena: the text, not changed; null allowed.
 * Returns: CIERTO when it does, else 0 (also for null).
 * Reports: none: null is no fault.
 * See: widestr_nousar_hay_texto, cad_es_cadena_en_blanco. */
ZT_EXPORT zt_bool zetostr_hay_texto(const char *cadena);
/* Replaces *cadena_existente by a copy of `nueva` when the two differ, and
 * says so in *hay_cambios.
 *
 * Only when the two differ byte for byte is the old string released, the
 * copy stored and *hay_cambios set to CIERTO; equal strings leave the block
 * and the flag as they were. The flag is never cleared, so one flag can
 * gather a series of calls.
 * cadena_existente: the caller's variable holding an owned string; null is
 *   reported.
 * nueva: the text to copy, not changed; null is reported.
 * hay_cambios: the caller's flag; null is reported.
 * Reports:
 * - "(cadena_existente) != NULL" for a null address, which then does
 *   nothing.
 * - "(hay_cambios) != NULL" for a null flag, which then changes nothing.
 * - "cad1 != NULL", "cad2 != NULL" (the comparison's, as
 *   cad_cadenas_iguales makes them) for a null string.
 * - "cadena != NULL" (the copy's) for a null `nueva`, which leaves the
 *   string as it was.
 * See: zetostr_sustituye. */
ZT_EXPORT void zetostr_sustituye_cadena(char **cadena_existente, const char *nueva,
                                        zt_bool *hay_cambios);

/* ---- Comparison and equality ---- */

/* The order of two strings: exactly -1, 0 or 1, whatever the C library
 * gives. Case-ignoring forms compare as _stricmp does under the C library's
 * current locale: in the "C" locale only ASCII letters fold, so "_" sorts
 * before "A" ignoring case and after it otherwise. Every entry of this
 * section checks both strings, first then second, and allocates nothing
 * unless said.
 * cad1: the first text, not changed; null is reported.
 * cad2: the second text, not changed; null is reported.
 * Returns: -1, 0 or 1 for a `cad1` that sorts before, with or after `cad2`;
 *   0 after a report.
 * Reports:
 * - "cad1 != NULL" with `cad2` as message for a null `cad1`.
 * - "cad2 != NULL" with `cad1` as message for a null `cad2`.
 * See: widestr_nousar_compara, cad_cadenas_compara_distinguiendo_may_y_min. */
ZT_EXPORT int32_t cad_cadenas_compara(const char *cad1, const char *cad2);
/* The order of two strings as strcmp gives it, by unsigned byte values:
 * exactly -1, 0 or 1.
 * cad1: the first text, not changed; null is reported.
 * cad2: the second text, not changed; null is reported.
 * Returns: -1, 0 or 1; 0 after a report.
 * Reports:
 * - "cad1 != NULL" with `cad2` as message for a null `cad1`.
 * - "cad2 != NULL" with `cad1` as message for a null `cad2`.
 * See: widestr_nousar_compara_distinguiendo_may_y_min, cad_cadenas_compara. */
ZT_EXPORT int32_t cad_cadenas_compara_distinguiendo_may_y_min(const char *cad1, const char *cad2);
/* The order of two strings, ignoring case and accents.
 *
 * As cad_cadenas_compara after the accented Latin letters of code page 1252
 * (the same byte values in any code page) are replaced by their base
 * letters, case kept: "camión" and "CAMION" are equal. Ý, ý and ÿ are left
 * as they are (the wide twin folds them). Works on two temporary copies,
 * released before it returns.
 * cad1: the first text, not changed; null is reported.
 * cad2: the second text, not changed; null is reported.
 * Returns: -1, 0 or 1; 0 after a report.
 * Reports:
 * - "cad1 != NULL" with `cad2` as message for a null `cad1`.
 * - "cad2 != NULL" with `cad1` as message for a null `cad2`.
 * See: widestr_nousar_cadenas_compara_lexico_graficamente. */
ZT_EXPORT int32_t cad_cadenas_compara_lexico_graficamente(const char *cad1, const char *cad2);
/* Whether two strings are equal byte for byte (strcmp).
 * cad1: the first text, not changed; null is reported.
 * cad2: the second text, not changed; null is reported.
 * Returns: CIERTO when equal, else 0 (also after a report).
 * Reports:
 * - "cad1 != NULL" with `cad2` as message for a null `cad1`.
 * - "cad2 != NULL" with `cad1` as message for a null `cad2`.
 * See: widestr_nousar_cadenas_iguales, cad_cadenas_iguales_may_o_min. */
ZT_EXPORT zt_bool cad_cadenas_iguales(const char *cad1, const char *cad2);
/* Whether _stricmp finds two strings equal, ignoring case.
 * cad1: the first text, not changed; null is reported.
 * cad2: the second text, not changed; null is reported.
 * Returns: CIERTO when equal, else 0 (also after a report).
 * Reports:
 * - "cad1 != NULL" with `cad2` as message for a null `cad1`.
 * - "cad2 != NULL" with `cad1` as message for a null `cad2`.
 * See: widestr_nousar_cadenas_iguales_may_o_min, cad_cadenas_iguales. */
ZT_EXPORT zt_bool cad_cadenas_iguales_may_o_min(const char *cad1, const char *cad2);

/* ---- Substring tests and word search ---- */

/* Whether `subc` occurs in `str` (an empty `subc` always does).
 * str: the text searched, not changed; null is reported.
 * subc: the text sought, not changed; null is reported.
 * Returns: CIERTO when it occurs, else 0 (also after a report).
 * Reports:
 * - "str != NULL" with `subc` as message for a null `str`.
 * - "subc != NULL" with `str` as message for a null `subc`.
 * See: widestr_nousar_es_subcadena, cad_es_subcadena_may_min. */
ZT_EXPORT zt_bool cad_es_subcadena(const char *str, const char *subc);
/* Whether `subc` occurs in `str` ignoring case: cad_es_subcadena on
 * upper-cased copies of both strings, released before it returns.
 * str: the text searched, not changed; null is reported by its copy.
 * subc: the text sought, not changed; null is reported by its copy.
 * Returns: CIERTO when it occurs, else 0 (also after a report).
 * Reports:
 * - "cadena != NULL" (the copy's) for each null string.
 * See: widestr_nousar_es_subcadena_may_o_min, cad_es_subcadena. */
ZT_EXPORT zt_bool cad_es_subcadena_may_min(const char *str, const char *subc);
/* Whether `org` begins with `inicial`, exactly (strncmp) or ignoring case
 * (_stricmp); an empty `inicial` always matches.
 * org: the text, not changed; null is reported.
 * inicial: the prefix sought, not changed; null is reported.
 * Returns: CIERTO when it does, else 0 (also after a report).
 * Reports:
 * - "org != NULL" with `inicial` as message for a null `org`.
 * - "inicial != NULL" with `org` as message for a null `inicial`.
 * See: widestr_nousar_es_subcadena_inicial,
 *   widestr_nousar_es_subcadena_inicial_may_o_min, cad_es_palabra_inicial. */
ZT_EXPORT zt_bool cad_es_subcadena_inicial(const char *org, const char *inicial);
ZT_EXPORT zt_bool cad_es_subcadena_inicial_may_o_min(const char *org, const char *inicial);
/* Whether `org` ends with `final`, exactly or ignoring case.
 * org: the text, not changed; null is reported.
 * final: the suffix sought, not changed; null is reported.
 * Returns: CIERTO when it does, else 0 (also after a report).
 * Reports:
 * - "org != NULL" with `final` as message for a null `org`.
 * - "final != NULL" with `org` as message for a null `final`.
 * See: widestr_nousar_es_subcadena_final,
 *   widestr_nousar_es_subcadena_final_may_o_min. */
ZT_EXPORT zt_bool cad_es_subcadena_final(const char *org, const char *final);
ZT_EXPORT zt_bool cad_es_subcadena_final_may_o_min(const char *org, const char *final);
/* Finds `palabra` in `cadena` as a whole word.
 *
 * The first occurrence (exact characters) that neither follows nor precedes
 * a word character (ASCII letter, digit, "_"; bytes 0x80-0xFF are not). The
 * search moves forward past each rejected occurrence as a whole.
 * cadena: the text searched, not changed; null is reported.
 * palabra: the word sought, not changed; null is reported.
 * Returns: a pointer into `cadena` (not a new string: nothing to release),
 *   or null when the word is not there, for an empty `palabra` and after a
 *   report.
 * Reports:
 * - "(cadena) != NULL" for a null `cadena`.
 * - "(palabra) != NULL" for a null `palabra`.
 * See: widestr_nousar_busca_palabra. */
ZT_EXPORT char *cad_busca_palabra(const char *cadena, const char *palabra);
/* Whether `org` begins with the word `inicial`.
 *
 * After its leading blanks (isspace), `org` must hold `inicial` followed by
 * its end or a blank: "hola mundo" begins with the word "hola", "holas" and
 * "hola," do not. Bytes 0x80-0xFF are never blank here.
 * org: the text, not changed; null is reported.
 * inicial: the word sought, not changed; null is reported.
 * Returns: CIERTO when it does, else 0 (also after a report).
 * Reports:
 * - "org != NULL" with `inicial` as message for a null `org`.
 * - "inicial != NULL" with `org` as message for a null `inicial`.
 * See: cad_es_subcadena_inicial. */
ZT_EXPORT zt_bool cad_es_palabra_inicial(const char *org, const char *inicial);
/* Whether `cadena` is empty or holds only spaces, line feeds and carriage
 * returns (a tab is not blank).
 * cadena: the text, not changed; null is reported.
 * Returns: CIERTO when it is blank, else 0 (also for null).
 * Reports:
 * - "(cadena) != NULL" for null.
 * See: widestr_nousar_es_cadena_en_blanco, zetostr_hay_texto. */
ZT_EXPORT zt_bool cad_es_cadena_en_blanco(const char *cadena);
/* The first character of `cadena`.
 * cadena: the text, not changed; null is reported.
 * Returns: its first character; 0 after a report.
 * Reports:
 * - "(cadena) != NULL" for null.
 * - "ztstdc_strlen(cadena)>0" for the empty string.
 * See: widestr_nousar_obten_primer_char_cadena. */
ZT_EXPORT char cad_obten_primer_char_cadena(const char *cadena);

/* ---- Case conversion ---- */

/* Upper- or lower-cases `cadena` in place.
 *
 * By the C library's current locale and multibyte code page (_mbsupr /
 * _mbslwr): in the "C" locale only ASCII letters change. The length never
 * changes.
 * cadena: the caller's writable text, changed in place; null is reported.
 * Reports:
 * - "(cadena) != NULL" for null.
 * See: widestr_nousar_convertir_a_mayusculas,
 *   widestr_nousar_convertir_a_minusculas. */
ZT_EXPORT void cad_convertir_a_mayusculas(char *cadena);
ZT_EXPORT void cad_convertir_a_minusculas(char *cadena);

/* ---- Code-page conversion and transliteration ---- */

/* Rewrites `str` in place under `modo`: to the OEM code page, or to plain
 * ASCII look-alikes.
 *
 * One byte for one byte:
 *   0  ANSI (1252) to OEM (850) by the library's fixed table, for the
 *      languages that use it (codes 0-9, 13-17, 19-24, 26-33, 37, 38, 40, 41
 *      of the language service); codes 10, 11, 12, 18, 25, 34, 35, 36, 39
 *      leave the text as it is. The language is asked anew for each byte.
 *   1  no change.
 *   2  plain ASCII look-alikes: accented letters to their base letters (Ý ý
 *      ÿ included), « ° ² ³ · » to < o 2 3 x >; other bytes kept.
 * str: the caller's writable text, changed in place; null is reported.
 * modo: the conversion, 0, 1 or 2; any other is reported.
 * Reports:
 * - "(str) != NULL" for null.
 * - "caracter < 0x80" for each byte of 0x80-0xFF that the mode 0 table
 *   lacks, which is kept.
 * - error_interno_default_error(NULL, NULL, "zetostr (ZETOSTR.DLL)", line,
 *   0) for each byte under mode 0 when the language code is outside 0-41;
 *   the byte is kept.
 * - "" (the empty text) for each byte under any other mode; every byte is
 *   kept.
 * See: cad_convertir_cadena_ansi_ascii, widestr_nousar_convertir_cadena_sin_acentos. */
ZT_EXPORT void cad_convertir_ansi_cadena(char *str, int32_t modo);
/* Converts `str` from ANSI to OEM in place by the system's translation, one
 * byte at a time, with Ø (0xD8) always to 0xED. ("ascii" stands for the OEM
 * set.)
 * str: the caller's writable text, changed in place; null is reported.
 * Reports:
 * - "(str) != NULL" for null.
 * See: cad_convertir_cadena_ascii_ansi, cad_convertir_ansi_cadena. */
ZT_EXPORT void cad_convertir_cadena_ansi_ascii(char *str);
/* Converts `str` from OEM to ANSI in place, one byte at a time, with 0xED
 * always to Ø (0xD8).
 * str: the caller's writable text, changed in place; null is reported.
 * Reports:
 * - "(str) != NULL" for null.
 * See: cad_convertir_cadena_ansi_ascii. */
ZT_EXPORT void cad_convertir_cadena_ascii_ansi(char *str);

/* ---- Number parsing and character classes ---- */

/* The number at the start of `str`.
 *
 * Read as atof, atoi, _atoi64 and atol read it: white space, sign, the
 * longest valid prefix; 0 when there is no number; atof uses the current
 * locale's decimal point.
 * str: the text, not changed; null is reported.
 * Returns: the number; 0 for null.
 * Reports:
 * - "(str) != NULL" for null.
 * See: widestr_nousar_atof, widestr_nousar_atoi, widestr_nousar_atoi64,
 *   widestr_nousar_atol. */
ZT_EXPORT double cad_atof(const char *str);
ZT_EXPORT int32_t cad_atoi(const char *str);
ZT_EXPORT int64_t cad_atoi64(const char *str);
ZT_EXPORT zt_long cad_atol(const char *str);
/* Whether `caracter` is a decimal digit, '0' to '9' (0x30-0x39). No check.
 * caracter: the character, any value.
 * Returns: CIERTO for a digit, else 0. */
ZT_EXPORT zt_bool zetostr_es_digito(int32_t caracter);

/* ---- Substring extraction ---- */

/* Each entry returns a new string, owned by the caller (zetostr_destruye),
 * also when the piece is the whole of its input; the inputs are never
 * changed. Counts are characters (bytes). The 16-bit counts of the
 * signatures limit what a caller can ask for, not the texts: lengths and
 * positions are computed in full width, so the pieces behind a separator or
 * at a field of a text longer than 65,535 characters are exact. */

/* The first `num_caracteres` characters of `org`, in a block of
 * num_caracteres + 1; a copy of `org` when the count is its length. `org`
 * is read no further than one past the count.
 * org: the text, not changed; null is reported.
 * num_caracteres: the number of characters.
 * Returns: the piece, the caller's (zetostr_destruye releases it); null for
 *   a null `org`.
 * Reports:
 * - "(org) != NULL" for a null `org`.
 * - "longitud > 0" for an empty `org`; the piece is still made.
 * - "(unsigned long)num_caracteres < longitud" for a count past the end; the
 *   result then holds all of `org`, in a block of num_caracteres + 1.
 * See: widestr_nousar_subcadena_inicial, cad_subcadena_inicial_size_t. */
ZT_EXPORT char *cad_subcadena_inicial(const char *org, uint16_t num_caracteres);
/* The first `num_caracteres` characters of `org`, as cad_subcadena_inicial
 * gives them, with a size_t count. SIZE_MAX, whose block size would wrap,
 * gives a copy of `org` in a block of its length + 1 after the count's
 * report.
 * org: the text, not changed; null is reported.
 * num_caracteres: the number of characters.
 * Returns: the piece, the caller's (zetostr_destruye releases it); null for
 *   a null `org`.
 * Reports:
 * - "(org) != NULL" for a null `org`.
 * - "longitud > 0" for an empty `org`; the piece is still made.
 * - "num_caracteres < longitud" for a count past the end.
 * See: cad_subcadena_inicial. */
ZT_EXPORT char *cad_subcadena_inicial_size_t(const char *org, size_t num_caracteres);
/* The last `num_caracteres` characters of `org`, in a block of
 * num_caracteres + 1 (an empty string for 0, with no report).
 * org: the text, not changed; null is reported.
 * num_caracteres: the number of characters.
 * Returns: the piece, the caller's (zetostr_destruye releases it); null
 *   after a report.
 * Reports:
 * - "org != NULL" for a null `org`.
 * - "num_caracteres <= ztstdc_strlen(org)" for a count past the length.
 * See: widestr_nousar_subcadena_final. */
ZT_EXPORT char *cad_subcadena_final(const char *org, uint16_t num_caracteres);
/* The text of `str` in front of the first occurrence of `subc` (strstr:
 * exact bytes; an empty `subc` occurs at 0 and gives an empty string). Test
 * for the separator first where its absence is normal.
 * str: the text, not changed; null is reported.
 * subc: the separator, not changed; null is reported.
 * Returns: the piece, the caller's (zetostr_destruye releases it); null
 *   after a report.
 * Reports:
 * - "str != NULL" with `subc` as message for a null `str`.
 * - "subc != NULL" with `str` as message for a null `subc`.
 * - "final" with `subc` as message for an absent `subc`.
 * - "longitud > 0" (the initial piece's) for an empty `str`.
 * See: widestr_nousar_subcadena_anterior, cad_subcadena_posterior. */
ZT_EXPORT char *cad_subcadena_anterior(const char *str, const char *subc);
/* The text of `str` in front of the first occurrence of `subc`, case
 * ignored.
 *
 * As cad_subcadena_anterior, the occurrence found in upper-cased copies of
 * both strings (cad_convertir_a_mayusculas); the piece is cut from `str`
 * and keeps its case.
 * str: the text, not changed; null is reported by its copy.
 * subc: the separator, not changed; null is reported by its copy.
 * Returns: the piece, the caller's (zetostr_destruye releases it); null
 *   after a report.
 * Reports:
 * - "cadena != NULL" (the copy's) for a null string.
 * - "(final) != NULL" for an absent `subc`.
 * See: widestr_nousar_subcadena_anterior_may_o_min. */
ZT_EXPORT char *cad_subcadena_anterior_may_o_min(const char *str, const char *subc);
/* The text of `str` behind the first occurrence of `subc`, the separator
 * excluded (a copy of `str` for an empty `subc`).
 * str: the text, not changed; null is reported.
 * subc: the separator, not changed; null is reported.
 * Returns: the piece, the caller's (zetostr_destruye releases it); null
 *   after a report.
 * Reports:
 * - "str != NULL" with `subc` as message for a null `str`.
 * - "subc != NULL" with `str` as message for a null `subc`.
 * - "(final) != NULL" for an absent `subc`.
 * See: widestr_nousar_subcadena_posterior, cad_subcadena_anterior. */
ZT_EXPORT char *cad_subcadena_posterior(const char *str, const char *subc);
/* The text of `str` behind the first occurrence of `subc`, case ignored.
 *
 * As cad_subcadena_posterior, the occurrence found in upper-cased copies;
 * the piece keeps the case of `str`.
 * str: the text, not changed; null is reported by its copy.
 * subc: the separator, not changed; null is reported by its copy.
 * Returns: the piece, the caller's (zetostr_destruye releases it); null
 *   after a report.
 * Reports:
 * - "cadena != NULL" (the copy's) for a null string.
 * - "(final) != NULL" for an absent `subc`.
 * See: widestr_nousar_subcadena_posterior_may_o_min. */
ZT_EXPORT char *cad_subcadena_posterior_may_o_min(const char *str, const char *subc);
/* Field number `num` (from 0) of `texto`, fields separated by `separador`.
 *
 * The field comes without its separator: two separators in a row, or one at
 * the start or the end, give an empty field. A zero `separador` separates
 * nothing: the whole text is field 0.
 * texto: the text, not changed; null is reported.
 * separador: the separator character.
 * num: the field's number, from 0.
 * Returns: the field, the caller's (zetostr_destruye releases it); past the
 *   last field, a copy of the last field; null for a null `texto`.
 * Reports:
 * - "(texto) != NULL" for a null `texto`.
 * - "num == 0" for a field past the last.
 * See: widestr_nousar_subcadena. */
ZT_EXPORT char *cad_subcadena(const char *texto, char separador, uint32_t num);

/* ---- Prefix, suffix and substring removal ---- */

/* Removes a known prefix from the caller's string *org.
 *
 * A new string of the text behind the first strlen(inicial) characters
 * replaces it and the old block is released, so *org always receives a new
 * block (also for an empty `inicial`). When *org does not begin with
 * `inicial` as many characters are still removed, whatever they are; a
 * string shorter than `inicial`, or a null one, is left as it is.
 * org: the caller's variable holding an owned string; null is reported.
 * inicial: the prefix, not changed; it may be *org itself.
 * Reports:
 * - "org != NULL" with `inicial` as message for a null `org`, which changes
 *   nothing.
 * - "cad_es_subcadena_inicial(*org, inicial) == CIERTO" with `inicial` as
 *   message when *org does not begin with `inicial`.
 * See: widestr_nousar_suprime_subcadena_inicial,
 *   cad_suprime_subcadena_inicial_may_o_min. */
ZT_EXPORT void cad_suprime_subcadena_inicial(char **org, const char *inicial);
/* Removes a known prefix from *org, as cad_suprime_subcadena_inicial does,
 * the prefix tested ignoring case.
 * org: the caller's variable holding an owned string; null is reported.
 * inicial: the prefix, not changed; it may be *org itself.
 * Reports:
 * - "org != NULL" with `inicial` as message for a null `org`.
 * - "cad_es_subcadena_inicial_may_o_min(*org, inicial)" with `inicial` as
 *   message when *org does not begin with `inicial`.
 * See: widestr_nousar_suprime_subcadena_inicial_may_o_min,
 *   cad_suprime_subcadena_inicial. */
ZT_EXPORT void cad_suprime_subcadena_inicial_may_o_min(char **org, const char *inicial);
/* Removes a known suffix from the caller's string *org, in place.
 *
 * A terminator goes where the last strlen(final) characters start, and the
 * block is shrunk by reallocation to the new length + 1 (*org receives it;
 * it may move). A failed test still removes as many characters; a string
 * shorter than `final` is left as it is.
 * org: the caller's variable holding an owned string; null is reported.
 * final: the suffix, not changed; it may be *org or a tail of it.
 * Reports:
 * - "org != NULL" with `final` as message for a null `org`.
 * - "cad_es_subcadena_final(*org, final)" with `final` as message when *org
 *   does not end with `final`.
 * See: widestr_nousar_suprime_subcadena_final,
 *   cad_suprime_subcadena_final_may_o_min. */
ZT_EXPORT void cad_suprime_subcadena_final(char **org, const char *final);
/* Removes a known suffix from *org, as cad_suprime_subcadena_final does, the
 * suffix tested ignoring case.
 * org: the caller's variable holding an owned string; null is reported.
 * final: the suffix, not changed; it may be *org or a tail of it.
 * Reports:
 * - "org != NULL" with `final` as message for a null `org`.
 * - "cad_es_subcadena_final_may_o_min(*org, final)" with `final` as message
 *   when *org does not end with `final`.
 * See: widestr_nousar_suprime_subcadena_final_may_o_min,
 *   cad_suprime_subcadena_final. */
ZT_EXPORT void cad_suprime_subcadena_final_may_o_min(char **org, const char *final);
/* Removes a known prefix and a known suffix from *org.
 *
 * cad_suprime_subcadena_inicial with `inicial`, then
 * cad_suprime_subcadena_final with `final`.
 * org: the caller's variable holding an owned string; null is reported.
 * inicial: the prefix, not changed.
 * final: the suffix, not changed.
 * Reports:
 * - those of cad_suprime_subcadena_inicial, then those of
 *   cad_suprime_subcadena_final. */
ZT_EXPORT void cad_suprime_subcadenas_inicial_y_final(char **org, const char *inicial,
                                                      const char *final);
/* A new string: `cad_origen` without the first occurrence of
 * `cad_a_suprimir`.
 *
 * Matching is exact; the block is exactly the result's length + 1; an empty
 * `cad_a_suprimir` gives a copy of `cad_origen`.
 * cad_origen: the text, not changed; null is reported.
 * cad_a_suprimir: the text to remove, not changed; null is reported.
 * Returns: the new string, the caller's (zetostr_destruye releases it); null,
 *   with no report, when `cad_a_suprimir` does not occur; null after a
 *   report.
 * Reports:
 * - "cad_origen" for a null `cad_origen`.
 * - "cad_a_suprimir" for a null `cad_a_suprimir`.
 * See: widestr_nousar_suprime_subcadena. */
ZT_EXPORT char *cad_suprime_subcadena(const char *cad_origen, const char *cad_a_suprimir);

/* ---- Replacement ---- */

/* The entries of this section change the caller's string itself and
 * return no new string. Matching is exact (strstr, byte equality). */

/* Replaces the num_caracteres characters of the caller's string *org that
 * start at `comienzo` by the whole of `sustituto`. The block is resized in
 * place to exactly the new length + 1 (it grows before the tail moves and
 * shrinks after it; with equal lengths it is not reallocated), and *org
 * receives it: it may have moved, so pointers into the old block are
 * stale. `comienzo` equal to the length with a count of 0 appends.
 * org: the caller's variable holding an owned string; null and a variable
 *   holding null are reported.
 * comienzo: the first character replaced, from 0.
 * num_caracteres: the number of characters replaced.
 * sustituto: the text put in, not changed; it may be a piece of *org
 *   itself; null is reported.
 * Reports: each leaves the string as it was.
 * - "org != NULL" with `sustituto` as message for a null address.
 * - "*org != NULL" with `sustituto` as message for a variable holding null.
 * - "sustituto != NULL" for a null `sustituto`.
 * - "comienzo + num_caracteres <= len1" for a range past the end (summed in
 *   full width: a sum that wraps in 32 bits is refused too).
 * See: widestr_nousar_sustituye_subcadena, cad_reemplaza_texto. */
ZT_EXPORT void cad_sustituye_subcadena(char **org, uint32_t comienzo, uint32_t num_caracteres,
                                       const char *sustituto);
/* Replaces the first occurrence of `subcadena_a_buscar` found from `inicio`
 * by `subcadena_a_reemplazar`, as cad_sustituye_subcadena does. An empty
 * search text inserts at `inicio`. When there is no occurrence the string
 * and its block are untouched and nothing is reported.
 * texto_completo: the caller's variable holding an owned string; null and a
 *   variable holding null are reported.
 * subcadena_a_buscar: the text sought, not changed; null is reported.
 * subcadena_a_reemplazar: the text put in, not changed; null is reported.
 * inicio: where the search starts, a pointer into *texto_completo at or
 *   before its terminator; null for its beginning. An `inicio` that is not
 *   into the string gives a position the range check refuses.
 * Returns: a pointer into the updated *texto_completo at the first character
 *   of the inserted text (nothing to release), or null when there is no
 *   occurrence and after a report.
 * Reports:
 * - "(texto_completo) != NULL" for a null address.
 * - "(*texto_completo) != NULL" for a variable holding null.
 * - "(subcadena_a_buscar) != NULL" for a null search text.
 * - "(subcadena_a_reemplazar) != NULL" for a null replacement.
 * See: widestr_nousar_reemplaza_texto, cad_reemplaza_todas_cadenas. */
ZT_EXPORT char *cad_reemplaza_texto(char **texto_completo, const char *subcadena_a_buscar,
                                    const char *subcadena_a_reemplazar, const char *inicio);
/* Replaces every occurrence of `subcadena_a_buscar` in *cadena by
 * `subcadena_a_reemplazar`.
 *
 * Left to right; each search goes on right behind the text just inserted,
 * which is never searched again ("a" by "aa" in "banana" gives "baanaanaa";
 * "ab" by "a" in "abb" gives "ab"). Linear: the block is resized once, to
 * exactly the final length + 1, and not at all when nothing is found or the
 * two texts have the same length; *cadena receives it. A replacement of any
 * length (also past 65,535 bytes) is skipped as a whole.
 * cadena: the caller's variable holding an owned string; null and a
 *   variable holding null are reported.
 * subcadena_a_buscar: the text sought, not changed; it may be a piece of
 *   *cadena and counts as it was on entry; null and the empty text are
 *   reported.
 * subcadena_a_reemplazar: the text put in, not changed; it may be a piece
 *   of *cadena and counts as it was on entry; null is reported.
 * Reports: each leaves the string as it was.
 * - "(cadena) != NULL" for a null address.
 * - "(texto) != NULL" for a variable holding null.
 * - "(subcadena_a_buscar) != NULL" for a null search text.
 * - "(subcadena_a_reemplazar) != NULL" for a null replacement.
 * - "*subcadena_a_buscar != '\0'" for an empty search text, which would
 *   match without end.
 * See: widestr_nousar_reemplaza_todas_cadenas, cad_reemplaza_texto. */
ZT_EXPORT void cad_reemplaza_todas_cadenas(char **cadena, const char *subcadena_a_buscar,
                                           const char *subcadena_a_reemplazar);
/* Turns every line feed and carriage return of `cadena` into a space, in
 * place ("\r\n" becomes two spaces); the length stays. Nothing is
 * allocated.
 * cadena: any writable text of the caller's, changed in place; null is
 *   reported.
 * Reports:
 * - "(cadena) != NULL" for null.
 * See: widestr_nousar_reemplaza_saltos_linea_por_espacios. */
ZT_EXPORT void cad_reemplaza_saltos_linea_por_espacios(char *cadena);
/* Overwrites every `caracter_buscado` of `cadena_existente` with
 * `caracter_nuevo`, in place, up to the terminator it had on entry.
 * cadena_existente: any writable text of the caller's, changed in place;
 *   null is reported.
 * caracter_buscado: the character sought; zero matches nothing.
 * caracter_nuevo: the character put in; with zero every occurrence becomes
 *   a terminator and the string ends at the first of them.
 * Reports:
 * - "(cadena_existente) != NULL" for null.
 * See: widestr_nousar_sustituye_caracter, zetostr_elimina_caracter. */
ZT_EXPORT void zetostr_sustituye_caracter(char *cadena_existente, char caracter_buscado,
                                          char caracter_nuevo);
/* Removes every `caracter` from `cadena_existente`, in place, keeping the
 * order of the rest.
 * cadena_existente: any writable text of the caller's, changed in place;
 *   null is reported.
 * caracter: the character to remove; zero removes nothing.
 * Reports:
 * - "(cadena_existente) != NULL" for null.
 * See: widestr_nousar_elimina_caracter, zetostr_sustituye_caracter. */
ZT_EXPORT void zetostr_elimina_caracter(char *cadena_existente, char caracter);

/* ---- Trimming, padding and layout ---- */

/* Blank here is the space alone, except for the squeeze. The in-place
 * entries work on any writable buffer and never allocate; the others
 * return a new string, owned by the caller (zetostr_destruye). Lengths and
 * widths are counted in characters (bytes). */

/* Removes the trailing spaces of `linea` in place: each becomes a
 * terminator, back to the first other character. Tabs and line breaks stay.
 * linea: any writable text of the caller's, changed in place; null is
 *   reported.
 * Reports:
 * - "linea != NULL" for null.
 * See: widestr_nousar_RTrim, cad_RTrim_cadena, cad_LTrim. */
ZT_EXPORT void RTrim(char *linea);
/* Removes the leading spaces of `cad` in place, moving the rest to the
 * front; a tab stops it.
 * cad: any writable text of the caller's, changed in place; null is
 *   reported.
 * Reports:
 * - "(cad) != NULL" for null.
 * See: widestr_nousar_LTrim, RTrim. */
ZT_EXPORT void cad_LTrim(char *cad);
/* A new copy of `cadena` without its trailing spaces, in a block of exactly
 * its new length + 1 (the copy, then shrunk). No check of its own.
 * cadena: the text, not changed; null is reported by the copy.
 * Returns: the new string, the caller's (zetostr_destruye releases it); null
 *   for a null `cadena`.
 * Reports:
 * - "cadena != NULL" (the copy's) for a null `cadena`.
 * See: widestr_nousar_RTrim_cadena, RTrim. */
ZT_EXPORT char *cad_RTrim_cadena(const char *cadena);
/* Squeezes the white space of `cadena` in place.
 *
 * The spaces, tabs, line feeds and carriage returns at both ends go, and
 * each run of spaces inside becomes one space; tabs and line breaks inside
 * are kept as they come. White space alone gives the empty string.
 * cadena: any writable text of the caller's, changed in place; null is
 *   reported.
 * Reports:
 * - "(cadena) != NULL" for null.
 * See: widestr_nousar_elimina_espacios_no_necesarios. */
ZT_EXPORT void cad_elimina_espacios_no_necesarios(char *cadena);
/* A new string: `cadena` followed by spaces up to `size` characters, in the
 * copy's block resized to size + 1. A `size` past what memory can hold is
 * refused by the memory service itself, which ends the process.
 * cadena: the text, not changed; null counts as empty, with no report.
 * size: the width in characters.
 * Returns: the new string, the caller's (zetostr_destruye releases it); a
 *   longer `cadena` comes back cut to its first `size` characters.
 * Reports:
 * - "size >= len" for a `cadena` longer than `size`.
 * See: widestr_nousar_pad_cadena, cad_pad_cadena_izq,
 *   cad_pad_cadena_centrada. */
ZT_EXPORT char *cad_pad_cadena(const char *cadena, size_t size);
/* A new string of `size` characters: `cadena` behind spaces, right-aligned.
 * cadena: the text, not changed; null counts as empty (`size` spaces), with
 *   no report.
 * size: the width in characters.
 * Returns: the new string, the caller's (zetostr_destruye releases it); a
 *   longer `cadena` comes back as an unpadded copy.
 * Reports:
 * - "size >= len" for a `cadena` longer than `size`.
 * See: widestr_nousar_pad_cadena_izq, cad_pad_cadena. */
ZT_EXPORT char *cad_pad_cadena_izq(const char *cadena, size_t size);
/* A new string: `cadena` centred in `size` characters, an odd spare space
 * on the right ("ab" in 7: "  ab   "). Blocks are exactly the result + 1.
 * cadena: the text, not changed; null gives `size` spaces whatever the
 *   flag, with no report.
 * size: the width in characters.
 * rellenar_derecha: 0 to end the result right after the text ("  ab"), else
 *   padded on the right too.
 * Returns: the new string, the caller's (zetostr_destruye releases it); a
 *   longer `cadena` comes back as an unpadded copy.
 * Reports:
 * - "size >= len" for a `cadena` longer than `size`.
 * See: widestr_nousar_pad_cadena_centrada, cad_pad_cadena. */
ZT_EXPORT char *cad_pad_cadena_centrada(const char *cadena, size_t size, zt_bool rellenar_derecha);
/* A new string: `cad_a_abreviar`, shortened with "..." to fit
 * tamMaxCad_destino characters.
 *
 * A text longer than tamMaxCad_destino gives its first tamMaxCad_destino -
 * 4 characters followed by "..." (tamMaxCad_destino - 1 characters:
 * "abcdefghij" to 8 gives "abcd..."); a shorter one is copied.
 * cad_a_abreviar: the text, not changed; null is reported.
 * tamMaxCad_destino: the width, 4 or more.
 * rellenar: not 0 to pad the result with spaces to exactly
 *   tamMaxCad_destino characters ("abcd... ").
 * Returns: the new string, the caller's (zetostr_destruye releases it); null
 *   for a null text, and for a longer text under a width below 4, which
 *   leaves no room for the dots.
 * Reports:
 * - "cad_a_abreviar" for a null text.
 * - "tamMaxCad_destino >= 4" for a narrower width: a text that fits is still
 *   copied (and padded).
 * See: widestr_nousar_abrevia_cadena_con_puntos. */
ZT_EXPORT char *cad_abrevia_cadena_con_puntos(const char *cad_a_abreviar,
                                              uint16_t tamMaxCad_destino, zt_bool rellenar);
/* A new string as long as `org` that underlines its text.
 *
 * The underline character 0x97 (the em dash of code page 1252) stands from
 * the first to the last non-space character of `org`, spaces inside
 * included, and spaces under its leading and trailing spaces (a text of
 * spaces gives spaces).
 * org: the text to underline, not changed; null is reported.
 * Returns: the new string, the caller's (zetostr_destruye releases it); null
 *   for a null `org`.
 * Reports:
 * - "org != NULL" for null.
 * See: widestr_nousar_genera_subrayado. */
ZT_EXPORT char *cad_genera_subrayado(const char *org);

/* ---- Splitting into string lists ---- */

/* Each split stores a new list in *lista and returns its count; the caller
 * owns the list and releases it with zetostr_destruyeListaCadenas, giving it
 * the returned count. *lista is set to null first (its old value is
 * overwritten, not released), so after a failed check the caller holds the
 * empty list, a null array with count 0. The list's array is exactly
 * count * 8 bytes and every entry a string in a block of its length + 1.
 * `texto` and `txt` are never changed. Blank means the space alone: tabs
 * and line breaks are ordinary characters. Pieces of any length are given
 * whole. */

/* Splits `texto` at the separator string `cad_separador` into a new string
 * list.
 *
 * The pieces are those between its occurrences (exact bytes, found left to
 * right without overlapping; the separator belongs to no piece), after the
 * spaces at the end of the text are removed: a separator has to occur
 * within what is left ("a, " at ", " is the one piece "a,"). Empty pieces
 * are kept, also at the start and the end; the pieces are not trimmed. An
 * empty separator never occurs: the trimmed text is the only entry. The
 * list has one entry more than the number of occurrences, so always at
 * least one (an empty text gives one empty string).
 * texto: the text, not changed; null is reported.
 * cad_separador: the separator, not changed; null is reported.
 * lista: the caller's variable, which receives the list; null is reported.
 * Returns: the list's count; 0 after a report.
 * Reports:
 * - "(lista) != NULL" for a null `lista`.
 * - "(texto) != NULL" for a null `texto`.
 * - "(cad_separador) != NULL" for a null `cad_separador`.
 * See: widestr_nousar_lista_de_subcadenas, cad_lista_de_subcadenas. */
ZT_EXPORT uint32_t zetostr_lista_de_subcadenas(const char *texto, const char *cad_separador,
                                               char ***lista);
/* Splits `texto` at the one-character separator `separador` into a new
 * string list.
 *
 * As zetostr_lista_de_subcadenas does, with its reports (a zero `separador`
 * is the empty separator).
 * texto: the text, not changed; null is reported.
 * separador: the separator character.
 * lista: the caller's variable, which receives the list; null is reported.
 * Returns: the list's count; 0 after a report.
 * Reports:
 * - "(lista) != NULL" for a null `lista`.
 * - "(texto) != NULL" for a null `texto`.
 * See: widestr_nousar_lista_de_subcadenas_un_separador,
 *   zetostr_lista_de_subcadenas. */
ZT_EXPORT uint32_t cad_lista_de_subcadenas(const char *texto, char separador, char ***lista);
/* Splits `texto` into a new argument list, ended by a null entry.
 *
 * The pieces between the occurrences of `separador`, untrimmed, empty ones
 * kept but for an empty last piece, and a null entry at the end that the
 * count includes ("a,,b" gives "a", "", "b", null: 4; an empty text gives
 * null alone: 1).
 * texto: the text, not changed; null is reported by its copy.
 * separador: the separator character; zero is reported.
 * lista: the caller's variable, which receives the list; null is reported.
 * Returns: the list's count, the null entry included; 0 after a report on
 *   `lista` or `texto`.
 * Reports:
 * - "(lista) != NULL" for a null `lista`.
 * - "cadena != NULL" (the copy's) for a null `texto`.
 * - "separador != 0" for a zero `separador`, which then separates nothing:
 *   the list holds the text, when not empty, and the null entry.
 * See: widestr_nousar_lista_de_subcadenas_para_parametros,
 *   cad_numero_de_subcadenas. */
ZT_EXPORT uint32_t cad_lista_de_subcadenas_para_parametros(const char *texto, char separador,
                                                           char ***lista);
/* Splits `txt` into its words, in a new string list.
 *
 * Words are maximal runs of characters other than the space, in the order
 * of the text ("  uno   dos\tx " gives "uno", "dos\tx").
 * txt: the text, not changed; null is reported.
 * lista: the caller's variable, which receives the list; null is reported.
 * Returns: the list's count; 0 for a null argument.
 * Reports:
 * - "txt && lista" for a null `txt` or `lista`.
 * - "len > 0" for a blank text, which gives one empty string.
 * - "len < 1000" for a text of 1,000 characters or more after trimming,
 *   which is still split in full.
 * See: widestr_nousar_lista_de_subcadenas_separadas_por_n_espacios. */
ZT_EXPORT uint32_t cad_lista_de_subcadenas_separadas_por_n_espacios(const char *txt, char ***lista);
/* The number of non-null entries of the argument list of `txt` at
 * `separador`.
 *
 * That is the occurrences of `separador`, plus one when text follows the
 * last ("a,b," is 2, "" is 0).
 * txt: the text, not changed; null is reported.
 * separador: the separator character; zero is reported and separates
 *   nothing.
 * Returns: the count; 0 for a null `txt`; for a zero `separador`, 1 for a
 *   text that is not empty, else 0.
 * Reports:
 * - "txt" for a null `txt`.
 * - "separador != 0" for a zero `separador`.
 * See: widestr_nousar_numero_de_subcadenas,
 *   cad_lista_de_subcadenas_para_parametros. */
ZT_EXPORT uint32_t cad_numero_de_subcadenas(const char *txt, char separador);

/* ---- Token extraction and parameter substitution ---- */

/* A new copy of token number `numCampo` (from 1) of `CamposStr`.
 *
 * Tokens are the maximal runs of bytes not in the set `seps` (the C
 * library's strtok, whose scan position is private to the calling thread;
 * separators at the ends and in runs make no empty tokens).
 * numCampo: the token's number, from 1; 0 is reported.
 * CamposStr: the text, not changed; null is reported.
 * seps: the set of separator bytes, not changed; null is reported; an empty
 *   set makes a non-empty text one token.
 * Returns: the token, the caller's (zetostr_destruye releases it); null,
 *   with no report, when the text has fewer tokens (an empty text, or one of
 *   separators alone, has none); null after a report on a null argument.
 * Reports:
 * - "CamposStr != NULL" for a null `CamposStr`.
 * - "seps != NULL" with `CamposStr` as message for a null `seps`.
 * - "numCampo > 0" with `CamposStr` as message for a `numCampo` of 0, which
 *   gives the first token.
 * See: widestr_nousar_extrae_token. */
ZT_EXPORT char *cad_extrae_token(uint16_t numCampo, const char *CamposStr, const char *seps);
/* A new string: `cadena_con_porcentaje` with each placeholder "%1" to "%9"
 * replaced by that word of `parametros`. "%12" is "%1" followed by "2";
 * there is no escape for "%". The walk goes on at the second character of
 * each parameter put in, so a placeholder there is replaced in turn and one
 * at its first character is left as text. A text without "%" is copied,
 * `parametros` unread. The text stays shorter than 65,536 characters.
 * cadena_con_porcentaje: the text with placeholders, not changed; null is
 *   reported.
 * parametros: the parameters, as the words
 *   cad_lista_de_subcadenas_separadas_por_n_espacios finds in it, with its
 *   reports (a blank `parametros` is one empty parameter); not changed; null
 *   is reported.
 * Returns: the new string, the caller's (zetostr_destruye releases it); null
 *   for a null argument; after a faulty placeholder, the text as far as the
 *   walk got, the rest as it was.
 * Reports:
 * - "cadena_con_porcentaje" for a null text.
 * - "parametros" for null parameters.
 * - "car_param != '\0'" for a "%" at the end, which ends the walk.
 * - "ztstdc_isdigit(car_param)!=0" for a "%" not followed by a digit, and
 *   "car_param >= '0'" too for a byte below '0'; the walk ends.
 * - "parametro >=1" for "%0", which ends the walk.
 * - "parametro < num_de_parametros" with `parametros` as message for a
 *   number past the parameters, which ends the walk.
 * - "longitud <= UINT16_MAX" for a text that is, or would grow (as a
 *   parameter that names itself from its second character on makes it), to
 *   65,536 characters or more; the walk ends there too. */
ZT_EXPORT char *cad_sustituye_parametros(const char *cadena_con_porcentaje, const char *parametros);

ZT_EXTERN_C_END

#endif

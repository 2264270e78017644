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
 * the empty string; the caller owns it. No check: n is used as given. */
ZT_EXPORT char *creacadena(size_t n);
/* A new string of n times `caracter` in a block of n + 1; the caller owns
 * it. Reports "caracter != '\0'" for a zero `caracter`, and then returns
 * the empty string in a zero-filled block of n + 1. */
ZT_EXPORT char *creacadena_con_caracter(size_t n, char caracter);
/* A new copy of `cadena` in a block of exactly its length + 1; the caller
 * owns it. Reports "cadena != NULL" and returns null for a null `cadena`,
 * and "nueva != NULL", returning null, when the memory service gives no
 * block (the suite's own service never does; a host's may). */
ZT_EXPORT char *cad_copia_cadena(const char *cadena);
/* The new copy of `cadena` (as cad_copia_cadena), or null for null, with no
 * report. */
ZT_EXPORT char *cad_copia_cadena_opcional(const char *cadena);
/* Stores a new copy of `cadena` in *destino when `destino` is not null;
 * the caller owns it. The variable's previous value is overwritten, not
 * released. Reports "(cadena) != NULL" for a null `cadena`; with a
 * destination the copy then reports "cadena != NULL" and null is stored. */
ZT_EXPORT void zetostr_copia_si_no_null(char **destino, const char *cadena);
/* Releases the string in *cadena and sets the variable to null. A variable
 * holding null and a null address release nothing. No check, no report. */
ZT_EXPORT void zetostr_destruye(char **cadena);
/* As zetostr_destruye; reports "(str) != NULL" for a null address. */
ZT_EXPORT void zetostr_destruye_opcional(char **str);
/* Releases the nlineas entries of *lista in order (null entries release
 * nothing), then the array, and sets *lista to null. The caller's count is
 * not changed. Reports "(lista) != NULL" for a null address; with
 * nlineas > 0, "(*lista) != NULL" for a null array; with nlineas = 0,
 * "*lista == NULL" for an array still present, which is then left to the
 * caller. Nothing is released after a report. */
ZT_EXPORT void zetostr_destruyeListaCadenas(uint32_t nlineas, char ***lista);
/* Releases *org and stores a new copy of `nueva` in it (a `nueva` that is a
 * piece of *org is copied first). Reports "(org) != NULL" for a null
 * address and then does nothing; a null `nueva` is reported by the copy
 * ("cadena != NULL") and leaves *org released and null. */
ZT_EXPORT void zetostr_sustituye(char **org, const char *nueva);
/* Characters (bytes) before the terminator. Reports "(cadena) != NULL" and
 * returns 0 for null. */
ZT_EXPORT size_t cad_longitud_cadena(const char *cadena);
/* CIERTO when `cadena` is the empty string, else 0. Reports
 * "(cadena) != NULL" and returns 0 for null. */
ZT_EXPORT zt_bool cad_es_cadena_vacia(const char *cadena);

/* ---- Concatenation, insertion and line lists ---- */

/* Appends `str` to the caller's string *org, reallocating its block to
 * exactly the joined length + 1 (the block may move; *org receives it). A
 * variable holding null receives a new copy of `str`. `str` may be *org
 * itself or a tail of it. Reports "org != NULL" with `str` as message for
 * a null address, and "str != NULL" for a null `str`; either leaves *org
 * as it was. */
ZT_EXPORT void cad_concatena(char **org, const char *str);
/* Appends one character to *org, as cad_concatena. Reports
 * "caracter != '\0'" for a zero `caracter`, which appends nothing (a
 * variable holding null still receives an empty string). */
ZT_EXPORT void cad_concatena_caracter(char **org, char caracter);
/* Appends the string held in *str to *org (as cad_concatena, with its
 * reports), then releases *str and sets it to null, even when the append
 * reported. Reports "(str) != NULL" for a null address and then does
 * nothing. */
ZT_EXPORT void cad_concatena_original(char **org, char **str);
/* Puts `str` in front of the string in *org, which always receives a new
 * block holding `str` followed by its old text (a copy of `str` when it
 * held null); the old block is released. Reports "org != NULL" with `str`
 * as message for a null address; a null `str` is reported by the copy
 * ("cadena != NULL") and leaves *org as it was. */
ZT_EXPORT void zetostr_inserta_al_principio(char **org, const char *str);
/* Stores the new string "cadena1 - cadena2" in *destino when `destino` is
 * not null; the caller owns it. The variable's previous value is
 * overwritten, not released. Reports "(cadena1) != NULL" and
 * "(cadena2) != NULL" for null strings (both are checked), and then stores
 * nothing; a copy of `cadena1` that the memory service gives no block for
 * (reported by cad_copia_cadena) stores nothing either. */
ZT_EXPORT void zetostr_union_si_no_null(char **destino, const char *cadena1, const char *cadena2);
/* Appends a new copy of `str` to the list (*texto, *numlineas): the array
 * grows by exactly one 8-byte entry and the count by 1. Reports
 * "texto && str && numlineas" when any is null, and then does nothing;
 * "*numlineas == 0" for a null array with a count other than 0, which is
 * left alone; "*numlineas > 0" for an array present with a count of 0,
 * which then becomes a one-entry array. A copy that the memory service
 * gives no block for (reported by cad_copia_cadena) adds no entry: the
 * count and the entries stay as they were, and an array made for the line
 * is released. */
ZT_EXPORT void cad_anade_linea(char ***texto, const char *str, uint32_t *numlineas);
/* As cad_anade_linea, but a null `str` adds a null entry, and the count is
 * not checked against the array. Reports "texto && numlineas" when either
 * is null, and then does nothing. A copy that gets no block adds no entry,
 * as in cad_anade_linea. */
ZT_EXPORT void cad_anade_linea_sin_interpretar(char ***texto, const char *str, uint32_t *numlineas);

/* ---- Text presence and replace-if-different ---- */

/* CIERTO when `cadena` is not null and holds something other than blanks
 * (space, line feed, carriage return), else 0. Null is no fault: no
 * report. */
ZT_EXPORT zt_bool zetostr_hay_texto(const char *cadena);
/* Replaces *cadena_existente by a new copy of `nueva` (releasing the old
 * one) only when the two differ byte for byte, and then sets *hay_cambios
 * to CIERTO; equal strings leave the block and the flag as they were. The
 * flag is never cleared, so one flag can gather a series of calls. Reports
 * "(cadena_existente) != NULL" for a null address and then does nothing;
 * "(hay_cambios) != NULL" for a null flag, and then changes nothing; the
 * comparison reports a null string ("cad1 != NULL", "cad2 != NULL", as
 * cad_cadenas_iguales) and a null `nueva` is reported again by the copy
 * ("cadena != NULL") and leaves the string as it was. */
ZT_EXPORT void zetostr_sustituye_cadena(char **cadena_existente, const char *nueva,
                                        zt_bool *hay_cambios);

/* ---- Comparison and equality ---- */

/* Order of two strings: exactly -1, 0 or 1, whatever the C library gives.
 * Case-ignoring forms compare as _stricmp does under the C library's
 * current locale: in the "C" locale only ASCII letters fold, so "_" sorts
 * before "A" ignoring case and after it otherwise. Every entry of this
 * section checks both strings, first then second: it reports
 * "cad1 != NULL" with `cad2` as message and "cad2 != NULL" with `cad1` as
 * message, and then returns 0. Nothing is allocated unless said. */
ZT_EXPORT int32_t cad_cadenas_compara(const char *cad1, const char *cad2);
/* As strcmp: unsigned byte values. */
ZT_EXPORT int32_t cad_cadenas_compara_distinguiendo_may_y_min(const char *cad1, const char *cad2);
/* As cad_cadenas_compara after the accented Latin letters of code page 1252
 * (the same byte values in any code page) are replaced by their base
 * letters, case kept: "camión" and "CAMION" are equal. Ý, ý and ÿ are left
 * as they are (the wide twin folds them). Works on two temporary copies,
 * released before it returns. */
ZT_EXPORT int32_t cad_cadenas_compara_lexico_graficamente(const char *cad1, const char *cad2);
/* CIERTO when the strings are equal byte for byte (strcmp), else 0. */
ZT_EXPORT zt_bool cad_cadenas_iguales(const char *cad1, const char *cad2);
/* CIERTO when _stricmp finds the strings equal, else 0. */
ZT_EXPORT zt_bool cad_cadenas_iguales_may_o_min(const char *cad1, const char *cad2);

/* ---- Substring tests and word search ---- */

/* CIERTO when `subc` occurs in `str` (an empty `subc` always does), else 0.
 * Reports "str != NULL" with `subc` as message and "subc != NULL" with
 * `str` as message, and then returns 0. */
ZT_EXPORT zt_bool cad_es_subcadena(const char *str, const char *subc);
/* As cad_es_subcadena on upper-cased copies of both strings, released
 * before it returns. A null string is reported by its copy
 * ("cadena != NULL") and gives 0. */
ZT_EXPORT zt_bool cad_es_subcadena_may_min(const char *str, const char *subc);
/* CIERTO when `org` begins with `inicial`, exactly (strncmp) or ignoring
 * case (_stricmp); an empty `inicial` always matches. Reports
 * "org != NULL" with `inicial` as message and "inicial != NULL" with `org`
 * as message, and then returns 0. */
ZT_EXPORT zt_bool cad_es_subcadena_inicial(const char *org, const char *inicial);
ZT_EXPORT zt_bool cad_es_subcadena_inicial_may_o_min(const char *org, const char *inicial);
/* CIERTO when `org` ends with `final`, exactly or ignoring case. Reports
 * "org != NULL" with `final` as message and "final != NULL" with `org` as
 * message, and then returns 0. */
ZT_EXPORT zt_bool cad_es_subcadena_final(const char *org, const char *final);
ZT_EXPORT zt_bool cad_es_subcadena_final_may_o_min(const char *org, const char *final);
/* The first occurrence of `palabra` in `cadena` (exact characters) that
 * stands as a whole word: neither the character before it nor the one
 * after it is a word character (ASCII letter, digit, "_"; bytes 0x80-0xFF
 * are not). The search moves forward past each rejected occurrence as a
 * whole. Returns a pointer into `cadena` (not a new string), or null; null
 * for an empty `palabra`. Reports "(cadena) != NULL" and
 * "(palabra) != NULL", and then returns null. */
ZT_EXPORT char *cad_busca_palabra(const char *cadena, const char *palabra);
/* CIERTO when `org`, after its leading blanks (isspace), begins with
 * `inicial` followed by its end or a blank: "hola mundo" begins with the
 * word "hola", "holas" and "hola," do not. Bytes 0x80-0xFF are never
 * blank here. Reports as cad_es_subcadena_inicial. */
ZT_EXPORT zt_bool cad_es_palabra_inicial(const char *org, const char *inicial);
/* CIERTO when `cadena` is empty or holds only spaces, line feeds and
 * carriage returns (a tab is not blank), else 0. Reports
 * "(cadena) != NULL" and returns 0 for null. */
ZT_EXPORT zt_bool cad_es_cadena_en_blanco(const char *cadena);
/* The first character of `cadena`. Reports "(cadena) != NULL" for null and
 * "ztstdc_strlen(cadena)>0" for the empty string; both give 0. */
ZT_EXPORT char cad_obten_primer_char_cadena(const char *cadena);

/* ---- Case conversion ---- */

/* Upper- or lower-cases `cadena` in place by the C library's current locale
 * and multibyte code page (_mbsupr / _mbslwr): in the "C" locale only ASCII
 * letters change. The length never changes. Reports "(cadena) != NULL"
 * for null. */
ZT_EXPORT void cad_convertir_a_mayusculas(char *cadena);
ZT_EXPORT void cad_convertir_a_minusculas(char *cadena);

/* ---- Code-page conversion and transliteration ---- */

/* Rewrites `str` in place, one byte for one byte, under `modo`:
 *   0  ANSI (1252) to OEM (850) by the library's fixed table, for the
 *      languages that use it (codes 0-9, 13-17, 19-24, 26-33, 37, 38, 40, 41
 *      of the language service); codes 10, 11, 12, 18, 25, 34, 35, 36, 39
 *      leave the text as it is. A byte of 0x80-0xFF that the table lacks is
 *      reported ("caracter < 0x80") and kept. The language is asked anew
 *      for each byte; a code outside 0-41 is reported for each byte as
 *      error_interno_default_error(NULL, NULL, "zetostr (ZETOSTR.DLL)",
 *      line, 0) and the byte is kept.
 *   1  no change.
 *   2  plain ASCII look-alikes: accented letters to their base letters (Ý ý
 *      ÿ included), « ° ² ³ · » to < o 2 3 x >; other bytes kept.
 * Any other mode is reported for each byte, with the empty text "", and
 * every byte is kept. Reports "(str) != NULL" for null. */
ZT_EXPORT void cad_convertir_ansi_cadena(char *str, int32_t modo);
/* ANSI to OEM in place by the system's translation, one byte at a time,
 * with Ø (0xD8) always to 0xED. ("ascii" stands for the OEM set.) Reports
 * "(str) != NULL" for null. */
ZT_EXPORT void cad_convertir_cadena_ansi_ascii(char *str);
/* OEM to ANSI in place, one byte at a time, with 0xED always to Ø (0xD8).
 * Reports "(str) != NULL" for null. */
ZT_EXPORT void cad_convertir_cadena_ascii_ansi(char *str);

/* ---- Number parsing and character classes ---- */

/* The number at the start of `str`, read as atof, atoi, _atoi64 and atol
 * read it (white space, sign, the longest valid prefix; 0 when there is no
 * number; atof uses the current locale's decimal point). Each reports
 * "(str) != NULL" and returns 0 for null. */
ZT_EXPORT double cad_atof(const char *str);
ZT_EXPORT int32_t cad_atoi(const char *str);
ZT_EXPORT int64_t cad_atoi64(const char *str);
ZT_EXPORT zt_long cad_atol(const char *str);
/* CIERTO for '0' to '9' (0x30-0x39), else 0. No check. */
ZT_EXPORT zt_bool zetostr_es_digito(int32_t caracter);

/* ---- Substring extraction ---- */

/* Each entry returns a new string, owned by the caller (zetostr_destruye),
 * also when the piece is the whole of its input; the inputs are never
 * changed. Counts are characters (bytes). The 16-bit counts of the
 * signatures limit what a caller can ask for, not the texts: lengths and
 * positions are computed in full width, so the pieces behind a separator or
 * at a field of a text longer than 65,535 characters are exact. */

/* The first `num_caracteres` characters of `org`, in a block of
 * num_caracteres + 1; a copy of `org` when the count is its length.
 * Reports: a null `org` ("(org) != NULL", result null); an empty `org`
 * ("longitud > 0", and the piece is still made); a count past the end
 * ("(unsigned long)num_caracteres < longitud"), and the result then holds
 * all of `org`, in a block of num_caracteres + 1. `org` is read no further
 * than one past the count. */
ZT_EXPORT char *cad_subcadena_inicial(const char *org, uint16_t num_caracteres);
/* As cad_subcadena_inicial with a size_t count; its count report reads
 * "num_caracteres < longitud". SIZE_MAX, whose block size would wrap, gives
 * a copy of `org` in a block of its length + 1 after that report. */
ZT_EXPORT char *cad_subcadena_inicial_size_t(const char *org, size_t num_caracteres);
/* The last `num_caracteres` characters of `org`, in a block of
 * num_caracteres + 1 (an empty string for 0, with no report). A null `org`
 * ("org != NULL") or a count past the length ("num_caracteres <=
 * ztstdc_strlen(org)") is reported and gives null. */
ZT_EXPORT char *cad_subcadena_final(const char *org, uint16_t num_caracteres);
/* The text of `str` in front of the first occurrence of `subc` (strstr:
 * exact bytes; an empty `subc` occurs at 0 and gives an empty string). A
 * null `str` ("str != NULL", message `subc`) or `subc` ("subc != NULL",
 * message `str`) is reported and gives null; so does an absent `subc`
 * ("final", message `subc`): test for the separator first where absence is
 * normal. An empty `str` is reported ("longitud > 0") by the initial piece
 * that cuts the result. */
ZT_EXPORT char *cad_subcadena_anterior(const char *str, const char *subc);
/* As cad_subcadena_anterior, the occurrence found in upper-cased copies of
 * both strings (cad_convertir_a_mayusculas); the piece is cut from `str`
 * and keeps its case. A null string is reported by its copy ("cadena !=
 * NULL"); an absent `subc` as "(final) != NULL"; both give null. */
ZT_EXPORT char *cad_subcadena_anterior_may_o_min(const char *str, const char *subc);
/* The text of `str` behind the first occurrence of `subc`, the separator
 * excluded (a copy of `str` for an empty `subc`). Null strings are
 * reported as by cad_subcadena_anterior; an absent `subc` as "(final) !=
 * NULL". All give null. */
ZT_EXPORT char *cad_subcadena_posterior(const char *str, const char *subc);
/* As cad_subcadena_posterior, the occurrence found in upper-cased copies;
 * the piece keeps the case of `str`. Same reports. */
ZT_EXPORT char *cad_subcadena_posterior_may_o_min(const char *str, const char *subc);
/* Field number `num` (from 0) of `texto`, fields separated by `separador`,
 * without its separator: two separators in a row, or one at the start or
 * the end, give an empty field. Past the last field, "num == 0" is
 * reported and the result is a copy of the last field. A zero `separador`
 * separates nothing: the whole text is field 0. A null `texto` is reported
 * ("(texto) != NULL") and gives null. */
ZT_EXPORT char *cad_subcadena(const char *texto, char separador, uint32_t num);

/* ---- Prefix, suffix and substring removal ---- */

/* Removes a known prefix from the caller's string *org, which must be an
 * owned string: a new string of the text behind the first strlen(inicial)
 * characters replaces it, and the old block is released, so *org always
 * receives a new block (also for an empty `inicial`). `inicial` may be *org
 * itself. A null `org` is reported ("org != NULL", message `inicial`) and
 * changes nothing. When `*org` does not begin with `inicial` the failed
 * test is reported ("cad_es_subcadena_inicial(*org, inicial) == CIERTO",
 * message `inicial`) and as many characters are still removed, whatever
 * they are; a string shorter than `inicial`, or a null one, is left as it
 * is. */
ZT_EXPORT void cad_suprime_subcadena_inicial(char **org, const char *inicial);
/* As cad_suprime_subcadena_inicial, the prefix tested ignoring case; its
 * report reads "cad_es_subcadena_inicial_may_o_min(*org, inicial)". */
ZT_EXPORT void cad_suprime_subcadena_inicial_may_o_min(char **org, const char *inicial);
/* Removes a known suffix from *org in place: a terminator where the last
 * strlen(final) characters start, and the block shrunk by reallocation to
 * the new length + 1 (*org receives it; it may move). `final` may be *org
 * or a tail of it. A null `org` is reported ("org != NULL", message
 * `final`); a failed test ("cad_es_subcadena_final(*org, final)", message
 * `final`) still removes as many characters; a string shorter than `final`
 * is left as it is. */
ZT_EXPORT void cad_suprime_subcadena_final(char **org, const char *final);
/* As cad_suprime_subcadena_final, the suffix tested ignoring case; its
 * report reads "cad_es_subcadena_final_may_o_min(*org, final)". */
ZT_EXPORT void cad_suprime_subcadena_final_may_o_min(char **org, const char *final);
/* cad_suprime_subcadena_inicial with `inicial`, then
 * cad_suprime_subcadena_final with `final`, each with its reports. */
ZT_EXPORT void cad_suprime_subcadenas_inicial_y_final(char **org, const char *inicial,
                                                      const char *final);
/* A new string: `cad_origen` without the first occurrence of
 * `cad_a_suprimir` (exact bytes), in a block of exactly its length + 1; a
 * copy of `cad_origen` for an empty `cad_a_suprimir`. Null, with no report,
 * when it does not occur. The inputs are not changed. A null argument is
 * reported ("cad_origen", "cad_a_suprimir") and gives null. */
ZT_EXPORT char *cad_suprime_subcadena(const char *cad_origen, const char *cad_a_suprimir);

/* ---- Replacement ---- */

/* The entries of this section change the caller's string itself and
 * return no new string. Matching is exact (strstr, byte equality). */

/* Replaces the num_caracteres characters of the caller's string *org that
 * start at `comienzo` by the whole of `sustituto`. The block is resized in
 * place to exactly the new length + 1 (it grows before the tail moves and
 * shrinks after it; with equal lengths it is not reallocated), and *org
 * receives it: it may have moved, so pointers into the old block are
 * stale. `comienzo` equal to the length with a count of 0 appends;
 * `sustituto` may be a piece of *org itself. Reports "org != NULL" and
 * "*org != NULL" with `sustituto` as message, "sustituto != NULL", and a
 * range past the end, "comienzo + num_caracteres <= len1" (summed in full
 * width: a sum that wraps in 32 bits is refused too); each leaves the
 * string as it was. */
ZT_EXPORT void cad_sustituye_subcadena(char **org, uint32_t comienzo, uint32_t num_caracteres,
                                       const char *sustituto);
/* Replaces the first occurrence of `subcadena_a_buscar` found from
 * `inicio` (a pointer into *texto_completo, at or before its terminator;
 * null for its beginning) by `subcadena_a_reemplazar`, as
 * cad_sustituye_subcadena does. Returns a pointer into the updated
 * *texto_completo at the first character of the inserted text, or null
 * when there is no occurrence (the string and its block are untouched and
 * nothing is reported). An empty search text inserts at `inicio`. Reports
 * "(texto_completo) != NULL", "(*texto_completo) != NULL",
 * "(subcadena_a_buscar) != NULL" and "(subcadena_a_reemplazar) != NULL",
 * and returns null; an `inicio` that is not into the string gives a
 * position the range check refuses. */
ZT_EXPORT char *cad_reemplaza_texto(char **texto_completo, const char *subcadena_a_buscar,
                                    const char *subcadena_a_reemplazar, const char *inicio);
/* Replaces every occurrence of `subcadena_a_buscar` in *cadena by
 * `subcadena_a_reemplazar`, left to right; each search goes on right
 * behind the text just inserted, which is never searched again ("a" by
 * "aa" in "banana" gives "baanaanaa"; "ab" by "a" in "abb" gives "ab").
 * Linear: the block is resized once, to exactly the final length + 1, and
 * not at all when nothing is found or the two texts have the same length;
 * *cadena receives it. Either text may be a piece of *cadena and counts as
 * it was on entry; a replacement of any length (also past 65,535 bytes) is
 * skipped as a whole. Reports "(cadena) != NULL", "(texto) != NULL" for a
 * null *cadena, "(subcadena_a_buscar) != NULL",
 * "(subcadena_a_reemplazar) != NULL", and an empty search text, which
 * would match without end, "*subcadena_a_buscar != '\0'"; each leaves the
 * string as it was. */
ZT_EXPORT void cad_reemplaza_todas_cadenas(char **cadena, const char *subcadena_a_buscar,
                                           const char *subcadena_a_reemplazar);
/* Turns every line feed and carriage return of `cadena` into a space, in
 * place ("\r\n" becomes two spaces); the length stays. Any writable
 * buffer: nothing is allocated. Reports "(cadena) != NULL". */
ZT_EXPORT void cad_reemplaza_saltos_linea_por_espacios(char *cadena);
/* Overwrites every `caracter_buscado` of `cadena_existente` with
 * `caracter_nuevo`, in place, up to the terminator it had on entry: with a
 * zero `caracter_nuevo` every occurrence becomes a terminator and the
 * string ends at the first of them. A zero `caracter_buscado` matches
 * nothing. Any writable buffer. Reports "(cadena_existente) != NULL". */
ZT_EXPORT void zetostr_sustituye_caracter(char *cadena_existente, char caracter_buscado,
                                          char caracter_nuevo);
/* Removes every `caracter` from `cadena_existente`, in place, keeping the
 * order of the rest; a zero `caracter` removes nothing. Any writable
 * buffer. Reports "(cadena_existente) != NULL". */
ZT_EXPORT void zetostr_elimina_caracter(char *cadena_existente, char caracter);

/* ---- Trimming, padding and layout ---- */

/* Blank here is the space alone, except for the squeeze. The in-place
 * entries work on any writable buffer and never allocate; the others
 * return a new string, owned by the caller (zetostr_destruye). Lengths and
 * widths are counted in characters (bytes). */

/* Removes the trailing spaces of `linea` in place: each becomes a
 * terminator, back to the first other character. Tabs and line breaks
 * stay. Reports "linea != NULL". */
ZT_EXPORT void RTrim(char *linea);
/* Removes the leading spaces of `cad` in place, moving the rest to the
 * front; a tab stops it. Reports "(cad) != NULL". */
ZT_EXPORT void cad_LTrim(char *cad);
/* A new copy of `cadena` without its trailing spaces, in a block of exactly
 * its new length + 1 (the copy, then shrunk); `cadena` is not changed. No
 * check of its own: a null `cadena` is reported by the copy
 * ("cadena != NULL") and gives null. */
ZT_EXPORT char *cad_RTrim_cadena(const char *cadena);
/* Squeezes `cadena` in place: the spaces, tabs, line feeds and carriage
 * returns at both ends go, and each run of spaces inside becomes one space;
 * tabs and line breaks inside are kept as they come. White space alone
 * gives the empty string. Reports "(cadena) != NULL". */
ZT_EXPORT void cad_elimina_espacios_no_necesarios(char *cadena);
/* A new string: `cadena` followed by spaces up to `size` characters, in
 * the copy's block resized to size + 1. A null `cadena` counts as empty,
 * with no report. A longer `cadena` is reported ("size >= len") and comes
 * back cut to its first `size` characters. A `size` past what memory can
 * hold is refused by the memory service itself, which ends the process. */
ZT_EXPORT char *cad_pad_cadena(const char *cadena, size_t size);
/* A new string of `size` characters: `cadena` behind spaces, right-aligned
 * (a null `cadena`: `size` spaces). A longer `cadena` is reported
 * ("size >= len") and comes back as an unpadded copy. */
ZT_EXPORT char *cad_pad_cadena_izq(const char *cadena, size_t size);
/* A new string: `cadena` centred in `size` characters, an odd spare space
 * on the right ("ab" in 7: "  ab   "); with `rellenar_derecha` 0 the
 * result ends right after the text ("  ab"). Blocks are exactly the
 * result + 1. A null `cadena` gives `size` spaces whatever the flag. A
 * longer `cadena` is reported ("size >= len") and comes back as an
 * unpadded copy. */
ZT_EXPORT char *cad_pad_cadena_centrada(const char *cadena, size_t size, zt_bool rellenar_derecha);
/* A new string: a copy of `cad_a_abreviar` or, when it is longer than
 * tamMaxCad_destino, its first tamMaxCad_destino - 4 characters followed by
 * "..." (tamMaxCad_destino - 1 characters: "abcdefghij" to 8 gives
 * "abcd..."). With `rellenar` the result is padded with spaces to exactly
 * tamMaxCad_destino characters ("abcd... "). Reports "cad_a_abreviar" for a
 * null text (result null) and "tamMaxCad_destino >= 4" for a narrower
 * width: a text that fits is still copied (and padded), a longer one has
 * no room for the dots and gives null. */
ZT_EXPORT char *cad_abrevia_cadena_con_puntos(const char *cad_a_abreviar,
                                              uint16_t tamMaxCad_destino, zt_bool rellenar);
/* A new string as long as `org`: the underline character 0x97 (the em dash
 * of code page 1252) from the first to the last non-space character of
 * `org`, spaces inside included, and spaces under its leading and trailing
 * spaces (a text of spaces gives spaces). Reports "org != NULL" and gives
 * null. */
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

/* The pieces of `texto` between the occurrences of `cad_separador` (exact
 * bytes, found left to right without overlapping; the separator belongs to
 * no piece), after the spaces at the end of the text are removed: a
 * separator has to occur within what is left ("a, " at ", " is the one
 * piece "a,"). Empty pieces are kept, also at the start and the end; the
 * pieces are not trimmed. An empty separator never occurs: the trimmed
 * text is the only entry. The list has one entry more than the number of
 * occurrences, so always at least one (an empty text gives one empty
 * string). Reports, each giving 0: "(lista) != NULL", "(texto) != NULL",
 * "(cad_separador) != NULL". */
ZT_EXPORT uint32_t zetostr_lista_de_subcadenas(const char *texto, const char *cad_separador,
                                               char ***lista);
/* zetostr_lista_de_subcadenas at the one-character separator `separador`
 * (a zero `separador` is the empty separator), with its reports. */
ZT_EXPORT uint32_t cad_lista_de_subcadenas(const char *texto, char separador, char ***lista);
/* The argument list of `texto`: the pieces between the occurrences of
 * `separador`, untrimmed, empty ones kept but for an empty last piece, and
 * a null entry at the end that the count includes ("a,,b" gives "a", "",
 * "b", null: 4; an empty text gives null alone: 1). Reports: "(lista) !=
 * NULL" and a null `texto` (the copy's "cadena != NULL"), each giving 0; a
 * zero `separador` ("separador != 0"), which then separates nothing: the
 * text, when not empty, and the null entry. */
ZT_EXPORT uint32_t cad_lista_de_subcadenas_para_parametros(const char *texto, char separador,
                                                           char ***lista);
/* The words of `txt`, maximal runs of characters other than the space, in
 * the order of the text ("  uno   dos\tx " gives "uno", "dos\tx"). A null
 * `txt` or `lista` is reported ("txt && lista") and gives 0. A blank text is
 * reported ("len > 0") and gives one empty string; a text of 1,000
 * characters or more after trimming is reported ("len < 1000") and still
 * split in full. */
ZT_EXPORT uint32_t cad_lista_de_subcadenas_separadas_por_n_espacios(const char *txt,
                                                                    char ***lista);
/* The number of non-null entries the argument list of `txt` at `separador`
 * has: the occurrences of `separador`, plus one when text follows the last
 * ("a,b," is 2, "" is 0). A null `txt` is reported ("txt") and gives 0; a
 * zero `separador` is reported ("separador != 0") and separates nothing (1
 * for a text that is not empty, else 0). */
ZT_EXPORT uint32_t cad_numero_de_subcadenas(const char *txt, char separador);

/* ---- Token extraction and parameter substitution ---- */

/* A new copy of token number `numCampo` (from 1) of `CamposStr`, tokens
 * being the maximal runs of bytes not in the set `seps` (the C library's
 * strtok, whose scan position is private to the calling thread; separators
 * at the ends and in runs make no empty tokens); the caller owns it. Null,
 * with no report, when the text has fewer tokens (an empty text, or one of
 * separators alone, has none; an empty `seps` makes a non-empty text one
 * token). Reports: "CamposStr != NULL"; "seps != NULL" with `CamposStr` as
 * message; both give null. A `numCampo` of 0 is reported ("numCampo > 0",
 * message `CamposStr`) and gives the first token. */
ZT_EXPORT char *cad_extrae_token(uint16_t numCampo, const char *CamposStr, const char *seps);
/* A new string: `cadena_con_porcentaje` with each placeholder "%1" to "%9"
 * replaced by that word of `parametros` (its words as
 * cad_lista_de_subcadenas_separadas_por_n_espacios finds them, with its
 * reports: a blank `parametros` is one empty parameter); the caller owns
 * it. "%12" is "%1" followed by "2"; there is no escape for "%". The walk
 * goes on at the second character of each parameter put in, so a
 * placeholder there is replaced in turn and one at its first character is
 * left as text. A text without "%" is copied, `parametros` unread.
 * Reports: "cadena_con_porcentaje", "parametros" (null arguments; null
 * result). A faulty placeholder ends the walk and gives the text as far as
 * it got, the rest as it was: "%" at the end ("car_param != '\0'"), not
 * followed by a digit ("ztstdc_isdigit(car_param)!=0", and "car_param >=
 * '0'" for a byte below '0'), "%0" ("parametro >=1"), a number past the
 * parameters ("parametro < num_de_parametros", message `parametros`). The
 * text stays shorter than 65,536 characters: one that is longer, or would
 * grow to that (as a parameter that names itself from its second
 * character on makes it), is reported ("longitud <= UINT16_MAX") and the
 * walk ends there too. */
ZT_EXPORT char *cad_sustituye_parametros(const char *cadena_con_porcentaje,
                                         const char *parametros);

ZT_EXTERN_C_END

#endif

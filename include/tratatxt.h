/* tratatxt: the marks of the suite's stored texts, their colour codes, and
 * difference strings.
 *
 * A stored text writes a few characters with printable marks:
 *
 *   plain form                      marked form
 *   a leading "#"                   «\#»
 *   a space as the last character   the not sign ¬ (0xAC, U+00AC)
 *   a line feed as the last one     «@»
 *   an at sign                      «\@»
 *   a backslash                     «\\»
 *   colour code: 3 and colour n     «\c01» .. «\c16»; «\c00» for colour 255
 *
 * Storing a text is tratatxt_recupera_... (escapes) then tratatxt_prepara_...
 * (marks both ends); reading it back is tratatxt_convierte_... (the end
 * marks) then tratatxt_traducir_codigos_color (escapes and colour codes).
 * That round trip gives the text back except for: carriage returns (dropped,
 * and the character after one is taken literally), not signs (read as
 * spaces), a code 3 whose colour is neither 1..16 nor 255 (read back as
 * colour 255), a text ending in a backslash and a line feed, and, in byte
 * texts, a text beginning «FFFF2300». An at sign after a backslash comes
 * back too, but its stored form «\\\@» is reported on the way by
 * tratatxt_convierte_... .
 *
 * Conventions of every entry below:
 * - The `_u` entries take wide strings (UTF-16 code units); the others byte
 *   strings. A character is one byte or one code unit.
 * - A new string is an owned block of the suite's memory service; the
 *   caller releases it with zetostr_destruye (byte) or widestr_fun_destruye
 *   (wide). The texts passed in are never modified.
 * - The entries' own checks report through error_interno under
 *   "tratatxt (ZETOSTR.DLL)". A null text is reported by the library entry
 *   that first measures or copies it: the byte ones under
 *   "zetostr (ZETOSTR.DLL)", the wide ones on the caller path with the
 *   location "(tratatxt (ZETOSTR.DLL), line)". The entry then returns null
 *   (or 0). */
#ifndef TRATATXT_H
#define TRATATXT_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* ---- Escaping spaces and line breaks ---- */

/* A copy of `cadena` with its ends marked for storage.
 *
 * A leading "#" gets a backslash in front («\#»); then a last character
 * that is a space becomes the not sign 0xAC, a last line feed an at sign.
 * Nothing else is looked at. A byte text that does not begin with "#" but
 * with «FFFF2300» becomes «\#», then «FFFF» when its ninth character is 0-9
 * or a-f, then the text from its ninth character on.
 * cadena: the text, not changed; null is reported.
 * Returns: the marked copy, in a block of exactly its length + 1, the
 *   caller's (zetostr_destruye releases it); null for a null `cadena`.
 * Reports:
 * - "(cadena) != NULL" (cad_longitud_cadena's) for a null `cadena`.
 * See: tratatxt_prepara_almohadilla_espacios_y_salto_linea_u,
 *   tratatxt_convierte_espacio_y_salto_linea. */
ZT_EXPORT char *tratatxt_prepara_almohadilla_espacios_y_salto_linea(const char *cadena);
/* A copy of the wide `cadena` with its ends marked for storage.
 *
 * As tratatxt_prepara_almohadilla_espacios_y_salto_linea marks a byte text,
 * without the «FFFF2300» case.
 * cadena: the text, not changed; null is reported.
 * Returns: the marked copy, the caller's (widestr_fun_destruye releases
 *   it); null for a null `cadena`.
 * Reports:
 * - L"(cadena) != NULL" (widestr_nousar_longitud's) for a null `cadena`.
 * See: tratatxt_prepara_almohadilla_espacios_y_salto_linea,
 *   tratatxt_convierte_espacio_y_salto_linea_u. */
ZT_EXPORT zt_wchar *tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(const zt_wchar *cadena);

/* A copy of `cadena` with the space and line-break marks read back.
 *
 * Every not sign (0xAC) becomes a space, and every at sign that is first or
 * has no backslash before it becomes a line feed. No backslash is removed:
 * «\@», «\#» and «\\» stay for tratatxt_traducir_codigos_color.
 * cadena: the stored text, not changed; null is reported.
 * Returns: the copy, the caller's (zetostr_destruye releases it); null for
 *   a null `cadena`.
 * Reports:
 * - "buffer[i-2] != '\\'" for an at sign after two backslashes, which
 *   stays.
 * - "cadena != NULL" (cad_copia_cadena's) for a null `cadena`.
 * See: tratatxt_convierte_espacio_y_salto_linea_u,
 *   tratatxt_prepara_almohadilla_espacios_y_salto_linea. */
ZT_EXPORT char *tratatxt_convierte_espacio_y_salto_linea(const char *cadena);
/* A copy of the wide `cadena` with the space and line-break marks read
 * back, as tratatxt_convierte_espacio_y_salto_linea reads a byte text.
 * cadena: the stored text, not changed; null is reported.
 * Returns: the copy, the caller's (widestr_fun_destruye releases it); null
 *   for a null `cadena`.
 * Reports:
 * - "buffer[i-2] != L'\\'" for an at sign after two backslashes, which
 *   stays.
 * - L"(cadena) != NULL" (widestr_nousar_copia's) for a null `cadena`.
 * See: tratatxt_convierte_espacio_y_salto_linea. */
ZT_EXPORT zt_wchar *tratatxt_convierte_espacio_y_salto_linea_u(const zt_wchar *cadena);

/* A new string holding `cadena` escaped for storage.
 *
 * Character by character: an at sign becomes «\@», a backslash «\\», a code
 * 3 and the colour character after it «\c01» to «\c16» for colours 1 to 16
 * and «\c00» for any other; every other character is copied. The text of
 * each colour met is made once by nousar_formatea ("\c%02d") and released
 * before the entry returns.
 * cadena: the text, not changed; null is reported.
 * Returns: the escaped text, in one block of exactly its length + 1, the
 *   caller's (zetostr_destruye releases it); null for a null `cadena`.
 * Reports:
 * - "color >= '\x01' && color <= '\x10' || color == 0xFF" for a colour
 *   neither 1..16 nor 255 (a code 3 last in the text takes the terminator
 *   as its colour), written «\c00».
 * - "(cadena) != NULL" (cad_longitud_cadena's) for a null `cadena`.
 * See: tratatxt_recupera_espacio_y_salto_linea_u,
 *   tratatxt_traducir_codigos_color. */
ZT_EXPORT char *tratatxt_recupera_espacio_y_salto_linea(const char *cadena);
/* A new string holding the wide `cadena` escaped for storage.
 *
 * As tratatxt_recupera_espacio_y_salto_linea escapes a byte text; colour
 * 255 is the code unit 0x00FF, and colour texts are made by
 * copiaforu_nousar_formatea.
 * cadena: the text, not changed; null is reported.
 * Returns: the escaped text, the caller's (widestr_fun_destruye releases
 *   it); null for a null `cadena`.
 * Reports:
 * - "color >= L'\x01' && color <= L'\x10' || color == 0x00FF" for a colour
 *   neither 1..16 nor 255, written «\c00».
 * - L"(cadena) != NULL" (widestr_nousar_longitud's) for a null `cadena`.
 * See: tratatxt_recupera_espacio_y_salto_linea. */
ZT_EXPORT zt_wchar *tratatxt_recupera_espacio_y_salto_linea_u(const zt_wchar *cadena);

/* Whether `texto` holds a line feed.
 * texto: the text, not changed; null is reported.
 * Returns: CIERTO when it does, else 0 (also for null).
 * Reports:
 * - L"(str) != NULL" (widestr_nousar_es_subcadena's) for a null `texto`. */
ZT_EXPORT zt_bool tratatxt_texto_posee_salto_linea(const zt_wchar *texto);

/* ---- Colour codes ---- */

/* A copy of `cadena` with its escapes and colour codes in internal form.
 *
 * «\#» gives "#", «\\» one backslash, a backslash before any other
 * character that character (a backslash last in the text is dropped);
 * «\cNN» or «\CNN» gives the code 3 and the colour character NN, or 255 for
 * 00. Carriage returns are dropped and the character after one is copied as
 * it is.
 * cadena: the stored text, not changed; null is reported.
 * con_color: the caller's flag or null: at each colour code it becomes 0
 *   for 00 and CIERTO for any other, so it ends telling whether the text's
 *   last colour code selects a colour; without colour codes, or when null,
 *   it is not written.
 * Returns: the copy, in a block of the text's length + 1, the caller's
 *   (zetostr_destruye releases it); null for a faulty colour code and for a
 *   null `cadena`.
 * Reports:
 * - "color <= 16" for a colour above 16, written as it is.
 * - "ztstdc_isdigit(buffer[i+2])", and then "ztstdc_isdigit(buffer[i+3])"
 *   when a third character is there to look at, for «\c» not followed by two
 *   digits.
 * - "cadena != NULL" (cad_copia_cadena's) for a null `cadena`.
 * See: tratatxt_traducir_codigos_color_u,
 *   tratatxt_recupera_espacio_y_salto_linea. */
ZT_EXPORT char *tratatxt_traducir_codigos_color(const char *cadena, zt_bool *con_color);
/* A copy of the wide `cadena` with its escapes and colour codes in internal
 * form.
 *
 * As tratatxt_traducir_codigos_color gives a byte text; colour 255 is the
 * code unit 0x00FF.
 * cadena: the stored text, not changed; null is reported.
 * con_color: the caller's flag or null, written as
 *   tratatxt_traducir_codigos_color writes it.
 * Returns: the copy, the caller's (widestr_fun_destruye releases it); null
 *   for a faulty colour code and for a null `cadena`.
 * Reports:
 * - the colour reports of tratatxt_traducir_codigos_color.
 * - L"(cadena) != NULL" (widestr_nousar_copia's) for a null `cadena`.
 * See: tratatxt_traducir_codigos_color. */
ZT_EXPORT zt_wchar *tratatxt_traducir_codigos_color_u(const zt_wchar *cadena, zt_bool *con_color);

/* ---- Difference strings and special symbols ---- */

/* A copy of the longer text with an at sign wherever the two differ.
 *
 * The longer of the two texts (`cadena2` at equal lengths) gets an at sign
 * at every position where their code units differ and at every position
 * only the longer one has. Positions where both agree keep their character,
 * a common at sign included.
 * cadena1: the first text, not changed; null is reported.
 * cadena2: the second text, not changed; null is reported.
 * Returns: the difference string, the caller's (widestr_fun_destruye
 *   releases it); null for a null text.
 * Reports:
 * - L"(cadena) != NULL" (widestr_nousar_longitud's) for a null text.
 * See: tratatxt_cadena_diferencias_ansi. */
ZT_EXPORT zt_wchar *tratatxt_cadena_diferencias(const zt_wchar *cadena1, const zt_wchar *cadena2);
/* A copy of the longer byte text with an at sign wherever the two differ.
 *
 * As tratatxt_cadena_diferencias marks wide texts.
 * cadena1: the first text, not changed; null is reported.
 * cadena2: the second text, not changed; null is reported.
 * Returns: the difference string, the caller's (zetostr_destruye releases
 *   it); null for a null text.
 * Reports:
 * - "(cadena) != NULL" (cad_longitud_cadena's) for a null text.
 * See: tratatxt_cadena_diferencias. */
ZT_EXPORT char *tratatxt_cadena_diferencias_ansi(const char *cadena1, const char *cadena2);

/* Finds the next special symbol of `texto` from position `pos_inicial` on.
 *
 * A special symbol is a backslash, a line feed, a "#", or a space followed
 * by a line feed or by the end of the text. A start at or past the end of
 * the text finds nothing: the text is read from its first character, never
 * past its terminator, so a call costs the position found (or the text's
 * length), not the distance from `pos_inicial`. A caller stepping through a
 * long text keeps each call short by passing texto + p with a start of 0.
 * texto: the text, not changed; null is reported.
 * pos_inicial: where the search starts, in code units.
 * pos_simbolo_especial_out: where the position found goes; left as it was
 *   when nothing is found; null is reported.
 * Returns: CIERTO when a symbol is found, else 0 (also after a report).
 * Reports:
 * - "(texto) != NULL" for a null `texto`.
 * - "(pos_simbolo_especial_out) != NULL" for a null address. */
ZT_EXPORT zt_bool tratatxt_busca_siguiente_simbolo_especial(const zt_wchar *texto,
                                                            uint32_t pos_inicial,
                                                            uint32_t *pos_simbolo_especial_out);

ZT_EXTERN_C_END

#endif

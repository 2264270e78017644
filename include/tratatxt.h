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

/* A copy of `cadena` with its ends marked for storage: a leading "#" gets a
 * backslash in front («\#»); then a last character that is a space becomes
 * the not sign 0xAC, a last line feed an at sign. Nothing else is looked at.
 * A byte text that does not begin with "#" but with «FFFF2300» becomes «\#»,
 * then «FFFF» when its ninth character is 0-9 or a-f, then the text from its
 * ninth character on. The result's block is exactly its length + 1. A null
 * `cadena` is reported by cad_longitud_cadena: "(cadena) != NULL". */
ZT_EXPORT char *tratatxt_prepara_almohadilla_espacios_y_salto_linea(const char *cadena);
/* As above for wide text, without the «FFFF2300» case. A null `cadena` is
 * reported by widestr_nousar_longitud. */
ZT_EXPORT zt_wchar *tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(const zt_wchar *cadena);

/* A copy of `cadena` with the space and line-break marks read back: every
 * not sign (0xAC) becomes a space, and every at sign that is first or has no
 * backslash before it becomes a line feed. No backslash is removed: «\@»,
 * «\#» and «\\» stay for tratatxt_traducir_codigos_color. An at sign after
 * two backslashes is reported, "buffer[i-2] != '\\'", and stays. A null
 * `cadena` is reported by cad_copia_cadena: "cadena != NULL". */
ZT_EXPORT char *tratatxt_convierte_espacio_y_salto_linea(const char *cadena);
/* As above for wide text; the report is "buffer[i-2] != L'\\'", and a null
 * `cadena` is reported by widestr_nousar_copia. */
ZT_EXPORT zt_wchar *tratatxt_convierte_espacio_y_salto_linea_u(const zt_wchar *cadena);

/* A new string holding `cadena` escaped character by character: an at sign
 * becomes «\@», a backslash «\\», a code 3 and the colour character after
 * it «\c01» to «\c16» for colours 1 to 16 and «\c00» for any other; every
 * other character is copied. A colour neither 1..16 nor 255 (a code 3 last
 * in the text takes the terminator as its colour) is reported,
 * "color >= '\x01' && color <= '\x10' || color == 0xFF", and written
 * «\c00». The result is one block of exactly the escaped length + 1; the
 * text of each colour met is made once by nousar_formatea ("\c%02d") and
 * released before the entry returns. A null `cadena` is reported by
 * cad_longitud_cadena. */
ZT_EXPORT char *tratatxt_recupera_espacio_y_salto_linea(const char *cadena);
/* As above for wide text; colour 255 is the code unit 0x00FF, and the
 * report reads "color >= L'\x01' && color <= L'\x10' || color == 0x00FF".
 * Colour texts are made by copiaforu_nousar_formatea. A null `cadena` is
 * reported by widestr_nousar_longitud. */
ZT_EXPORT zt_wchar *tratatxt_recupera_espacio_y_salto_linea_u(const zt_wchar *cadena);

/* CIERTO when `texto` holds a line feed, else 0. A null `texto` is reported
 * by widestr_nousar_es_subcadena: "(str) != NULL". */
ZT_EXPORT zt_bool tratatxt_texto_posee_salto_linea(const zt_wchar *texto);

/* ---- Colour codes ---- */

/* A copy of `cadena` with its escapes and colour codes in internal form:
 * «\#» gives "#", «\\» one backslash, a backslash before any other character
 * that character (a backslash last in the text is dropped); «\cNN» or «\CNN»
 * gives the code 3 and the colour character NN, or 255 for 00. Carriage
 * returns are dropped and the character after one is copied as it is. The
 * result is in a block of the text's length + 1.
 *
 * At each colour code *con_color becomes 0 for 00 and CIERTO for any other,
 * so it ends telling whether the text's last colour code selects a colour;
 * without colour codes it is not written, nor ever when `con_color` is null.
 * A colour above 16 is reported, "color <= 16", and written as it is.
 * «\c» not followed by two digits is reported, "ztstdc_isdigit(buffer[i+2])"
 * and then "ztstdc_isdigit(buffer[i+3])" when a third character is there to
 * look at; the result is then null. A null `cadena` is reported by
 * cad_copia_cadena. */
ZT_EXPORT char *tratatxt_traducir_codigos_color(const char *cadena, zt_bool *con_color);
/* As above for wide text; colour 255 is the code unit 0x00FF. A null
 * `cadena` is reported by widestr_nousar_copia. */
ZT_EXPORT zt_wchar *tratatxt_traducir_codigos_color_u(const zt_wchar *cadena, zt_bool *con_color);

/* ---- Difference strings and special symbols ---- */

/* A copy of the longer of the two texts (of `cadena2` at equal lengths) with
 * an at sign at every position where their code units differ and at every
 * position only the longer one has. Positions where both agree keep their
 * character, a common at sign included. A null text is reported by
 * widestr_nousar_longitud; the result is then null. */
ZT_EXPORT zt_wchar *tratatxt_cadena_diferencias(const zt_wchar *cadena1, const zt_wchar *cadena2);
/* As above for byte texts; a null text is reported by cad_longitud_cadena. */
ZT_EXPORT char *tratatxt_cadena_diferencias_ansi(const char *cadena1, const char *cadena2);

/* Looks in `texto`, from position `pos_inicial` on, for the first special
 * symbol: a backslash, a line feed, a "#", or a space followed by a line
 * feed or by the end of the text. On finding one, stores its position in
 * *pos_simbolo_especial_out and returns CIERTO; otherwise returns 0 and
 * leaves *pos_simbolo_especial_out as it was. A start at or past the end of
 * the text finds nothing: the text is read from its first character, never
 * past its terminator, so a call costs the position found (or the text's
 * length), not the distance from `pos_inicial`. A caller stepping through a
 * long text keeps each call short by passing texto + p with a start of 0.
 * Null arguments are reported, "(texto) != NULL" and
 * "(pos_simbolo_especial_out) != NULL", and give 0. */
ZT_EXPORT zt_bool tratatxt_busca_siguiente_simbolo_especial(const zt_wchar *texto,
                                                            uint32_t pos_inicial,
                                                            uint32_t *pos_simbolo_especial_out);

ZT_EXTERN_C_END

#endif

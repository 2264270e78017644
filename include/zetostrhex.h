/* zetostrhex: byte buffers as hexadecimal and Base64 texts, and back.
 *
 * Conventions of every entry below:
 * - A buffer is a pointer to bytes plus a 32-bit byte count. Texts are
 *   zero-terminated byte strings.
 * - Hexadecimal text: two digits a byte, high digit first, no separator and
 *   no prefix. The encoders write lowercase digits; the decoders read 0-9,
 *   A-F and a-f.
 * - Base64 text: RFC 4648's standard alphabet with '=' padding, in one
 *   unbroken line of 4 * ceil(n / 3) characters for n bytes.
 * - New texts and buffers are zero-filled blocks of the suite's memory
 *   service; the caller owns them and releases them with zetostr_destruye.
 * - Buffers and texts of ZETOSTRHEX_MAX_BYTES (2^30) bytes or more are
 *   refused with a report: their sizes would not fit the 32-bit counts.
 * - A failed argument check is reported to the internal-error service under
 *   "zetostrhex (ZETOSTR.DLL)"; the entry then returns a neutral result (0,
 *   null, nothing written) unless its comment says otherwise.
 * - None of these entries takes a caller location, "nousar" or not. */
#ifndef ZETOSTRHEX_H
#define ZETOSTRHEX_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* The smallest buffer or text size that the entries refuse. */
#define ZETOSTRHEX_MAX_BYTES 0x40000000u

/* ---- One character ---- */

/* Stores the lowercase hexadecimal digits of `caracter`'s high and low four
 * bits through the two addresses.
 * caracter: the code to encode, 0 to 255.
 * caracter_high_out: where the high digit goes; null is reported.
 * caracter_low_out: where the low digit goes; null is reported.
 * Returns: CIERTO; 0, with the zero character stored through both, for a
 *   code above 255 (not reported); 0 after a report, with nothing stored.
 * Reports: both addresses are checked.
 * - "(caracter_high_out) != NULL" for a null `caracter_high_out`.
 * - "(caracter_low_out) != NULL" for a null `caracter_low_out`.
 * See: zetostrhex_decodifica_caracter_u. */
ZT_EXPORT zt_bool zetostrhex_codifica_caracter_u(zt_wchar caracter, zt_wchar *caracter_high_out,
                                                 zt_wchar *caracter_low_out);
/* Stores caracter_high * 16 + caracter_low through `caracter_out` when both
 * are hexadecimal digits (either case; any code above 255 is none). A bad
 * high digit is met before the low one is looked at.
 * caracter_high: the high digit.
 * caracter_low: the low digit.
 * caracter_out: where the code goes; null is reported.
 * Returns: CIERTO for two digits; otherwise 0, with the zero character
 *   stored (not reported); 0 after a report, with nothing stored.
 * Reports:
 * - "(caracter_out) != NULL" for a null `caracter_out`.
 * See: zetostrhex_codifica_caracter_u. */
ZT_EXPORT zt_bool zetostrhex_decodifica_caracter_u(zt_wchar caracter_high, zt_wchar caracter_low,
                                                   zt_wchar *caracter_out);

/* ---- Hexadecimal ---- */

/* Writes the hexadecimal text of buffer[0, num_bytes_buffer) and its
 * terminator into the caller's `buffer_cadena_en_hexadecimal`. Nothing is
 * written unless the text and its terminator fit.
 * buffer: the bytes, not changed; null is reported (with a count of 0 the
 *   empty text is still written).
 * num_bytes_buffer: the number of bytes, below ZETOSTRHEX_MAX_BYTES.
 * buffer_cadena_en_hexadecimal: the caller's buffer that receives the text;
 *   null is reported.
 * num_bytes_buffer_cadena_en_hexadecimal: its size in bytes.
 * Reports:
 * - "num_bytes_buffer < ZETOSTRHEX_MAX_BYTES" for a count of 2^30 or more.
 * - "(buffer) != NULL" for a null `buffer`.
 * - "(buffer_cadena_en_hexadecimal) != NULL" for a null destination.
 * - "(num_bytes_buffer*2) + 1 <= num_bytes_buffer_cadena_en_hexadecimal"
 *   (computed without wrapping) when the text does not fit.
 * See: zetostrhex_nousar_buffer_a_cadena_hexadecimal. */
ZT_EXPORT void zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal(
    const void *buffer, uint32_t num_bytes_buffer, char *buffer_cadena_en_hexadecimal,
    uint32_t num_bytes_buffer_cadena_en_hexadecimal);
/* A new string of 2 * num_bytes_buffer + 1 bytes: the hexadecimal text of
 * buffer[0, num_bytes_buffer).
 * buffer: the bytes, not changed; null is reported.
 * num_bytes_buffer: the number of bytes, below ZETOSTRHEX_MAX_BYTES.
 * Returns: the text, the caller's (zetostr_destruye releases it); for a null
 *   `buffer`, the empty string with a count of 0 and null otherwise; null
 *   for a count of 2^30 or more.
 * Reports:
 * - "num_bytes_buffer < ZETOSTRHEX_MAX_BYTES" for a count of 2^30 or more.
 * - "(buffer) != NULL" for a null `buffer`.
 * See: zetostrhex_nousar_cadena_hexadecimal_a_buffer,
 *   zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal. */
ZT_EXPORT char *zetostrhex_nousar_buffer_a_cadena_hexadecimal(const void *buffer,
                                                              uint32_t num_bytes_buffer);
/* Decodes the hexadecimal text `cadena_hexadecimal` into a new buffer. An
 * odd length, or a character that is not a digit, is no fault: it is not
 * reported.
 * cadena_hexadecimal: the text, not changed; null is reported.
 * num_bytes: where the data length (text length / 2) goes; null is
 *   reported; unchanged for an odd length.
 * buffer_out: the caller's variable, which receives the new buffer of that
 *   length + 1, its last byte 0 (the caller's, released with
 *   zetostr_destruye), or null when the text does not decode; null is
 *   reported.
 * Returns: CIERTO when the text decodes, else 0.
 * Reports: all three are checked; after a report on them nothing is stored.
 * - "(cadena_hexadecimal) != NULL" for a null text.
 * - "(num_bytes) != NULL" for a null `num_bytes`.
 * - "(buffer_out) != NULL" for a null `buffer_out`.
 * - "longitud_cadena_hexadecimal < ZETOSTRHEX_MAX_BYTES" for a text of 2^30
 *   characters or more.
 * See: zetostrhex_nousar_cadena_hexadecimal_a_buffer,
 *   zetostrhex_nousar_buffer_a_cadena_hexadecimal. */
ZT_EXPORT zt_bool zetostrhex_nousar_cadena_hex_a_buffer(const char *cadena_hexadecimal,
                                                        uint32_t *num_bytes, char **buffer_out);
/* Decodes the hexadecimal text `cadena_hexadecimal` as
 * zetostrhex_nousar_cadena_hex_a_buffer does, with its reports, returning
 * the new buffer.
 * cadena_hexadecimal: the text, not changed; null is reported.
 * num_bytes: where the data length goes; null is reported.
 * Returns: the new buffer (the caller's, released with zetostr_destruye),
 *   or null when the text does not decode.
 * Reports:
 * - those of zetostrhex_nousar_cadena_hex_a_buffer.
 * - "buffer_correcto == CIERTO", with the text as message, for a text that
 *   does not decode (a null argument included).
 * See: zetostrhex_nousar_cadena_hex_a_buffer. */
ZT_EXPORT char *zetostrhex_nousar_cadena_hexadecimal_a_buffer(const char *cadena_hexadecimal,
                                                              uint32_t *num_bytes);

/* ---- Base64 ---- */

/* A new string: the Base64 text of buffer[0, num_bytes_buffer), in a block
 * of its length + 1.
 * buffer: the bytes, not changed; null is reported.
 * num_bytes_buffer: the number of bytes, below ZETOSTRHEX_MAX_BYTES.
 * Returns: the text, the caller's (zetostr_destruye releases it); for a null
 *   `buffer`, the empty string with a count of 0 and null otherwise; null
 *   for a count of 2^30 or more.
 * Reports:
 * - "num_bytes_buffer < ZETOSTRHEX_MAX_BYTES" for a count of 2^30 or more.
 * - "(buffer) != NULL" for a null `buffer`.
 * See: zetostrhex_nousar_cadena_Base64_a_buffer. */
ZT_EXPORT char *zetostrhex_nousar_buffer_a_cadena_Base64(const void *buffer,
                                                         uint32_t num_bytes_buffer);
/* Decodes the Base64 text `cadena_base64` into a new buffer, followed by
 * ten zero bytes. The decoder is lenient and never fails on content:
 * - every byte outside the alphabet ('=', spaces and line breaks included)
 *   takes its place in its group with the value 0; nothing is skipped;
 * - the pad is the number of '=' among the last two characters; the
 *   characters before it are the data; a text that ends in '=' has the
 *   size data * 3 / 4, any other its length * 3 / 4 - pad (2 for "TWE=x");
 * - complete groups of four data characters give three bytes each; a last
 *   group of two or three data characters gives one or two bytes when the
 *   text is padded, and counts as zero bytes when it is not (for example
 *   "TWFuTQ" gives the size 4: "Man" and a zero byte); nothing is written
 *   past the size.
 * Only the text is read: a stray '=' (as in "TWFu=" or "===") is pad, not
 * data.
 * cadena_base64: the text, not changed; null is reported.
 * num_bytes: where the decoded size goes; null is reported; unchanged after
 *   a report.
 * Returns: the new buffer, the caller's (zetostr_destruye releases it); null
 *   after a report.
 * Reports:
 * - "(num_bytes) != NULL" for a null `num_bytes`.
 * - "(cadena) != NULL" under "zetostr (ZETOSTR.DLL)", then
 *   "(cadena_base64) != NULL", for a null text.
 * - "longitud_cadena_base64 >= 2", with the text as message, for a text of
 *   fewer than two characters.
 * - "longitud_cadena_base64 < ZETOSTRHEX_MAX_BYTES" for a text of 2^30
 *   characters or more.
 * See: zetostrhex_nousar_buffer_a_cadena_Base64. */
ZT_EXPORT char *zetostrhex_nousar_cadena_Base64_a_buffer(const char *cadena_base64,
                                                         uint32_t *num_bytes);

ZT_EXTERN_C_END

#endif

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

/* Stores the lowercase digits of `caracter`'s high and low four bits
 * through the two addresses and returns CIERTO. A code above 255 stores the
 * zero character through both and returns 0, without a report. A null
 * address is reported ("(caracter_high_out) != NULL", then
 * "(caracter_low_out) != NULL") and nothing is stored. */
ZT_EXPORT zt_bool zetostrhex_codifica_caracter_u(zt_wchar caracter, zt_wchar *caracter_high_out,
                                                 zt_wchar *caracter_low_out);
/* Stores caracter_high * 16 + caracter_low through `caracter_out` and
 * returns CIERTO when both are hexadecimal digits (either case; any code
 * above 255 is none). Otherwise stores the zero character and returns 0;
 * a bad high digit is met before the low one is looked at. A null
 * `caracter_out` is reported. */
ZT_EXPORT zt_bool zetostrhex_decodifica_caracter_u(zt_wchar caracter_high, zt_wchar caracter_low,
                                                   zt_wchar *caracter_out);

/* ---- Hexadecimal ---- */

/* Writes the hexadecimal text of buffer[0, num_bytes_buffer) and its
 * terminator into the caller's `buffer_cadena_en_hexadecimal`, which holds
 * num_bytes_buffer_cadena_en_hexadecimal bytes. Nothing is written unless
 * the text and its terminator fit, which is reported as
 * "(num_bytes_buffer*2) + 1 <= num_bytes_buffer_cadena_en_hexadecimal"
 * (computed without wrapping). A null `buffer` is reported; with a count of
 * 0 the empty text is still written. */
ZT_EXPORT void zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal(
    const void *buffer, uint32_t num_bytes_buffer, char *buffer_cadena_en_hexadecimal,
    uint32_t num_bytes_buffer_cadena_en_hexadecimal);
/* A new string, 2 * num_bytes_buffer + 1 bytes: the hexadecimal text of
 * buffer[0, num_bytes_buffer). A null `buffer` is reported; with a count of
 * 0 it still gives the empty string, otherwise null. */
ZT_EXPORT char *zetostrhex_nousar_buffer_a_cadena_hexadecimal(const void *buffer,
                                                              uint32_t num_bytes_buffer);
/* Decodes the hexadecimal text `cadena_hexadecimal`. On success returns
 * CIERTO, stores the data length (text length / 2) through `num_bytes` and
 * a new buffer of that length + 1 through `buffer_out`, its last byte 0.
 * An odd length returns 0 with null in *buffer_out and *num_bytes
 * unchanged; a character that is not a digit returns 0 with null in
 * *buffer_out and the length / 2 in *num_bytes. Neither is reported. A
 * null argument is reported and nothing is stored. */
ZT_EXPORT zt_bool zetostrhex_nousar_cadena_hex_a_buffer(const char *cadena_hexadecimal,
                                                        uint32_t *num_bytes, char **buffer_out);
/* As zetostrhex_nousar_cadena_hex_a_buffer, returning the new buffer; a
 * text that does not decode is reported as "buffer_correcto == CIERTO",
 * with the text as message, and gives null. */
ZT_EXPORT char *zetostrhex_nousar_cadena_hexadecimal_a_buffer(const char *cadena_hexadecimal,
                                                              uint32_t *num_bytes);

/* ---- Base64 ---- */

/* A new string: the Base64 text of buffer[0, num_bytes_buffer), in a block
 * of its length + 1. A null `buffer` is reported; with a count of 0 it
 * still gives the empty string, otherwise null. */
ZT_EXPORT char *zetostrhex_nousar_buffer_a_cadena_Base64(const void *buffer,
                                                         uint32_t num_bytes_buffer);
/* A new buffer holding the decoded `cadena_base64`, followed by ten zero
 * bytes; its decoded size through `num_bytes`. The decoder is lenient and
 * never fails on content:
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
 * data. A null `num_bytes` or `cadena_base64` is reported (the latter first
 * as "(cadena) != NULL" under "zetostr (ZETOSTR.DLL)"), as is a text of
 * fewer than two characters ("longitud_cadena_base64 >= 2", with the text
 * as message); they give null and leave the count behind `num_bytes` as it
 * was. */
ZT_EXPORT char *zetostrhex_nousar_cadena_Base64_a_buffer(const char *cadena_base64,
                                                         uint32_t *num_bytes);

ZT_EXTERN_C_END

#endif

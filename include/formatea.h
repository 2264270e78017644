/* formatea: printf-style formatting into new strings of any length, in both
 * widths.
 *
 * Formats are read as the Windows C runtime reads them: flags - + space # 0;
 * widths and precisions as digits or * (a negative * width left-justifies, a
 * negative * precision counts as none); sizes hh h l (32-bit) ll I32 I64 I z
 * t j L w; conversions d i u o x X c C s S p e E f F g G a A %. A null %s
 * argument prints "(null)". In a byte format %s and %c take byte arguments
 * and %S and %C wide ones; in a wide format, by the runtime's legacy
 * convention, %s and %c take wide (zt_wchar) arguments and %S and %C byte
 * ones; %hs %hc are always byte and %ls %lc %ws %wc always wide.
 *
 * The result is a new owned string of the suite's memory service; the
 * caller releases it with zetostr_destruye (byte) or widestr_fun_destruye
 * (wide). Its block is sized as 64 Ki-character buffers give it:
 *   - a text of up to 65,535 characters: a block of exactly its length + 1;
 *   - a text of L >= 65,536 characters: a zero-filled block of k * 65,536
 *     characters, k the smallest with L <= k * 65,536 - 1, holding the text
 *     and zeros behind it (131,072 characters for a text of 65,536).
 * The text is the one a single large enough buffer gives; the work is one
 * measure and one formatting, whatever its length. A zero character among
 * the arguments ends the string there.
 *
 * Reports, on the byte path under "copiafor (ZETOSTR.DLL)" or
 * "copiaforu (ZETOSTR.DLL)", each followed by a null result:
 *   "(formato) != NULL"  a null format;
 *   "longitud >= 0"      a format the runtime refuses at any size: %n
 *                        (nothing is ever written through an argument),
 *                        positional arguments (%1$d), an unknown conversion,
 *                        a size that does not apply to its conversion, a
 *                        width or precision beyond INT_MAX, or a text longer
 *                        than INT_MAX characters;
 *   "(buffer) != NULL"   the memory service handed out no block.
 *
 * Neither entry takes a caller location, although its name holds `nousar`. */
#ifndef FORMATEA_H
#define FORMATEA_H

#include "zetostr_tipos.h"

/* The compiler checks a literal byte format against its arguments where it
 * knows the conversions: mingw-w64's GCC as the Windows runtime reads them,
 * GCC and Clang elsewhere as the C library's printf does, which agrees with
 * the runtime for the conversions common to both (it takes %S for the
 * platform's own wide type and %ld for a long, so wide texts and 32-bit
 * sizes pass unchecked only through a format held in a variable). */
#if defined(__GNUC__) && defined(_WIN32) && !defined(__clang__)
#define ZT_PRINTF_FORMAT(formato, argumentos) \
  __attribute__((format(ms_printf, formato, argumentos)))
#elif defined(__GNUC__)
#define ZT_PRINTF_FORMAT(formato, argumentos) __attribute__((format(printf, formato, argumentos)))
#else
#define ZT_PRINTF_FORMAT(formato, argumentos)
#endif

ZT_EXTERN_C_BEGIN

/* The byte text of `formato` and its arguments, as _vsnprintf makes it.
 * formato: the byte format, not changed; null is reported.
 * Returns: the text, a new string of the caller's (zetostr_destruye
 *   releases it), sized as the header says; null after a report.
 * Reports: under "copiafor (ZETOSTR.DLL)", each giving null.
 * - "(formato) != NULL" for a null format.
 * - "longitud >= 0" for a format the runtime refuses at any size.
 * - "(buffer) != NULL" when the memory service handed out no block.
 * See: copiaforu_nousar_formatea. */
ZT_EXPORT char *nousar_formatea(const char *formato, ...) ZT_PRINTF_FORMAT(1, 2);
/* The wide text of `formato` and its arguments, as the runtime's bounded
 * wide formatting makes it.
 * formato: the wide format, not changed; null is reported.
 * Returns: the text, a new wide string of the caller's (widestr_fun_destruye
 *   releases it), sized as the header says; null after a report.
 * Reports: under "copiaforu (ZETOSTR.DLL)", each giving null.
 * - "(formato) != NULL" for a null format.
 * - "longitud >= 0" for a format the runtime refuses at any size.
 * - "(buffer) != NULL" when the memory service handed out no block.
 * See: nousar_formatea. */
ZT_EXPORT zt_wchar *copiaforu_nousar_formatea(const zt_wchar *formato, ...);

ZT_EXTERN_C_END

#endif

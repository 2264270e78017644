/* ztcrt: the pieces of the Windows C runtime that the library and its
 * services need with the Windows behaviour, built over the host C library:
 * printf-style formatting of byte and UTF-16 text with the bounded Windows
 * contract, the 16-bit wide number readers, strtok_s and wcstok_s.
 *
 * Formatting. One engine serves both widths. Supported:
 *   flags      - + space # 0
 *   width      digits or * (a negative * width left-justifies)
 *   precision  .digits or .* (a negative * precision counts as none)
 *   sizes      hh h l (32-bit, the Windows long) ll I32 I64 I (64-bit, the
 *              pointer size) z t j (64-bit) L (the caller's long double)
 *              w (wide, with s and c)
 *   conversions d i u o x X c C s S p e E f F g G a A %
 * Strings follow the Windows legacy convention: in a wide format %s and %c
 * take zt_wchar arguments and %S and %C byte ones; in a byte format %s and %c
 * take byte arguments and %S and %C wide ones; %hs and %hc are always byte,
 * %ls %lc %ws %wc always wide. A string of the other width is converted unit
 * by unit through a CodePage (Windows-1252 unless the caller gives another).
 * A null string prints "(null)", cut by the precision. The 0 flag pads %s and
 * %c with zeros, as the Windows runtime does. %p prints 16 upper-case hex
 * digits with no prefix (00000000DEADBEEF).
 * Refused as a bad format (the call fails with -1): %n (nothing is written
 * through it), positional arguments (%1$d), unknown conversions, sizes that
 * do not apply to the conversion, a width or precision beyond INT_MAX and an
 * output longer than INT_MAX units.
 *
 * Numbers are rendered by the host C library's snprintf. %a of a double
 * without a precision is given precision 13, as the UCRT prints it
 * (0x1.8000000000000p+1, where glibc alone prints 0x1.8p+1). Otherwise the
 * text is glibc's where it differs from the Windows runtime's:
 *   - infinities and NaNs: "inf"/"nan" ("-nan" for a negative NaN in glibc);
 *     the UCRT also prints "inf" and "nan" (and "nan(ind)" for the default
 *     NaN), the old msvcrt printed "1.#INF", "1.#QNAN" and "1.#IND".
 *   - the exponent of %e and %g has at least two digits, as in the UCRT; the
 *     old msvcrt printed three (1.000000e+000).
 *   - %L reads the caller's long double, which is 80-bit here; under Windows
 *     long double is double. */
#ifndef ZTCRT_H
#define ZTCRT_H

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "zetostr_tipos.h"

namespace zt::crt {

/* How a string of the other width enters the output: widen maps one byte to
 * one UTF-16 unit, narrow one unit to one byte (its own substitute included
 * when the unit has no byte). */
struct CodePage {
  zt_wchar (*widen)(unsigned char byte);
  char (*narrow)(zt_wchar unit);
};

/* Windows-1252: the five bytes that it leaves undefined map to the C1 units
 * of the same value, as Windows does; units without a byte become '?'. */
zt_wchar widen_1252(unsigned char byte);
char narrow_1252(zt_wchar unit);
inline constexpr CodePage kCp1252{widen_1252, narrow_1252};

/* Bounded formatting with the Windows contract, L being the length of the
 * output in units:
 *   L < count   the output and its terminator are written; returns L
 *   L == count  the output is written without a terminator; returns L
 *   L > count   the first count units are written, no terminator; returns -1
 *   buf null and count 0: nothing is written; returns L
 * A bad format, a null format, or a null buffer with a non-zero count return
 * -1; the buffer then holds an empty string when it has room for one. */
int vsnprintf(char *buf, size_t count, const char *fmt, va_list args, const CodePage &cp = kCp1252);
int vsnwprintf(zt_wchar *buf, size_t count, const zt_wchar *fmt, va_list args,
               const CodePage &cp = kCp1252);

/* What one argument of a format is read as: Int for each * width or
 * precision, for d i u o x X (LongLong with ll I64 I z t j); Double for e f g
 * a (LongDouble with L); Pointer for p; a text or a character (passed as an
 * int) of the width its conversion reads. */
enum class FormatArgument {
  Int,
  LongLong,
  Double,
  LongDouble,
  Pointer,
  ByteText,
  WideText,
  ByteChar,
  WideChar
};

/* The arguments fmt (not null) reads, in order, up to the first conversion
 * refused as a bad format (the length of the output is not weighed). */
std::vector<FormatArgument> format_arguments(const char *fmt);
std::vector<FormatArgument> format_arguments(const zt_wchar *fmt);
/* Whether fmt (not null) holds a conversion refused as a bad format: a
 * formatting call then fails before it reads any argument. */
bool format_refused(const char *fmt);
bool format_refused(const zt_wchar *fmt);

/* Number readers with the Windows results: long is 32-bit, an overflow
 * clamps to the limit of the result type and sets errno to ERANGE; a null s
 * or a base other than 0 or 2..36 sets EINVAL and returns 0. Leading white space is
 * skipped (for bytes: isspace of the current locale; for wide text: the
 * ASCII white space 9..13 and 32), then an optional sign and, for base 0 or
 * 16, an optional 0x or 0X; base 0 takes 0x as hexadecimal and a leading 0
 * as octal. Only ASCII digits and letters are digits. *end, when end is not
 * null, receives the first unit not read, or s when no digit was read. */
zt_long wcstol(const zt_wchar *s, zt_wchar **end, int base);
/* "-1" gives 0xFFFFFFFF: a negative value wraps, as in the C library. */
zt_ulong wcstoul(const zt_wchar *s, zt_wchar **end, int base);
/* atoi, _wtoi: base 10, clamped to the 32-bit limits; _atoi64, _wtoi64:
 * clamped to the 64-bit limits. */
int atoi(const char *s);
int wtoi(const zt_wchar *s);
int64_t atoi64(const char *s);
int64_t wtoi64(const zt_wchar *s);

/* strtod on the leading ASCII part of s, so the decimal point is the one of
 * the current C locale; *end is mapped back into s. A null s sets EINVAL and
 * returns 0. */
double wcstod(const zt_wchar *s, zt_wchar **end);

/* strtok_s and wcstok_s are in crt/tokens.h. */

/* Scans of terminated text, by vectors where the processor has them: the
 * widest vector form the processor has, up to the ceiling of base/simd
 * (simd::limit). */
size_t wcslen(const zt_wchar *s);
/* Units of s before its terminator, at most n: s need not be terminated
 * within n units. */
size_t wcsnlen(const zt_wchar *s, size_t n);
/* The first unit c of s, or null; a search for 0 finds the terminator. No
 * unit past the one found is compared. */
zt_wchar *wcschr(const zt_wchar *s, zt_wchar c);
/* The first occurrence of sub in s (s itself for an empty sub), or null;
 * linear in the lengths of both whatever their contents. */
char *strstr(const char *s, const char *sub);
zt_wchar *wcsstr(const zt_wchar *s, const zt_wchar *sub);
/* The first occurrence of sub (not empty) in s that keep(at, context)
 * accepts, or null. The occurrences are tried in order, and one turned
 * down is passed over whole: none overlapping it is tried. Linear as
 * strstr, however many are turned down. */
template <class Ch>
using Keep = bool (*)(const Ch *at, const void *context);
char *strstr_kept(const char *s, const char *sub, Keep<char> keep, const void *context);
zt_wchar *wcsstr_kept(const zt_wchar *s, const zt_wchar *sub, Keep<zt_wchar> keep,
                      const void *context);
/* Order of the texts with ASCII letters folded to lower case and every
 * other unit as it is, compared unsigned: -1, 0 or 1. */
int ascii_casecmp(const char *a, const char *b);
int ascii_casecmp(const zt_wchar *a, const zt_wchar *b);
/* ASCII letters of s changed in place to upper or lower case. */
void ascii_upper(char *s);
void ascii_lower(char *s);

}  // namespace zt::crt

#endif

/* zetostandarc: the suite's standard-C wrapper library. Each ztstdc_ function
 * behaves as the C-runtime function it is named after, as the Windows C
 * runtime gives it: wide strings are UTF-16 code units and `long` is 32-bit. */
#ifndef ZETOSTANDARC_H
#define ZETOSTANDARC_H

#include <stdarg.h>

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* ---- Byte strings ---- */

/* The number of bytes before the terminator of `s`. */
ZT_EXPORT size_t ztstdc_strlen(const char *s);
/* Order of `a` and `b` by their bytes as unsigned values: negative, 0 or
 * positive. */
ZT_EXPORT int ztstdc_strcmp(const char *a, const char *b);
/* As ztstdc_strcmp with both sides folded to lower case by the current C
 * locale: in the "C" locale, ASCII letters only. */
ZT_EXPORT int ztstdc__stricmp(const char *a, const char *b);
/* As ztstdc_strcmp over at most the first `n` bytes. */
ZT_EXPORT int ztstdc_strncmp(const char *a, const char *b, size_t n);
/* The first byte `c` (taken as a char) of `s`, or null; a `c` of 0 finds
 * the terminator. */
ZT_EXPORT char *ztstdc_strchr(const char *s, int c);
/* The first occurrence of `sub` in `s`, or null; an empty `sub` is found
 * at `s`. */
ZT_EXPORT char *ztstdc_strstr(const char *s, const char *sub);
/* The next token of `s` (null: of the text the last call left) between the
 * bytes of `delim`, terminated in place, or null at the end. The scan
 * position belongs to the calling thread. */
ZT_EXPORT char *ztstdc_strtok(char *s, const char *delim);
/* The length of the leading run of `s` made of bytes of `accept`. */
ZT_EXPORT size_t ztstdc_strspn(const char *s, const char *accept);
/* Copies `src` with its terminator to `dst`; returns `dst`. */
ZT_EXPORT char *ztstdc_strcpy(char *dst, const char *src);
/* Copies at most `n` bytes of `src` to `dst` and fills the rest of the `n`
 * with zeros; no terminator when `src` has `n` bytes or more. Returns
 * `dst`. */
ZT_EXPORT char *ztstdc_strncpy(char *dst, const char *src, size_t n);
/* Appends `src` with its terminator to the text of `dst`; returns `dst`. */
ZT_EXPORT char *ztstdc_strcat(char *dst, const char *src);
/* Upper-cases `s` in place by the current C locale and its multibyte code
 * page, never changing its length: in the "C" locale, ASCII letters only.
 * Returns `s`; a null `s` gives null and sets errno to EINVAL. */
ZT_EXPORT unsigned char *ztstdc__mbsupr(unsigned char *s);
/* Lower-cases `s` in place, as ztstdc__mbsupr upper-cases it. */
ZT_EXPORT unsigned char *ztstdc__mbslwr(unsigned char *s);
/* 1 when `c` is white space in the current C locale (in the "C" locale: space,
 * \t, \n, \v, \f, \r), else 0. Any int is safe: -128 to -1 are the
 * bytes of a signed char, and EOF or a value outside the byte range is no
 * space. */
ZT_EXPORT int ztstdc_isspace(int c);

/* ---- Numbers ---- */

/* The decimal number at the start of `s` (white space, a sign, digits), 0
 * when there is none; a value beyond the type's range gives the nearest of
 * its limits and sets errno to ERANGE. */
ZT_EXPORT int ztstdc_atoi(const char *s);
/* As ztstdc_atoi, into the 32-bit Windows `long`. */
ZT_EXPORT zt_long ztstdc_atol(const char *s);
/* As ztstdc_atoi, into 64 bits. */
ZT_EXPORT int64_t ztstdc__atoi64(const char *s);
/* The floating-point number at the start of `s`, with the current locale's
 * decimal point; 0 when there is none. A null `s` gives 0 and sets errno to
 * EINVAL. */
ZT_EXPORT double ztstdc_atof(const char *s);

/* ---- Memory ---- */

/* Sets `n` bytes at `dst` to the byte `c`; returns `dst`. */
ZT_EXPORT void *ztstdc_memset(void *dst, int c, size_t n);
/* Copies `n` bytes from `src` to `dst`, which must not overlap; returns
 * `dst`. */
ZT_EXPORT void *ztstdc_memcpy(void *dst, const void *src, size_t n);
/* Copies `n` bytes from `src` to `dst`, which may overlap; returns `dst`. */
ZT_EXPORT void *ztstdc_memmove(void *dst, const void *src, size_t n);

/* ---- Wide strings (UTF-16 code units) ---- */

/* The number of code units before the terminator of `s`. */
ZT_EXPORT size_t ztstdc_wcslen(const zt_wchar *s);
/* Order of `a` and `b` by their code units: exactly -1, 0 or 1. */
ZT_EXPORT int ztstdc_wcscmp(const zt_wchar *a, const zt_wchar *b);
/* As ztstdc_wcscmp with both sides folded to lower case by the current C
 * locale: in the "C" locale, ASCII letters only. */
ZT_EXPORT int ztstdc__wcsicmp(const zt_wchar *a, const zt_wchar *b);
/* As ztstdc_wcscmp over at most the first `n` code units. */
ZT_EXPORT int ztstdc_wcsncmp(const zt_wchar *a, const zt_wchar *b, size_t n);
/* The first unit `c` of `s`, or null; a `c` of 0 finds the terminator. */
ZT_EXPORT zt_wchar *ztstdc_wcschr(const zt_wchar *s, zt_wchar c);
/* The first occurrence of `sub` in `s`, or null; an empty `sub` is found
 * at `s`. Linear in the lengths. */
ZT_EXPORT zt_wchar *ztstdc_wcsstr(const zt_wchar *s, const zt_wchar *sub);
/* The length of the leading run of `s` made of units of `accept`. */
ZT_EXPORT size_t ztstdc_wcsspn(const zt_wchar *s, const zt_wchar *accept);
/* Copies `src` with its terminator to `dst`; returns `dst`. */
ZT_EXPORT zt_wchar *ztstdc_wcscpy(zt_wchar *dst, const zt_wchar *src);
/* Appends `src` with its terminator to the text of `dst`; returns `dst`. */
ZT_EXPORT zt_wchar *ztstdc_wcscat(zt_wchar *dst, const zt_wchar *src);
/* Copies at most `n` units of `src` to `dst` and fills the rest of the `n`
 * with zeros; no terminator when `src` has `n` units or more. Returns
 * `dst`. */
ZT_EXPORT zt_wchar *ztstdc_wcsncpy(zt_wchar *dst, const zt_wchar *src, size_t n);
/* 1 when the Windows runtime's iswalnum takes `c` for a letter or a digit,
 * whatever the C locale, else 0. */
ZT_EXPORT int ztstdc_iswalnum(zt_wchar c);
/* As ztstdc_atoi, over a wide text. */
ZT_EXPORT int ztstdc__wtoi(const zt_wchar *s);
/* As ztstdc__atoi64, over a wide text. */
ZT_EXPORT int64_t ztstdc__wtoi64(const zt_wchar *s);
/* The unsigned number at the start of `s` in `base` (2 to 36, or 0 for the
 * C prefixes 0x and 0), into the 32-bit Windows `unsigned long`: a value
 * past its range gives its maximum (errno ERANGE), a leading minus sign
 * negates. `*end`
 * (when `end` is not null) is set past the last unit read, or to `s` when
 * there was no number. */
ZT_EXPORT zt_ulong ztstdc_wcstoul(const zt_wchar *s, zt_wchar **end, int base);

/* ---- Formatting ---- */

/* Formats into `buf` with the Windows runtime's contract: at most `count`
 * units written, no terminator when the output fills the count, negative
 * when it does not fit; with a null buffer and a count of 0, the length the
 * output needs. In the wide format %s and %c take wide arguments, %S and %C
 * byte ones. */
ZT_EXPORT int ztstdc__snwprintf(zt_wchar *buf, size_t count, const zt_wchar *fmt, ...);
/* The same contract for a byte format; %s is a byte string, %S a wide one. */
ZT_EXPORT int ztstdc__vsnprintf(char *buf, size_t count, const char *fmt, va_list args);

ZT_EXTERN_C_END

#endif

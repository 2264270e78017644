/* zetostandarc: the suite's standard-C wrapper library. Each ztstdc_ function
 * behaves as the C-runtime function it is named after, as the Windows C
 * runtime gives it: wide strings are UTF-16 code units and `long` is 32-bit. */
#ifndef ZETOSTANDARC_H
#define ZETOSTANDARC_H

#include <stdarg.h>

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* ---- Byte strings ---- */

/* The number of bytes before the terminator of `s`.
 * s: the text; not null.
 * Returns: the length.
 * See: ztstdc_wcslen. */
ZT_EXPORT size_t ztstdc_strlen(const char *s);
/* The order of `a` and `b` by their bytes as unsigned values.
 * a: the first text; not null.
 * b: the second text; not null.
 * Returns: negative, 0 or positive.
 * See: ztstdc_wcscmp. */
ZT_EXPORT int ztstdc_strcmp(const char *a, const char *b);
/* The order of `a` and `b` as ztstdc_strcmp gives it, with both sides
 * folded to lower case by the current C locale: in the "C" locale, ASCII
 * letters only.
 * a: the first text; not null.
 * b: the second text; not null.
 * Returns: negative, 0 or positive.
 * See: ztstdc__wcsicmp. */
ZT_EXPORT int ztstdc__stricmp(const char *a, const char *b);
/* The order of `a` and `b` as ztstdc_strcmp gives it, over at most the
 * first `n` bytes.
 * a: the first text; not null.
 * b: the second text; not null.
 * n: the most bytes compared.
 * Returns: negative, 0 or positive.
 * See: ztstdc_wcsncmp. */
ZT_EXPORT int ztstdc_strncmp(const char *a, const char *b, size_t n);
/* The first byte `c` (taken as a char) of `s`.
 * s: the text; not null.
 * c: the byte sought; 0 finds the terminator.
 * Returns: a pointer into `s`, or null.
 * See: ztstdc_wcschr. */
ZT_EXPORT char *ztstdc_strchr(const char *s, int c);
/* The first occurrence of `sub` in `s`.
 * s: the text searched; not null.
 * sub: the text sought; not null; an empty `sub` is found at `s`.
 * Returns: a pointer into `s`, or null.
 * See: ztstdc_wcsstr. */
ZT_EXPORT char *ztstdc_strstr(const char *s, const char *sub);
/* The next token of a text between the bytes of `delim`, terminated in
 * place. The scan position belongs to the calling thread.
 * s: the caller's writable text to start on, or null to go on with the
 *   text the last call left.
 * delim: the separator bytes; not null.
 * Returns: a pointer to the token inside the text, or null at the end. */
ZT_EXPORT char *ztstdc_strtok(char *s, const char *delim);
/* The length of the leading run of `s` made of bytes of `accept`.
 * s: the text; not null.
 * accept: the bytes of the run; not null.
 * Returns: the run's length.
 * See: ztstdc_wcsspn. */
ZT_EXPORT size_t ztstdc_strspn(const char *s, const char *accept);
/* Copies `src` with its terminator to `dst`.
 * dst: the caller's buffer, large enough; not null.
 * src: the text; not null.
 * Returns: `dst`.
 * See: ztstdc_wcscpy. */
ZT_EXPORT char *ztstdc_strcpy(char *dst, const char *src);
/* Copies at most `n` bytes of `src` to `dst` and fills the rest of the `n`
 * with zeros; no terminator when `src` has `n` bytes or more.
 * dst: the caller's buffer of at least `n` bytes; not null.
 * src: the text; not null.
 * n: the bytes written.
 * Returns: `dst`.
 * See: ztstdc_wcsncpy. */
ZT_EXPORT char *ztstdc_strncpy(char *dst, const char *src, size_t n);
/* Appends `src` with its terminator to the text of `dst`.
 * dst: the caller's text, in a buffer large enough; not null.
 * src: the text appended; not null.
 * Returns: `dst`.
 * See: ztstdc_wcscat. */
ZT_EXPORT char *ztstdc_strcat(char *dst, const char *src);
/* Upper-cases `s` in place by the current C locale and its multibyte code
 * page, never changing its length: in the "C" locale, ASCII letters only.
 * s: the caller's writable text; null gives null and sets errno to EINVAL.
 * Returns: `s`.
 * See: ztstdc__mbslwr. */
ZT_EXPORT unsigned char *ztstdc__mbsupr(unsigned char *s);
/* Lower-cases `s` in place, as ztstdc__mbsupr upper-cases it.
 * s: the caller's writable text; null gives null and sets errno to EINVAL.
 * Returns: `s`.
 * See: ztstdc__mbsupr. */
ZT_EXPORT unsigned char *ztstdc__mbslwr(unsigned char *s);
/* Whether `c` is white space in the current C locale (in the "C" locale:
 * space, \t, \n, \v, \f, \r).
 * c: any int: -128 to -1 are the bytes of a signed char, and EOF or a value
 *   outside the byte range is no space.
 * Returns: 1 for white space, else 0. */
ZT_EXPORT int ztstdc_isspace(int c);

/* ---- Numbers ---- */

/* The decimal number at the start of `s` (white space, a sign, digits). A
 * value beyond the type's range gives the nearest of its limits and sets
 * errno to ERANGE.
 * s: the text; not null.
 * Returns: the number; 0 when there is none.
 * See: ztstdc__wtoi, ztstdc_atol, ztstdc__atoi64. */
ZT_EXPORT int ztstdc_atoi(const char *s);
/* The decimal number at the start of `s`, as ztstdc_atoi reads it, into
 * the 32-bit Windows `long`.
 * s: the text; not null.
 * Returns: the number; 0 when there is none.
 * See: ztstdc_atoi. */
ZT_EXPORT zt_long ztstdc_atol(const char *s);
/* The decimal number at the start of `s`, as ztstdc_atoi reads it, into 64
 * bits.
 * s: the text; not null.
 * Returns: the number; 0 when there is none.
 * See: ztstdc__wtoi64. */
ZT_EXPORT int64_t ztstdc__atoi64(const char *s);
/* The floating-point number at the start of `s`, with the current locale's
 * decimal point.
 * s: the text; null gives 0 and sets errno to EINVAL.
 * Returns: the number; 0 when there is none. */
ZT_EXPORT double ztstdc_atof(const char *s);

/* ---- Memory ---- */

/* Sets `n` bytes at `dst` to the byte `c`.
 * dst: the caller's memory of at least `n` bytes.
 * c: the byte.
 * n: the number of bytes.
 * Returns: `dst`. */
ZT_EXPORT void *ztstdc_memset(void *dst, int c, size_t n);
/* Copies `n` bytes from `src` to `dst`, which must not overlap.
 * dst: the caller's memory of at least `n` bytes.
 * src: the bytes copied.
 * n: the number of bytes.
 * Returns: `dst`.
 * See: ztstdc_memmove. */
ZT_EXPORT void *ztstdc_memcpy(void *dst, const void *src, size_t n);
/* Copies `n` bytes from `src` to `dst`, which may overlap.
 * dst: the caller's memory of at least `n` bytes.
 * src: the bytes copied.
 * n: the number of bytes.
 * Returns: `dst`.
 * See: ztstdc_memcpy. */
ZT_EXPORT void *ztstdc_memmove(void *dst, const void *src, size_t n);

/* ---- Wide strings (UTF-16 code units) ---- */

/* The number of code units before the terminator of `s`.
 * s: the wide text; not null.
 * Returns: the length.
 * See: ztstdc_strlen. */
ZT_EXPORT size_t ztstdc_wcslen(const zt_wchar *s);
/* The order of `a` and `b` by their code units.
 * a: the first wide text; not null.
 * b: the second wide text; not null.
 * Returns: exactly -1, 0 or 1.
 * See: ztstdc_strcmp. */
ZT_EXPORT int ztstdc_wcscmp(const zt_wchar *a, const zt_wchar *b);
/* The order of `a` and `b` as ztstdc_wcscmp gives it, with both sides
 * folded to lower case by the current C locale: in the "C" locale, ASCII
 * letters only.
 * a: the first wide text; not null.
 * b: the second wide text; not null.
 * Returns: negative, 0 or positive.
 * See: ztstdc__stricmp. */
ZT_EXPORT int ztstdc__wcsicmp(const zt_wchar *a, const zt_wchar *b);
/* The order of `a` and `b` as ztstdc_wcscmp gives it, over at most the
 * first `n` code units.
 * a: the first wide text; not null.
 * b: the second wide text; not null.
 * n: the most units compared.
 * Returns: negative, 0 or positive.
 * See: ztstdc_strncmp. */
ZT_EXPORT int ztstdc_wcsncmp(const zt_wchar *a, const zt_wchar *b, size_t n);
/* The first unit `c` of `s`.
 * s: the wide text; not null.
 * c: the unit sought; 0 finds the terminator.
 * Returns: a pointer into `s`, or null.
 * See: ztstdc_strchr. */
ZT_EXPORT zt_wchar *ztstdc_wcschr(const zt_wchar *s, zt_wchar c);
/* The first occurrence of `sub` in `s`. Linear in the lengths.
 * s: the wide text searched; not null.
 * sub: the wide text sought; not null; an empty `sub` is found at `s`.
 * Returns: a pointer into `s`, or null.
 * See: ztstdc_strstr. */
ZT_EXPORT zt_wchar *ztstdc_wcsstr(const zt_wchar *s, const zt_wchar *sub);
/* The length of the leading run of `s` made of units of `accept`.
 * s: the wide text; not null.
 * accept: the units of the run; not null.
 * Returns: the run's length.
 * See: ztstdc_strspn. */
ZT_EXPORT size_t ztstdc_wcsspn(const zt_wchar *s, const zt_wchar *accept);
/* Copies `src` with its terminator to `dst`.
 * dst: the caller's buffer, large enough; not null.
 * src: the wide text; not null.
 * Returns: `dst`.
 * See: ztstdc_strcpy. */
ZT_EXPORT zt_wchar *ztstdc_wcscpy(zt_wchar *dst, const zt_wchar *src);
/* Appends `src` with its terminator to the text of `dst`.
 * dst: the caller's wide text, in a buffer large enough; not null.
 * src: the wide text appended; not null.
 * Returns: `dst`.
 * See: ztstdc_strcat. */
ZT_EXPORT zt_wchar *ztstdc_wcscat(zt_wchar *dst, const zt_wchar *src);
/* Copies at most `n` units of `src` to `dst` and fills the rest of the `n`
 * with zeros; no terminator when `src` has `n` units or more.
 * dst: the caller's buffer of at least `n` units; not null.
 * src: the wide text; not null.
 * n: the units written.
 * Returns: `dst`.
 * See: ztstdc_strncpy. */
ZT_EXPORT zt_wchar *ztstdc_wcsncpy(zt_wchar *dst, const zt_wchar *src, size_t n);
/* Whether the Windows runtime's iswalnum takes `c` for a letter or a digit,
 * whatever the C locale.
 * c: the code unit.
 * Returns: 1 for a letter or digit, else 0. */
ZT_EXPORT int ztstdc_iswalnum(zt_wchar c);
/* The decimal number at the start of the wide text `s`, as ztstdc_atoi
 * reads a byte text.
 * s: the wide text; not null.
 * Returns: the number; 0 when there is none.
 * See: ztstdc_atoi. */
ZT_EXPORT int ztstdc__wtoi(const zt_wchar *s);
/* The decimal number at the start of the wide text `s`, as ztstdc__atoi64
 * reads a byte text.
 * s: the wide text; not null.
 * Returns: the number; 0 when there is none.
 * See: ztstdc__atoi64. */
ZT_EXPORT int64_t ztstdc__wtoi64(const zt_wchar *s);
/* The unsigned number at the start of `s` in `base`, into the 32-bit
 * Windows `unsigned long`: a value past its range gives its maximum (errno
 * ERANGE), a leading minus sign negates.
 * s: the wide text; not null.
 * end: where the position past the last unit read goes (`s` when there was
 *   no number); null allowed.
 * base: 2 to 36, or 0 for the C prefixes 0x and 0.
 * Returns: the number; 0 when there is none. */
ZT_EXPORT zt_ulong ztstdc_wcstoul(const zt_wchar *s, zt_wchar **end, int base);

/* ---- Formatting ---- */

/* Formats into `buf` with the Windows runtime's contract: at most `count`
 * units written, no terminator when the output fills the count. In the
 * wide format %s and %c take wide arguments, %S and %C byte ones.
 * buf: the caller's buffer of `count` units; null allowed with a count of
 *   0.
 * count: the buffer's size in units.
 * fmt: the wide format; not null.
 * Returns: the units written; negative when the output does not fit; with a
 *   null buffer and a count of 0, the length the output needs.
 * See: ztstdc__vsnprintf. */
ZT_EXPORT int ztstdc__snwprintf(zt_wchar *buf, size_t count, const zt_wchar *fmt, ...);
/* Formats into `buf` with the Windows runtime's contract, as
 * ztstdc__snwprintf does, for a byte format; %s is a byte string, %S a wide
 * one.
 * buf: the caller's buffer of `count` bytes; null allowed with a count of
 *   0.
 * count: the buffer's size in bytes.
 * fmt: the byte format; not null.
 * args: the arguments.
 * Returns: the bytes written; negative when the output does not fit; with a
 *   null buffer and a count of 0, the length the output needs.
 * See: ztstdc__snwprintf. */
ZT_EXPORT int ztstdc__vsnprintf(char *buf, size_t count, const char *fmt, va_list args);

ZT_EXTERN_C_END

#endif

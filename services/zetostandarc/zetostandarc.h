/* zetostandarc: the suite's standard-C wrapper library. Each ztstdc_ function
 * behaves as the C-runtime function it is named after, as the Windows C
 * runtime gives it: wide strings are UTF-16 code units and `long` is 32-bit. */
#ifndef ZETOSTANDARC_H
#define ZETOSTANDARC_H

#include <stdarg.h>

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

ZT_EXPORT size_t ztstdc_strlen(const char *s);
ZT_EXPORT int ztstdc_strcmp(const char *a, const char *b);
ZT_EXPORT int ztstdc__stricmp(const char *a, const char *b);
ZT_EXPORT int ztstdc_strncmp(const char *a, const char *b, size_t n);
ZT_EXPORT char *ztstdc_strchr(const char *s, int c);
ZT_EXPORT char *ztstdc_strstr(const char *s, const char *sub);
/* The scan position belongs to the calling thread. */
ZT_EXPORT char *ztstdc_strtok(char *s, const char *delim);
ZT_EXPORT size_t ztstdc_strspn(const char *s, const char *accept);
ZT_EXPORT char *ztstdc_strcpy(char *dst, const char *src);
ZT_EXPORT char *ztstdc_strncpy(char *dst, const char *src, size_t n);
ZT_EXPORT char *ztstdc_strcat(char *dst, const char *src);
ZT_EXPORT unsigned char *ztstdc__mbsupr(unsigned char *s);
ZT_EXPORT unsigned char *ztstdc__mbslwr(unsigned char *s);
ZT_EXPORT int ztstdc_isspace(int c);
ZT_EXPORT int ztstdc_atoi(const char *s);
ZT_EXPORT zt_long ztstdc_atol(const char *s);
ZT_EXPORT int64_t ztstdc__atoi64(const char *s);
ZT_EXPORT double ztstdc_atof(const char *s);
ZT_EXPORT void *ztstdc_memset(void *dst, int c, size_t n);
ZT_EXPORT void *ztstdc_memcpy(void *dst, const void *src, size_t n);
ZT_EXPORT void *ztstdc_memmove(void *dst, const void *src, size_t n);
ZT_EXPORT size_t ztstdc_wcslen(const zt_wchar *s);
ZT_EXPORT int ztstdc_wcscmp(const zt_wchar *a, const zt_wchar *b);
ZT_EXPORT int ztstdc__wcsicmp(const zt_wchar *a, const zt_wchar *b);
ZT_EXPORT int ztstdc_wcsncmp(const zt_wchar *a, const zt_wchar *b, size_t n);
ZT_EXPORT zt_wchar *ztstdc_wcschr(const zt_wchar *s, zt_wchar c);
ZT_EXPORT zt_wchar *ztstdc_wcsstr(const zt_wchar *s, const zt_wchar *sub);
ZT_EXPORT size_t ztstdc_wcsspn(const zt_wchar *s, const zt_wchar *accept);
ZT_EXPORT zt_wchar *ztstdc_wcscpy(zt_wchar *dst, const zt_wchar *src);
ZT_EXPORT zt_wchar *ztstdc_wcscat(zt_wchar *dst, const zt_wchar *src);
ZT_EXPORT zt_wchar *ztstdc_wcsncpy(zt_wchar *dst, const zt_wchar *src, size_t n);
ZT_EXPORT int ztstdc_iswalnum(zt_wchar c);
ZT_EXPORT int ztstdc__wtoi(const zt_wchar *s);
ZT_EXPORT int64_t ztstdc__wtoi64(const zt_wchar *s);
ZT_EXPORT zt_ulong ztstdc_wcstoul(const zt_wchar *s, zt_wchar **end, int base);
/* Windows runtime contract: at most `count` units written, no terminator when
 * the output fills the count, negative when it does not fit; with a null
 * buffer and a count of 0, the length the output needs. In the wide format
 * %s and %c take wide arguments, %S and %C byte ones. */
ZT_EXPORT int ztstdc__snwprintf(zt_wchar *buf, size_t count, const zt_wchar *fmt, ...);
/* The same contract for a byte format; %s is a byte string, %S a wide one. */
ZT_EXPORT int ztstdc__vsnprintf(char *buf, size_t count, const char *fmt, va_list args);

ZT_EXTERN_C_END

#endif

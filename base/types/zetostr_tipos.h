/* Basic types shared by every public header of the library and of the
 * suite's services. */
#ifndef ZETOSTR_TIPOS_H
#define ZETOSTR_TIPOS_H

#include <stddef.h>
#include <stdint.h>

/* One UTF-16 code unit. Windows builds use the platform's 16-bit wchar_t;
 * elsewhere wchar_t is 32-bit, so char16_t stands in for it. ZT_W("texto")
 * writes a wide literal of this type on either system (L"texto" on
 * Windows, u"texto" elsewhere). */
#if defined(_WIN32)
typedef wchar_t zt_wchar;
/* A wide string or character literal of zt_wchar units. */
#define ZT_W(s) L##s
#elif defined(__cplusplus)
typedef char16_t zt_wchar;
/* A wide string or character literal of zt_wchar units. */
#define ZT_W(s) u##s
#else
#include <uchar.h>
typedef char16_t zt_wchar;
/* A wide string or character literal of zt_wchar units. */
#define ZT_W(s) u##s
#endif

/* 16-bit boolean: answers are exactly CIERTO or 0. */
typedef int16_t zt_bool;
/* The true answer of a zt_bool. */
#define CIERTO 1

/* The Windows `long` and `unsigned long`: 32 bits whatever the platform. */
typedef int32_t zt_long;
typedef uint32_t zt_ulong;

#if defined(_WIN32)
/* Marks an entry of the library's or a service's interface: exported from
 * the DLL that defines it (and called through its import library). */
#define ZT_EXPORT __declspec(dllexport)
#else
/* Marks an entry of the library's or a service's interface: visible
 * outside the shared library that defines it, which hides everything
 * else. */
#define ZT_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
/* Opens the C linkage of a header's entries when it is read as C++. */
#define ZT_EXTERN_C_BEGIN extern "C" {
/* Closes what ZT_EXTERN_C_BEGIN opened. */
#define ZT_EXTERN_C_END }
#else
/* Opens the C linkage of a header's entries when it is read as C++. */
#define ZT_EXTERN_C_BEGIN
/* Closes what ZT_EXTERN_C_BEGIN opened. */
#define ZT_EXTERN_C_END
#endif

#endif

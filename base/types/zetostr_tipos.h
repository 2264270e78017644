/* Basic types shared by every public header of the library and of the
 * suite's services. */
#ifndef ZETOSTR_TIPOS_H
#define ZETOSTR_TIPOS_H

#include <stddef.h>
#include <stdint.h>

/* One UTF-16 code unit. Windows builds use the platform's 16-bit wchar_t;
 * elsewhere wchar_t is 32-bit, so char16_t stands in for it. */
#if defined(_WIN32)
typedef wchar_t zt_wchar;
#define ZT_W(s) L##s
#elif defined(__cplusplus)
typedef char16_t zt_wchar;
#define ZT_W(s) u##s
#else
#include <uchar.h>
typedef char16_t zt_wchar;
#define ZT_W(s) u##s
#endif

/* 16-bit boolean: answers are exactly CIERTO or 0. */
typedef int16_t zt_bool;
#define CIERTO 1

/* The Windows `long` and `unsigned long`: 32 bits whatever the platform. */
typedef int32_t zt_long;
typedef uint32_t zt_ulong;

#if defined(_WIN32)
#define ZT_EXPORT __declspec(dllexport)
#else
#define ZT_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
#define ZT_EXTERN_C_BEGIN extern "C" {
#define ZT_EXTERN_C_END }
#else
#define ZT_EXTERN_C_BEGIN
#define ZT_EXTERN_C_END
#endif

#endif

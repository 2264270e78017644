// Linux stand-ins for the few Windows calls that the library makes. Names,
// argument orders, results and last-error codes follow the Windows contracts,
// so the callers read as they would on Windows. The ANSI code page is 1252
// and the OEM code page is 850, whatever the process locale says.
#ifndef ZT_PLATFORM_PLATFORM_H
#define ZT_PLATFORM_PLATFORM_H

#include <cstdarg>
#include <cstdint>

#include "zetostr_tipos.h"

namespace zt::platform {

inline constexpr uint32_t ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr uint32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr uint32_t ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr uint32_t ERROR_MR_MID_NOT_FOUND = 317;
inline constexpr uint32_t ERROR_INVALID_FLAGS = 1004;
inline constexpr uint32_t ERROR_RESOURCE_LANG_NOT_FOUND = 1815;

inline constexpr uint32_t CP_ACP = 0;
inline constexpr uint32_t CP_OEMCP = 1;
inline constexpr uint32_t CP_UTF8 = 65001;

inline constexpr uint32_t LCMAP_LOWERCASE = 0x00000100;
inline constexpr uint32_t LCMAP_UPPERCASE = 0x00000200;
inline constexpr uint32_t LCMAP_LINGUISTIC_CASING = 0x01000000;

inline constexpr uint32_t FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x00000100;
inline constexpr uint32_t FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
inline constexpr uint32_t FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;
// The neutral language with the default sublanguage: the user's language.
inline constexpr uint32_t LANG_USER_DEFAULT = 0x0400;

// The calling thread's last error code. Failing calls set it; successful
// calls leave it as it was.
uint32_t GetLastError();
void SetLastError(uint32_t code);

// Bytes of `codepage` (CP_ACP, CP_OEMCP or CP_UTF8) to UTF-16. `flags` must
// be 0. `srclen` -1 converts up to and including the terminator, which is
// then counted. `dstlen` 0 returns the count needed and writes nothing.
// Returns the count written, or 0 with the last error set: 87 for bad
// arguments or an unknown code page, 1004 for flags, 122 when `dstlen` is too
// small. Invalid UTF-8 becomes U+FFFD.
int MultiByteToWideChar(uint32_t codepage, uint32_t flags, const char *src, int srclen,
                        zt_wchar *dst, int dstlen);

// UTF-16 to bytes of `codepage`, with the same length and error contract. A
// character that the code page lacks becomes `defchar`'s first byte (or '?'
// when `defchar` is null) and sets *used_default to nonzero (Windows would
// first try its best-fit table, Ā to A; this layer has none); a surrogate pair
// is one character. For CP_UTF8, `defchar` and `used_default` must be null and
// unpaired surrogates become U+FFFD.
int WideCharToMultiByte(uint32_t codepage, uint32_t flags, const zt_wchar *src, int srclen,
                        char *dst, int dstlen, const char *defchar, int *used_default);

// A zero-terminated byte string from ANSI (1252) to OEM (850) and back, one
// byte for one byte, with the system's best-fit replacements where the target
// lacks a character. `src` and `dst` may be the same buffer. Nonzero on
// success; 0 with last error 87 when either pointer is null.
int CharToOemA(const char *src, char *dst);
int OemToCharA(const char *src, char *dst);

// The C runtime's iswalnum in its default "C" locale, the one the library
// runs in: whether a UTF-16 code unit is a letter or a digit. The runtime
// classes the units 00..FF by its own table (the ASCII letters and digits,
// the superscripts ² ³ ¹, the letters of Latin-1 but ª µ º) and the others
// by their Unicode general category: a letter (L*), a decimal digit (Nd) or
// a letter number (Nl, the Roman numerals), but no other number (No, the
// superscripts and circled digits beyond Latin-1). A surrogate unit is no
// character on its own and is neither.
bool iswalnum(zt_wchar c);

// Upper- or lower-cases `n` code units in place by the default simple (one to
// one) Unicode case mapping. A unit whose mapping lies outside the BMP, and
// every surrogate, stays as it is. Returns `n` (0 when `s` is null).
uint32_t CharUpperBuffW(zt_wchar *s, uint32_t n);
uint32_t CharLowerBuffW(zt_wchar *s, uint32_t n);

// Full linguistic case mapping of `src` into `dst` for `locale` (a name such
// as u"tr-TR"; u"" is the invariant locale; null is the user's default locale
// from LC_ALL, LC_CTYPE or LANG, as the C library reads them). `flags` must be
// LCMAP_LINGUISTIC_CASING with exactly one of LCMAP_UPPERCASE and
// LCMAP_LOWERCASE, otherwise 0 with last error 1004. `srclen` -1 maps up to
// and including the terminator. `version` and `reserved` must be null and
// `sort_handle` 0. Returns the count written (the terminator included when the
// source counted it); `dstlen` 0 returns the count needed; a result that does
// not fit gives 0 with last error 122 and nothing written beyond `dstlen`.
// Other bad arguments give 0 with last error 87. The result may be longer than
// the source ("ß" upper-cases to "SS").
int LCMapStringEx(const zt_wchar *locale, uint32_t flags, const zt_wchar *src, int srclen,
                  zt_wchar *dst, int dstlen, void *version, void *reserved, intptr_t sort_handle);

// The system's text for the error code `message_id`: for the common Windows
// codes (0, 2, 3, 5, 6, 8, 87, 122, 183 and a few dozen more) a text of this
// layer's own; for another errno value of the C library, strerror_r's text
// in the language of LC_MESSAGES. Every text ends in CR LF, as the system's
// message table has it. `flags` must hold FORMAT_MESSAGE_FROM_SYSTEM and may
// add FORMAT_MESSAGE_ALLOCATE_BUFFER and FORMAT_MESSAGE_IGNORE_INSERTS (the
// texts have no inserts); `source` and `arguments` are not read.
// `language_id` is 0 or LANG_USER_DEFAULT. With FORMAT_MESSAGE_ALLOCATE_BUFFER
// `buffer` is really a zt_wchar ** that receives a new block of at least
// `size` units holding the text, released with LocalFree; otherwise the text
// and its terminator go into `buffer`, of `size` units. Returns the units
// written before the terminator, or 0 with the last error set: 87 for bad
// flags or a null buffer, 1815 for another language, 122 when `buffer` is
// too small, 317 for a code the system has no text for. On failure nothing
// is written, not even through the zt_wchar ** of an allocating call.
uint32_t FormatMessageW(uint32_t flags, const void *source, uint32_t message_id,
                        uint32_t language_id, zt_wchar *buffer, uint32_t size, va_list *arguments);

// Releases a block that FormatMessageW allocated; null releases nothing.
// Returns null (Windows' answer of success).
void *LocalFree(void *memory);

}  // namespace zt::platform

#endif

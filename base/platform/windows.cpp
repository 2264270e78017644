// The platform layer on Windows: each call is the system's own. The layer's
// names and contracts are the system's, so the calls pass straight through;
// zt_wchar is wchar_t here.
// platform.h first: windows.h then defines the same error and flag names as
// macros of the same values.
#include "platform/platform.h"

#include <windows.h>

#include <cwctype>

#include <type_traits>

namespace zt::platform {

static_assert(std::is_same_v<zt_wchar, wchar_t>);

namespace {

// The layer's contract refuses some arguments that the system call would
// read or write through (Wine does, where Windows refuses them): the checks
// come first, with the layer's own error codes.
int fail(uint32_t code) {
  ::SetLastError(code);
  return 0;
}
int fail_invalid() { return fail(ERROR_INVALID_PARAMETER); }

bool known_code_page(uint32_t codepage) {
  return codepage == CP_ACP || codepage == CP_OEMCP || codepage == CP_UTF8;
}

// A source of `srclen` units (-1: up to its terminator) and a room of
// `dstlen` (0: measure only).
bool bad_buffers(const void *src, int srclen, const void *dst, int dstlen) {
  return !src || srclen == 0 || srclen < -1 || dstlen < 0 || (!dst && dstlen != 0);
}

}  // namespace

uint32_t GetLastError() { return ::GetLastError(); }

void SetLastError(uint32_t code) { ::SetLastError(code); }

int MultiByteToWideChar(uint32_t codepage, uint32_t flags, const char *src, int srclen,
                        zt_wchar *dst, int dstlen) {
  if (bad_buffers(src, srclen, dst, dstlen) || !known_code_page(codepage)) return fail_invalid();
  if (flags != 0) return fail(ERROR_INVALID_FLAGS);
  return ::MultiByteToWideChar(codepage, flags, src, srclen, dst, dstlen);
}

int WideCharToMultiByte(uint32_t codepage, uint32_t flags, const zt_wchar *src, int srclen,
                        char *dst, int dstlen, const char *defchar, int *used_default) {
  if (bad_buffers(src, srclen, dst, dstlen) || !known_code_page(codepage)) return fail_invalid();
  if (codepage == CP_UTF8 && (defchar || used_default)) return fail_invalid();
  if (flags != 0) return fail(ERROR_INVALID_FLAGS);
  BOOL usado = FALSE;
  const int n = ::WideCharToMultiByte(codepage, flags, src, srclen, dst, dstlen, defchar,
                                      used_default ? &usado : nullptr);
  if (used_default) *used_default = usado;
  return n;
}

int CharToOemA(const char *src, char *dst) {
  if (!src || !dst) return fail_invalid();
  return ::CharToOemA(src, dst);
}

int OemToCharA(const char *src, char *dst) {
  if (!src || !dst) return fail_invalid();
  return ::OemToCharA(src, dst);
}

bool iswalnum(zt_wchar c) { return ::iswalnum(c) != 0; }

uint32_t CharUpperBuffW(zt_wchar *s, uint32_t n) { return s ? ::CharUpperBuffW(s, n) : 0; }

uint32_t CharLowerBuffW(zt_wchar *s, uint32_t n) { return s ? ::CharLowerBuffW(s, n) : 0; }

int LCMapStringEx(const zt_wchar *locale, uint32_t flags, const zt_wchar *src, int srclen,
                  zt_wchar *dst, int dstlen, void *version, void *reserved, intptr_t sort_handle) {
  if (bad_buffers(src, srclen, dst, dstlen) || version || reserved || sort_handle != 0)
    return fail_invalid();
  if (locale && !IsValidLocaleName(locale)) return fail_invalid();
  const uint32_t casing = flags & ~LCMAP_LINGUISTIC_CASING;
  if (!(flags & LCMAP_LINGUISTIC_CASING) ||
      (casing != LCMAP_UPPERCASE && casing != LCMAP_LOWERCASE))
    return fail(ERROR_INVALID_FLAGS);
  return ::LCMapStringEx(locale, flags, src, srclen, dst, dstlen,
                         static_cast<LPNLSVERSIONINFO>(version), reserved, sort_handle);
}

uint32_t FormatMessageW(uint32_t flags, const void *source, uint32_t message_id,
                        uint32_t language_id, zt_wchar *buffer, uint32_t size, va_list *arguments) {
  const uint32_t known =
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM;
  if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || (flags & ~known) || !buffer) return fail_invalid();
  if (language_id != 0 && language_id != LANG_USER_DEFAULT)
    return fail(ERROR_RESOURCE_LANG_NOT_FOUND);
  return ::FormatMessageW(flags, source, message_id, language_id, buffer, size, arguments);
}

void *LocalFree(void *memory) { return ::LocalFree(memory); }

}  // namespace zt::platform

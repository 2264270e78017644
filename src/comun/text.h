// What the two widths of string differ in at the lowest level: the
// character type, its element size in the memory service and the wrappers
// that measure, search and copy it. Shared algorithms are templates over
// the character type and reach these through Text<Ch>.
#ifndef ZT_COMUN_TEXT_H
#define ZT_COMUN_TEXT_H

#include <cstddef>
#include <cstdint>

#include "frame/services.h"
#include "scan/scan.h"
#include "zetostr_tipos.h"

namespace zt {

template <class Ch>
struct Text;

template <>
struct Text<char> {
  static size_t length(const char *s) { return svc::ztstdc_strlen(s); }
  static const char *find(const char *s, const char *sub) { return svc::ztstdc_strstr(s, sub); }
  // The field scan's separator search.
  static const char *find(const char *s, char c) { return svc::ztstdc_strchr(s, c); }
  static int compare(const char *a, const char *b) { return svc::ztstdc_strcmp(a, b); }
  static int compare_ignoring_case(const char *a, const char *b) {
    return svc::ztstdc__stricmp(a, b);
  }
};

template <>
struct Text<zt_wchar> {
  static size_t length(const zt_wchar *s) { return svc::ztstdc_wcslen(s); }
  static const zt_wchar *find(const zt_wchar *s, const zt_wchar *sub) {
    return svc::ztstdc_wcsstr(s, sub);
  }
  static const zt_wchar *find(const zt_wchar *s, zt_wchar c) { return svc::ztstdc_wcschr(s, c); }
  static int compare(const zt_wchar *a, const zt_wchar *b) { return svc::ztstdc_wcscmp(a, b); }
  static int compare_ignoring_case(const zt_wchar *a, const zt_wchar *b) {
    return svc::ztstdc__wcsicmp(a, b);
  }
};

// Characters of `s` before its terminator, counting no further than
// `limite`: only as much of the text is read as that takes (base/scan).
using scan::length_up_to;

// n + 1 for a run of n characters and its terminator. The largest n
// saturates, so the memory service sees a request it cannot meet rather
// than a wrapped, tiny one.
inline size_t with_terminator(size_t n) { return n == SIZE_MAX ? SIZE_MAX : n + 1; }

// A zero-filled block of n characters of the memory service.
template <class Ch>
Ch *new_block(size_t n) {
  return static_cast<Ch *>(svc::zetospy_nousar_calloc(n, sizeof(Ch)));
}

// Releases the block in `var` (element size of Ch) and nulls the variable.
template <class Ch>
void release(Ch *&var) {
  svc::zetospy_nousar_free_pp(&var, sizeof(Ch));
}

// The bytes of a block of n characters and a terminator. A size past the
// address space saturates, so the memory service refuses it rather than
// handing out a wrapped, tiny block.
template <class Ch>
size_t block_bytes(size_t n) {
  size_t bytes;
  if (__builtin_mul_overflow(with_terminator(n), sizeof(Ch), &bytes)) return SIZE_MAX;
  return bytes;
}

// Resizes `bloque` (null: a new block) to n characters and a terminator,
// through the memory service; the block may move.
template <class Ch>
Ch *resize_block(Ch *bloque, size_t n) {
  return static_cast<Ch *>(svc::zetospy_nousar_realloc(bloque, block_bytes<Ch>(n)));
}

// Moves n characters; the two ranges may overlap.
template <class Ch>
void move_chars(Ch *destino, const Ch *origen, size_t n) {
  if (n) svc::ztstdc_memmove(destino, origen, n * sizeof(Ch));
}

// Sets n characters to `c`.
inline void fill_chars(char *destino, char c, size_t n) {
  if (n) svc::ztstdc_memset(destino, static_cast<unsigned char>(c), n);
}
inline void fill_chars(zt_wchar *destino, zt_wchar c, size_t n) {
  for (size_t i = 0; i < n; ++i) destino[i] = c;
}

}  // namespace zt

#endif

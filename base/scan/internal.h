// The kernels of each level, as the tables see them, and what they share.
// Vector kernels carry their instruction set's target attribute
// (base/simd); the SSE2 ones need none on x86-64, which always has SSE2.
#ifndef ZT_SCAN_INTERNAL_H
#define ZT_SCAN_INTERNAL_H

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "scan/scan.h"

namespace zt::scan {

template <class Ch>
inline unsigned unit(Ch c) {
  return static_cast<std::make_unsigned_t<Ch>>(c);
}

// ASCII letters to lower case; every other unit is itself.
inline unsigned fold(unsigned v) { return v - 'A' < 26 ? v + ('a' - 'A') : v; }

inline int sign(int d) { return (d > 0) - (d < 0); }

template <class Ch>
int casecmp_scalar(const Ch *a, const Ch *b) {
  for (;; ++a, ++b) {
    const unsigned x = fold(unit(*a)), y = fold(unit(*b));
    if (x != y || x == 0) return sign(static_cast<int>(x) - static_cast<int>(y));
  }
}

// The short runs are compared in place: a call would cost more.
template <class Ch>
bool same_units(const Ch *a, const Ch *b, size_t n) {
  if (n * sizeof(Ch) > 16) return std::memcmp(a, b, n * sizeof(Ch)) == 0;
  for (size_t k = 0; k < n; ++k)
    if (a[k] != b[k]) return false;
  return true;
}

// Copies n units to `to`, which lies after `from` when the two overlap: the
// replacements of the expansion, short and many, copied here rather than
// through a call each.
template <class Ch>
inline void copy_units(Ch *to, const Ch *from, size_t n) {
  if (n > 8) return static_cast<void>(std::copy(from, from + n, to));
  for (size_t i = 0; i < n; ++i) to[i] = from[i];
}

// Long scans ask for their texts ahead of use. Measured on two 16 MiB texts
// compared side by side, the hardware's own prefetch leaves the comparison
// at half the speed it reaches this way; texts that fit in the caches gain
// nothing, so the requests start only once a scan has gone kQuietBytes far.
// A prefetch never faults, so reaching past a text's end is harmless.
constexpr size_t kQuietBytes = 16384;
// A comparison reads two texts side by side. Two of up to 1 MiB each stay
// in the shared cache, where the requests only cost (two such texts of
// 64 KiB compared in 1.2 and two of 1 MiB in 1.09 of the time without
// them); past that they pay off as above.
constexpr size_t kQuietPairBytes = size_t{1} << 20;
constexpr size_t kAheadBytes = 8192;

// Requests the `bytes` bytes (whole 64-byte lines) kAheadBytes after p.
template <size_t bytes, class Ch>
inline void prefetch_ahead(const Ch *p) {
  const char *ahead = reinterpret_cast<const char *>(p) + kAheadBytes;
  for (size_t line = 0; line < bytes; line += 64) __builtin_prefetch(ahead + line);
}

// ---- Unit by unit: the reference of every kernel ----

size_t wcslen_scalar(const zt_wchar *s);
const zt_wchar *wcschr_scalar(const zt_wchar *s, zt_wchar c);
void ascii_case_scalar(char *s, bool upper);
const char *search_scalar(const char *s, const char *x, size_t m, const Choice<char> &choice);
const zt_wchar *search_scalar(const zt_wchar *s, const zt_wchar *x, size_t m,
                              const Choice<zt_wchar> &choice);
size_t length_up_to_scalar(const char *s, size_t n);
size_t length_up_to_scalar(const zt_wchar *s, size_t n);
Batch occurrences_scalar(const char *s, size_t n, const char *x, size_t m, size_t from,
                         size_t *found, size_t room);
Batch occurrences_scalar(const zt_wchar *s, size_t n, const zt_wchar *x, size_t m, size_t from,
                         size_t *found, size_t room);
size_t span_without_scalar(const char *s, size_t n, const char *stops, char *copy);
size_t span_without_scalar(const zt_wchar *s, size_t n, const zt_wchar *stops, zt_wchar *copy);
size_t count_unit_scalar(const char *s, size_t n, char c);
size_t count_unit_scalar(const zt_wchar *s, size_t n, zt_wchar c);
void copy_scalar(void *to, const void *from, size_t bytes);
void clear_scalar(void *to, size_t bytes);
void expand_unit_scalar(char *s, size_t n, char c, const char *with, size_t r, size_t grown);
void expand_unit_scalar(zt_wchar *s, size_t n, zt_wchar c, const zt_wchar *with, size_t r,
                        size_t grown);

#if defined(__x86_64__)

// ---- SSE2: the counted runs, 16 bytes a vector ----

size_t length_up_to_sse2(const char *s, size_t n);
size_t length_up_to_sse2(const zt_wchar *s, size_t n);
Batch occurrences_sse2(const char *s, size_t n, const char *x, size_t m, size_t from, size_t *found,
                       size_t room);
Batch occurrences_sse2(const zt_wchar *s, size_t n, const zt_wchar *x, size_t m, size_t from,
                       size_t *found, size_t room);
size_t span_without_sse2(const char *s, size_t n, const char *stops, char *copy);
size_t span_without_sse2(const zt_wchar *s, size_t n, const zt_wchar *stops, zt_wchar *copy);
size_t count_unit_sse2(const char *s, size_t n, char c);
size_t count_unit_sse2(const zt_wchar *s, size_t n, zt_wchar c);
void expand_unit_sse2(char *s, size_t n, char c, const char *with, size_t r, size_t grown);
void expand_unit_sse2(zt_wchar *s, size_t n, zt_wchar c, const zt_wchar *with, size_t r,
                      size_t grown);

// ---- AVX2: the terminated scans, 32 bytes a vector ----

size_t wcslen_avx2(const zt_wchar *s);
size_t length_up_to_avx2(const char *s, size_t n);
size_t length_up_to_avx2(const zt_wchar *s, size_t n);
const zt_wchar *wcschr_avx2(const zt_wchar *s, zt_wchar c);
void copy_avx2(void *to, const void *from, size_t bytes);
void clear_avx2(void *to, size_t bytes);
int casecmp_avx2(const char *a, const char *b);
int casecmp_avx2(const zt_wchar *a, const zt_wchar *b);
void ascii_case_avx2(char *s, bool upper);
const char *search_avx2(const char *s, const char *x, size_t m, const Choice<char> &choice);
const zt_wchar *search_avx2(const zt_wchar *s, const zt_wchar *x, size_t m,
                            const Choice<zt_wchar> &choice);

// ---- AVX-512: the comparisons and the search filter, 64 bytes a vector ----

int casecmp_avx512(const char *a, const char *b);
int casecmp_avx512(const zt_wchar *a, const zt_wchar *b);
const char *search_avx512(const char *s, const char *x, size_t m, const Choice<char> &choice);
const zt_wchar *search_avx512(const zt_wchar *s, const zt_wchar *x, size_t m,
                              const Choice<zt_wchar> &choice);

#endif

}  // namespace zt::scan

#endif

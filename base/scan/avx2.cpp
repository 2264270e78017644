// The AVX2 kernels of the terminated scans, 32 bytes a vector.
#if defined(__x86_64__)

#include "scan/avx2.h"

#include <algorithm>
#include <cstring>

#include "scan/search.h"

namespace zt::scan {

namespace {

// Nonzero in the lanes where the comparison stops: the two differ once
// ASCII letters are folded, or `a` is at its terminator. Two lanes that
// differ in bit 5 alone are one letter in two cases when, with that bit
// set, `a` is a lower-case letter. Each text is loaded once.
template <class Ch>
ZT_AVX2 inline __m256i stops(__m256i a, __m256i b) {
  const __m256i bit5 = broadcast<Ch>(Ch(0x20));
  const __m256i letter = in_letter_range<Ch>(_mm256_or_si256(a, bit5), 'a');
  const __m256i differ =
      _mm256_andnot_si256(_mm256_and_si256(letter, bit5), _mm256_xor_si256(a, b));
  return _mm256_or_si256(differ, same<Ch>(a, _mm256_setzero_si256()));
}

// The bytes from p to the end of its page.
inline uintptr_t room(const void *p) { return simd::kPage - (address(p) & (simd::kPage - 1)); }

// Case-folded comparison, four vectors (128 bytes) a step. The steps that
// keep both texts within their pages run without a test of their own;
// where either text comes within a step of its page's end, it goes on
// past that end only when it holds no terminator up to it, and otherwise
// the units up to the end are compared one by one.
template <class Ch>
ZT_AVX2 int casecmp_vectors(const Ch *a, const Ch *b) {
  constexpr size_t kVector = 32 / sizeof(Ch);
  const __m256i zero = _mm256_setzero_si256();
  for (size_t read = 0;;) {
    size_t steps = std::min(room(a), room(b)) / 128;
    if (steps == 0) {
      if (!may_read(a, 128) || !may_read(b, 128)) return casecmp_scalar(a, b);
      steps = 1;
    }
    const bool ahead = read >= kQuietPairBytes;
    read += 128 * steps;
    for (; steps > 0; --steps, a += 4 * kVector, b += 4 * kVector) {
      if (ahead) {
        prefetch_ahead<128>(a);
        prefetch_ahead<128>(b);
      }
      __m256i stop[4];
      for (size_t k = 0; k < 4; ++k)
        stop[k] = stops<Ch>(load(a + k * kVector), load(b + k * kVector));
      const __m256i any =
          _mm256_or_si256(_mm256_or_si256(stop[0], stop[1]), _mm256_or_si256(stop[2], stop[3]));
      if (!_mm256_testz_si256(any, any)) {
        size_t k = 0;
        uint32_t lanes;
        while ((lanes = ~mask_of(same<Ch>(stop[k], zero))) == 0) ++k;
        const size_t at = k * kVector + static_cast<size_t>(__builtin_ctz(lanes)) / sizeof(Ch);
        const unsigned x = fold(unit(a[at])), y = fold(unit(b[at]));
        return sign(static_cast<int>(x) - static_cast<int>(y));
      }
    }
  }
}

// Units before the terminator, at most n; aligned loads only.
ZT_AVX2 size_t wcsnlen_vectors(const zt_wchar *s, size_t n) {
  const __m256i zero = _mm256_setzero_si256();
  const char *p = simd::block_of<32>(s);
  // Where the n units end; any n, however large, only stops the scan later.
  const uintptr_t limit = n < (UINTPTR_MAX - address(s)) / 2 ? address(s) + 2 * n : UINTPTR_MAX;
  uint32_t m = mask_of(_mm256_cmpeq_epi16(load_aligned(p), zero));
  m &= ~0u << (address(s) & 31);
  while (m == 0) {
    p += 32;
    if (address(p) >= limit) return n;
    m = mask_of(_mm256_cmpeq_epi16(load_aligned(p), zero));
  }
  return std::min(
      n, static_cast<size_t>(p + __builtin_ctz(m) - reinterpret_cast<const char *>(s)) / 2);
}

// Bytes before the terminator, at most n; aligned loads only. Once the scan
// reaches a 64-byte boundary it reads two vectors a step: both lie in the
// 64-byte block of the first, which holds a byte short of the limit and so
// lies in a readable page.
ZT_AVX2 size_t strnlen_vectors(const char *s, size_t n) {
  const __m256i zero = _mm256_setzero_si256();
  const char *p = simd::block_of<32>(s);
  const uintptr_t limit = n < UINTPTR_MAX - address(s) ? address(s) + n : UINTPTR_MAX;
  uint32_t m = mask_of(_mm256_cmpeq_epi8(load_aligned(p), zero));
  m &= ~0u << (address(s) & 31);
  if (m == 0 && (address(p) & 32) == 0) {
    p += 32;
    if (address(p) >= limit) return n;
    m = mask_of(_mm256_cmpeq_epi8(load_aligned(p), zero));
  }
  while (m == 0) {
    p += 32;
    if (address(p) >= limit) return n;
    const __m256i a = load_aligned(p), b = load_aligned(p + 32);
    if (mask_of(_mm256_cmpeq_epi8(_mm256_min_epu8(a, b), zero)) == 0) {
      p += 32;
      continue;
    }
    m = mask_of(_mm256_cmpeq_epi8(a, zero));
    if (m == 0) {
      p += 32;
      m = mask_of(_mm256_cmpeq_epi8(b, zero));
    }
  }
  return std::min(n, static_cast<size_t>(p + __builtin_ctz(m) - s));
}

// Aligned loads only: each stays within one page.
ZT_AVX2 size_t wcslen_vectors(const zt_wchar *s) {
  const __m256i zero = _mm256_setzero_si256();
  const char *p = simd::block_of<32>(s);
  uint32_t m = mask_of(_mm256_cmpeq_epi16(load_aligned(p), zero));
  m &= ~0u << (address(s) & 31);
  while (m == 0) {
    p += 32;
    m = mask_of(_mm256_cmpeq_epi16(load_aligned(p), zero));
  }
  return static_cast<size_t>(p + __builtin_ctz(m) - reinterpret_cast<const char *>(s)) / 2;
}

// Lanes of the aligned vector at p holding c or the terminator.
ZT_AVX2 inline uint32_t unit_or_end(const char *p, __m256i c) {
  const __m256i v = load_aligned(p);
  return mask_of(
      _mm256_or_si256(_mm256_cmpeq_epi16(v, c), _mm256_cmpeq_epi16(v, _mm256_setzero_si256())));
}

// Aligned loads only, two a step once the scan reaches a 64-byte boundary.
ZT_AVX2 const zt_wchar *wcschr_vectors(const zt_wchar *s, zt_wchar c) {
  const __m256i wanted = broadcast(c);
  const char *p = simd::block_of<32>(s);
  uint32_t m = unit_or_end(p, wanted) & (~0u << (address(s) & 31));
  if (m == 0 && (address(p) & 32) == 0) {
    p += 32;
    m = unit_or_end(p, wanted);
  }
  while (m == 0) {
    p += 32;
    if (address(p) - address(s) >= kQuietBytes) prefetch_ahead<64>(p);
    const uint32_t first = unit_or_end(p, wanted), second = unit_or_end(p + 32, wanted);
    if (first) {
      m = first;
    } else {
      p += 32;
      m = second;
    }
  }
  const zt_wchar *at = reinterpret_cast<const zt_wchar *>(p + __builtin_ctz(m));
  return *at == c ? at : nullptr;
}

// In place, only whole aligned vectors before the terminator are written.
ZT_AVX2 void ascii_case_vectors(char *s, bool upper) {
  const char first = upper ? 'a' : 'A';
  auto one = [upper](char &c) {
    const unsigned v = unit(c);
    if (upper ? v - 'a' < 26 : v - 'A' < 26) c = static_cast<char>(v ^ 0x20);
  };
  for (; address(s) & 31; ++s) {
    if (!*s) return;
    one(*s);
  }
  const __m256i zero = _mm256_setzero_si256(), bit = _mm256_set1_epi8(0x20);
  for (;; s += 32) {
    const __m256i v = load_aligned(s);
    if (mask_of(_mm256_cmpeq_epi8(v, zero))) break;
    const __m256i letters = in_letter_range<char>(v, first);
    _mm256_store_si256(reinterpret_cast<__m256i *>(s),
                       _mm256_xor_si256(v, _mm256_and_si256(letters, bit)));
  }
  for (; *s; ++s) one(*s);
}

template <class Ch>
ZT_AVX2 Found next_window_avx2(const Ch *s, size_t i, size_t m, Ch f, Ch l) {
  constexpr size_t kLanes = 32 / sizeof(Ch);
  const __m256i first = broadcast(f), last = broadcast(l), zero = _mm256_setzero_si256();
  for (;; i += kLanes) {
    const Ch *end = s + i + m - 1;
    if (!may_read(end, 32)) return {i, Stop::kPageEnd};
    // Steps of 32 bytes: one request every other step covers each line.
    if (i * sizeof(Ch) >= kQuietBytes && (address(end) & 32) == 0) prefetch_ahead<64>(end);
    const __m256i tail = load(end);
    const uint32_t ends = mask_of(same<Ch>(tail, zero));
    uint32_t hits = mask_of(_mm256_and_si256(same<Ch>(load(s + i), first), same<Ch>(tail, last)));
    // Windows whose last unit would lie at or past the terminator are none.
    if (ends) hits &= (ends & (0u - ends)) - 1;
    if (hits) return {i, ends ? Stop::kCandidatesThenEnd : Stop::kCandidates, hits};
    if (ends) return {i, Stop::kEnded};
  }
}

// The wide filter tests 32 windows a step on bytes: two vectors of units
// packed into one by signed saturation, which keeps the units 0-126 and
// 0xFF81-0xFFFF as their own bytes and turns every other unit into 0x7F
// or 0x80. Only the terminator packs to 0, and a pattern unit with a byte
// of its own is kept exactly where the text's unit is that unit: one byte
// compare does the work of two unit compares. A pattern whose first or
// last unit shares its byte (127-0xFF80) is filtered unit by unit instead,
// so that a text full of such units (accented letters, most scripts) has
// no more windows compared whole than a unit compare keeps.
inline int16_t as_signed(zt_wchar c) { return static_cast<int16_t>(c); }
inline bool packs_alone(zt_wchar c) { return as_signed(c) > -128 && as_signed(c) < 127; }
inline char packed_unit(zt_wchar c) { return static_cast<char>(as_signed(c)); }

ZT_AVX2 inline __m256i packed_units(const zt_wchar *p) {
  return _mm256_packs_epi16(load(p), load(p + 16));
}

// The pack works within each half of the vector: its bytes hold units 0-7,
// 16-23, 8-15 and 24-31. A mask of them, in the units' order.
inline uint32_t in_unit_order(uint32_t m) {
  return (m & 0xFF0000FFu) | ((m >> 8) & 0xFF00u) | ((m << 8) & 0xFF0000u);
}

ZT_AVX2 Found next_window_packed(const zt_wchar *s, size_t i, size_t m, zt_wchar f, zt_wchar l) {
  constexpr size_t kLanes = 32;
  const __m256i first = _mm256_set1_epi8(packed_unit(f)), last = _mm256_set1_epi8(packed_unit(l));
  const __m256i zero = _mm256_setzero_si256();
  for (;; i += kLanes) {
    const zt_wchar *end = s + i + m - 1;
    if (!may_read(end, 64)) return {i, Stop::kPageEnd};
    // Steps of 64 bytes: one request a step covers each line.
    if (i * sizeof(zt_wchar) >= kQuietBytes) prefetch_ahead<64>(end);
    const __m256i tail = packed_units(end);
    const uint32_t ends_packed = mask_of(_mm256_cmpeq_epi8(tail, zero));
    const uint32_t hits_packed = mask_of(_mm256_and_si256(
        _mm256_cmpeq_epi8(packed_units(s + i), first), _mm256_cmpeq_epi8(tail, last)));
    if ((hits_packed | ends_packed) == 0) continue;
    const uint32_t ends = in_unit_order(ends_packed);
    uint32_t hits = in_unit_order(hits_packed);
    // Windows whose last unit would lie at or past the terminator are none.
    if (ends) hits &= (ends & (0u - ends)) - 1;
    if (hits) return {i, ends ? Stop::kCandidatesThenEnd : Stop::kCandidates, hits};
    if (ends) return {i, Stop::kEnded};
  }
}

}  // namespace

// Four vectors a step, loaded and stored unaligned; the last bytes by the
// C library's copy, which is quick at that size wherever they lie. Nothing
// is read or written outside the two runs.
ZT_TARGET_AVX2 void copy_avx2(void *to, const void *from, size_t bytes) {
  auto *d = static_cast<char *>(to);
  const auto *s = static_cast<const char *>(from);
  size_t i = 0;
  for (; bytes - i >= 128; i += 128) {
    const auto *in = reinterpret_cast<const __m256i *>(s + i);
    auto *out = reinterpret_cast<__m256i *>(d + i);
    const __m256i a = _mm256_loadu_si256(in), b = _mm256_loadu_si256(in + 1);
    const __m256i c = _mm256_loadu_si256(in + 2), e = _mm256_loadu_si256(in + 3);
    _mm256_storeu_si256(out, a);
    _mm256_storeu_si256(out + 1, b);
    _mm256_storeu_si256(out + 2, c);
    _mm256_storeu_si256(out + 3, e);
  }
  std::memcpy(d + i, s + i, bytes - i);
}

// Four vectors a step, stored unaligned; the last bytes by the C library's
// fill, quick at that size.
ZT_TARGET_AVX2 void clear_avx2(void *to, size_t bytes) {
  auto *d = static_cast<char *>(to);
  const __m256i zero = _mm256_setzero_si256();
  size_t i = 0;
  for (; bytes - i >= 128; i += 128) {
    auto *out = reinterpret_cast<__m256i *>(d + i);
    _mm256_storeu_si256(out, zero);
    _mm256_storeu_si256(out + 1, zero);
    _mm256_storeu_si256(out + 2, zero);
    _mm256_storeu_si256(out + 3, zero);
  }
  std::memset(d + i, 0, bytes - i);
}

ZT_AVX2 size_t wcslen_avx2(const zt_wchar *s) { return wcslen_vectors(s); }
ZT_AVX2 size_t length_up_to_avx2(const char *s, size_t n) { return strnlen_vectors(s, n); }
ZT_AVX2 size_t length_up_to_avx2(const zt_wchar *s, size_t n) { return wcsnlen_vectors(s, n); }
ZT_AVX2 const zt_wchar *wcschr_avx2(const zt_wchar *s, zt_wchar c) { return wcschr_vectors(s, c); }
ZT_AVX2 int casecmp_avx2(const char *a, const char *b) { return casecmp_vectors(a, b); }
ZT_AVX2 int casecmp_avx2(const zt_wchar *a, const zt_wchar *b) { return casecmp_vectors(a, b); }
ZT_AVX2 void ascii_case_avx2(char *s, bool upper) { ascii_case_vectors(s, upper); }

ZT_AVX2 const char *search_avx2(const char *s, const char *x, size_t m,
                                const Choice<char> &choice) {
  return filtered_search<char, 32, 1, next_window_avx2<char>>(s, x, m, choice);
}
ZT_AVX2 const zt_wchar *search_avx2(const zt_wchar *s, const zt_wchar *x, size_t m,
                                    const Choice<zt_wchar> &choice) {
  if (packs_alone(x[0]) && packs_alone(x[m - 1]))
    return filtered_search<zt_wchar, 32, 1, next_window_packed>(s, x, m, choice);
  return filtered_search<zt_wchar, 16, 2, next_window_avx2<zt_wchar>>(s, x, m, choice);
}

}  // namespace zt::scan

#endif

// The AVX2 kernels of the terminated scans, 32 bytes a vector.
#if defined(__x86_64__)

#include "scan/avx2.h"

#include <algorithm>
#include <cstring>

#include "scan/search.h"

namespace zt::scan {

namespace {

// Case-folded comparison, two vectors (64 bytes) a step. Where either text
// comes within a step of its page's end, the units up to that end are
// compared one by one.
template <class Ch>
ZT_AVX2 int casecmp_vectors(const Ch *a, const Ch *b) {
  constexpr size_t kStep = 64 / sizeof(Ch);
  const __m256i zero = _mm256_setzero_si256();
  for (size_t read = 0;; read += 64) {
    if (!may_read(a, 64) || !may_read(b, 64)) return casecmp_scalar(a, b);
    if (read >= kQuietPairBytes) {
      prefetch_ahead<64>(a);
      prefetch_ahead<64>(b);
    }
    const __m256i a0 = load(a), a1 = load(a + kStep / 2);
    const __m256i b0 = load(b), b1 = load(b + kStep / 2);
    const __m256i ok0 =
        _mm256_andnot_si256(same<Ch>(a0, zero), same<Ch>(fold_vector<Ch>(a0), fold_vector<Ch>(b0)));
    const __m256i ok1 =
        _mm256_andnot_si256(same<Ch>(a1, zero), same<Ch>(fold_vector<Ch>(a1), fold_vector<Ch>(b1)));
    if (mask_of(_mm256_and_si256(ok0, ok1)) != 0xFFFFFFFFu) {
      uint32_t stop = ~mask_of(ok0);
      size_t at = 0;
      if (stop == 0) {
        stop = ~mask_of(ok1);
        at = kStep / 2;
      }
      at += static_cast<size_t>(__builtin_ctz(stop)) / sizeof(Ch);
      const unsigned x = fold(unit(a[at])), y = fold(unit(b[at]));
      return sign(static_cast<int>(x) - static_cast<int>(y));
    }
    a += kStep;
    b += kStep;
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

ZT_AVX2 size_t wcslen_avx2(const zt_wchar *s) { return wcslen_vectors(s); }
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
  return filtered_search<zt_wchar, 16, 2, next_window_avx2<zt_wchar>>(s, x, m, choice);
}

}  // namespace zt::scan

#endif

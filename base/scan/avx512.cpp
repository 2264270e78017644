// The AVX-512 kernels of the comparisons and the search filter, 64 bytes a
// vector; the other scans keep their AVX2 kernels.
#if defined(__x86_64__)

#include "scan/avx2.h"

#include "scan/search.h"

namespace zt::scan {
// GCOVR_EXCL_START: kernels of a processor level that the coverage machine
// lacks; where it has the level, the scan tests hold them to the scalar ones.

namespace {

// The comparison with 64-byte vectors and lane masks, two vectors a step.
template <class Ch>
ZT_AVX512 inline __m512i load512(const Ch *p) {
  return _mm512_loadu_si512(reinterpret_cast<const void *>(p));
}

// Lanes where the folded units differ or `a` ends.
template <class Ch>
ZT_AVX512 inline uint64_t stops512(__m512i a, __m512i b) {
  if constexpr (sizeof(Ch) == 1) {
    const __m512i base = _mm512_set1_epi8('A'), span = _mm512_set1_epi8(26),
                  bit = _mm512_set1_epi8(0x20);
    const __m512i fa =
        _mm512_mask_add_epi8(a, _mm512_cmplt_epu8_mask(_mm512_sub_epi8(a, base), span), a, bit);
    const __m512i fb =
        _mm512_mask_add_epi8(b, _mm512_cmplt_epu8_mask(_mm512_sub_epi8(b, base), span), b, bit);
    return _mm512_cmpneq_epi8_mask(fa, fb) | _mm512_testn_epi8_mask(a, a);
  } else {
    const __m512i base = _mm512_set1_epi16('A'), span = _mm512_set1_epi16(26),
                  bit = _mm512_set1_epi16(0x20);
    const __m512i fa =
        _mm512_mask_add_epi16(a, _mm512_cmplt_epu16_mask(_mm512_sub_epi16(a, base), span), a, bit);
    const __m512i fb =
        _mm512_mask_add_epi16(b, _mm512_cmplt_epu16_mask(_mm512_sub_epi16(b, base), span), b, bit);
    return _mm512_cmpneq_epi16_mask(fa, fb) | _mm512_testn_epi16_mask(a, a);
  }
}

template <class Ch>
ZT_AVX512 int casecmp_vectors(const Ch *a, const Ch *b) {
  constexpr size_t kLanes = 64 / sizeof(Ch);
  for (size_t read = 0;; read += 128) {
    if (!may_read(a, 128) || !may_read(b, 128)) return casecmp_scalar(a, b);
    if (read >= kQuietBytes) {
      prefetch_ahead<128>(a);
      prefetch_ahead<128>(b);
    }
    const uint64_t s0 = stops512<Ch>(load512(a), load512(b));
    const uint64_t s1 = stops512<Ch>(load512(a + kLanes), load512(b + kLanes));
    if (s0 | s1) {
      const size_t at = s0 ? static_cast<size_t>(__builtin_ctzll(s0))
                           : kLanes + static_cast<size_t>(__builtin_ctzll(s1));
      const unsigned x = fold(unit(a[at])), y = fold(unit(b[at]));
      return sign(static_cast<int>(x) - static_cast<int>(y));
    }
    a += 2 * kLanes;
    b += 2 * kLanes;
  }
}

// Lanes holding the terminator, lanes equal to c, and lanes of `keep`
// equal to c.
template <class Ch>
ZT_AVX512 inline uint64_t zeros512(__m512i v) {
  if constexpr (sizeof(Ch) == 1)
    return _mm512_testn_epi8_mask(v, v);
  else
    return _mm512_testn_epi16_mask(v, v);
}

template <class Ch>
ZT_AVX512 inline uint64_t equal512(__m512i v, __m512i c) {
  if constexpr (sizeof(Ch) == 1)
    return _mm512_cmpeq_epi8_mask(v, c);
  else
    return _mm512_cmpeq_epi16_mask(v, c);
}

template <class Ch>
ZT_AVX512 inline uint64_t equal512(uint64_t keep, __m512i v, __m512i c) {
  if constexpr (sizeof(Ch) == 1)
    return _mm512_mask_cmpeq_epi8_mask(keep, v, c);
  else
    return _mm512_mask_cmpeq_epi16_mask(static_cast<__mmask32>(keep), v, c);
}

template <class Ch>
ZT_AVX512 inline __m512i broadcast512(Ch c) {
  if constexpr (sizeof(Ch) == 1)
    return _mm512_set1_epi8(static_cast<char>(c));
  else
    return _mm512_set1_epi16(static_cast<short>(c));
}

// Four vectors a step; the step's windows are looked at one vector at a
// time only when one of them is kept or the text ends among them.
template <class Ch>
ZT_AVX512 Found next_window_avx512(const Ch *s, size_t i, size_t m, Ch f, Ch l) {
  constexpr size_t kLanes = 64 / sizeof(Ch);
  const __m512i first = broadcast512(f), last = broadcast512(l);
  // One vector first: a short text ends within it. A search resumed after
  // each of many vectors of kept windows close together reads the text by
  // this vector alone, so it asks for the text ahead as the loop does.
  {
    const Ch *end = s + i + m - 1;
    if (!may_read(end, 64)) return {i, Stop::kPageEnd};
    if (i * sizeof(Ch) >= kQuietBytes) prefetch_ahead<64>(end);
    const __m512i tail = load512(end);
    const uint64_t ends = zeros512<Ch>(tail);
    uint64_t hits = equal512<Ch>(equal512<Ch>(tail, last), load512(s + i), first);
    if (ends) hits &= (ends & (0 - ends)) - 1;
    if (hits) return {i, ends ? Stop::kCandidatesThenEnd : Stop::kCandidates, hits};
    if (ends) return {i, Stop::kEnded};
    i += kLanes;
  }
  for (;; i += 4 * kLanes) {
    const Ch *end = s + i + m - 1;
    if (!may_read(end, 256)) return {i, Stop::kPageEnd};
    if (i * sizeof(Ch) >= kQuietBytes) prefetch_ahead<256>(end);
    // The last units alone first: the first units are read only for a
    // vector that has a window to keep or the text's end.
    uint64_t ends[4], hits[4], any = 0;
    for (int v = 0; v < 4; ++v) {
      const __m512i tail = load512(end + kLanes * v);
      ends[v] = zeros512<Ch>(tail);
      hits[v] = equal512<Ch>(tail, last);
      any |= ends[v] | hits[v];
    }
    if (any == 0) continue;
    any = 0;
    for (int v = 0; v < 4; ++v) {
      hits[v] = equal512<Ch>(hits[v], load512(s + i + kLanes * v), first);
      any |= ends[v] | hits[v];
    }
    if (any == 0) continue;
    for (int v = 0; v < 4; ++v) {
      // Windows whose last unit would lie at or past the terminator are none.
      if (ends[v]) hits[v] &= (ends[v] & (0 - ends[v])) - 1;
      if (hits[v])
        return {i + kLanes * v, ends[v] ? Stop::kCandidatesThenEnd : Stop::kCandidates, hits[v]};
      if (ends[v]) return {i, Stop::kEnded};
    }
  }
}

}  // namespace

ZT_AVX512 int casecmp_avx512(const char *a, const char *b) { return casecmp_vectors(a, b); }
ZT_AVX512 int casecmp_avx512(const zt_wchar *a, const zt_wchar *b) { return casecmp_vectors(a, b); }

ZT_AVX512 const char *search_avx512(const char *s, const char *x, size_t m,
                                    const Choice<char> &choice) {
  return filtered_search<char, 64, 1, next_window_avx512<char>>(s, x, m, choice);
}
ZT_AVX512 const zt_wchar *search_avx512(const zt_wchar *s, const zt_wchar *x, size_t m,
                                        const Choice<zt_wchar> &choice) {
  return filtered_search<zt_wchar, 32, 1, next_window_avx512<zt_wchar>>(s, x, m, choice);
}

// GCOVR_EXCL_STOP
}  // namespace zt::scan

#endif

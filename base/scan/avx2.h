// What the AVX2 kernels share with the wider ones: loads, lane tests and
// the page arithmetic of a scan that reads past its text's terminator.
#ifndef ZT_SCAN_AVX2_H
#define ZT_SCAN_AVX2_H

#include <immintrin.h>

#include <cstdint>

#include "scan/internal.h"

// Every vector kernel of the terminated scans may read past the end.
#define ZT_AVX2 ZT_TARGET_AVX2 ZT_READS_PAST_END
#define ZT_AVX512 ZT_TARGET_AVX512 ZT_READS_PAST_END

namespace zt::scan {

using simd::address;

template <class Ch>
ZT_AVX2 inline __m256i load(const Ch *p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
}

ZT_AVX2 inline __m256i load_aligned(const char *p) {
  return _mm256_load_si256(reinterpret_cast<const __m256i *>(p));
}

// Lanes equal, as a mask of two bits per 16-bit unit or one per byte.
template <class Ch>
ZT_AVX2 inline __m256i same(__m256i x, __m256i y) {
  if constexpr (sizeof(Ch) == 1)
    return _mm256_cmpeq_epi8(x, y);
  else
    return _mm256_cmpeq_epi16(x, y);
}

template <class Ch>
ZT_AVX2 inline __m256i broadcast(Ch c) {
  if constexpr (sizeof(Ch) == 1)
    return _mm256_set1_epi8(static_cast<char>(c));
  else
    return _mm256_set1_epi16(static_cast<short>(c));
}

// Lanes holding a letter from `first` to first + 25, by a signed compare
// after the range is moved to the bottom of the signed lane.
template <class Ch>
ZT_AVX2 inline __m256i in_letter_range(__m256i x, char first) {
  if constexpr (sizeof(Ch) == 1) {
    const __m256i t = _mm256_sub_epi8(x, _mm256_set1_epi8(static_cast<char>(first - 128)));
    return _mm256_cmpgt_epi8(_mm256_set1_epi8(-128 + 26), t);
  } else {
    const __m256i t = _mm256_sub_epi16(x, _mm256_set1_epi16(static_cast<short>(first - 32768)));
    return _mm256_cmpgt_epi16(_mm256_set1_epi16(-32768 + 26), t);
  }
}

ZT_AVX2 inline uint32_t mask_of(__m256i m) {
  return static_cast<uint32_t>(_mm256_movemask_epi8(m));
}

// Whether s holds no terminator from p to the end of p's page, read in
// aligned vectors (which cannot leave the page). When it holds none, the
// text goes on into the next page, so that page is there to be read.
template <class Ch>
ZT_AVX2 bool runs_to_page_end(const Ch *p) {
  const __m256i zero = _mm256_setzero_si256();
  const char *v = simd::block_of<32>(p);
  uint32_t m = mask_of(same<Ch>(load_aligned(v), zero));
  m &= ~0u << (address(p) & 31);
  for (;;) {
    if (m) return false;
    v += 32;
    if ((address(v) & (simd::kPage - 1)) == 0) return true;
    m = mask_of(same<Ch>(load_aligned(v), zero));
  }
}

// Whether `bytes` bytes may be read from p: they stay within p's page, or
// the text runs on past its end.
template <class Ch>
ZT_AVX2 bool may_read(const Ch *p, uintptr_t bytes) {
  return !simd::near_page_end(p, bytes) || runs_to_page_end(p);
}

}  // namespace zt::scan

#endif

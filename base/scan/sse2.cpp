// The SSE2 kernels of the counted runs, 16 bytes a vector. SSE2 is part of
// every x86-64 processor; they serve from the first vector level on.
#if defined(__x86_64__)

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>

#include "scan/internal.h"

namespace zt::scan {

namespace {

// The lanes of `a` equal to `c`, units of either width: all ones in each
// lane that is.
template <class Ch>
inline __m128i lanes_equal(__m128i a, Ch c) {
  if constexpr (sizeof(Ch) == 1)
    return _mm_cmpeq_epi8(a, _mm_set1_epi8(static_cast<char>(c)));
  else
    return _mm_cmpeq_epi16(a, _mm_set1_epi16(static_cast<short>(c)));
}

inline __m128i load(const void *p) { return _mm_loadu_si128(static_cast<const __m128i *>(p)); }

// ---- Bounded length ----
//
// Aligned 16-byte blocks: an aligned block never crosses a page, so reading
// all of the block that holds the terminator or the limit is safe, though
// it may read bytes of it past either, which are never used.

// One bit per byte of the aligned block at `block` that belongs to a zero
// unit (both bytes of a 16-bit one).
template <class Ch>
ZT_READS_PAST_END unsigned zeros_in(const char *block) {
  const __m128i bytes = _mm_load_si128(reinterpret_cast<const __m128i *>(block));
  const __m128i zero = _mm_setzero_si128();
  const __m128i equal =
      sizeof(Ch) == 1 ? _mm_cmpeq_epi8(bytes, zero) : _mm_cmpeq_epi16(bytes, zero);
  return static_cast<unsigned>(_mm_movemask_epi8(equal));
}

// A 16-bit text is 2-aligned, so its units fill whole lanes of the aligned
// blocks. Once it reaches a 64-byte boundary, the scan looks at four blocks
// a step while the limit is that far away: four blocks from such a boundary
// lie within one page too.
template <class Ch>
ZT_READS_PAST_END size_t bounded_length(const Ch *s, size_t limit) {
  const char *p = reinterpret_cast<const char *>(s);
  const size_t offset = simd::address(p) & 15;
  const size_t bound = limit > SIZE_MAX / sizeof(Ch) ? SIZE_MAX : limit * sizeof(Ch);
  const char *block = p - offset;
  // Bytes from p to the block at `block`, which the scan has not read.
  size_t seen = 16 - offset;
  unsigned zeros = zeros_in<Ch>(block) >> offset;
  if (zeros == 0) {
    block += 16;
    while (seen < bound) {
      if ((simd::address(block) & 63) == 0 && bound - seen >= 64) {
        const unsigned four = zeros_in<Ch>(block) | zeros_in<Ch>(block + 16) |
                              zeros_in<Ch>(block + 32) | zeros_in<Ch>(block + 48);
        if (four == 0) {
          block += 64;
          seen += 64;
          continue;
        }
      }
      zeros = zeros_in<Ch>(block);
      if (zeros != 0) break;
      block += 16;
      seen += 16;
    }
    if (zeros == 0) return limit;
  } else {
    seen = 0;
  }
  const size_t at = seen + static_cast<size_t>(__builtin_ctz(zeros));
  return std::min(at, bound) / sizeof(Ch);
}

// ---- Occurrences ----
//
// Candidates are the positions whose first and last units match, sixty-four
// bytes a step, each unit sizeof(Ch) bits of the mask: a step holds a few
// occurrences of a short pattern, so the loop over them ends about once per
// step, not once per vector. Nothing past s[n) is read.
template <class Ch>
Batch find_occurrences(const Ch *s, size_t n, const Ch *x, size_t m, size_t from, size_t *found,
                       size_t room) {
  size_t count = 0;
  const size_t last_start = n - m;
  const Ch first = x[0], final = x[m - 1];
  // The units between the first and the last, at position i: a few,
  // compared in place rather than by a call.
  const auto inner_match = [&](size_t i) {
    for (size_t j = 1; j + 1 < m; ++j)
      if (s[i + j] != x[j]) return false;
    return true;
  };
  constexpr size_t kStep = 64 / sizeof(Ch);
  constexpr size_t kLanes = 16 / sizeof(Ch);
  constexpr unsigned kBits = sizeof(Ch);
  const auto candidates_at = [&](size_t at) {
    const __m128i a = load(s + at), b = load(s + at + m - 1);
    return static_cast<uint64_t>(static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(lanes_equal(a, first), lanes_equal(b, final)))));
  };
  size_t i = from;
  for (; i <= last_start && last_start - i >= kStep - 1; i += kStep) {
    if (from >= i + kStep) continue;
    uint64_t candidates = candidates_at(i) | candidates_at(i + kLanes) << 16 |
                          candidates_at(i + 2 * kLanes) << 32 | candidates_at(i + 3 * kLanes) << 48;
    if (from > i) candidates &= ~uint64_t{0} << ((from - i) * kBits);
    while (candidates) {
      const size_t lane = static_cast<size_t>(__builtin_ctzll(candidates)) / kBits;
      const size_t at = i + lane;
      size_t next = lane + 1;
      if (inner_match(at)) {
        found[count++] = at;
        from = at + m;
        if (count == room) return {count, from};
        next = from - i;
      }
      candidates = next >= kStep ? 0 : candidates & (~uint64_t{0} << (next * kBits));
    }
  }
  for (i = std::max(i, from); i <= last_start; ++i) {
    if (s[i] != first || s[i + m - 1] != final || !inner_match(i)) continue;
    found[count++] = i;
    if (count == room) return {count, i + m};
    i += m - 1;
  }
  return {count, n};
}

// ---- Span without stops ----
//
// Sixteen bytes a step: each step is copied whole and the span ends at the
// first stop in it.
template <class Ch>
size_t find_stop(const Ch *s, size_t n, const Ch *stops, Ch *copy) {
  size_t i = 0;
  constexpr size_t kStep = 16 / sizeof(Ch);
  for (; n - i >= kStep; i += kStep) {
    const __m128i chunk = load(s + i);
    if (copy) _mm_storeu_si128(reinterpret_cast<__m128i *>(copy + i), chunk);
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(lanes_equal(chunk, stops[0]), lanes_equal(chunk, stops[1])),
                     lanes_equal(chunk, stops[2]));
    const unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(hits));
    if (bits) return i + static_cast<size_t>(__builtin_ctz(bits)) / sizeof(Ch);
  }
  for (; i < n && s[i] != stops[0] && s[i] != stops[1] && s[i] != stops[2]; ++i)
    if (copy) copy[i] = s[i];
  return i;
}

// ---- Count of a unit ----
//
// Each lane of an accumulator counts its matches, four vectors a step (a
// match's all-ones lane is -1, subtracted); before a byte lane could
// overflow, the lanes are summed into the total. A 16-bit lane then holds
// at most 252 too, so its high byte is zero and the same byte sum serves
// both widths.
template <class Ch>
size_t count_of(const Ch *s, size_t n, Ch c) {
  constexpr size_t kLanes = 16 / sizeof(Ch);
  constexpr size_t kStep = 4 * kLanes;
  constexpr int kStepsPerSum = 63;  // 4 x 63 = 252 matches a lane at most
  const auto add = [](__m128i acc, __m128i equal) {
    return sizeof(Ch) == 1 ? _mm_sub_epi8(acc, equal) : _mm_sub_epi16(acc, equal);
  };
  size_t count = 0, i = 0;
  while (n - i >= kStep) {
    __m128i acc = _mm_setzero_si128();
    for (int k = 0; k < kStepsPerSum && n - i >= kStep; ++k, i += kStep) {
      acc = add(acc, lanes_equal(load(s + i), c));
      acc = add(acc, lanes_equal(load(s + i + kLanes), c));
      acc = add(acc, lanes_equal(load(s + i + 2 * kLanes), c));
      acc = add(acc, lanes_equal(load(s + i + 3 * kLanes), c));
    }
    const __m128i sums = _mm_sad_epu8(acc, _mm_setzero_si128());
    count += static_cast<size_t>(_mm_cvtsi128_si64(sums)) +
             static_cast<size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
  }
  for (; i < n; ++i) count += s[i] == c;
  return count;
}

// ---- Expansion of a unit ----
//
// Built from the back, as the scalar kernel is; vectors holding no c are
// copied whole.
template <class Ch>
void expand(Ch *s, size_t n, Ch c, const Ch *with, size_t r, size_t grown) {
  Ch *write = s + grown;
  *write = 0;
  size_t read = n;
  const auto step = [&] {
    const Ch ch = s[--read];
    if (ch != c) {
      *--write = ch;
      return;
    }
    write -= r;
    copy_units(write, with, r);
  };
  constexpr size_t kLanes = 16 / sizeof(Ch);
  while (read >= kLanes) {
    const __m128i v = load(s + read - kLanes);
    if (_mm_movemask_epi8(lanes_equal(v, c)) == 0) {
      write -= kLanes;
      read -= kLanes;
      _mm_storeu_si128(reinterpret_cast<__m128i *>(write), v);
      continue;
    }
    for (size_t j = 0; j < kLanes; ++j) step();
  }
  while (read > 0) step();
}

}  // namespace

size_t length_up_to_sse2(const char *s, size_t n) { return bounded_length(s, n); }
size_t length_up_to_sse2(const zt_wchar *s, size_t n) { return bounded_length(s, n); }

Batch occurrences_sse2(const char *s, size_t n, const char *x, size_t m, size_t from, size_t *found,
                       size_t room) {
  return find_occurrences(s, n, x, m, from, found, room);
}
Batch occurrences_sse2(const zt_wchar *s, size_t n, const zt_wchar *x, size_t m, size_t from,
                       size_t *found, size_t room) {
  return find_occurrences(s, n, x, m, from, found, room);
}

size_t span_without_sse2(const char *s, size_t n, const char *stops, char *copy) {
  return find_stop(s, n, stops, copy);
}
size_t span_without_sse2(const zt_wchar *s, size_t n, const zt_wchar *stops, zt_wchar *copy) {
  return find_stop(s, n, stops, copy);
}

size_t count_unit_sse2(const char *s, size_t n, char c) { return count_of(s, n, c); }
size_t count_unit_sse2(const zt_wchar *s, size_t n, zt_wchar c) { return count_of(s, n, c); }

void expand_unit_sse2(char *s, size_t n, char c, const char *with, size_t r, size_t grown) {
  expand(s, n, c, with, r, grown);
}
void expand_unit_sse2(zt_wchar *s, size_t n, zt_wchar c, const zt_wchar *with, size_t r,
                      size_t grown) {
  expand(s, n, c, with, r, grown);
}

}  // namespace zt::scan

#endif

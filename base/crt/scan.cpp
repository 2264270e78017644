// Scans of terminated text: the wide length, the ASCII case-folded
// comparisons of both widths, the in-place ASCII case changes of byte text
// and the substring searches of both widths.
//
// Each scan has a unit-by-unit kernel and vector kernels, gathered in one
// set per instruction-set level and chosen through the table of base/simd.
// The vector kernels read whole 32- or 64-byte vectors, which may take in
// units past a text's terminator. They never read into another page than
// the one holding the units they need (aligned loads, or a check of the
// distance to the page's end), so they cannot fault where a unit-by-unit
// scan would not; they never write outside the text.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "crt/ztcrt.h"
#include "simd/simd.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define ZT_CRT_VECTORS 1
#endif

namespace zt::crt {

namespace {

using simd::address;

template <class Ch>
inline unsigned unit(Ch c) {
  return static_cast<std::make_unsigned_t<Ch>>(c);
}

// ASCII letters to lower case; every other unit is itself.
inline unsigned fold(unsigned v) { return v - 'A' < 26 ? v + ('a' - 'A') : v; }

inline int sign(int d) { return (d > 0) - (d < 0); }

// Which occurrence a search returns: the first that `keep` accepts, or the
// first of all when there is no `keep`. One turned down is passed over
// whole: the next one tried starts past its end.
template <class Ch>
struct Choice {
  Keep<Ch> keep;
  const void *context;
  bool accepts(const Ch *at) const { return !keep || keep(at, context); }
};

// The kernels of one level. The wide ones are given 2-aligned texts.
struct Kernels {
  size_t (*wcslen)(const zt_wchar *s);
  // Units of s before its terminator, at most n.
  size_t (*wcsnlen)(const zt_wchar *s, size_t n);
  // The first unit c (not 0) of s, or null.
  const zt_wchar *(*wcschr)(const zt_wchar *s, zt_wchar c);
  int (*casecmp)(const char *a, const char *b);
  int (*wide_casecmp)(const zt_wchar *a, const zt_wchar *b);
  void (*ascii_case)(char *s, bool upper);
  // The first occurrence of x[0 .. m) (m >= 2) in s that `choice` keeps;
  // s is known to hold no terminator in s[0 .. m - 1).
  const char *(*search)(const char *s, const char *x, size_t m, const Choice<char> &choice);
  const zt_wchar *(*wide_search)(const zt_wchar *s, const zt_wchar *x, size_t m,
                                 const Choice<zt_wchar> &choice);
};

const Kernels &kernels();

// A text at an odd address has its units across the vectors' lanes: the
// unit-by-unit kernels serve it.
const Kernels &kernels_for(const void *text);
const Kernels &kernels_for(const void *a, const void *b) {
  return kernels_for(reinterpret_cast<const void *>(address(a) | address(b)));
}

// ---- Unit by unit ----

template <class Ch>
int casecmp_scalar(const Ch *a, const Ch *b) {
  for (;; ++a, ++b) {
    const unsigned x = fold(unit(*a)), y = fold(unit(*b));
    if (x != y || x == 0) return sign(static_cast<int>(x) - static_cast<int>(y));
  }
}

size_t wcslen_scalar(const zt_wchar *s) {
  const zt_wchar *p = s;
  while (*p) ++p;
  return static_cast<size_t>(p - s);
}

size_t wcsnlen_scalar(const zt_wchar *s, size_t n) {
  size_t i = 0;
  while (i < n && s[i]) ++i;
  return i;
}

const zt_wchar *wcschr_scalar(const zt_wchar *s, zt_wchar c) {
  for (; *s; ++s)
    if (*s == c) return s;
  return nullptr;
}

void ascii_case_scalar(char *s, bool upper) {
  for (; *s; ++s) {
    const unsigned v = unit(*s);
    if (upper ? v - 'a' < 26 : v - 'A' < 26) *s = static_cast<char>(v ^ 0x20);
  }
}

// ---- Substring search ----
//
// The Two-Way search of Crochemore and Perrin: the pattern is cut at a
// critical factorisation, its right part is matched left to right and its
// left part right to left, and a mismatch moves the window by an amount
// that never skips an occurrence. Each text unit is compared a bounded
// number of times, so the search is linear in the text and the pattern
// whatever their shape, with constant extra space. The text's length is
// learnt as the search goes, a stretch at a time, so a match near its start
// reads no further.

size_t length_up_to(const char *s, size_t n) { return strnlen(s, n); }
size_t length_up_to(const zt_wchar *s, size_t n) { return wcsnlen(s, n); }

// A text whose length is known up to where it has been read.
template <class Ch>
struct Text {
  const Ch *s;
  size_t known;  // s[0 .. known) holds no terminator
  bool ended = false;

  // Whether s[0 .. end) holds no terminator.
  bool reaches(size_t end) {
    while (known < end && !ended) {
      const size_t ahead = std::max<size_t>(end - known, 4096);
      const size_t n = length_up_to(s + known, ahead);
      known += n;
      ended = n < ahead;
    }
    return known >= end;
  }
};

// The start of the right part of a critical factorisation of x[0 .. m), and
// in *period that part's period: the later of the maximal suffixes for the
// order of the units and for its reverse.
template <class Ch>
size_t critical_factorization(const Ch *x, size_t m, size_t *period) {
  size_t starts[2], periods[2];
  for (int reverse = 0; reverse < 2; ++reverse) {
    size_t best = SIZE_MAX;  // one before the suffix's first unit
    size_t j = 0, k = 1, p = 1;
    while (j + k < m) {
      const unsigned a = unit(x[j + k]), b = unit(x[best + k]);
      if (reverse ? b < a : a < b) {
        j += k;
        k = 1;
        p = j - best;
      } else if (a == b) {
        if (k != p) {
          ++k;
        } else {
          j += p;
          k = 1;
        }
      } else {
        best = j++;
        k = p = 1;
      }
    }
    starts[reverse] = best + 1;
    periods[reverse] = p;
  }
  const int later = starts[1] > starts[0] ? 1 : 0;
  *period = periods[later];
  return starts[later];
}

// The short patterns are compared in place: a call would cost more.
template <class Ch>
bool same_units(const Ch *a, const Ch *b, size_t n) {
  if (n * sizeof(Ch) > 16) return std::memcmp(a, b, n * sizeof(Ch)) == 0;
  for (size_t k = 0; k < n; ++k)
    if (a[k] != b[k]) return false;
  return true;
}

// The first occurrence of x[0 .. m) (m >= 1) in the text at or after unit
// `from` that `choice` keeps, or null.
template <class Ch>
const Ch *two_way(Text<Ch> &text, const Ch *x, size_t m, const Choice<Ch> &choice, size_t from) {
  size_t period;
  const size_t cut = critical_factorization(x, m, &period);
  const Ch *y = text.s;
  if (cut < m && period <= m - cut && same_units(x, x + period, cut)) {
    // A periodic pattern: after a full match of the right part, the window
    // moves by the period and the units already known to match are not
    // compared again.
    size_t memory = 0;
    for (size_t j = from; text.reaches(j + m);) {
      size_t i = std::max(cut, memory);
      while (i < m && x[i] == y[i + j]) ++i;
      if (i < m) {
        j += i - cut + 1;
        memory = 0;
        continue;
      }
      i = cut;
      while (i > memory && x[i - 1] == y[i - 1 + j]) --i;
      if (i <= memory) {
        if (choice.accepts(y + j)) return y + j;
        j += m;
        memory = 0;
        continue;
      }
      j += period;
      memory = m - period;
    }
  } else {
    // The two parts differ: a mismatch moves the window past the cut.
    period = std::max(cut, m - cut) + 1;
    for (size_t j = from; text.reaches(j + m);) {
      size_t i = cut;
      while (i < m && x[i] == y[i + j]) ++i;
      if (i < m) {
        j += i - cut + 1;
        continue;
      }
      i = cut;
      while (i > 0 && x[i - 1] == y[i - 1 + j]) --i;
      if (i == 0) {
        if (choice.accepts(y + j)) return y + j;
        j += m;
        continue;
      }
      j += period;
    }
  }
  return nullptr;
}

// s is known to hold no terminator in s[0 .. m - 1).
template <class Ch>
const Ch *two_way_from(const Ch *s, size_t from, const Ch *x, size_t m, const Choice<Ch> &choice) {
  Text<Ch> text{s, m - 1};
  return two_way(text, x, m, choice, from);
}

template <class Ch>
const Ch *search_scalar(const Ch *s, const Ch *x, size_t m, const Choice<Ch> &choice) {
  return two_way_from(s, 0, x, m, choice);
}

// The rest of a search from window i on, by the Two-Way search, where the
// windows before `from` are passed over.
template <class Ch>
const Ch *rest_two_way(const Ch *s, size_t i, size_t from, const Ch *x, size_t m,
                       const Choice<Ch> &choice) {
  return two_way_from(s + i, from > i ? from - i : 0, x, m, choice);
}

// Whether the comparisons of whole windows have outgrown a fixed multiple
// of the text passed: the rest is then left to the Two-Way search, which
// keeps the whole linear.
inline bool over_budget(size_t compared, size_t i, size_t m) {
  return compared > 4 * i + 4 * m + 1024;
}

// The windows from i on, one at a time: the text's end is near. Those
// before `from` lie within an occurrence turned down and are passed over.
template <class Ch>
const Ch *windows_one_by_one(const Ch *s, const Ch *x, size_t m, size_t i, size_t from,
                             size_t compared, const Choice<Ch> &choice) {
  for (;; ++i) {
    if (over_budget(compared, i, m)) return rest_two_way(s, i, from, x, m, choice);
    if (s[i + m - 1] == 0) return nullptr;
    if (i >= from && s[i] == x[0] && s[i + m - 1] == x[m - 1]) {
      compared += m;
      if (same_units(s + i + 1, x + 1, m - 2)) {
        if (choice.accepts(s + i)) return s + i;
        from = i + m;
      }
    }
  }
}

#if ZT_CRT_VECTORS

#define ZT_AVX2 __attribute__((target("avx2"))) ZT_READS_PAST_END
#define ZT_AVX512 __attribute__((target("avx512f,avx512bw"))) ZT_READS_PAST_END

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

template <class Ch>
ZT_AVX2 inline __m256i fold_vector(__m256i x) {
  const __m256i upper = in_letter_range<Ch>(x, 'A');
  return _mm256_or_si256(x, _mm256_and_si256(upper, broadcast<Ch>(Ch(0x20))));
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

// Long scans ask for their texts ahead of use. Measured on two 16 MiB texts
// compared side by side, the hardware's own prefetch leaves the comparison
// at half the speed it reaches this way; texts that fit in the caches gain
// nothing, so the requests start only once a scan has gone kQuietBytes far.
// A prefetch never faults, so reaching past a text's end is harmless.
constexpr size_t kQuietBytes = 16384;
constexpr size_t kAheadBytes = 8192;

// Requests the `bytes` bytes (whole 64-byte lines) kAheadBytes after p.
template <size_t bytes, class Ch>
inline void prefetch_ahead(const Ch *p) {
  const char *ahead = reinterpret_cast<const char *>(p) + kAheadBytes;
  for (size_t line = 0; line < bytes; line += 64) __builtin_prefetch(ahead + line);
}

// Case-folded comparison, two vectors (64 bytes) a step. Where either text
// comes within a step of its page's end, the units up to that end are
// compared one by one.
template <class Ch>
ZT_AVX2 int casecmp_avx2(const Ch *a, const Ch *b) {
  constexpr size_t kStep = 64 / sizeof(Ch);
  const __m256i zero = _mm256_setzero_si256();
  for (size_t read = 0;; read += 64) {
    if (!may_read(a, 64) || !may_read(b, 64)) return casecmp_scalar(a, b);
    if (read >= kQuietBytes) {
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
ZT_AVX2 size_t wcsnlen_avx2(const zt_wchar *s, size_t n) {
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
ZT_AVX2 size_t wcslen_avx2(const zt_wchar *s) {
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
ZT_AVX2 const zt_wchar *wcschr_avx2(const zt_wchar *s, zt_wchar c) {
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
ZT_AVX2 void ascii_case_avx2(char *s, bool upper) {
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
ZT_AVX512 int casecmp_avx512(const Ch *a, const Ch *b) {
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

// The search with a vector filter in front: many windows at a time are
// kept only where their first and last units are the pattern's, and only
// those are compared whole; should those comparisons go over budget, the
// rest is left to the Two-Way search. The text is known to hold no
// terminator in s[0 .. m - 1); the window at i needs s[i + m - 1], which
// the filter reads first and so finds the text's end. The windows' first
// units lie behind their last ones, within text already read: only the
// reads of the last units are checked against the page's end.
//
// The filter loops call nothing, so that their vectors stay in registers.

enum class Stop { kCandidate, kEnded, kPageEnd };

struct Found {
  size_t at;
  Stop why;
};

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
    if (hits) return {i + static_cast<size_t>(__builtin_ctz(hits)) / sizeof(Ch), Stop::kCandidate};
    if (ends) return {i, Stop::kEnded};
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
  // each of many kept windows close together reads the text by this vector
  // alone, so it asks for the text ahead as the loop does.
  {
    const Ch *end = s + i + m - 1;
    if (!may_read(end, 64)) return {i, Stop::kPageEnd};
    if (i * sizeof(Ch) >= kQuietBytes) prefetch_ahead<64>(end);
    const __m512i tail = load512(end);
    const uint64_t ends = zeros512<Ch>(tail);
    uint64_t hits = equal512<Ch>(equal512<Ch>(tail, last), load512(s + i), first);
    if (ends) hits &= (ends & (0 - ends)) - 1;
    if (hits) return {i + static_cast<size_t>(__builtin_ctzll(hits)), Stop::kCandidate};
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
        return {i + kLanes * v + static_cast<size_t>(__builtin_ctzll(hits[v])), Stop::kCandidate};
      if (ends[v]) return {i, Stop::kEnded};
    }
  }
}

// An occurrence turned down is passed over by the filter as well: the
// windows it keeps before `from` are not compared, and the filter goes on
// from where it stands, so the text is read once whatever the number of
// occurrences turned down.
//
// The filter is set up once, in the search's own vector form: the filter
// is called again after each window kept, which a call would cost more than.
template <class Ch, Found (*next_window)(const Ch *, size_t, size_t, Ch, Ch)>
__attribute__((always_inline)) inline const Ch *filtered_search(const Ch *s, const Ch *x, size_t m,
                                                                const Choice<Ch> &choice) {
  size_t compared = 0, from = 0;
  for (size_t i = 0;;) {
    if (over_budget(compared, i, m)) return rest_two_way(s, i, from, x, m, choice);
    const Found w = next_window(s, i, m, x[0], x[m - 1]);
    if (w.why == Stop::kEnded) return nullptr;
    if (w.why == Stop::kPageEnd) return windows_one_by_one(s, x, m, w.at, from, compared, choice);
    i = w.at + 1;
    if (w.at < from) continue;
    compared += m;
    if (same_units(s + w.at + 1, x + 1, m - 2)) {
      if (choice.accepts(s + w.at)) return s + w.at;
      from = w.at + m;
    }
  }
}

template <class Ch>
ZT_AVX2 const Ch *filtered_search_avx2(const Ch *s, const Ch *x, size_t m,
                                       const Choice<Ch> &choice) {
  return filtered_search<Ch, next_window_avx2<Ch>>(s, x, m, choice);
}

template <class Ch>
ZT_AVX512 const Ch *filtered_search_avx512(const Ch *s, const Ch *x, size_t m,
                                           const Choice<Ch> &choice) {
  return filtered_search<Ch, next_window_avx512<Ch>>(s, x, m, choice);
}

constexpr Kernels kAvx2{
    wcslen_avx2,
    wcsnlen_avx2,
    wcschr_avx2,
    casecmp_avx2<char>,
    casecmp_avx2<zt_wchar>,
    ascii_case_avx2,
    filtered_search_avx2<char>,
    filtered_search_avx2<zt_wchar>,
};

// AVX-512 serves the comparisons and the search filter; the other scans
// keep their AVX2 kernels.
constexpr Kernels kAvx512{
    wcslen_avx2,
    wcsnlen_avx2,
    wcschr_avx2,
    casecmp_avx512<char>,
    casecmp_avx512<zt_wchar>,
    ascii_case_avx2,
    filtered_search_avx512<char>,
    filtered_search_avx512<zt_wchar>,
};

#endif

constexpr Kernels kScalar{
    wcslen_scalar,        wcsnlen_scalar,           wcschr_scalar,
    casecmp_scalar<char>, casecmp_scalar<zt_wchar>, ascii_case_scalar,
    search_scalar<char>,  search_scalar<zt_wchar>,
};

#if ZT_CRT_VECTORS
constexpr simd::Table<Kernels> kTable{kScalar, nullptr, &kAvx2, &kAvx512, nullptr};
#else
constexpr simd::Table<Kernels> kTable{kScalar, nullptr, nullptr, nullptr, nullptr};
#endif

const Kernels &kernels() { return kTable(); }

const Kernels &kernels_for(const void *text) {
  return (address(text) & 1) == 0 ? kernels() : kScalar;
}

size_t length(const char *s) { return std::strlen(s); }
size_t length(const zt_wchar *s) { return kernels_for(s).wcslen(s); }

template <class Ch>
const Ch *find(const Ch *s, const Ch *sub,
               const Ch *(*search)(const Ch *, const Ch *, size_t, const Choice<Ch> &),
               const Choice<Ch> &choice) {
  const size_t m = length(sub);
  // A text shorter than the pattern holds no occurrence. Measured exactly
  // here: a search that finds its occurrence near the start (as the
  // replace-all's searches do, one behind the other) must not pay for a
  // scan of thousands of units ahead.
  if (length_up_to(s, m - 1) < m - 1) return nullptr;
  return search(s, sub, m, choice);
}

// A pattern of one unit: the plain search for that unit, again after each
// occurrence turned down.
template <class Ch, class Unit>
const Ch *find_unit(const Ch *s, Ch c, Unit next, const Choice<Ch> &choice) {
  const Ch *p = next(s, c);
  while (p && !choice.accepts(p)) p = next(p + 1, c);
  return p;
}

}  // namespace

void limit_vectors(Vectors form) { simd::limit(form); }

size_t wcslen(const zt_wchar *s) { return kernels_for(s).wcslen(s); }

size_t wcsnlen(const zt_wchar *s, size_t n) { return kernels_for(s).wcsnlen(s, n); }

zt_wchar *wcschr(const zt_wchar *s, zt_wchar c) {
  // A search that stops at its first unit (as the replace-all's do, one
  // right behind the other) calls no kernel.
  if (*s == c) return const_cast<zt_wchar *>(s);
  if (*s == 0) return nullptr;
  if (c == 0) return const_cast<zt_wchar *>(s + wcslen(s));
  return const_cast<zt_wchar *>(kernels_for(s).wcschr(s, c));
}

int ascii_casecmp(const char *a, const char *b) { return kernels().casecmp(a, b); }

int ascii_casecmp(const zt_wchar *a, const zt_wchar *b) {
  return kernels_for(a, b).wide_casecmp(a, b);
}

void ascii_upper(char *s) { kernels().ascii_case(s, true); }

void ascii_lower(char *s) { kernels().ascii_case(s, false); }

// A pattern of one unit is the plain search for that unit, which reads the
// text no further than that unit.
char *strstr(const char *s, const char *sub) {
  if (!sub[0]) return const_cast<char *>(s);
  if (!sub[1]) return const_cast<char *>(std::strchr(s, sub[0]));
  return const_cast<char *>(find(s, sub, kernels().search, Choice<char>{}));
}

zt_wchar *wcsstr(const zt_wchar *s, const zt_wchar *sub) {
  if (!sub[0]) return const_cast<zt_wchar *>(s);
  if (!sub[1]) return wcschr(s, sub[0]);
  return const_cast<zt_wchar *>(find(s, sub, kernels_for(s).wide_search, Choice<zt_wchar>{}));
}

char *strstr_kept(const char *s, const char *sub, Keep<char> keep, const void *context) {
  const Choice<char> choice{keep, context};
  if (!sub[1]) {
    const auto next = [](const char *t, char c) { return std::strchr(t, c); };
    return const_cast<char *>(find_unit(s, sub[0], next, choice));
  }
  return const_cast<char *>(find(s, sub, kernels().search, choice));
}

zt_wchar *wcsstr_kept(const zt_wchar *s, const zt_wchar *sub, Keep<zt_wchar> keep,
                      const void *context) {
  const Choice<zt_wchar> choice{keep, context};
  if (!sub[1]) {
    const auto next = [](const zt_wchar *t, zt_wchar c) { return wcschr(t, c); };
    return const_cast<zt_wchar *>(find_unit(s, sub[0], next, choice));
  }
  return const_cast<zt_wchar *>(find(s, sub, kernels_for(s).wide_search, choice));
}

}  // namespace zt::crt

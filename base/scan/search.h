// The substring search of terminated text: the Two-Way search, which the
// scalar kernel is, and the driver that the vector kernels put their
// filters in front of.
#ifndef ZT_SCAN_SEARCH_H
#define ZT_SCAN_SEARCH_H

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "scan/internal.h"

namespace zt::scan {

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

// The length of the text known so far, a stretch at a time.
inline size_t known_length(const char *s, size_t n) { return strnlen(s, n); }
inline size_t known_length(const zt_wchar *s, size_t n) { return length_up_to(s, n); }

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
      const size_t n = known_length(s + known, ahead);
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

// A filter's stop: at windows kept (with the text's end among the next
// ones, or not), at the text's end, or before a read that could reach into
// the next page.
enum class Stop { kCandidates, kCandidatesThenEnd, kEnded, kPageEnd };

// Where the filter stopped. At windows kept: the first window of the
// vector that kept them, and a mask of them from there, kUnitBits bits a
// window (a vector compare's mask of bytes gives a wide unit two).
struct Found {
  size_t at;
  Stop why;
  uint64_t kept = 0;
};

// An occurrence turned down is passed over by the filter as well: the
// windows it keeps before `from` are not compared, and the filter goes on
// from where it stands, so the text is read once whatever the number of
// occurrences turned down. All the windows one vector keeps are taken in
// turn before the filter reads on: where most windows are kept (an
// occurrence at every unit, each turned down), a window costs a few steps,
// not a new start of the filter.
//
// The filter is set up once, in the search's own vector form (kLanes
// windows a vector): the filter is called again after each vector of
// windows kept, which a call would cost more than.
template <class Ch, size_t kLanes, size_t kUnitBits,
          Found (*next_window)(const Ch *, size_t, size_t, Ch, Ch)>
__attribute__((always_inline)) inline const Ch *filtered_search(const Ch *s, const Ch *x, size_t m,
                                                                const Choice<Ch> &choice) {
  size_t compared = 0, from = 0;
  for (size_t i = 0;;) {
    if (over_budget(compared, i, m)) return rest_two_way(s, i, from, x, m, choice);
    const Found w = next_window(s, i, m, x[0], x[m - 1]);
    if (w.why == Stop::kEnded) return nullptr;
    if (w.why == Stop::kPageEnd) return windows_one_by_one(s, x, m, w.at, from, compared, choice);
    for (uint64_t kept = w.kept; kept;) {
      const size_t at = w.at + static_cast<size_t>(__builtin_ctzll(kept)) / kUnitBits;
      for (size_t bit = 0; bit < kUnitBits; ++bit) kept &= kept - 1;
      if (at < from) continue;
      if (over_budget(compared, at, m)) return rest_two_way(s, at, from, x, m, choice);
      compared += m;
      if (same_units(s + at + 1, x + 1, m - 2)) {
        if (choice.accepts(s + at)) return s + at;
        from = at + m;
      }
    }
    // Else the vector's windows all have their last unit before the
    // terminator, and the next ones' last units can be read.
    if (w.why == Stop::kCandidatesThenEnd) return nullptr;
    i = w.at + kLanes;
  }
}

}  // namespace zt::scan

#endif

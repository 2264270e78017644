// The library's searches over text, in both widths: scans of terminated
// text (the C runtime's) and of counted runs (the library's own steps).
//
// Each has a unit-by-unit reference and vector kernels, gathered in one set
// per instruction-set level and chosen through the table of base/simd, so
// that a lowered ceiling runs every narrower form on the same machine.
//
// The terminated scans read whole vectors, which may take in units past a
// text's terminator. They never read into another page than the one
// holding the units they need (aligned loads, or a check of the distance to
// the page's end), so they cannot fault where a unit-by-unit scan would
// not; they never write outside the text. The counted scans read nothing
// past their run, but the bounded length, which reads the aligned blocks
// holding its text's terminator or its limit.
#ifndef ZT_SCAN_H
#define ZT_SCAN_H

#include <cstddef>

#include "simd/simd.h"
#include "zetostr_tipos.h"

namespace zt::scan {

// Whether a search takes the occurrence at `at`.
template <class Ch>
using Keep = bool (*)(const Ch *at, const void *context);

// Which occurrence a search returns: the first that `keep` accepts, or the
// first of all when there is no `keep`. One turned down is passed over
// whole: the next one tried starts past its end.
template <class Ch>
struct Choice {
  Keep<Ch> keep;
  const void *context;
  bool accepts(const Ch *at) const { return !keep || keep(at, context); }
};

// Where a batch of occurrences in a counted run left off: `count`
// positions were written, and the next search starts at `resume`.
struct Batch {
  size_t count;
  size_t resume;
};

// The kernels of one level. The wide terminated scans and the wide bounded
// length, which read aligned blocks, are given 2-aligned texts.
struct Kernels {
  // ---- Terminated text ----
  size_t (*wcslen)(const zt_wchar *s);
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

  // ---- Counted runs ----
  // Units of s before its terminator, at most n: s need not be terminated
  // within n units, and no block past the one holding the n-th is read
  // (the one holding s[0] is read whatever n).
  size_t (*length_up_to)(const char *s, size_t n);
  size_t (*wide_length_up_to)(const zt_wchar *s, size_t n);
  // Up to `room` (at least 1) occurrences of x[0 .. m) (1 <= m <= n) in
  // s[0 .. n), none starting before `from`, leftmost first and each
  // starting past the end of the one before, into `found`. Fewer than
  // `room` means there are no more.
  Batch (*occurrences)(const char *s, size_t n, const char *x, size_t m, size_t from, size_t *found,
                       size_t room);
  Batch (*wide_occurrences)(const zt_wchar *s, size_t n, const zt_wchar *x, size_t m, size_t from,
                            size_t *found, size_t room);
  // How many of the n units at s come before the first that is one of
  // stops[0 .. 3) (n when none is). With `copy`, they are copied there too;
  // anything of copy[0 .. n) past them may be written as well.
  size_t (*span_without)(const char *s, size_t n, const char *stops, char *copy);
  size_t (*wide_span_without)(const zt_wchar *s, size_t n, const zt_wchar *stops, zt_wchar *copy);
  // How many of the n units at s are c.
  size_t (*count_unit)(const char *s, size_t n, char c);
  size_t (*wide_count_unit)(const zt_wchar *s, size_t n, zt_wchar c);
  // Copies `bytes` bytes from `from` to `to`, which do not overlap, at
  // the same speed wherever the two lie in their pages (the C library's
  // string move on some processors is many times slower for a target a
  // few bytes past its source's offset in a page).
  void (*copy)(void *to, const void *from, size_t bytes);
  // Writes `bytes` zero bytes at `to`. The C library's fill of a few KiB
  // uses a string store that some processors (AMD EPYC among them) run at
  // up to half as long again as vector stores while the run fits the
  // first-level cache.
  void (*clear)(void *to, size_t bytes);
  // Rewrites the n units at s, in a block with room for `grown` units and a
  // terminator, with every c replaced by the r units (r > 1) at `with`,
  // which lie outside the block. `grown` is that result's length.
  void (*expand_unit)(char *s, size_t n, char c, const char *with, size_t r, size_t grown);
  void (*wide_expand_unit)(zt_wchar *s, size_t n, zt_wchar c, const zt_wchar *with, size_t r,
                           size_t grown);
};

// One set per level (kernels.cpp); declared here so that the choice is
// made where a scan is called, with no call of its own.
extern const simd::Table<Kernels> kTable;

// The set of `level`, and the set of the active level.
inline const Kernels &kernels(simd::Level level) { return kTable.at(level); }
inline const Kernels &kernels() { return kTable(); }

// A wide text at an odd address has its units across the vectors' lanes:
// the unit-by-unit kernels serve it.
inline const Kernels &kernels_for(const void *text) {
  return (simd::address(text) & 1) == 0 ? kernels() : kernels(simd::Level::kScalar);
}
inline const Kernels &kernels_for(const void *a, const void *b) {
  return kernels_for(reinterpret_cast<const void *>(simd::address(a) | simd::address(b)));
}

// The counted scans of either width, through the active set. Their other
// vector kernels read unaligned vectors, whose lanes fall on the units
// wherever a text starts.
inline size_t length_up_to(const char *s, size_t n) { return kernels().length_up_to(s, n); }
inline size_t length_up_to(const zt_wchar *s, size_t n) {
  return kernels_for(s).wide_length_up_to(s, n);
}
inline Batch occurrences(const char *s, size_t n, const char *x, size_t m, size_t from,
                         size_t *found, size_t room) {
  return kernels().occurrences(s, n, x, m, from, found, room);
}
inline Batch occurrences(const zt_wchar *s, size_t n, const zt_wchar *x, size_t m, size_t from,
                         size_t *found, size_t room) {
  return kernels().wide_occurrences(s, n, x, m, from, found, room);
}
inline size_t span_without(const char *s, size_t n, const char *stops, char *copy) {
  return kernels().span_without(s, n, stops, copy);
}
inline size_t span_without(const zt_wchar *s, size_t n, const zt_wchar *stops, zt_wchar *copy) {
  return kernels().wide_span_without(s, n, stops, copy);
}
inline size_t count_unit(const char *s, size_t n, char c) { return kernels().count_unit(s, n, c); }
inline size_t count_unit(const zt_wchar *s, size_t n, zt_wchar c) {
  return kernels().wide_count_unit(s, n, c);
}
// Copies the n units at `from` to `to`; the two runs do not overlap.
template <class Ch>
inline void copy_run(Ch *to, const Ch *from, size_t n) {
  kernels().copy(to, from, n * sizeof(Ch));
}
// Writes `bytes` zero bytes at `to`.
inline void clear(void *to, size_t bytes) { kernels().clear(to, bytes); }
inline void expand_unit(char *s, size_t n, char c, const char *with, size_t r, size_t grown) {
  kernels().expand_unit(s, n, c, with, r, grown);
}
inline void expand_unit(zt_wchar *s, size_t n, zt_wchar c, const zt_wchar *with, size_t r,
                        size_t grown) {
  kernels().wide_expand_unit(s, n, c, with, r, grown);
}

}  // namespace zt::scan

#endif

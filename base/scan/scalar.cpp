// The unit-by-unit kernels: the reference every vector kernel is held to,
// and the kernels of a processor without vectors.
#include <cstring>

#include "scan/internal.h"
#include "scan/search.h"

namespace zt::scan {

namespace {

// Plain loops over terminated and counted text that step one unit at a time, apart from the
// search, which goes to the Two-Way code of search.h, and the copy and clear, which go to the C
// library. The counted loops are templates over the unit type, and the overloads further down fix
// the width so that a kernel set can point to them. No state is kept between calls: a batch of
// occurrences goes on only through the `from` passed in and the `resume` handed back.
template <class Ch>
size_t length_up_to_units(const Ch *s, size_t n) {
  // The limit is tested before the unit, so s[n] is never read.
  size_t i = 0;
  while (i < n && s[i]) ++i;
  return i;
}

template <class Ch>
Batch occurrences_units(const Ch *s, size_t n, const Ch *x, size_t m, size_t from, size_t *found,
                        size_t room) {
  size_t count = 0;
  // For "aa" in "aaaa" with room 1, the first call finds 0 and resumes at 2, the next finds 2 and
  // resumes at 4, and the third finds nothing.
  for (size_t i = from; i + m <= n; ++i) {
    if (!same_units(s + i, x, m)) continue;
    // Stored before the room is tested, hence the need for room of at least 1.
    found[count++] = i;
    if (count == room) return {count, i + m};
    // With the loop's own ++i this moves m units on, past the whole occurrence.
    i += m - 1;
  }
  return {count, n};
}

template <class Ch>
size_t span_without_units(const Ch *s, size_t n, const Ch *stops, Ch *copy) {
  size_t i = 0;
  // All three stops are always compared, and a zero unit ends the span only if it is one of them.
  // The stop itself is not copied.
  for (; i < n && s[i] != stops[0] && s[i] != stops[1] && s[i] != stops[2]; ++i)
    if (copy) copy[i] = s[i];
  return i;
}

template <class Ch>
size_t count_unit_units(const Ch *s, size_t n, Ch c) {
  size_t count = 0;
  for (size_t i = 0; i < n; ++i) count += s[i] == c;
  return count;
}

// The result is built from the back: what is still to be read lies before
// what is written, the gap between them losing r - 1 at each c, so the
// text needs no move first.
template <class Ch>
void expand_unit_units(Ch *s, size_t n, Ch c, const Ch *with, size_t r, size_t grown) {
  // With "a.b", '.' replaced by "--" and grown 4, the terminator goes to s[4], 'b' to s[3], "--"
  // to s[1 .. 3) and 'a' to s[0]. A `grown` that is not the exact length would leave the result
  // off the block's start.
  Ch *write = s + grown;
  *write = 0;
  while (n > 0) {
    const Ch ch = s[--n];
    if (ch != c) {
      *--write = ch;
      continue;
    }
    write -= r;
    copy_units(write, with, r);
  }
}

}  // namespace

size_t wcslen_scalar(const zt_wchar *s) {
  const zt_wchar *p = s;
  while (*p) ++p;
  return static_cast<size_t>(p - s);
}

// The terminator ends the loop before it is compared, so a c of 0 gives null, unlike the C
// library's wcschr.
const zt_wchar *wcschr_scalar(const zt_wchar *s, zt_wchar c) {
  for (; *s; ++s)
    if (*s == c) return s;
  return nullptr;
}

void ascii_case_scalar(char *s, bool upper) {
  for (; *s; ++s) {
    const unsigned v = unit(*s);
    // The subtraction is unsigned: a unit below the range wraps to a large value, and one test
    // checks both ends. Flipping 0x20 turns 'a' (0x61) into 'A' (0x41) and back.
    if (upper ? v - 'a' < 26 : v - 'A' < 26) *s = static_cast<char>(v ^ 0x20);
  }
}

// The search starts with m - 1 units taken as known, so the caller must have made sure that no
// terminator lies among them.
const char *search_scalar(const char *s, const char *x, size_t m, const Choice<char> &choice) {
  return two_way_from(s, 0, x, m, choice);
}
const zt_wchar *search_scalar(const zt_wchar *s, const zt_wchar *x, size_t m,
                              const Choice<zt_wchar> &choice) {
  return two_way_from(s, 0, x, m, choice);
}

size_t length_up_to_scalar(const char *s, size_t n) { return length_up_to_units(s, n); }
size_t length_up_to_scalar(const zt_wchar *s, size_t n) { return length_up_to_units(s, n); }

Batch occurrences_scalar(const char *s, size_t n, const char *x, size_t m, size_t from,
                         size_t *found, size_t room) {
  return occurrences_units(s, n, x, m, from, found, room);
}
Batch occurrences_scalar(const zt_wchar *s, size_t n, const zt_wchar *x, size_t m, size_t from,
                         size_t *found, size_t room) {
  return occurrences_units(s, n, x, m, from, found, room);
}

size_t span_without_scalar(const char *s, size_t n, const char *stops, char *copy) {
  return span_without_units(s, n, stops, copy);
}
size_t span_without_scalar(const zt_wchar *s, size_t n, const zt_wchar *stops, zt_wchar *copy) {
  return span_without_units(s, n, stops, copy);
}

size_t count_unit_scalar(const char *s, size_t n, char c) { return count_unit_units(s, n, c); }
size_t count_unit_scalar(const zt_wchar *s, size_t n, zt_wchar c) {
  return count_unit_units(s, n, c);
}

// The size is in bytes, not units, and memcpy requires that the two runs do not overlap.
void copy_scalar(void *to, const void *from, size_t bytes) { std::memcpy(to, from, bytes); }
void clear_scalar(void *to, size_t bytes) { std::memset(to, 0, bytes); }

void expand_unit_scalar(char *s, size_t n, char c, const char *with, size_t r, size_t grown) {
  expand_unit_units(s, n, c, with, r, grown);
}
void expand_unit_scalar(zt_wchar *s, size_t n, zt_wchar c, const zt_wchar *with, size_t r,
                        size_t grown) {
  expand_unit_units(s, n, c, with, r, grown);
}

}  // namespace zt::scan

// Scans of terminated text: the wide length, the ASCII case-folded
// comparisons of both widths, the in-place ASCII case changes of byte text
// and the substring searches of both widths, as the C runtime has them.
// The kernels are base/scan's; what is here is the runtime's shortcuts
// around them.
#include <cstring>

#include "crt/ztcrt.h"
#include "scan/scan.h"

namespace zt::crt {

namespace {

using scan::Choice;
using scan::kernels;
using scan::kernels_for;

size_t known_length(const char *s, size_t n) { return strnlen(s, n); }
size_t known_length(const zt_wchar *s, size_t n) { return scan::length_up_to(s, n); }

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
  if (known_length(s, m - 1) < m - 1) return nullptr;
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

size_t wcslen(const zt_wchar *s) { return kernels_for(s).wcslen(s); }

size_t wcsnlen(const zt_wchar *s, size_t n) { return scan::length_up_to(s, n); }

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

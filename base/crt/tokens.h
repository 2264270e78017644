// strtok_s and wcstok_s with the Windows runtime's results, one scan for
// bytes and UTF-16 units. Defined here and forced inline, because a token
// loop calls them once per token: for short tokens the call's own cost
// (a frame, the set built again) would exceed the token's scan. Only the
// one-unit scan is inlined; a set of several units is the rarer case and
// goes to a function of its own.
#ifndef ZTCRT_TOKENS_H
#define ZTCRT_TOKENS_H

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "crt/ztcrt.h"

// Forced inline into each caller for speed. The coverage build leaves each
// an ordinary inline function, one copy a program, so that its branches are
// counted once rather than once for every place that calls it.
#if defined(ZT_COVERAGE)
#define ZT_TOKENS_INLINE inline
#else
#define ZT_TOKENS_INLINE [[gnu::always_inline]] inline
#endif

namespace zt::crt {
namespace tokens {

inline unsigned unit_value(char c) { return static_cast<unsigned char>(c); }
inline unsigned unit_value(zt_wchar c) { return c; }

// A set of one unit, the usual case: one comparison per unit.
template <class Ch>
struct OneSeparator {
  Ch sep;
  bool holds(Ch c) const { return c == sep; }
};

// Membership in a separator set: its units below 256 in a bitmap, read in
// one step; a unit past them is looked up in the set only when the set
// holds such units. The terminator is never in the set.
template <class Ch>
class SeparatorSet {
 public:
  explicit SeparatorSet(const Ch *delim) : delim_(delim) {
    for (const Ch *d = delim; *d; ++d) {
      const unsigned u = unit_value(*d);
      if (u < 256)
        low_[u >> 6] |= uint64_t{1} << (u & 63);
      else
        has_high_ = true;
    }
  }
  bool holds(Ch c) const {
    const unsigned u = unit_value(c);
    if (u < 256) return (low_[u >> 6] >> (u & 63)) & 1;
    if (!has_high_) return false;
    for (const Ch *d = delim_; *d; ++d)
      if (*d == c) return true;
    return false;
  }

 private:
  const Ch *delim_;
  uint64_t low_[4] = {};
  bool has_high_ = false;
};

// The rest of a run of separators, and the rest of a token, once the
// first units have been looked at one by one: the C library's spans and
// its search for one byte, the vector search for one wide unit, and a
// unit at a time for a wide set.
template <class Set>
char *past_separators(char *s, const char *delim, const Set &) {
  return s + std::strspn(s, delim);
}
template <class Set>
zt_wchar *past_separators(zt_wchar *s, const zt_wchar *, const Set &set) {
  while (set.holds(*s)) ++s;
  return s;
}

inline char *token_end(char *p, const char *, const OneSeparator<char> &one) {
  char *at = std::strchr(p, one.sep);
  return at ? at : p + std::strlen(p);
}
inline char *token_end(char *p, const char *delim, const SeparatorSet<char> &) {
  return p + std::strcspn(p, delim);
}
inline zt_wchar *token_end(zt_wchar *p, const zt_wchar *, const OneSeparator<zt_wchar> &one) {
  zt_wchar *at = wcschr(p, one.sep);
  return at ? at : p + wcslen(p);
}
inline zt_wchar *token_end(zt_wchar *p, const zt_wchar *, const SeparatorSet<zt_wchar> &set) {
  while (*p && !set.holds(*p)) ++p;
  return p;
}

// How many units of a separator run, and of a token, are looked at one by
// one before the rest is left to the scans above: short runs and tokens,
// the usual ones, end without a call, whose cost per token would exceed
// the token's own.
constexpr int kUnitsFirst = 4;

// The first unit of s not in the set, and the first one from there that
// is in the set or ends the text.
template <class Ch, class Set>
ZT_TOKENS_INLINE std::pair<Ch *, Ch *> next_token(Ch *s, const Ch *delim, const Set &set) {
  for (int i = 0; set.holds(*s); ++s)
    if (++i == kUnitsFirst) {
      s = past_separators(s + 1, delim, set);
      break;
    }
  if (!*s) return {s, s};
  Ch *p = s + 1;
  for (int i = 0; *p && !set.holds(*p); ++p)
    if (++i == kUnitsFirst) return {s, token_end(p + 1, delim, set)};
  return {s, p};
}

// A set of several units, the rarer case, out of the way of the one-unit
// scan, which then needs no frame of its own.
template <class Ch>
[[gnu::noinline]] std::pair<Ch *, Ch *> next_token_in_set(Ch *s, const Ch *delim) {
  return next_token(s, delim, SeparatorSet<Ch>(delim));
}

template <class Ch>
ZT_TOKENS_INLINE Ch *tokenize(Ch *s, const Ch *delim, Ch **context) {
  if (!delim || !context || (!s && !*context)) {
    errno = EINVAL;
    return nullptr;
  }
  s = s ? s : *context;
  auto [token, p] = delim[0] != 0 && delim[1] == 0
                        ? next_token(s, delim, OneSeparator<Ch>{delim[0]})
                        : next_token_in_set(s, delim);
  if (token == p) {
    *context = p;
    return nullptr;
  }
  if (*p) *p++ = 0;
  *context = p;
  return token;
}

}  // namespace tokens

/* strtok_s, wcstok_s: the scan position lives in *context. Returns null
 * when no token is left; also, with errno set to EINVAL and nothing changed,
 * when delim or context is null, or when s and *context both are. */
ZT_TOKENS_INLINE char *strtok_s(char *s, const char *delim, char **context) {
  return tokens::tokenize(s, delim, context);
}
ZT_TOKENS_INLINE zt_wchar *wcstok_s(zt_wchar *s, const zt_wchar *delim, zt_wchar **context) {
  return tokens::tokenize(s, delim, context);
}

}  // namespace zt::crt

#undef ZT_TOKENS_INLINE

#endif

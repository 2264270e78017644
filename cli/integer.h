// Integers as the command line gives them.
#ifndef ZT_CLI_INTEGER_H
#define ZT_CLI_INTEGER_H

#include <cerrno>
#include <cstdlib>
#include <string>

namespace zt::cli {

// Reads all of `s` as a C integer (decimal, 0x hexadecimal or 0 octal,
// negative with a leading '-') within [lo, hi] and gives its bits: a
// negative value as its two's complement, so that an unsigned value up to
// ULLONG_MAX and a signed one down to LLONG_MIN both fit.
inline bool parse_integer(const std::string &s, long long lo, unsigned long long hi,
                          unsigned long long &out) {
  // strto* would skip leading blanks and read " -1" as a huge unsigned.
  if (s.empty() || !(s[0] == '-' || s[0] == '+' || (s[0] >= '0' && s[0] <= '9'))) return false;
  errno = 0;
  char *end = nullptr;
  if (s[0] == '-') {
    const long long v = std::strtoll(s.c_str(), &end, 0);
    if (errno || *end || v < lo || (v >= 0 && static_cast<unsigned long long>(v) > hi))
      return false;
    out = static_cast<unsigned long long>(v);
  } else {
    const unsigned long long v = std::strtoull(s.c_str(), &end, 0);
    if (errno || *end || v > hi) return false;
    out = v;
  }
  return true;
}

// What a parse_integer over [lo, hi] refused `s` for: "'s' does not fit:
// an integer from lo to hi".
inline std::string does_not_fit(const std::string &s, long long lo, unsigned long long hi) {
  return "'" + s + "' does not fit: an integer from " + std::to_string(lo) + " to " +
         std::to_string(hi);
}

}  // namespace zt::cli

#endif

// Number readers with the Windows runtime's results, one parser for bytes
// and UTF-16 units.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "crt/ztcrt.h"

namespace zt::crt {
namespace {

// The leading blanks. For bytes, the current locale's: the ASCII white
// space (9 to 13 and 32, blank in every locale) a run at a time, and a
// byte past ASCII only when the locale calls it blank. For wide text, the
// ASCII white space alone.
const char *skip_blanks(const char *p) {
  for (;;) {
    p += std::strspn(p, " \t\n\v\f\r");
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x80 || !std::isspace(c)) return p;
    ++p;  // GCOVR_EXCL_LINE: no locale of the C library calls a byte past ASCII blank
  }
}

const zt_wchar *skip_blanks(const zt_wchar *p) {
  while (*p == ' ' || (*p >= 9 && *p <= 13)) ++p;
  return p;
}

template <typename Ch>
int digit_value(Ch c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

struct Parsed {
  bool negative = false;
  bool overflow = false;  // the magnitude exceeded 64 bits
  uint64_t magnitude = 0;
};

// Reads [space][sign][0x]digits; *end receives the first unit not read, or
// s itself when no digit was read.
template <typename Ch>
bool parse(const Ch *s, Ch **end, int base, Parsed &r) {
  auto finish = [&](const Ch *at) {
    if (end) *end = const_cast<Ch *>(at);
  };
  if (s == nullptr || (base != 0 && (base < 2 || base > 36))) {
    errno = EINVAL;
    finish(s);
    return false;
  }
  const Ch *p = skip_blanks(s);
  if (*p == '-' || *p == '+') r.negative = *p++ == '-';
  if ((base == 0 || base == 16) && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
      digit_value(p[2]) < 16) {
    p += 2;
    base = 16;
  } else if (base == 0) {
    base = p[0] == '0' ? 8 : 10;
  }
  const Ch *digits = p;
  // The magnitude takes one more digit d while it is below `top`, or equal
  // to it with d at most `last`; once it cannot, the digits are only read.
  const uint64_t top = std::numeric_limits<uint64_t>::max() / static_cast<unsigned>(base);
  const int last =
      static_cast<int>(std::numeric_limits<uint64_t>::max() % static_cast<unsigned>(base));
  for (int d; (d = digit_value(*p)) < base; ++p) {
    if (r.magnitude < top || (r.magnitude == top && d <= last)) {
      r.magnitude = r.magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    } else {
      r.overflow = true;
      while (digit_value(*++p) < base) {
      }
      break;
    }
  }
  finish(p == digits ? s : p);
  return p != digits;
}

// A signed result clamped to T's limits.
template <typename T, typename Ch>
T to_signed(const Ch *s, Ch **end, int base) {
  Parsed r;
  if (!parse(s, end, base, r)) return 0;
  using U = std::make_unsigned_t<T>;
  const uint64_t max = std::numeric_limits<T>::max();
  if (r.negative) {
    if (r.overflow || r.magnitude > max + 1) {
      errno = ERANGE;
      return std::numeric_limits<T>::min();
    }
    return static_cast<T>(U(0) - static_cast<U>(r.magnitude));
  }
  if (r.overflow || r.magnitude > max) {
    errno = ERANGE;
    return std::numeric_limits<T>::max();
  }
  return static_cast<T>(r.magnitude);
}

template <typename Ch>
zt_ulong to_ulong(const Ch *s, Ch **end, int base) {
  Parsed r;
  if (!parse(s, end, base, r)) return 0;
  if (r.overflow || r.magnitude > std::numeric_limits<zt_ulong>::max()) {
    errno = ERANGE;
    return std::numeric_limits<zt_ulong>::max();
  }
  auto v = static_cast<zt_ulong>(r.magnitude);
  return r.negative ? zt_ulong(0) - v : v;
}

// The units that a number given to strtod may hold: sign, digits, letters
// (exponent, hex digits, inf, nan), point, and nan(...) payload marks.
bool numeric_ascii(zt_wchar c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' ||
         c == '-' || c == '.' || c == ',' || c == '(' || c == ')' || c == '_';
}

}  // namespace

zt_long wcstol(const zt_wchar *s, zt_wchar **end, int base) {
  return to_signed<zt_long>(s, end, base);
}

zt_ulong wcstoul(const zt_wchar *s, zt_wchar **end, int base) { return to_ulong(s, end, base); }

int atoi(const char *s) { return to_signed<int32_t>(s, static_cast<char **>(nullptr), 10); }

int wtoi(const zt_wchar *s) { return to_signed<int32_t>(s, static_cast<zt_wchar **>(nullptr), 10); }

int64_t atoi64(const char *s) { return to_signed<int64_t>(s, static_cast<char **>(nullptr), 10); }

int64_t wtoi64(const zt_wchar *s) {
  return to_signed<int64_t>(s, static_cast<zt_wchar **>(nullptr), 10);
}

double wcstod(const zt_wchar *s, zt_wchar **end) {
  if (s == nullptr) {
    errno = EINVAL;
    if (end) *end = nullptr;
    return 0.0;
  }
  const zt_wchar *p = skip_blanks(s);
  std::string bytes;
  for (const zt_wchar *q = p; numeric_ascii(*q); ++q) bytes.push_back(static_cast<char>(*q));
  char *stop = nullptr;
  double v = std::strtod(bytes.c_str(), &stop);
  if (end) *end = const_cast<zt_wchar *>(stop == bytes.c_str() ? s : p + (stop - bytes.c_str()));
  return v;
}

}  // namespace zt::crt

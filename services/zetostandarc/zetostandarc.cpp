// The standard-C wrappers: the byte functions are the C library's where its
// semantics are the Windows runtime's; the wide ones work on UTF-16 units.
#include "zetostandarc.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include "crt/tokens.h"
#include "crt/ztcrt.h"
#include "platform/platform.h"

namespace {

// Read and written by every strtok call. On ELF systems the initial-exec
// model keeps that access a load from the thread pointer even when the
// service is opened with dlopen, as the library opens it.
#if defined(__ELF__)
__attribute__((tls_model("initial-exec")))
#endif
thread_local char *strtok_position = nullptr;

// The case tables of the calling thread's current C locale, read once per
// call rather than through a call per character. Indexed by a byte value
// (or EOF), as tolower and toupper take them.
#if defined(__GLIBC__)
const int32_t *lower_table() { return *__ctype_tolower_loc(); }
const int32_t *upper_table() { return *__ctype_toupper_loc(); }

// Whether the current LC_CTYPE is the "C" one (of which "POSIX" is another
// name): its tables are the C locale's own, which never move. Then only
// ASCII letters fold, and the vector scans of the runtime apply.
bool is_c_locale() {
  static const int32_t *const c_lower = newlocale(LC_CTYPE_MASK, "C", nullptr)->__ctype_tolower;
  return lower_table() == c_lower;
}
#else
bool is_c_locale() {
  const char *name = std::setlocale(LC_CTYPE, nullptr);
  return !name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}
#endif

int sign(int d) { return (d > 0) - (d < 0); }

// Folds a wide unit as _wcsicmp does outside the "C" locale: to the
// system's simple lower case, the one CharLowerBuffW gives.
zt_wchar fold_wide(zt_wchar c) {
  zt::platform::CharLowerBuffW(&c, 1);
  return c;
}

// _mbsupr / _mbslwr. A single-byte locale maps byte by byte; a multibyte one
// maps whole characters and writes back only a mapping that keeps the byte
// length, since the string is changed in place. (wchar_t here is the C
// library's character of the locale, not a UTF-16 string.)
unsigned char *map_case(unsigned char *s, bool upper) {
  if (s == nullptr) {  // as the Windows runtime's parameter check
    errno = EINVAL;
    return nullptr;
  }
  char *p = reinterpret_cast<char *>(s);
  if (MB_CUR_MAX == 1) {
    if (is_c_locale()) {
      upper ? zt::crt::ascii_upper(p) : zt::crt::ascii_lower(p);
      return s;
    }
#if defined(__GLIBC__)
    const int32_t *table = upper ? upper_table() : lower_table();
    for (; *p; ++p) *p = static_cast<char>(table[static_cast<unsigned char>(*p)]);
#else
    for (; *p; ++p) {
      int c = static_cast<unsigned char>(*p);
      *p = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    }
#endif
    return s;
  }
  char *end = p + std::strlen(p);
  std::mbstate_t state{};
  while (p < end) {
    wchar_t wc;
    size_t n = std::mbrtowc(&wc, p, static_cast<size_t>(end - p), &state);
    if (n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2) || n == 0) {
      state = std::mbstate_t{};
      ++p;
      continue;
    }
    wint_t mapped =
        upper ? std::towupper(static_cast<wint_t>(wc)) : std::towlower(static_cast<wint_t>(wc));
    if (mapped != static_cast<wint_t>(wc)) {
      char out[MB_LEN_MAX];
      std::mbstate_t out_state{};
      if (std::wcrtomb(out, static_cast<wchar_t>(mapped), &out_state) == n) std::memcpy(p, out, n);
    }
    p += n;
  }
  return s;
}

}  // namespace

extern "C" {

size_t ztstdc_strlen(const char *s) { return std::strlen(s); }

int ztstdc_strcmp(const char *a, const char *b) { return std::strcmp(a, b); }

// Both sides folded to lower case by the current locale, then compared as
// unsigned bytes.
int ztstdc__stricmp(const char *a, const char *b) {
  if (is_c_locale()) return zt::crt::ascii_casecmp(a, b);
  const auto *x = reinterpret_cast<const unsigned char *>(a);
  const auto *y = reinterpret_cast<const unsigned char *>(b);
#if defined(__GLIBC__)
  const int32_t *table = lower_table();
  for (;; ++x, ++y) {
    const int cx = table[*x], cy = table[*y];
    if (cx != cy || cx == 0) return sign(cx - cy);
  }
#else
  for (;; ++x, ++y) {
    int cx = std::tolower(*x), cy = std::tolower(*y);
    if (cx != cy || cx == 0) return sign(cx - cy);
  }
#endif
}

int ztstdc_strncmp(const char *a, const char *b, size_t n) { return std::strncmp(a, b, n); }

char *ztstdc_strchr(const char *s, int c) { return const_cast<char *>(std::strchr(s, c)); }

char *ztstdc_strstr(const char *s, const char *sub) { return zt::crt::strstr(s, sub); }

// The runtime's strtok_s with the thread's own position. A scan that has
// ended keeps no position into its text, which may be gone by the next
// call: that call, like one on a thread that began no scan, finds nothing.
char *ztstdc_strtok(char *s, const char *delim) {
  char *&position = strtok_position;
  if (!s && !position) return nullptr;
  char *token = zt::crt::strtok_s(s, delim, &position);
  if (!token) position = nullptr;
  return token;
}

size_t ztstdc_strspn(const char *s, const char *accept) { return std::strspn(s, accept); }

char *ztstdc_strcpy(char *dst, const char *src) { return std::strcpy(dst, src); }

char *ztstdc_strncpy(char *dst, const char *src, size_t n) { return std::strncpy(dst, src, n); }

char *ztstdc_strcat(char *dst, const char *src) { return std::strcat(dst, src); }

unsigned char *ztstdc__mbsupr(unsigned char *s) { return map_case(s, true); }

unsigned char *ztstdc__mbslwr(unsigned char *s) { return map_case(s, false); }

// Any int is safe: -128..-1 are taken as the byte of a signed char (none of
// them is a space in the "C" locale), EOF and other values outside the byte
// range are not spaces.
int ztstdc_isspace(int c) {
  if (c == EOF || c < SCHAR_MIN || c > UCHAR_MAX) return 0;
  return std::isspace(static_cast<unsigned char>(c)) ? 1 : 0;
}

int ztstdc_atoi(const char *s) { return zt::crt::atoi(s); }

zt_long ztstdc_atol(const char *s) { return zt::crt::atoi(s); }

int64_t ztstdc__atoi64(const char *s) { return zt::crt::atoi64(s); }

// A null text is refused as the Windows runtime refuses it: 0 and EINVAL.
double ztstdc_atof(const char *s) {
  if (s == nullptr) {
    errno = EINVAL;
    return 0.0;
  }
  return std::strtod(s, nullptr);
}

void *ztstdc_memset(void *dst, int c, size_t n) { return std::memset(dst, c, n); }

void *ztstdc_memcpy(void *dst, const void *src, size_t n) { return std::memcpy(dst, src, n); }

void *ztstdc_memmove(void *dst, const void *src, size_t n) { return std::memmove(dst, src, n); }

size_t ztstdc_wcslen(const zt_wchar *s) { return zt::crt::wcslen(s); }

int ztstdc_wcscmp(const zt_wchar *a, const zt_wchar *b) {
  for (; *a == *b && *a; ++a, ++b) {
  }
  return sign(int(*a) - int(*b));
}

int ztstdc__wcsicmp(const zt_wchar *a, const zt_wchar *b) {
  // In the "C" locale only ASCII letters fold.
  if (is_c_locale()) return zt::crt::ascii_casecmp(a, b);
  for (;; ++a, ++b) {
    int x = fold_wide(*a), y = fold_wide(*b);
    if (x != y || x == 0) return sign(x - y);
  }
}

int ztstdc_wcsncmp(const zt_wchar *a, const zt_wchar *b, size_t n) {
  for (; n > 0; --n, ++a, ++b)
    if (*a != *b || !*a) return sign(int(*a) - int(*b));
  return 0;
}

// As wcschr, a search for 0 finds the terminator.
zt_wchar *ztstdc_wcschr(const zt_wchar *s, zt_wchar c) { return zt::crt::wcschr(s, c); }

zt_wchar *ztstdc_wcsstr(const zt_wchar *s, const zt_wchar *sub) { return zt::crt::wcsstr(s, sub); }

size_t ztstdc_wcsspn(const zt_wchar *s, const zt_wchar *accept) {
  size_t n = 0;
  for (; s[n]; ++n) {
    const zt_wchar *a = accept;
    while (*a && *a != s[n]) ++a;
    if (!*a) break;
  }
  return n;
}

// The length first, then one block copy of the units and the terminator.
zt_wchar *ztstdc_wcscpy(zt_wchar *dst, const zt_wchar *src) {
  std::memcpy(dst, src, (zt::crt::wcslen(src) + 1) * sizeof(zt_wchar));
  return dst;
}

zt_wchar *ztstdc_wcscat(zt_wchar *dst, const zt_wchar *src) {
  ztstdc_wcscpy(dst + zt::crt::wcslen(dst), src);
  return dst;
}

// As wcsncpy: copies at most n units and fills the rest of the n with zeros.
zt_wchar *ztstdc_wcsncpy(zt_wchar *dst, const zt_wchar *src, size_t n) {
  size_t i = 0;
  for (; i < n && src[i]; ++i) dst[i] = src[i];
  for (; i < n; ++i) dst[i] = 0;
  return dst;
}

// On Windows the runtime's own call; here its answers in its default
// locale, whatever the C locale is set to.
int ztstdc_iswalnum(zt_wchar c) { return zt::platform::iswalnum(c) ? 1 : 0; }

int ztstdc__wtoi(const zt_wchar *s) { return zt::crt::wtoi(s); }

int64_t ztstdc__wtoi64(const zt_wchar *s) { return zt::crt::wtoi64(s); }

zt_ulong ztstdc_wcstoul(const zt_wchar *s, zt_wchar **end, int base) {
  return zt::crt::wcstoul(s, end, base);
}

int ztstdc__snwprintf(zt_wchar *buf, size_t count, const zt_wchar *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  int n = zt::crt::vsnwprintf(buf, count, fmt, args);
  va_end(args);
  return n;
}

int ztstdc__vsnprintf(char *buf, size_t count, const char *fmt, va_list args) {
  return zt::crt::vsnprintf(buf, count, fmt, args);
}

}  // extern "C"

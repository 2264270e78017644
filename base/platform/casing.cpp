// Case mapping: CharUpperBuffW and CharLowerBuffW by a table of the simple
// mappings that round-trip, built from ICU's; LCMapStringEx's linguistic
// casing by ICU's full, locale-aware mappings.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/wide.h"

namespace zt::platform {

namespace {

using detail::fail;

// The simple case mapping of every BMP code unit, as the system's default
// mapping gives it: a unit maps to its one-unit simple mapping only when
// that mapping comes back (the upper case of c lower-cases to c, and the
// reverse). So µ, ſ, ς, ı, the title-case digraphs such as ǅ, the Greek
// symbol forms such as ϐ and ϑ, U+0345, U+1E9B, U+1FBE and the Cyrillic
// variants U+1C80..U+1C88 keep their case, and İ, ϴ, ẞ and the Kelvin, Ohm
// and Ångström signs do not lower-case. Surrogates map to themselves.
struct CaseTables {
  zt_wchar upper[0x10000];
  zt_wchar lower[0x10000];
};

zt_wchar round_trip(UChar32 c, UChar32 mapped, UChar32 (*back)(UChar32)) {
  if (mapped == c || mapped > 0xFFFF || U_IS_SURROGATE(mapped) || back(mapped) != c) {
    return static_cast<zt_wchar>(c);
  }
  return static_cast<zt_wchar>(mapped);
}

// Built from ICU's mappings on first use, then only read.
const CaseTables &case_tables() {
  static const CaseTables *const tables = [] {
    auto *t = new CaseTables;
    for (UChar32 c = 0; c <= 0xFFFF; ++c) {
      const bool own = U_IS_SURROGATE(c);
      t->upper[c] = own ? static_cast<zt_wchar>(c) : round_trip(c, u_toupper(c), u_tolower);
      t->lower[c] = own ? static_cast<zt_wchar>(c) : round_trip(c, u_tolower(c), u_toupper);
    }
    return t;
  }();
  return *tables;
}

uint32_t map_simple(zt_wchar *s, uint32_t n, bool upper) {
  if (s == nullptr) {
    return 0;
  }
  const zt_wchar *table = upper ? case_tables().upper : case_tables().lower;
  for (uint32_t i = 0; i < n; ++i) {
    s[i] = table[s[i]];
  }
  return n;
}

// The user's default locale as the C library finds it: the first of LC_ALL,
// LC_CTYPE and LANG that is set and not empty, without its code set or
// modifier ("tr_TR.UTF-8" is "tr_TR"). "C" and "POSIX" are the root locale.
std::string user_locale() {
  for (const char *var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char *value = std::getenv(var);
    if (value != nullptr && *value != '\0') {
      std::string name(value, std::strcspn(value, ".@"));
      return name == "C" || name == "POSIX" ? std::string() : name;
    }
  }
  return std::string();
}

// A Windows locale name (a BCP 47 tag such as u"tr-TR") as an ICU locale id;
// u"" is the invariant locale, ICU's root. False when the name is not one.
bool icu_locale(const zt_wchar *name, std::string &id) {
  std::string tag;
  for (const zt_wchar *p = name; *p != 0; ++p) {
    // Windows locale names are ASCII and at most 85 units with the terminator.
    if (*p > 0x7F || tag.size() == 84) {
      return false;
    }
    tag.push_back(static_cast<char>(*p));
  }
  if (tag.empty()) {
    id.clear();
    return true;
  }
  char buffer[ULOC_FULLNAME_CAPACITY];
  int32_t parsed = 0;
  UErrorCode err = U_ZERO_ERROR;
  const int32_t len = uloc_forLanguageTag(tag.c_str(), buffer, sizeof buffer, &parsed, &err);
  if (U_FAILURE(err) || err == U_STRING_NOT_TERMINATED_WARNING ||
      parsed != static_cast<int32_t>(tag.size())) {
    return false;
  }
  id.assign(buffer, len);
  return true;
}

}  // namespace

uint32_t CharUpperBuffW(zt_wchar *s, uint32_t n) { return map_simple(s, n, true); }

uint32_t CharLowerBuffW(zt_wchar *s, uint32_t n) { return map_simple(s, n, false); }

int LCMapStringEx(const zt_wchar *locale, uint32_t flags, const zt_wchar *src, int srclen,
                  zt_wchar *dst, int dstlen, void *version, void *reserved, intptr_t sort_handle) {
  if (src == nullptr || srclen == 0 || srclen < -1 || dstlen < 0 ||
      (dst == nullptr && dstlen > 0) || version != nullptr || reserved != nullptr ||
      sort_handle != 0) {
    return fail(ERROR_INVALID_PARAMETER);
  }
  const bool upper = flags == (LCMAP_LINGUISTIC_CASING | LCMAP_UPPERCASE);
  if (!upper && flags != (LCMAP_LINGUISTIC_CASING | LCMAP_LOWERCASE)) {
    return fail(ERROR_INVALID_FLAGS);
  }
  std::string id;
  if (locale == nullptr) {
    id = user_locale();
  } else if (!icu_locale(locale, id)) {
    return fail(ERROR_INVALID_PARAMETER);
  }
  const int len = srclen == -1 ? u_strlen(src) + 1 : srclen;
  // Measured first, then mapped into a block of our own and copied: ICU would
  // add a terminator after the result when there is room, and Windows writes
  // exactly the units that it counts. Reading the whole source before writing
  // also lets `dst` be `src`.
  auto map = [&](zt_wchar *out, int32_t room, UErrorCode &err) {
    return upper ? u_strToUpper(out, room, src, len, id.c_str(), &err)
                 : u_strToLower(out, room, src, len, id.c_str(), &err);
  };
  UErrorCode err = U_ZERO_ERROR;
  const int32_t needed = map(nullptr, 0, err);
  if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) {
    return fail(ERROR_INVALID_PARAMETER);  // GCOVR_EXCL_LINE: ICU fails only without memory
  }
  if (dstlen == 0) {
    return needed;
  }
  if (needed > dstlen) {
    return fail(ERROR_INSUFFICIENT_BUFFER);
  }
  WideString mapped(static_cast<size_t>(needed), ZT_W('\0'));
  err = U_ZERO_ERROR;
  map(mapped.data(), needed, err);
  if (U_FAILURE(err)) {
    return fail(ERROR_INVALID_PARAMETER);  // GCOVR_EXCL_LINE: ICU fails only without memory
  }
  std::copy_n(mapped.data(), needed, dst);
  return needed;
}

}  // namespace zt::platform

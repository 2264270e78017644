// zetostr_utf8.hpp: UTF-8 read into UTF-16 and written from it, the one
// reading that the C++ layer (zetostr.hpp) and the zetostr front end share,
// so that a text given to either reaches the library as the same units.
// Header-only, C++17; it needs nothing of the library but its wide unit.
#ifndef ZETOSTR_UTF8_READING_HPP
#define ZETOSTR_UTF8_READING_HPP

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "zetostr_tipos.h"

namespace zetostr::utf8 {

using Units = std::basic_string<zt_wchar>;

// One character of UTF-8: its code point and its length in bytes, 0 for a
// byte that does not start a well-formed sequence (a stray continuation, a
// lead without its continuations, an overlong form, a surrogate, a value
// past U+10FFFF). A constant expression, so that a literal can be read as
// it is compiled.
struct Char {
  char32_t c;
  size_t len;
};
constexpr Char char_at(const char *s, size_t n, size_t i) {
  const unsigned lead = static_cast<unsigned char>(s[i]);
  const size_t len = lead < 0x80   ? 1
                     : lead < 0xC2 ? 0
                     : lead < 0xE0 ? 2
                     : lead < 0xF0 ? 3
                     : lead < 0xF5 ? 4
                                   : 0;
  if (len == 0 || len > n - i) return {0, 0};
  char32_t c = len == 1 ? lead : lead & (0x7Fu >> len);
  for (size_t k = 1; k < len; ++k) {
    const unsigned b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return {0, 0};
    c = (c << 6) | (b & 0x3F);
  }
  if ((len == 3 && c < 0x800) || (len == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
      (c >= 0xD800 && c <= 0xDFFF))
    return {0, 0};
  return {c, len};
}

// UTF-8 to UTF-16: each byte that does not start a well-formed sequence is
// one U+FFFD. With `for_code_page`, each character beyond the BMP is one
// U+FFFD too: a code page converts a pair unit by unit (two default
// characters on Windows), and one character the page lacks must become one
// default character, as every other does.
inline Units read(std::string_view utf8, bool for_code_page = false) {
  Units out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const Char u = char_at(utf8.data(), utf8.size(), i);
    if (u.len == 0) {
      out.push_back(static_cast<zt_wchar>(0xFFFD));
      ++i;
      continue;
    }
    if (u.c >= 0x10000 && for_code_page) {
      out.push_back(static_cast<zt_wchar>(0xFFFD));
    } else if (u.c >= 0x10000) {
      out.push_back(static_cast<zt_wchar>(0xD800 + ((u.c - 0x10000) >> 10)));
      out.push_back(static_cast<zt_wchar>(0xDC00 + ((u.c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<zt_wchar>(u.c));
    }
    i += u.len;
  }
  return out;
}

// The `n` units at `w` as UTF-8; an unpaired surrogate becomes U+FFFD.
inline std::string write(const zt_wchar *w, size_t n) {
  std::string out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    uint32_t c = static_cast<uint16_t>(w[i]);
    const uint32_t next = i + 1 < n ? static_cast<uint16_t>(w[i + 1]) : 0;
    if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace zetostr::utf8

#endif

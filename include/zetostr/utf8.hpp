// zetostr/utf8.hpp: UTF-8 in and out of both widths, and the crossing of
// the widths (widen, narrow). Part of zetostr.hpp.
#ifndef ZETOSTR_UTF8_HPP
#define ZETOSTR_UTF8_HPP

#include <climits>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "formatea.h"
#include "widestr.h"

#include "zetostr/format.hpp"
#include "zetostr/owners.hpp"

namespace zetostr {

namespace detail {

using WideText = std::basic_string<zt_wchar>;

// UTF-8 to UTF-16: each byte that does not start a well-formed sequence
// (a stray continuation, a lead without its continuations, an overlong
// form, a surrogate, a value past U+10FFFF) is one U+FFFD.
inline WideText utf16_of_utf8(std::string_view utf8) {
  WideText out;
  out.reserve(utf8.size());
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
  for (size_t i = 0; i < utf8.size();) {
    const unsigned lead = byte(i);
    const size_t len = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    uint32_t c = len == 1 ? lead : lead & (0x7Fu >> len);
    bool ok = len != 0 && i + len <= utf8.size();
    for (size_t k = 1; ok && k < len; ++k) {
      ok = (byte(i + k) & 0xC0) == 0x80;
      c = (c << 6) | (byte(i + k) & 0x3F);
    }
    ok = ok && !(len == 3 && c < 0x800) && !(len == 4 && (c < 0x10000 || c > 0x10FFFF)) &&
         !(c >= 0xD800 && c <= 0xDFFF);
    if (!ok) {
      out.push_back(static_cast<zt_wchar>(0xFFFD));
      ++i;
      continue;
    }
    if (c >= 0x10000) {
      out.push_back(static_cast<zt_wchar>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<zt_wchar>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<zt_wchar>(c));
    }
    i += len;
  }
  return out;
}

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
inline std::string utf8_of_utf16(wide_view w) {
  std::string out;
  out.reserve(w.size());
  for (size_t i = 0; i < w.size(); ++i) {
    uint32_t c = static_cast<uint16_t>(w[i]);
    const uint32_t next = i + 1 < w.size() ? static_cast<uint16_t>(w[i + 1]) : 0;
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
}  // namespace detail

// The formatting entries are given a wide %S, which the compiler's check
// cannot read, from here on.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#endif

// The ANSI text `ansi` in UTF-16, through the formatting entry's %S.
inline WideString widen(std::string_view ansi) {
  // A text past INT_MAX characters is one the entry refuses.
  if (ansi.size() > INT_MAX) return detail::refused_format<zt_wchar>();
  return WideString(copiaforu_nousar_formatea(ZT_W("%.*S"), static_cast<int>(ansi.size()),
                                              detail::data_of(ansi)));
}
// The wide text `wide` in the ANSI code page, through the formatting
// entry's %S: a character the page lacks becomes what the system's
// conversion gives.
inline String narrow(wide_view wide) {
  if (wide.size() > INT_MAX) return detail::refused_format<char>();
  return String(nousar_formatea("%.*S", static_cast<int>(wide.size()), detail::data_of(wide)));
}

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// UTF-8 text as an ANSI byte string.
inline String from_utf8(std::string_view utf8) { return narrow(detail::utf16_of_utf8(utf8)); }
// UTF-8 text as a wide string, copied by widestr_fun_copia.
inline WideString wide_from_utf8(std::string_view utf8) {
  return WideString(widestr_fun_copia(detail::utf16_of_utf8(utf8).c_str()));
}
// An ANSI text, or a wide one, as UTF-8.
inline std::string to_utf8(std::string_view ansi) {
  return detail::utf8_of_utf16(widen(ansi).view());
}
inline std::string to_utf8(wide_view wide) { return detail::utf8_of_utf16(wide); }

// Owners write themselves as UTF-8.
inline std::ostream &operator<<(std::ostream &os, const String &s) {
  return os << to_utf8(s.view());
}
inline std::ostream &operator<<(std::ostream &os, const WideString &s) {
  return os << to_utf8(s.view());
}

}  // namespace zetostr

#endif

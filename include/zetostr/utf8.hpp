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
#include "zetostr_utf8.hpp"

#include "zetostr/format.hpp"
#include "zetostr/owners.hpp"

namespace zetostr {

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
// A character beyond the BMP is one character the page lacks (one '?'),
// as the front end gives it: the reading of zetostr_utf8.hpp they share.
inline String from_utf8(std::string_view utf8) { return narrow(utf8::read(utf8, true)); }
// UTF-8 text as a wide string, copied by widestr_fun_copia.
inline WideString wide_from_utf8(std::string_view utf8) {
  return WideString(widestr_fun_copia(utf8::read(utf8).c_str()));
}
// An ANSI text, or a wide one, as UTF-8.
inline std::string to_utf8(std::string_view ansi) {
  const WideString wide = widen(ansi);
  return utf8::write(wide.data(), wide.size());
}
inline std::string to_utf8(wide_view wide) { return utf8::write(wide.data(), wide.size()); }

// Owners write themselves as UTF-8.
inline std::ostream &operator<<(std::ostream &os, const String &s) {
  return os << to_utf8(s.view());
}
inline std::ostream &operator<<(std::ostream &os, const WideString &s) {
  return os << to_utf8(s.view());
}

}  // namespace zetostr

#endif

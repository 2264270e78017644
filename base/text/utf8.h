// UTF-8 text to and from the strings of the two widths, for the programs
// that talk UTF-8 to the outside (the front end, the tests, the assertion
// service's default line). The library's entries do not use it. Every
// function wants a text, not a null pointer.
#ifndef ZT_TEXT_UTF8_H
#define ZT_TEXT_UTF8_H

#include <string>
#include <string_view>

#include "platform/wide.h"
#include "zetostr_tipos.h"

namespace zt::text {

// Every byte of `utf8`, a zero byte included, as UTF-16; an invalid
// sequence becomes U+FFFD.
WideString utf16_of_utf8(std::string_view utf8);

// The units of `s` up to its terminator as UTF-8; an unpaired surrogate
// becomes U+FFFD.
std::string utf8_of_utf16(const zt_wchar *s);

// Every character of `utf8` in the ANSI code page (1252); one the page
// lacks becomes '?'.
std::string ansi_of_utf8(std::string_view utf8);

// The ANSI (1252) bytes of `s` up to its terminator as UTF-8.
std::string utf8_of_ansi(const char *s);

}  // namespace zt::text

#endif

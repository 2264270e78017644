#include "text/utf8.h"

#include <climits>

#include "platform/platform.h"
#include "zetostr_utf8.hpp"

namespace zt::text {

namespace {

// The platform's conversions count in int; a longer text is cut to fit.
int count_of(size_t n) { return n < INT_MAX ? static_cast<int>(n) : INT_MAX; }

WideString utf16_of(uint32_t codepage, const char *s, int n) {
  const int needed = platform::MultiByteToWideChar(codepage, 0, s, n, nullptr, 0);
  if (needed <= 0) return {};
  WideString out(static_cast<size_t>(needed), ZT_W('\0'));
  platform::MultiByteToWideChar(codepage, 0, s, n, out.data(), needed);
  return out;
}

std::string bytes_of(uint32_t codepage, const zt_wchar *s, int n) {
  const int needed = platform::WideCharToMultiByte(codepage, 0, s, n, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return {};
  std::string out(static_cast<size_t>(needed), '\0');
  platform::WideCharToMultiByte(codepage, 0, s, n, out.data(), needed, nullptr, nullptr);
  return out;
}

// A conversion of a text up to its terminator counts the terminator too.
template <class S>
S without_terminator(S s) {
  if (!s.empty()) s.pop_back();
  return s;
}

}  // namespace

// UTF-8 is read and written by the reading the C++ layer shares rather
// than by the platform's code-page calls, so that a malformed text gives the
// same units on every system and through either.
WideString utf16_of_utf8(std::string_view utf8) { return zetostr::utf8::read(utf8); }

std::string utf8_of_utf16(const zt_wchar *s) {
  size_t n = 0;
  while (s[n]) ++n;
  return zetostr::utf8::write(s, n);
}

std::string ansi_of_utf8(std::string_view utf8) {
  const WideString wide = zetostr::utf8::read(utf8, true);
  return bytes_of(platform::CP_ACP, wide.data(), count_of(wide.size()));
}

std::string utf8_of_ansi(const char *s) {
  return utf8_of_utf16(without_terminator(utf16_of(platform::CP_ACP, s, -1)).c_str());
}

}  // namespace zt::text

#include "text/utf8.h"

#include <climits>

#include "platform/platform.h"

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

// UTF-8 is read and written here rather than by the platform's code-page
// calls, so that a malformed text gives the same units on every system:
// each byte that does not start a well-formed sequence is one U+FFFD.
WideString utf16_of_utf8(std::string_view utf8) {
  WideString out;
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
    uint32_t c = len == 1 ? lead : lead & (0x7F >> len);
    bool ok = len != 0 && i + len <= utf8.size();
    for (size_t k = 1; ok && k < len; ++k) {
      ok = (byte(i + k) & 0xC0) == 0x80;
      c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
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

std::string utf8_of_utf16(const zt_wchar *s) {
  std::string out;
  for (; *s; ++s) {
    uint32_t c = static_cast<uint16_t>(*s);
    if (c >= 0xD800 && c <= 0xDBFF && s[1] >= 0xDC00 && s[1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<uint16_t>(s[1]) - 0xDC00);
      ++s;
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

std::string ansi_of_utf8(std::string_view utf8) {
  const WideString wide = utf16_of_utf8(utf8);
  return bytes_of(platform::CP_ACP, wide.data(), count_of(wide.size()));
}

std::string utf8_of_ansi(const char *s) {
  return utf8_of_utf16(without_terminator(utf16_of(platform::CP_ACP, s, -1)).c_str());
}

}  // namespace zt::text

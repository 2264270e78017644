// zetostr/ansi.hpp: byte texts written in a UTF-8 source as the code
// page's bytes: the "..."_ansi literal (C++20), and what it and the
// format's check read of a literal, through the UTF-8 reading of
// zetostr_utf8.hpp. Part of zetostr.hpp.
#ifndef ZETOSTR_ANSI_HPP
#define ZETOSTR_ANSI_HPP

#include <cstddef>

#include "zetostr_utf8.hpp"

namespace zetostr {

namespace detail {

// Whether the `n` bytes at `s` hold bytes past ASCII and every one of them
// belongs to a well-formed UTF-8 sequence: what a UTF-8 source makes of a
// literal such as "Año", and what Windows-1252 text almost never is (an
// accented letter is one byte, followed by ASCII or another letter).
constexpr bool reads_as_utf8(const char *s, size_t n) {
  bool past_ascii = false;
  for (size_t i = 0; i < n;) {
    const utf8::Char u = utf8::char_at(s, n, i);
    if (u.len == 0) return false;
    past_ascii = past_ascii || u.len > 1;
    i += u.len;
  }
  return past_ascii;
}

constexpr size_t length_of(const char *s) {
  size_t n = 0;
  while (s[n]) ++n;
  return n;
}

// The byte of Windows-1252 for the character `c`, or -1 when the page has
// none. 0x80 to 0x9F hold the page's own characters; the five it leaves
// undefined stand for the C1 controls of the same value, as the system's
// conversion reads them.
constexpr int windows_1252_byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  constexpr char32_t kFrom80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  for (int i = 0; i < 32; ++i)
    if (kFrom80[i] == c) return 0x80 + i;
  return -1;
}

}  // namespace detail

}  // namespace zetostr

#if __cplusplus >= 202002L || (defined(_MSVC_LANG) && _MSVC_LANG >= 202002L)

namespace zetostr {

namespace detail {

// A literal's bytes as the compiler gives them to "..."_ansi.
template <size_t N>
struct Utf8Literal {
  char text[N] = {};
  consteval Utf8Literal(const char (&s)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

// A code point by name ("U+4E2D"), so that a compile error can say which
// character it means.
struct CodePoint {
  char name[9] = {};
};
constexpr CodePoint named(char32_t c) {
  CodePoint n;
  n.name[0] = 'U';
  n.name[1] = '+';
  const int digits = c > 0xFFFFF ? 6 : c > 0xFFFF ? 5 : 4;
  for (int i = 0; i < digits; ++i)
    n.name[2 + i] = "0123456789ABCDEF"[(c >> (4 * (digits - 1 - i))) & 0xF];
  return n;
}

// What a literal holds for "..."_ansi: its characters, counted, and the
// first one the code page lacks, if any.
struct AnsiScan {
  size_t count = 0;
  bool utf8 = true;
  char32_t missing = 0;
};
constexpr AnsiScan scan_for_ansi(const char *s, size_t n) {
  AnsiScan r;
  for (size_t i = 0; i < n; ++r.count) {
    const utf8::Char u = utf8::char_at(s, n, i);
    if (u.len == 0) {
      r.utf8 = false;
      return r;
    }
    if (r.missing == 0 && windows_1252_byte(u.c) < 0) r.missing = u.c;
    i += u.len;
  }
  return r;
}

// Instantiated with the name of a character the code page lacks, so that
// the compiler's message names it: character_not_in_windows_1252<
// CodePoint{"U+4E2D"}>. With no character named it is empty.
template <CodePoint C>
struct character_not_in_windows_1252 {
  static_assert(C.name[0] == 0,
                "Windows-1252 has no byte for the character named above: an _ansi literal "
                "cannot hold it (a wide string can: ZT_W(\"...\"), or zetostr::wide_from_utf8)");
};

// The bytes of the code page for a literal of `M` - 1 characters.
template <size_t M>
struct AnsiBytes {
  char bytes[M] = {};
};
template <size_t M>
constexpr AnsiBytes<M> ansi_bytes_of(const char *s, size_t n) {
  AnsiBytes<M> r;
  size_t j = 0;
  for (size_t i = 0; i < n; ++j) {
    const utf8::Char u = utf8::char_at(s, n, i);
    if (u.len == 0) break;  // refused: not UTF-8
    r.bytes[j] = static_cast<char>(windows_1252_byte(u.c));
    i += u.len;
  }
  return r;
}

// Whether this program's narrow literals are compiled as UTF-8, the one
// character set in which "..."_ansi can read them.
inline constexpr bool kUtf8Literals = static_cast<unsigned char>("\u00E9"[0]) == 0xC3 &&
                                      static_cast<unsigned char>("\u00E9"[1]) == 0xA9;

template <Utf8Literal S>
inline constexpr AnsiScan kAnsiScan = scan_for_ansi(S.text, sizeof(S.text) - 1);
template <Utf8Literal S>
inline constexpr AnsiBytes<kAnsiScan<S>.count + 1> kAnsiBytes =
    ansi_bytes_of<kAnsiScan<S>.count + 1>(S.text, sizeof(S.text) - 1);

}  // namespace detail

inline namespace literals {

// "café"_ansi: the literal's characters as the bytes of Windows-1252
// ("caf\xE9"), a constant array with its terminator that passes wherever a
// byte string literal does (a const char * argument, an Arg, a string_view,
// the format of format()). Written in a UTF-8 source, it is the text that
// the byte entries read; a character the code page lacks does not compile,
// the compiler's message naming it (character_not_in_windows_1252<
// CodePoint{"U+4E2D"}>), and neither does a literal that is not UTF-8 (an
// escaped byte past ASCII, "\xF1", is a byte of the code page already).
// It reads the literal as UTF-8, the compilers' usual execution character
// set (GCC's default, MSVC's /utf-8): where literals are compiled in
// another, as zetostr::ansi_literals or pkg-config's ansi_cflags compile
// them in the code page itself, it is a compile error.
template <detail::Utf8Literal S>
constexpr const auto &operator""_ansi() {
  static_assert(sizeof(S.text) != 0 && detail::kUtf8Literals,
                "the _ansi literal reads UTF-8, and this program's literals are compiled in "
                "another character set: under zetostr::ansi_literals (pkg-config's ansi_cflags) "
                "they are Windows-1252 already, so write them without _ansi");
  static_assert(!detail::kUtf8Literals || detail::kAnsiScan<S>.utf8,
                "an _ansi literal is read as UTF-8, and this one is not: an escaped byte past "
                "ASCII (\"\\xF1\") is a byte of the code page already, so write it without _ansi");
  using Missing =
      detail::character_not_in_windows_1252<detail::kUtf8Literals && detail::kAnsiScan<S>.missing
                                                ? detail::named(detail::kAnsiScan<S>.missing)
                                                : detail::CodePoint{}>;
  static_assert(sizeof(Missing) != 0);
  return detail::kAnsiBytes<S>.bytes;
}

}  // namespace literals

}  // namespace zetostr

#endif

#endif

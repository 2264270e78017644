// Text in and out of zetostr.hpp: UTF-8 to and from both widths, and the
// crossing of the widths, through the library's own conversions.
#include <string>
#include <string_view>
#include <vector>

#include "../fixture.h"
#include "zetostr.hpp"

namespace zt::test {
namespace {

using PropietariosTexto = ZtTest;
using Ops = std::vector<MemoryLog::Op>;

// Every code unit of the ANSI code page but the terminator comes out as the
// platform's conversion reads it and goes back to itself.
TEST_F(PropietariosTexto, EveryByteOfTheCodePageGoesToUtf8AndBack) {
  std::string todos;
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = zetostr::to_utf8(byte);
    EXPECT_EQ(utf8, utf8_of_ansi(byte.c_str())) << b;
    EXPECT_EQ(zetostr::from_utf8(utf8), byte) << b;
    todos += byte;
  }
  const zetostr::String ansi = zetostr::copy(todos);
  EXPECT_EQ(zetostr::from_utf8(zetostr::to_utf8(ansi)), ansi);
  expect_no_reports();
}

// Every scalar value but U+0000, in the UTF-8 the front end writes, comes in
// as its UTF-16 units (a pair beyond the BMP) and goes back.
TEST_F(PropietariosTexto, EveryScalarValueGoesToUtf16AndBack) {
  WideString unidades;
  for (uint32_t c = 1; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (c < 0x10000) {
      unidades += static_cast<zt_wchar>(c);
    } else {
      unidades += static_cast<zt_wchar>(0xD800 + ((c - 0x10000) >> 10));
      unidades += static_cast<zt_wchar>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  const std::string utf8 = utf8_of_wide(unidades.c_str());
  const zetostr::WideString w = zetostr::wide_from_utf8(utf8);
  EXPECT_EQ(w.size(), 0x10FFFFu - 0x800u + 0x100000u);
  EXPECT_TRUE(w.view() == unidades);
  EXPECT_TRUE(zetostr::to_utf8(w) == utf8);
  expect_no_reports();
}

TEST_F(PropietariosTexto, MalformedUtf8IsReadAsTheFrontEndReadsIt) {
  // One U+FFFD for each byte that does not start a well-formed sequence.
  const std::vector<std::string> casos = {
      "\x80",              // a stray continuation
      "a\xC3",             // a lead at the end
      "\xC3x\xE2\x82",     // leads without their continuations
      "\xC0\xAF",          // an overlong '/'
      "\xE0\x80\x80",      // an overlong zero
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "\xF5\xFF",          // bytes no sequence starts with
      "\xE2\x82\xAC\xF0\x9F\x98",
  };
  for (const std::string &c : casos) {
    SCOPED_TRACE(c);
    EXPECT_TRUE(zetostr::wide_from_utf8(c).view() == wide(c));
    EXPECT_EQ(zetostr::from_utf8(c), ansi(c));
  }
  // An unpaired surrogate comes out as U+FFFD.
  const zt_wchar sueltos[] = {0xDC00, 'a', 0xD800, 0};
  EXPECT_EQ(zetostr::to_utf8(zetostr::wide_view(sueltos)),
            "\xEF\xBF\xBD"
            "a\xEF\xBF\xBD");
  // A high surrogate pairs only with a low one that follows it: before
  // another high one, or after a low one, each is U+FFFD of its own.
  const std::string kSustituto = "\xEF\xBF\xBD";
  const struct {
    std::vector<zt_wchar> unidades;
    std::string utf8;
  } pares[] = {
      {{0xD800, 0xDBFF}, kSustituto + kSustituto},
      {{0xDBFF, 0xD800}, kSustituto + kSustituto},
      {{0xD800, 0xD800}, kSustituto + kSustituto},
      {{0xDC00, 0xD800}, kSustituto + kSustituto},
      {{0xDFFF, 0xDFFF}, kSustituto + kSustituto},
      {{0xD800, 0xD800, 0xDC00}, kSustituto + "\xF0\x90\x80\x80"},
      {{0xDBFF, 0xDFFF, 0xDBFF}, "\xF4\x8F\xBF\xBF" + kSustituto},
      {{0xD7FF, 0xDC00}, "\xED\x9F\xBF" + kSustituto},
      {{0xD800, 0xE000}, kSustituto + "\xEE\x80\x80"},
  };
  for (const auto &k : pares) {
    const zetostr::wide_view unidades(k.unidades.data(), k.unidades.size());
    SCOPED_TRACE(utf8_of_wide(WideString(unidades).c_str()));
    EXPECT_EQ(zetostr::to_utf8(unidades), k.utf8);
  }
  expect_no_reports();
}

// As the byte formatting entry's %S gives them: the system's conversion,
// one unit at a time. UTF-8 read by from_utf8 is one character a
// character: one beyond the BMP is one '?', as the front end gives it,
// where narrow, given its pair of units, gives what %S makes of two.
TEST_F(PropietariosTexto, CharactersTheCodePageLacksBecomeWhatTheFormattingEntryGives) {
  char *(*const formatea)(const char *, ...) = nousar_formatea;  // the bare entry, unchecked
  for (const char *utf8 : {"\xCE\xA9", "\xC4\x80 x", "\xF0\x90\x90\xA8", "\xE2\x82\xAC"}) {
    SCOPED_TRACE(utf8);
    const zetostr::String esperado(formatea("%S", wide(utf8).c_str()));
    EXPECT_EQ(zetostr::narrow(wide(utf8)), esperado);
  }
  for (const char *utf8 : {"\xCE\xA9", "\xC4\x80 x", "\xE2\x82\xAC"}) {
    SCOPED_TRACE(utf8);
    EXPECT_EQ(zetostr::from_utf8(utf8), zetostr::String(formatea("%S", wide(utf8).c_str())));
  }
  EXPECT_EQ(zetostr::from_utf8("\xCE\xA9"), ansi("\xCE\xA9"));
  // 𐐨, 😀 and a malformed byte: one '?' each, the text around them kept.
  EXPECT_EQ(zetostr::from_utf8("a\xF0\x90\x90\xA8\xF0\x9F\x98\x80\xC3\xB1\xFF"), "a??\xF1?");
  EXPECT_EQ(zetostr::narrow(wide("\xF0\x90\x90\xA8")), "??");
  expect_no_reports();
}

// The reading the C++ layer and the front end share: a character beyond
// the BMP is its pair of units, or one U+FFFD when the text is bound for a
// code page; malformed bytes are U+FFFD either way, and writing gives the
// text back where it was well formed.
TEST_F(PropietariosTexto, TheSharedReadingGivesACodePageOneUnitACharacter) {
  const std::string text =
      "a\xF0\x9F\x98\x80\xC3\xB1\xF0\x90\x90\xA8\xFF"
      "b";
  const zetostr::utf8::Units units = zetostr::utf8::read(text);
  EXPECT_TRUE(units ==
              zetostr::utf8::Units({'a', 0xD83D, 0xDE00, 0xF1, 0xD801, 0xDC28, 0xFFFD, 'b'}));
  EXPECT_TRUE(zetostr::utf8::read(text, true) ==
              zetostr::utf8::Units({'a', 0xFFFD, 0xF1, 0xFFFD, 0xFFFD, 'b'}));
  EXPECT_EQ(zetostr::utf8::write(units.data(), units.size()),
            "a\xF0\x9F\x98\x80\xC3\xB1\xF0\x90\x90\xA8\xEF\xBF\xBD"
            "b");
  expect_no_reports();
}

TEST_F(PropietariosTexto, TheWidthsCrossThroughTheFormattingEntry) {
  const zetostr::String s = zetostr::copy(
      "se\xF1"
      "al\x80");
  const zetostr::WideString w = zetostr::widen(s);
  EXPECT_TRUE(w.view() == wide("señal€"));
  EXPECT_EQ(zetostr::narrow(w), s);
  // A view need not end with a terminator: only its characters are read.
  EXPECT_TRUE(zetostr::widen(std::string_view("abcdef", 3)).view() == ZT_W("abc"));
  EXPECT_EQ(zetostr::narrow(zetostr::wide_view(ZT_W("xyz"), 2)), "xy");
  expect_no_reports();
}

TEST_F(PropietariosTexto, TheEmptyOwnerIsTheEmptyText) {
  MemoryLog log;
  EXPECT_EQ(zetostr::to_utf8(zetostr::String()), "");
  EXPECT_EQ(zetostr::to_utf8(zetostr::WideString()), "");
  EXPECT_EQ(zetostr::widen(zetostr::String()), ZT_W(""));
  EXPECT_EQ(zetostr::narrow(zetostr::WideString()), "");
  // Results are held strings: the empty text, never the null string.
  EXPECT_TRUE(zetostr::from_utf8(""));
  EXPECT_TRUE(zetostr::wide_from_utf8(""));
  expect_no_reports();
}

TEST_F(PropietariosTexto, ATextComesInOneBlockOfItsSize) {
  {
    MemoryLog log;
    const zetostr::WideString w = zetostr::wide_from_utf8("a\xC3\xB1");
    EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 3 * sizeof(zt_wchar)}}));
  }
  {
    MemoryLog log;
    const zetostr::String s = zetostr::from_utf8("a\xC3\xB1");
    EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 3}}));
  }
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test

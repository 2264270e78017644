// Byte texts written in this UTF-8 source: the _ansi literal gives the code
// page's bytes, as the library's own conversion reads them, and a byte
// format that reads as UTF-8 is refused at compile time (the refusals that
// must not compile are the ansi_literal_*.cpp and format_reads_as_utf8.cpp
// beside this file), with ansi_format as the way through.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../fixture.h"
#include "zetostr.hpp"

namespace zt::test {
namespace {

using namespace zetostr::literals;
using PropietariosAnsi = ZtTest;

// The literal is a constant array of the code page's bytes.
static_assert(sizeof("café"_ansi) == 5 && "café"_ansi[3] == '\xE9' && "café"_ansi[4] == 0);
static_assert(std::string_view("€ ½ Ÿ"_ansi) == "\x80 \xBD \x9F");
static_assert(sizeof("a\0ñ"_ansi) == 4 && "a\0ñ"_ansi[2] == '\xF1');

// The check of a byte format reads UTF-8 as from_utf8 does: a literal is
// refused when it has bytes past ASCII and every one of them belongs to a
// well-formed sequence.
constexpr bool reads_as_utf8(std::string_view s) {
  return zetostr::detail::reads_as_utf8(s.data(), s.size());
}
static_assert(reads_as_utf8("Año %d") && reads_as_utf8("€") && reads_as_utf8("\xC3\xB1") &&
              reads_as_utf8("\xF0\x90\x90\xA8 %s"));
static_assert(!reads_as_utf8("A\xF1o %d") && !reads_as_utf8("plain %d") && !reads_as_utf8(""));
static_assert(!reads_as_utf8("\xC3") && !reads_as_utf8("\xC3\xB1\xE9") &&
              !reads_as_utf8("\xC0\xAF") && !reads_as_utf8("\xED\xA0\x80") &&
              !reads_as_utf8("\xF4\x90\x80\x80") && !reads_as_utf8("\xE9t\xE9"));

// The literal's table is the library's: each byte of the code page is the
// byte of the unit the library widens it to, and a unit that no byte
// widens to has none (which the library narrows to '?' here; Windows's
// conversion gives a best fit for some).
TEST_F(PropietariosAnsi, TheLiteralsTableIsTheLibrarysCodePage) {
  std::set<char32_t> con_byte;
  for (int b = 1; b < 256; ++b) {
    const zetostr::WideString w = zetostr::widen(std::string(1, static_cast<char>(b)));
    ASSERT_EQ(w.size(), 1u) << b;
    const char32_t unidad = static_cast<uint16_t>(w.view()[0]);
    EXPECT_EQ(zetostr::detail::windows_1252_byte(unidad), b) << b;
    con_byte.insert(unidad);
  }
  for (char32_t u = 1; u <= 0x10FFFF; ++u) {
    if (con_byte.count(u)) continue;
    ASSERT_EQ(zetostr::detail::windows_1252_byte(u), -1) << static_cast<uint32_t>(u);
#if !defined(_WIN32)
    if (u < 0xD800 || (u > 0xDFFF && u <= 0xFFFF)) {
      const zt_wchar unidad = static_cast<zt_wchar>(u);
      ASSERT_EQ(zetostr::narrow(zetostr::wide_view(&unidad, 1)), "?") << static_cast<uint32_t>(u);
    }
#endif
  }
  expect_no_reports();
}

// Written in this UTF-8 source, a literal is the text from_utf8 makes of
// the same characters, and goes back to them through to_utf8.
TEST_F(PropietariosAnsi, ALiteralIsTheTextFromUtf8Gives) {
  const struct {
    std::string_view ansi;
    const char *utf8;
  } cases[] = {
      {"café con leche"_ansi, "café con leche"},
      {"«Año» ¡ñandú! ¿cigüeña?"_ansi, "«Año» ¡ñandú! ¿cigüeña?"},
      {"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"_ansi, "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"},
      {" ¡¢£¤¥¦§¨©ª«¬­®¯°±²³´µ¶·¸¹º»¼½¾¿"_ansi, " ¡¢£¤¥¦§¨©ª«¬­®¯°±²³´µ¶·¸¹º»¼½¾¿"},
      {"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"_ansi, "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"},
      {"àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ"_ansi, "àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ"},
      {"\u0081\u008D\u008F\u0090\u009D"_ansi, "\u0081\u008D\u008F\u0090\u009D"},
      {"plain ASCII ~\x7F"_ansi, "plain ASCII ~\x7F"},
      {""_ansi, ""},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.utf8);
    EXPECT_EQ(k.ansi, zetostr::from_utf8(k.utf8).view());
    EXPECT_EQ(zetostr::to_utf8(k.ansi), k.utf8);
  }
  // What the C entries read: the literal passes as a byte string.
  zetostr::String campo = zetostr::copy("un café solo"_ansi);
  cad_reemplaza_todas_cadenas(campo.addr(), "café"_ansi, "CAFÉ"_ansi);
  EXPECT_EQ(campo, "un CAF\xC9 solo");
  expect_no_reports();
}

TEST_F(PropietariosAnsi, AByteFormatIsWrittenInTheCodePage) {
  EXPECT_EQ(zetostr::format("Año %d"_ansi, 1996), "A\xF1o 1996");
  EXPECT_EQ(zetostr::format("A\xF1o %d: %s", 1996, "«camión»"_ansi),
            "A\xF1o 1996: \xAB"
            "cami\xF3n\xBB");
  // Bytes of the code page that only look like UTF-8 pass through
  // ansi_format, still checked against their arguments.
  EXPECT_EQ(zetostr::format(zetostr::ansi_format("\xC3\xB1 %d"), 5), "\xC3\xB1 5");
  static_assert(!zetostr::detail::format_fits<char, int>(zetostr::ansi_format("%s").formato));
  // A wide format is UTF-16 whatever the source: never refused as UTF-8.
  EXPECT_EQ(zetostr::format(ZT_W("Año %d"), 1996), ZT_W("A\u00F1o 1996"));
  // The other functions take what they took: bytes that look like UTF-8
  // are bytes of the code page to them.
  EXPECT_EQ(zetostr::copy("\xC3\xB1"), "\xC3\xB1");
  EXPECT_TRUE(zetostr::contains("\xC3\xB1", "\xB1"));
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test

// Translation of escapes and colour codes into internal form, both widths.
#include <random>
#include <vector>

#include "fixture.h"
#include "tratatxt.h"
#include "tratatxt_test.h"

namespace zt::test {
namespace {

const std::string kSrc = "tratatxt/colores.cpp";
const std::string kShared = "comun/colores.h";

using Colores = ZtTest;

// The flag's value before each call: neither 0 nor CIERTO, so that an
// untouched flag shows.
constexpr zt_bool kUntouched = 7;

// Texts of bytes; wide cases are the same code units. Results in internal
// form: "\x03" and a colour character.
struct TranslationCase {
  std::string text;
  std::string translated;
  zt_bool flag;
};

const std::vector<TranslationCase> &translation_cases() {
  static const std::vector<TranslationCase> cases = {
      {"\\c05rojo\\c00 normal", std::string("\x03\x05rojo\x03\xFF normal"), 0},
      {"\\C16x", "\x03\x10x", CIERTO},
      {"\\c00\\c01", "\x03\xFF\x03\x01", CIERTO},
      {"\\c10", "\x03\x0A", CIERTO},
      {"a\\#b", "a#b", kUntouched},
      {"a\\\\b", "a\\b", kUntouched},
      {"a\\@b", "a@b", kUntouched},
      {"\\x", "x", kUntouched},
      {"a\\", "a", kUntouched},
      {"\\", "", kUntouched},
      {"linea\r\nsiguiente", "linea\nsiguiente", kUntouched},
      {"\r\\#", "\\#", kUntouched},
      {"\r\\c05", "\\c05", kUntouched},
      {"a\r", "a", kUntouched},
      {"\r\r", "\r", kUntouched},
      {"sin marcas # @ \xAC", "sin marcas # @ \xAC", kUntouched},
      {"", "", kUntouched},
      {"\\\\c05", "\\c05", kUntouched},
      {"\\#\\@\\\\", "#@\\", kUntouched},
  };
  return cases;
}

TEST_F(Colores, TranslatesEscapesAndColourCodes) {
  for (const TranslationCase &k : translation_cases()) {
    SCOPED_TRACE(k.text);
    zt_bool flag = kUntouched;
    EXPECT_EQ(take(tratatxt_traducir_codigos_color(k.text.c_str(), &flag)), k.translated);
    EXPECT_EQ(flag, k.flag);
    flag = kUntouched;
    const WideString w = units<zt_wchar>(k.text);
    EXPECT_EQ(take(tratatxt_traducir_codigos_color_u(w.c_str(), &flag)),
              units<zt_wchar>(k.translated));
    EXPECT_EQ(flag, k.flag);
  }
  expect_no_reports();
}

TEST_F(Colores, AColourAboveSixteenIsReportedAndWrittenAsItIs) {
  zt_bool flag = 0;
  EXPECT_EQ(take(tratatxt_traducir_codigos_color("\\c17", &flag)), "\x03\x11");
  EXPECT_EQ(flag, CIERTO);
  flag = 0;
  EXPECT_EQ(take(tratatxt_traducir_codigos_color_u(ZT_W("a\\C99b"), &flag)),
            (WideString{'a', 3, 99, 'b'}));
  EXPECT_EQ(flag, CIERTO);
  const Expected above = byte_report("color <= 16", kTratatxt, kShared);
  expect_reports({above, above});
}

TEST_F(Colores, ACodeWithoutTwoDigitsGivesNullAndReadsNothingPastTheText) {
  // Each text sits at the end of its own block, so a read past its
  // terminator is caught by the sanitizers.
  const Expected third = byte_report("ztstdc_isdigit(buffer[i+2])", kTratatxt, kShared);
  const Expected fourth = byte_report("ztstdc_isdigit(buffer[i+3])", kTratatxt, kShared);
  struct Case {
    const char *text;
    std::vector<Expected> reports;
  };
  const Case cases[] = {
      {"ab\\c", {third}},
      {"\\C", {third}},
      {"\\c5", {fourth}},
      {"\\cx5", {third}},
      {"\\c5x rojo", {fourth}},
      {"\\cxy", {third, fourth}},
      {"\\c\xD9\xB9", {third, fourth}},  // bytes that a signed isdigit would misread
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.text);
    char *texto = cad_copia_cadena(k.text);
    zt_bool flag = kUntouched;
    EXPECT_EQ(tratatxt_traducir_codigos_color(texto, &flag), nullptr);
    EXPECT_EQ(flag, kUntouched);
    zetostr_destruye(&texto);
    expect_reports(k.reports);
    const WideString w = units<zt_wchar>(k.text);
    zt_wchar *wtexto = widestr_fun_copia(w.c_str());
    EXPECT_EQ(tratatxt_traducir_codigos_color_u(wtexto, &flag), nullptr);
    widestr_fun_destruye(&wtexto);
    expect_reports(k.reports);
  }
  // Code units whose low byte is a digit are no digits.
  zt_bool flag = kUntouched;
  const zt_wchar w[] = {'\\', 'c', 0x0130, 0xFF35, 0};
  EXPECT_EQ(tratatxt_traducir_codigos_color_u(w, &flag), nullptr);
  expect_reports({third, fourth});
  // The codes before a bad one have set the flag.
  EXPECT_EQ(tratatxt_traducir_codigos_color("\\c03\\c", &flag), nullptr);
  EXPECT_EQ(flag, CIERTO);
  expect_reports({third});
}

TEST_F(Colores, WithoutAFlagAddressTheFlagIsNotStored) {
  EXPECT_EQ(take(tratatxt_traducir_codigos_color("\\c05a\\c00", nullptr)),
            "\x03\x05"
            "a\x03\xFF");
  EXPECT_EQ(take(tratatxt_traducir_codigos_color_u(ZT_W("\\c05a"), nullptr)),
            (WideString{3, 5, 'a'}));
  expect_no_reports();
}

TEST_F(Colores, TheResultIsTheCopyOfTheText) {
  MemoryLog log;
  zt_bool flag = 0;
  EXPECT_EQ(take(tratatxt_traducir_codigos_color("\\c05ab\\\\", &flag)),
            "\x03\x05"
            "ab\\");
  EXPECT_EQ(take(tratatxt_traducir_codigos_color_u(ZT_W("\\c05ab\\\\"), &flag)),
            (WideString{3, 5, 'a', 'b', '\\'}));
  EXPECT_EQ(log.calloc_bytes(), (std::vector<size_t>{9, 18}));
  expect_no_reports();
}

TEST_F(Colores, NullTextsAreReportedByTheCopies) {
  zt_bool flag = kUntouched;
  EXPECT_EQ(tratatxt_traducir_codigos_color(nullptr, &flag), nullptr);
  EXPECT_EQ(tratatxt_traducir_codigos_color_u(nullptr, &flag), nullptr);
  EXPECT_EQ(flag, kUntouched);
  expect_reports({byte_report("cadena != NULL", kZetostr, "zetostr/creacion.cpp"),
                  caller_report("(cadena) != NULL", "widestr/creacion.cpp", kTratatxt,
                                line_of(kSrc, "translate_colour_codes(WideFamily"))});
}

// ---- Round trips ----

// The width's entries, by overload.
char *restore(const char *t) { return tratatxt_recupera_espacio_y_salto_linea(t); }
zt_wchar *restore(const zt_wchar *t) { return tratatxt_recupera_espacio_y_salto_linea_u(t); }
char *prepare(const char *t) { return tratatxt_prepara_almohadilla_espacios_y_salto_linea(t); }
zt_wchar *prepare(const zt_wchar *t) {
  return tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(t);
}
char *convert(const char *t) { return tratatxt_convierte_espacio_y_salto_linea(t); }
zt_wchar *convert(const zt_wchar *t) { return tratatxt_convierte_espacio_y_salto_linea_u(t); }
char *translate(const char *t, zt_bool *f) { return tratatxt_traducir_codigos_color(t, f); }
zt_wchar *translate(const zt_wchar *t, zt_bool *f) {
  return tratatxt_traducir_codigos_color_u(t, f);
}

// Translating what restoring wrote.
template <class Ch>
std::basic_string<Ch> restored_and_translated(const std::basic_string<Ch> &t, zt_bool *flag) {
  Ch *restored = restore(t.c_str());
  std::basic_string<Ch> back = take(translate(restored, flag));
  take(restored);
  return back;
}

// The whole way of a stored text: restored and prepared to be stored,
// converted and translated when it is read.
template <class Ch>
std::basic_string<Ch> stored_and_read(const std::basic_string<Ch> &t, zt_bool *flag) {
  Ch *restored = restore(t.c_str());
  Ch *stored = prepare(restored);
  Ch *converted = convert(stored);
  std::basic_string<Ch> back = take(translate(converted, flag));
  take(restored);
  take(stored);
  take(converted);
  return back;
}

bool is_restored_colour(unsigned c) { return (c >= 1 && c <= 16) || c == 0xFF; }

// Translating what restoring wrote gives the text back, except for carriage
// returns (dropped, with the character after one taken as it is) and a code
// 3 whose colour is neither 1..16 nor 255, or that ends the text (written
// «\c00» and read back as colour 255).
template <class Ch>
bool restore_translate_comes_back(const std::basic_string<Ch> &t) {
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r') return false;
    if (code_of(t[i]) == 3 && (i + 1 == t.size() || !is_restored_colour(code_of(t[++i]))))
      return false;
  }
  return true;
}

// On the whole way, a not sign (read as a space), a text ending in a
// backslash and a line feed (the line feed's mark then reads as an escaped
// at sign) and in byte texts a leading «FFFF2300» do not come back either.
template <class Ch>
bool stored_text_comes_back(const std::basic_string<Ch> &t) {
  if (!restore_translate_comes_back(t)) return false;
  const size_t n = t.size();
  if (n >= 2 && t[n - 1] == '\n' && t[n - 2] == '\\') return false;
  for (Ch c : t)
    if (code_of(c) == 0xAC) return false;
  return sizeof(Ch) == 2 || t.compare(0, 8, units<Ch>(begin_hex)) != 0;
}

// `t` changed into a text that comes back: carriage returns and not signs
// become letters, each code 3 gets a colour that comes back, and a last
// line feed after a backslash loses the backslash.
template <class Ch>
std::basic_string<Ch> made_to_come_back(std::basic_string<Ch> t, std::mt19937 &random) {
  static const unsigned kColours[] = {1, 5, 10, 16, 0xFF};
  std::uniform_int_distribution<size_t> colour(0, std::size(kColours) - 1);
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r' || code_of(t[i]) == 0xAC) t[i] = 'r';
    if (code_of(t[i]) != 3) continue;
    const Ch c = static_cast<Ch>(kColours[colour(random)]);
    if (i + 1 == t.size())
      t += c;
    else
      t[i + 1] = c;
    ++i;
  }
  const size_t n = t.size();
  if (n >= 2 && t[n - 1] == '\n' && t[n - 2] == '\\') t[n - 2] = 'b';
  return t;
}

// The colour flag after translating the codes of `t`: the last code's
// colour selects one unless it is 255; without codes it is untouched.
template <class Ch>
zt_bool flag_after(const std::basic_string<Ch> &t) {
  zt_bool flag = kUntouched;
  for (size_t i = 0; i + 1 < t.size(); ++i)
    if (code_of(t[i]) == 3) flag = code_of(t[++i]) == 0xFF ? 0 : CIERTO;
  return flag;
}

// How often an at sign follows a backslash in `t`: stored as «\\\@», each
// is reported by the conversion's check of an at sign after two
// backslashes, and still comes back.
template <class Ch>
size_t escaped_at_signs_after_backslash(const std::basic_string<Ch> &t) {
  size_t n = 0;
  for (size_t i = 1; i < t.size(); ++i) n += t[i] == '@' && t[i - 1] == '\\';
  return n;
}

TEST_F(Colores, GeneratedTextsComeBackBothWays) {
  std::mt19937 random(2026);
  auto check = [&](auto ch) {
    using Ch = decltype(ch);
    const Expected at_sign =
        byte_report(sizeof(Ch) == 1 ? "buffer[i-2] != '\\\\'" : "buffer[i-2] != L'\\\\'", kTratatxt,
                    "comun/marcas.h");
    for (int k = 0; k < 300; ++k) {
      const std::basic_string<Ch> t = made_to_come_back(random_text<Ch>(random), random);
      SCOPED_TRACE(printable(t));
      ASSERT_TRUE(stored_text_comes_back(t));
      zt_bool flag = kUntouched;
      EXPECT_EQ(restored_and_translated(t, &flag), t);
      EXPECT_EQ(flag, flag_after(t));
      expect_no_reports();
      flag = kUntouched;
      EXPECT_EQ(stored_and_read(t, &flag), t);
      EXPECT_EQ(flag, flag_after(t));
      expect_reports(std::vector<Expected>(escaped_at_signs_after_backslash(t), at_sign));
    }
  };
  check(char{});
  check(zt_wchar{});
}

TEST_F(Colores, EveryCharacterComesBackButThoseNamed) {
  // Each character between two others, and each as the colour of a code 3:
  // the ones that fail are exactly those the properties leave out.
  auto check = [&](auto ch) {
    using Ch = decltype(ch);
    constexpr unsigned kTop = sizeof(Ch) == 1 ? 0xFF : 0xFFFF;
    std::vector<unsigned> not_back, not_stored, colours_not_back;
    for (unsigned c = 1; c <= kTop; ++c) {
      const std::basic_string<Ch> t = {'a', static_cast<Ch>(c), 'b'};
      zt_bool flag = kUntouched;
      if (restored_and_translated(t, &flag) != t) not_back.push_back(c);
      EXPECT_EQ(restore_translate_comes_back(t), not_back.empty() || not_back.back() != c) << c;
      if (stored_and_read(t, &flag) != t) not_stored.push_back(c);
      EXPECT_EQ(stored_text_comes_back(t), not_stored.empty() || not_stored.back() != c) << c;
      const std::basic_string<Ch> code = {3, static_cast<Ch>(c)};
      if (restored_and_translated(code, &flag) != code) colours_not_back.push_back(c);
      take_reports();
    }
    EXPECT_EQ(not_back, (std::vector<unsigned>{3, '\r'}));
    EXPECT_EQ(not_stored, (std::vector<unsigned>{3, '\r', 0xAC}));
    EXPECT_EQ(colours_not_back.size(), kTop - 17);
    for (unsigned c : colours_not_back) EXPECT_FALSE(is_restored_colour(c)) << c;
  };
  check(char{});
  check(zt_wchar{});
}

TEST_F(Colores, TheStoredFormOfThePartsExample) {
  // «#a@b\ » is stored as «\#a\@b\\¬» and read back whole.
  char *restored = tratatxt_recupera_espacio_y_salto_linea("#a@b\\ ");
  EXPECT_STREQ(restored, "#a\\@b\\\\ ");
  char *stored = tratatxt_prepara_almohadilla_espacios_y_salto_linea(restored);
  EXPECT_EQ(std::string(stored), ansi("\\#a\\@b\\\\¬"));
  char *converted = tratatxt_convierte_espacio_y_salto_linea(stored);
  EXPECT_STREQ(converted, "\\#a\\@b\\\\ ");
  zt_bool flag = kUntouched;
  EXPECT_EQ(take(tratatxt_traducir_codigos_color(converted, &flag)), "#a@b\\ ");
  EXPECT_EQ(flag, kUntouched);
  zetostr_destruye(&restored);
  zetostr_destruye(&stored);
  zetostr_destruye(&converted);
  // And the colour code of «[3][7]a@b\».
  EXPECT_EQ(take(tratatxt_recupera_espacio_y_salto_linea_u(ZT_W("\x03\x07") ZT_W("a@b\\"))),
            ZT_W("\\c07a\\@b\\\\"));
  EXPECT_EQ(take(tratatxt_traducir_codigos_color_u(ZT_W("\\c07a\\@b\\\\"), &flag)),
            ZT_W("\x03\x07") ZT_W("a@b\\"));
  EXPECT_EQ(flag, CIERTO);
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test

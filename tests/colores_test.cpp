// Translation of escapes and colour codes into internal form, both widths.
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

template <class Ch>
std::basic_string<Ch> units(const std::string &bytes) {
  std::basic_string<Ch> out;
  for (char c : bytes) out += static_cast<Ch>(static_cast<unsigned char>(c));
  return out;
}

TEST_F(Colores, TranslatesEscapesAndColourCodes) {
  for (const TranslationCase &k : translation_cases()) {
    SCOPED_TRACE(k.text);
    zt_bool flag = kUntouched;
    EXPECT_EQ(take(tratatxt_traducir_codigos_color(k.text.c_str(), &flag)), k.translated);
    EXPECT_EQ(flag, k.flag);
    flag = kUntouched;
    const std::u16string w = units<zt_wchar>(k.text);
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
  EXPECT_EQ(take(tratatxt_traducir_codigos_color_u(u"a\\C99b", &flag)),
            (std::u16string{'a', 3, 99, 'b'}));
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
    const std::u16string w = units<zt_wchar>(k.text);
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
  EXPECT_EQ(take(tratatxt_traducir_codigos_color_u(u"\\c05a", nullptr)),
            (std::u16string{3, 5, 'a'}));
  expect_no_reports();
}

TEST_F(Colores, TheResultIsTheCopyOfTheText) {
  MemoryLog log;
  zt_bool flag = 0;
  EXPECT_EQ(take(tratatxt_traducir_codigos_color("\\c05ab\\\\", &flag)),
            "\x03\x05"
            "ab\\");
  EXPECT_EQ(take(tratatxt_traducir_codigos_color_u(u"\\c05ab\\\\", &flag)),
            (std::u16string{3, 5, 'a', 'b', '\\'}));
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

}  // namespace
}  // namespace zt::test

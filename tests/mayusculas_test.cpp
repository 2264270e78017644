// Case conversion: byte strings by the C library's locale, wide strings and
// characters by the system's mapping under the language service's code, and
// the linguistic casing of code 33.
#include <string>
#include <vector>

#include "base/tsv.h"
#include "language.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

const std::string kByteSource = "zetostr/mayusculas.cpp";
const std::string kWideSource = "widestr/mayusculas.cpp";

using Mayusculas = ConIdioma;

// The byte-string results of _mbsupr and _mbslwr in the "C" locale, from
// the reference table: byte, upper, lower.
struct CaseRow {
  unsigned byte, upper, lower;
};
std::vector<CaseRow> c_locale_rows() { return read_tsv_as<CaseRow, 3>("crt_c_locale_bytes.tsv"); }

TEST_F(Mayusculas, ByteStringsConvertInTheSameBuffer) {
  char texto[] = "Hola, mundo 1";
  cad_convertir_a_mayusculas(texto);
  EXPECT_STREQ(texto, "HOLA, MUNDO 1");
  cad_convertir_a_minusculas(texto);
  EXPECT_STREQ(texto, "hola, mundo 1");
  char vacia[] = "";
  cad_convertir_a_mayusculas(vacia);
  EXPECT_STREQ(vacia, "");
  expect_no_reports();
}

TEST_F(Mayusculas, ByteStringsFollowTheCLocaleForEveryByte) {
  const std::vector<CaseRow> rows = c_locale_rows();
  ASSERT_EQ(rows.size(), 255u);
  std::string all, upper, lower;
  for (const CaseRow &r : rows) {
    all += static_cast<char>(r.byte);
    upper += static_cast<char>(r.upper);
    lower += static_cast<char>(r.lower);
  }
  std::string texto = all;
  cad_convertir_a_mayusculas(texto.data());
  EXPECT_EQ(texto, upper);
  texto = all;
  cad_convertir_a_minusculas(texto.data());
  EXPECT_EQ(texto, lower);
  // The language service has no say in byte strings.
  idioma(42);
  texto = all;
  cad_convertir_a_mayusculas(texto.data());
  EXPECT_EQ(texto, upper);
  expect_no_reports();
}

TEST_F(Mayusculas, NullStringsAreReported) {
  cad_convertir_a_mayusculas(nullptr);
  cad_convertir_a_minusculas(nullptr);
  expect_reports({byte_report("(cadena) != NULL", kZetostr, kByteSource),
                  byte_report("(cadena) != NULL", kZetostr, kByteSource)});
  widestr_nousar_convertir_a_mayusculas(nullptr, "ejemplo", 120);
  widestr_nousar_convertir_a_minusculas(nullptr, "ejemplo", 121);
  widestr_fun_convertir_a_mayusculas(nullptr);
  widestr_fun_convertir_a_minusculas(nullptr);
  expect_reports(
      {caller_report("(cadena) != NULL", kWideSource, "ejemplo", 120),
       caller_report("(cadena) != NULL", kWideSource, "ejemplo", 121),
       caller_report("(cadena) != NULL", kWideSource, kWidestr,
                     forwarder_line(kWideSource, "widestr_fun_convertir_a_mayusculas")),
       caller_report("(cadena) != NULL", kWideSource, kWidestr,
                     forwarder_line(kWideSource, "widestr_fun_convertir_a_minusculas"))});
}

TEST_F(Mayusculas, WideTextBySimpleMappingUnderEveryKnownCode) {
  for (int32_t codigo = 0; codigo <= 41; ++codigo) {
    if (codigo == 33) continue;  // linguistic casing, below
    SCOPED_TRACE("code " + std::to_string(codigo));
    idioma(codigo);
    EXPECT_EQ(widestr_convertir_caracter_a_mayusculas(ZT_W('\u00F1')), ZT_W('\u00D1'));
    EXPECT_EQ(widestr_convertir_caracter_a_minusculas(ZT_W('\u00D1')), ZT_W('\u00F1'));
    EXPECT_EQ(widestr_convertir_caracter_a_mayusculas(ZT_W('7')), ZT_W('7'));
    // One unit for one unit: ß and ŉ have no single upper-case unit and
    // stay. A surrogate pair is left alone here; Windows maps the pair of a
    // letter beyond the BMP too (𐐨 to 𐐀).
    WideString texto = ZT_W("Canci\u00F3n \u00F1and\u00FA stra\u00DFe \u0149 \U00010428");
    widestr_fun_convertir_a_mayusculas(texto.data());
    EXPECT_EQ(texto, kWindows ? ZT_W("CANCI\u00D3N \u00D1AND\u00DA STRA\u00DFE \u0149 \U00010400")
                              : ZT_W("CANCI\u00D3N \u00D1AND\u00DA STRA\u00DFE \u0149 \U00010428"));
    widestr_nousar_convertir_a_minusculas(texto.data(), "ejemplo", 1);
    EXPECT_EQ(texto, ZT_W("canci\u00F3n \u00F1and\u00FA stra\u00DFe \u0149 \U00010428"));
    WideString vacia;
    widestr_fun_convertir_a_mayusculas(vacia.data());
    widestr_fun_convertir_a_minusculas(vacia.data());
    EXPECT_EQ(vacia, ZT_W(""));
  }
  expect_no_reports();
}

TEST_F(Mayusculas, UnknownCodeReportsOnceAndChangesNothing) {
  for (int32_t codigo : {42, -1}) {
    SCOPED_TRACE("code " + std::to_string(codigo));
    idioma(codigo);
    WideString texto = ZT_W("Se\u00F1or");
    widestr_fun_convertir_a_mayusculas(texto.data());
    widestr_nousar_convertir_a_minusculas(texto.data(), "ejemplo", 9);
    EXPECT_EQ(texto, ZT_W("Se\u00F1or"));
    WideString vacia;
    widestr_fun_convertir_a_mayusculas(vacia.data());
    EXPECT_EQ(widestr_convertir_caracter_a_mayusculas(ZT_W('\u00F1')), ZT_W('\u00F1'));
    EXPECT_EQ(widestr_convertir_caracter_a_minusculas(ZT_W('A')), ZT_W('A'));
    const Expected report = default_report("error_interno_default_error", kWidestr, kWideSource);
    expect_reports({report, report, report, report, report});
  }
}

TEST_F(Mayusculas, TurkishLocaleLinguisticCasingUnderCode33) {
  LocaleDeUsuario turco("tr_TR.UTF-8");
  if (!turco.vigente()) GTEST_SKIP() << "needs the tr-TR user locale";
  idioma(33);
  WideString texto = ZT_W("istanbul I\u0131");
  widestr_fun_convertir_a_mayusculas(texto.data());
  EXPECT_EQ(texto, ZT_W("\u0130STANBUL I\u0049"));
  widestr_nousar_convertir_a_minusculas(texto.data(), "ejemplo", 3);
  EXPECT_EQ(texto, ZT_W("istanbul \u0131\u0131"));
  EXPECT_EQ(widestr_convertir_caracter_a_mayusculas(ZT_W('i')), ZT_W('\u0130'));
  EXPECT_EQ(widestr_convertir_caracter_a_minusculas(ZT_W('I')), ZT_W('\u0131'));
  // Under any other known code the same texts take the simple mapping.
  idioma(32);
  EXPECT_EQ(widestr_convertir_caracter_a_mayusculas(ZT_W('i')), ZT_W('I'));
  EXPECT_EQ(widestr_convertir_caracter_a_minusculas(ZT_W('I')), ZT_W('i'));
  expect_no_reports();
}

TEST_F(Mayusculas, LinguisticFormThatWouldGrowFallsBackWithoutReport) {
  LocaleDeUsuario ingles("en_US.UTF-8");
  if (!ingles.vigente()) GTEST_SKIP() << "needs an English user locale";
  idioma(33);
  // ß upper-cases to SS and ŉ to ʼN: longer than the text, so the simple
  // mapping converts the rest and leaves them.
  WideString texto = ZT_W("stra\u00DFe \u0149");
  widestr_nousar_convertir_a_mayusculas(texto.data(), "ejemplo", 4);
  EXPECT_EQ(texto, ZT_W("STRA\u00DFE \u0149"));
  // İ lower-cases to i and a combining dot; the simple mapping leaves it,
  // as the upper case of i is I, not İ. Windows' linguistic casing maps
  // it to a lone i, which fits.
  texto = ZT_W("\u0130ZMIR");
  widestr_fun_convertir_a_minusculas(texto.data());
  EXPECT_EQ(texto, kWindows ? ZT_W("izmir") : ZT_W("\u0130zmir"));
  EXPECT_EQ(widestr_convertir_caracter_a_mayusculas(ZT_W('\u00DF')), ZT_W('\u00DF'));
  EXPECT_EQ(widestr_convertir_caracter_a_minusculas(ZT_W('\u0130')),
            kWindows ? ZT_W('i') : ZT_W('\u0130'));
  // The character 0 maps within its own one-unit text.
  EXPECT_EQ(widestr_convertir_caracter_a_mayusculas(ZT_W('\0')), ZT_W('\0'));
  WideString vacia;
  widestr_fun_convertir_a_mayusculas(vacia.data());
  EXPECT_EQ(vacia, ZT_W(""));
  expect_no_reports();
}

TEST_F(Mayusculas, TurkishLocaleLinguisticFormThatShrinksIsReportedAndCopiedBack) {
  LocaleDeUsuario turco("tr_TR.UTF-8");
  if (!turco.vigente()) GTEST_SKIP() << "needs the tr-TR user locale";
  idioma(33);
  // In Turkish, I with a combining dot above lower-cases to one i. Windows
  // maps unit by unit (ı and the dot), so there the length holds.
  WideString texto = ZT_W("I\u0307x");
  widestr_nousar_convertir_a_minusculas(texto.data(), "ejemplo", 5);
  if (kWindows) {
    EXPECT_EQ(texto, ZT_W("\u0131\u0307x"));
    expect_no_reports();
    return;
  }
  EXPECT_EQ(texto, WideString(ZT_W("ix\0"), 3));
  expect_reports(
      {caller_report("(DWORD)res == (len_cadena + 1)", kWideSource, "ejemplo", 5, "I\xCC\x87x")});
}

}  // namespace
}  // namespace zt::test

// Code-page conversion and transliteration: the fixed OEM and ASCII tables
// of cad_convertir_ansi_cadena under the language service's code, the
// system's ANSI/OEM translations with their Ø pair, and the wide accent
// removal.
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/tsv.h"
#include "conversion_tables.h"
#include "language.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

const std::string kByteSource = "zetostr/conversion.cpp";
const std::string kWideSource = "widestr/conversion.cpp";

using Conversion = ConIdioma;

// The OEM table's rows, ANSI byte to OEM byte, as the library holds them.
const std::map<unsigned, unsigned> kOemRows = [] {
  std::map<unsigned, unsigned> rows;
  for (const BytePair &p : kOemPares) rows[p.from] = p.to;
  return rows;
}();

// The bytes of 0x80-0xFF that the OEM table lacks.
std::vector<unsigned> oem_gaps() {
  std::vector<unsigned> gaps;
  for (unsigned b = 0x80; b <= 0x90; ++b) gaps.push_back(b);
  for (unsigned b = 0x93; b <= 0x9F; ++b) gaps.push_back(b);
  for (unsigned b : {0xA7, 0xA8, 0xAF, 0xB6, 0xB8, 0xB9, 0xD0, 0xD7, 0xE6, 0xF0}) gaps.push_back(b);
  return gaps;
}

const std::map<unsigned, char> kAsciiSymbols = {{0xAB, '<'}, {0xB0, 'o'}, {0xB2, '2'},
                                                {0xB3, '3'}, {0xB7, 'x'}, {0xBB, '>'}};

std::string hex(const std::string &s) {
  std::ostringstream out;
  for (unsigned char c : s) out << std::hex << (c < 16 ? "0" : "") << unsigned(c) << ' ';
  return out.str();
}

// Converts a copy of `texto` and returns it.
std::string converted(std::string texto, int32_t modo) {
  cad_convertir_ansi_cadena(texto.data(), modo);
  return texto;
}

const std::string kAno = "A\xF1o";  // «Año» in code page 1252

TEST_F(Conversion, OemAndAsciiTablesEntryByEntry) {
  idioma(0);
  const std::vector<unsigned> gaps = oem_gaps();
  ASSERT_EQ(kOemRows.size() + gaps.size(), 128u);
  // Mode 2 on 0xC0-0xFF: the accented letters to their base letters (Ý ý
  // ÿ included), Æ Ð × Ø Þ ß æ ð ÷ ø þ kept.
  const std::string letters =
      ansi("AAAAAAÆCEEEEIIIIÐNOOOOO×ØUUUUYÞßaaaaaaæceeeeiiiiðnooooo÷øuuuuyþy");
  ASSERT_EQ(letters.size(), 64u);
  std::vector<Expected> reports;
  for (unsigned b = 1; b <= 0xFF; ++b) {
    SCOPED_TRACE("byte " + hex(std::string(1, static_cast<char>(b))));
    const std::string byte(1, static_cast<char>(b));
    // Mode 0: the row's OEM byte; below 0x80 the byte itself; a gap stays,
    // with one report.
    std::string oem = byte;
    if (kOemRows.count(b)) oem = std::string(1, static_cast<char>(kOemRows.at(b)));
    if (b >= 0x80 && !kOemRows.count(b))
      reports.push_back(byte_report("caracter < 0x80", kZetostr, kByteSource));
    EXPECT_EQ(hex(converted(byte, 0)), hex(oem));
    // Mode 2: a symbol row, an accented letter, or the byte itself.
    std::string ascii = byte;
    if (kAsciiSymbols.count(b)) ascii = std::string(1, kAsciiSymbols.at(b));
    if (b >= 0xC0) ascii = std::string(1, letters[b - 0xC0]);
    EXPECT_EQ(hex(converted(byte, 2)), hex(ascii));
    // Mode 1 never changes anything.
    EXPECT_EQ(converted(byte, 1), byte);
  }
  expect_reports(reports);
}

TEST_F(Conversion, SamplesOfTheModes) {
  idioma(0);
  EXPECT_EQ(hex(converted(kAno, 0)), "41 a4 6f ");
  EXPECT_EQ(hex(converted("\xD8", 0)), "ed ");
  EXPECT_EQ(converted(ansi("Ángulo 90° ±2"), 2), ansi("Angulo 90o ±2"));
  // The byte map of the comparisons leaves ÿ; mode 2 folds it.
  EXPECT_EQ(converted("\xFF", 2), "y");
  expect_no_reports();
  EXPECT_EQ(converted("\xA7", 0), "\xA7");
  EXPECT_EQ(converted(ansi("a§b§"), 0), ansi("a§b§"));
  const Expected gap = byte_report("caracter < 0x80", kZetostr, kByteSource);
  expect_reports({gap, gap, gap});
}

TEST_F(Conversion, ModeZeroByLanguageGroup) {
  const std::vector<int32_t> kept = {10, 11, 12, 18, 25, 34, 35, 36, 39};
  for (int32_t codigo = 0; codigo <= 41; ++codigo) {
    SCOPED_TRACE("code " + std::to_string(codigo));
    idioma(codigo);
    const bool keeps = std::find(kept.begin(), kept.end(), codigo) != kept.end();
    EXPECT_EQ(hex(converted(kAno, 0)), keeps ? hex(kAno) : "41 a4 6f ");
    // A language that keeps its text has no gaps to report either.
    EXPECT_EQ(converted("\xA7", 0), "\xA7");
    if (!keeps) expect_reports({byte_report("caracter < 0x80", kZetostr, kByteSource)});
  }
  expect_no_reports();
}

TEST_F(Conversion, UnknownLanguageOrModeIsReportedForEachByte) {
  for (int32_t codigo : {42, -1}) {
    SCOPED_TRACE("code " + std::to_string(codigo));
    idioma(codigo);
    EXPECT_EQ(converted(kAno, 0), kAno);
    const Expected report = default_report("error_interno_default_error", kZetostr, kByteSource);
    expect_reports({report, report, report});
    // Modes 1 and 2 do not ask the language.
    EXPECT_EQ(converted(kAno, 1), kAno);
    EXPECT_EQ(converted(kAno, 2), "Ano");
    expect_no_reports();
  }
  idioma(0);
  for (int32_t modo : {3, -1}) {
    EXPECT_EQ(converted("ab", modo), "ab");
    expect_reports(
        {byte_report("", kZetostr, kByteSource), byte_report("", kZetostr, kByteSource)});
  }
}

TEST_F(Conversion, EmptyStringsStayEmptyAndNullsAreReported) {
  for (int32_t codigo : {0, 10, 42}) {
    idioma(codigo);
    for (int32_t modo : {0, 1, 2, 3}) EXPECT_EQ(converted("", modo), "");
  }
  char vacia[] = "";
  cad_convertir_cadena_ansi_ascii(vacia);
  cad_convertir_cadena_ascii_ansi(vacia);
  EXPECT_STREQ(vacia, "");
  WideString wvacia;
  widestr_fun_convertir_cadena_sin_acentos(wvacia.data());
  EXPECT_EQ(wvacia, ZT_W(""));
  expect_no_reports();

  cad_convertir_ansi_cadena(nullptr, 0);
  cad_convertir_cadena_ansi_ascii(nullptr);
  cad_convertir_cadena_ascii_ansi(nullptr);
  const Expected null_str = byte_report("(str) != NULL", kZetostr, kByteSource);
  expect_reports({null_str, null_str, null_str});
  widestr_nousar_convertir_cadena_sin_acentos(nullptr, "ejemplo", 120);
  widestr_fun_convertir_cadena_sin_acentos(nullptr);
  expect_reports(
      {caller_report("(cad_sin_sp) != NULL", kWideSource, "ejemplo", 120),
       caller_report("(cad_sin_sp) != NULL", kWideSource, kWidestr,
                     forwarder_line(kWideSource, "widestr_fun_convertir_cadena_sin_acentos"))});
}

// The system's answers for every byte: CharToOemA and OemToCharA.
struct SystemRow {
  unsigned byte, to_oem, to_ansi;
};
std::vector<SystemRow> system_rows() { return read_tsv_as<SystemRow, 3>("ansi1252_oem850.tsv"); }

TEST_F(Conversion, SystemTranslationsByteByByteWithTheOslashPair) {
  const std::vector<SystemRow> rows = system_rows();
  ASSERT_EQ(rows.size(), 255u);
  std::string all, oem, ansi_back, oem_back;
  for (const SystemRow &r : rows) {
    all += static_cast<char>(r.byte);
    // Ø always goes to 0xED, and 0xED always comes back as Ø.
    oem += static_cast<char>(r.byte == 0xD8 ? 0xED : r.to_oem);
    ansi_back += static_cast<char>(r.byte == 0xED ? 0xD8 : r.to_ansi);
  }
  std::string texto = all;
  cad_convertir_cadena_ansi_ascii(texto.data());
  EXPECT_EQ(hex(texto), hex(oem));
  texto = all;
  cad_convertir_cadena_ascii_ansi(texto.data());
  EXPECT_EQ(hex(texto), hex(ansi_back));
  expect_no_reports();
}

TEST_F(Conversion, RoundTripAnsiOemAnsi) {
  const std::vector<SystemRow> rows = system_rows();
  std::map<unsigned, unsigned> to_ansi;
  for (const SystemRow &r : rows) to_ansi[r.byte] = r.to_ansi;
  for (const SystemRow &r : rows) {
    SCOPED_TRACE("byte " + hex(std::string(1, static_cast<char>(r.byte))));
    std::string texto(1, static_cast<char>(r.byte));
    cad_convertir_cadena_ansi_ascii(texto.data());
    cad_convertir_cadena_ascii_ansi(texto.data());
    const unsigned oem = r.byte == 0xD8 ? 0xED : r.to_oem;
    const unsigned back = oem == 0xED ? 0xD8 : to_ansi[oem];
    EXPECT_EQ(hex(texto), hex(std::string(1, static_cast<char>(back))));
  }
  // Ø comes back through 0xED; the letters of both pages come back whole.
  std::string texto = ansi("Ø Ñandú çàëÿÅ");
  const std::string original = texto;
  cad_convertir_cadena_ansi_ascii(texto.data());
  EXPECT_EQ(texto[0], '\xED');
  cad_convertir_cadena_ascii_ansi(texto.data());
  EXPECT_EQ(texto, original);
  expect_no_reports();
}

TEST_F(Conversion, WideAccentRemoval) {
  struct Caso {
    WideString texto, esperado;
  };
  const std::vector<Caso> casos = {
      {ZT_W("Canci\u00F3n \u00D1and\u00FA"), ZT_W("Cancion Nandu")},
      {ZT_W("\u00C6sir"), ZT_W("\u00C6sir")},
      // The wide map also folds Ý ý ÿ; nothing above 0xFF changes.
      {ZT_W("\u00DD\u00FD\u00FF \u00D8\u00DF"), ZT_W("Yyy \u00D8\u00DF")},
      {ZT_W("\u0100\u0107 \u20AC \U0001F600"), ZT_W("\u0100\u0107 \u20AC \U0001F600")},
  };
  for (const Caso &c : casos) {
    WideString texto = c.texto;
    widestr_nousar_convertir_cadena_sin_acentos(texto.data(), "ejemplo", 1);
    EXPECT_EQ(texto, c.esperado);
    texto = c.texto;
    widestr_fun_convertir_cadena_sin_acentos(texto.data());
    EXPECT_EQ(texto, c.esperado);
  }
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test

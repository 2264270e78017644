// Number readers in both widths and the character tests.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/tsv.h"
#include "fixture.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

// The two paths differ on purpose: the null check is reported from the shared header, while the
// lines of the forwarding functions are looked up in the wide source.
const std::string kChecks = "comun/numeros.h";
const std::string kWideSource = "widestr/numeros.cpp";

using Numeros = ZtTest;

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr uint32_t kMaxU32 = std::numeric_limits<uint32_t>::max();

// One text and what each reader gives for it.
struct Caso {
  // Also used as the trace label, so a failure shows which row it came from.
  std::string texto;
  int32_t atoi;  // atoi, _wtoi
  int64_t atoi64;
  int32_t atol;  // atol, wcstol base 10
  // Only the wide readers are checked against this column.
  uint32_t atoul;
  double atof;
};

// Out-of-range values stop at the limit of the type: 5000000000 gives kMax32 in 32 bits but is
// read whole by atoi64. The unsigned column has two ways to reach large values: -7 is negated
// modulo 2^32, giving 0xFFFFFFF9, while -5000000000 is too large in magnitude and gives kMaxU32.
// -1 gives kMaxU32 by negation, and 4294967295 gives it because it just fits.
const std::vector<Caso> kCasos = {
    {"  42abc", 42, 42, 42, 42, 42.0},
    {"abc", 0, 0, 0, 0, 0.0},
    {"", 0, 0, 0, 0, 0.0},
    {"-7", -7, -7, -7, 0xFFFFFFF9u, -7.0},
    {"\t+13 14", 13, 13, 13, 13, 13.0},
    {"3.5e2", 3, 3, 3, 3, 350.0},
    // The C locale's decimal point is '.'.
    {"1,5", 1, 1, 1, 1, 1.0},
    // Base 10: 0x1F is a 0 followed by text.
    {"0x1F", 0, 0, 0, 0, 31.0},
    {"5000000000", kMax32, 5000000000, kMax32, kMaxU32, 5e9},
    {"-5000000000", kMin32, -5000000000, kMin32, kMaxU32, -5e9},
    {"-1", -1, -1, -1, kMaxU32, -1.0},
    {"4294967295", kMax32, 4294967295, kMax32, kMaxU32, 4294967295.0},
    {"99999999999999999999", kMax32, std::numeric_limits<int64_t>::max(), kMax32, kMaxU32, 1e20},
};

TEST_F(Numeros, ReadersGiveWhatTheirCFunctionGives) {
  for (const Caso &c : kCasos) {
    SCOPED_TRACE("\"" + c.texto + "\"");
    const char *s = c.texto.c_str();
    EXPECT_EQ(cad_atoi(s), c.atoi);
    EXPECT_EQ(cad_atoi64(s), c.atoi64);
    EXPECT_EQ(cad_atol(s), c.atol);
    // Kept in a variable because the calls below read through its pointer.
    const WideString w = wide(c.texto);
    EXPECT_EQ(widestr_fun_atoi(w.c_str()), c.atoi);
    EXPECT_EQ(widestr_fun_atoi64(w.c_str()), c.atoi64);
    EXPECT_EQ(widestr_fun_atol(w.c_str()), c.atol);
    EXPECT_EQ(widestr_fun_atoul(w.c_str()), c.atoul);
    // The nousar form takes a file and line from its caller; with a valid text they must not
    // change the result.
    EXPECT_EQ(widestr_nousar_atoul(w.c_str(), "ejemplo", 1), c.atoul);
    // atof reads 0x1F as hexadecimal, as the C library's does.
    EXPECT_DOUBLE_EQ(cad_atof(s), c.atof);
    EXPECT_DOUBLE_EQ(widestr_fun_atof(w.c_str()), c.atof);
    EXPECT_DOUBLE_EQ(widestr_nousar_atof(w.c_str(), "ejemplo", 1), c.atof);
  }
  // A text without digits, even an empty one, reads as zero silently. Only a null pointer is
  // reported, as NullTextIsReportedAndReadsAsZero checks.
  expect_no_reports();
}

TEST_F(Numeros, WideReadersStopAtTheFirstNonAsciiDigit) {
  // An Arabic-Indic three is no digit for any reader.
  EXPECT_EQ(widestr_fun_atoi(ZT_W("12\u0663")), 12);
  // With no ASCII digit in front there is nothing to convert, so the result is 0 rather than 3.
  EXPECT_EQ(widestr_fun_atol(ZT_W("\u0663")), 0);
  EXPECT_DOUBLE_EQ(widestr_fun_atof(ZT_W("2.5\u0663")), 2.5);
  expect_no_reports();
}

TEST_F(Numeros, NullTextIsReportedAndReadsAsZero) {
  EXPECT_EQ(cad_atof(nullptr), 0.0);
  EXPECT_EQ(cad_atoi(nullptr), 0);
  EXPECT_EQ(cad_atoi64(nullptr), 0);
  EXPECT_EQ(cad_atol(nullptr), 0);
  const Expected byte = byte_report("(str) != NULL", kZetostr, kChecks);
  // The four byte readers share one check and leave identical reports, so the count is what shows
  // that none was missed.
  expect_reports({byte, byte, byte, byte});

  EXPECT_EQ(widestr_nousar_atof(nullptr, "ejemplo", 1), 0.0);
  EXPECT_EQ(widestr_nousar_atoi(nullptr, "ejemplo", 2), 0);
  EXPECT_EQ(widestr_nousar_atoi64(nullptr, "ejemplo", 3), 0);
  EXPECT_EQ(widestr_nousar_atol(nullptr, "ejemplo", 4), 0);
  EXPECT_EQ(widestr_nousar_atoul(nullptr, "ejemplo", 5), 0u);
  std::vector<Expected> wide_reports;
  // The line numbers 1 to 5 are those passed in the calls above, so both the order and the
  // caller's location are checked.
  for (int32_t linea = 1; linea <= 5; ++linea)
    wide_reports.push_back(caller_report("(str) != NULL", kChecks, "ejemplo", linea));
  expect_reports(wide_reports);

  EXPECT_EQ(widestr_fun_atof(nullptr), 0.0);
  EXPECT_EQ(widestr_fun_atoi(nullptr), 0);
  EXPECT_EQ(widestr_fun_atoi64(nullptr), 0);
  EXPECT_EQ(widestr_fun_atol(nullptr), 0);
  EXPECT_EQ(widestr_fun_atoul(nullptr), 0u);
  // The first five were already compared; the forwarders need a list of their own. They take no
  // location, so each report carries the line of the forwarder itself, and the names below must
  // follow the order of the calls above.
  wide_reports.clear();
  for (const char *forwarder : {"widestr_fun_atof", "widestr_fun_atoi", "widestr_fun_atoi64",
                                "widestr_fun_atol", "widestr_fun_atoul"})
    wide_reports.push_back(
        caller_report("(str) != NULL", kChecks, kWidestr, forwarder_line(kWideSource, forwarder)));
  expect_reports(wide_reports);
}

TEST_F(Numeros, CharacterTests) {
  struct Caso {
    int32_t valor;
    zt_bool digito, alfabetico, alfanumerico;
  };
  // The neighbours of each ASCII range are here to catch a bound that is off by one: '/' and ':'
  // around the digits, '@' and '[' around the capitals, '`' and '{' around the small letters.
  // Beyond ASCII the tests part ways: 0xF1 and 0x3B1 are letters, yet only the alphanumeric test
  // accepts them.
  const std::vector<Caso> casos = {
      {'0', 1, 0, 1},   {'9', 1, 0, 1},  {'/', 0, 0, 0},   {':', 0, 0, 0},    {'A', 0, 1, 1},
      {'Z', 0, 1, 1},   {'a', 0, 1, 1},  {'z', 0, 1, 1},   {'@', 0, 0, 0},    {'[', 0, 0, 0},
      {'`', 0, 0, 0},   {'{', 0, 0, 0},  {'_', 0, 0, 0},   {0, 0, 0, 0},      {0xF1, 0, 0, 1},
      {0x663, 0, 0, 1}, {0xB2, 0, 0, 1}, {0x3B1, 0, 0, 1}, {0x20AC, 0, 0, 0}, {0xD83D, 0, 0, 0},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE("value " + std::to_string(c.valor));
    // The values in the table fit in 16 bits, so the conversion loses nothing.
    const auto unidad = static_cast<zt_wchar>(c.valor);
    // The byte test receives the whole 32-bit value, which matters for 0x130 below: cut to its low
    // byte it would be 0x30, the digit '0'.
    EXPECT_EQ(zetostr_es_digito(c.valor), c.digito);
    EXPECT_EQ(widestr_es_digito(unidad), c.digito);
    EXPECT_EQ(widestr_es_caracter_alfabetico(unidad), c.alfabetico);
    EXPECT_EQ(widestr_es_caracter_alfa_numerico(unidad), c.alfanumerico);
  }
  // The byte test takes a 32-bit value: only 0x30-0x39 are digits.
  for (int32_t valor : {-1, 0x130, 0x130 + '0' - 0x30, std::numeric_limits<int32_t>::min()})
    EXPECT_EQ(zetostr_es_digito(valor), 0);
  expect_no_reports();
}

TEST_F(Numeros, AlphanumericTestMatchesTheSystemForLatin1) {
  // Columns: byte, _mbsupr, _mbslwr, isspace, iswalnum.
  int rows = 0;
  for (const auto &row : read_tsv("crt_c_locale_bytes.tsv")) {
    const unsigned unidad = row.at(0);
    const int alnum = static_cast<int>(row.at(4));
    SCOPED_TRACE("unit " + std::to_string(unidad));
    // Compared as an exact value, so a nonzero result other than the one in the table fails too.
    EXPECT_EQ(widestr_es_caracter_alfa_numerico(static_cast<zt_wchar>(unidad)), alnum);
    ++rows;
  }
  // Without this count, a table that came out empty or short would let the loop pass with little
  // or nothing checked.
  EXPECT_EQ(rows, 255);
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test

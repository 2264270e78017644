// Difference strings, both widths, and the special-symbol search.
#include <vector>

#include "fixture.h"
#include "tratatxt.h"
#include "tratatxt_test.h"

namespace zt::test {
namespace {

// Compares the byte and wide forms of the difference string with one table of expected texts, then
// checks the special-symbol search on wide texts. Table rows are UTF-8 and go through ansi() or
// wide() before a call, and take() hands the returned text over for comparison. The tests end by
// checking the reports collected, either that there are none or an exact ordered list, so an
// unexpected report fails a test whose results are right. Null arguments are expected to give a
// null or zero result together with a report.
const std::string kSrc = "tratatxt/diferencias.cpp";

using Diferencias = ZtTest;

// The expected text is as long as the longer input, with '@' where the units differ or only one
// text has one: "abc" against "a" keeps the 'a' and marks positions 1 and 2, giving "a@@".
struct DifferenceCase {
  const char *a;
  const char *b;
  const char *diferencias;
};

const DifferenceCase kDifferenceCases[] = {
    {"casa", "cosa", "c@sa"},
    {"abc", "a", "a@@"},
    {"a", "xyz", "@@@"},
    {"Casa", "casa", "@asa"},
    {"igual", "igual", "igual"},
    {"", "", ""},
    {"", "ab", "@@"},
    {"ab", "", "@@"},
    {"a@c", "a@d", "a@@"},  // a common at sign reads like a difference
    {"camión", "camion", "cami@n"},
    {"ab", "ba", "@@"},
};

TEST_F(Diferencias, MarksEveryDifferingAndEveryExtraPosition) {
  for (const DifferenceCase &k : kDifferenceCases) {
    SCOPED_TRACE(std::string(k.a) + " / " + k.b);
    // Conversion comes first because positions are counted in units: as UTF-8, "camión" has seven
    // bytes and would give "cami@@@" against "camion" instead of one mark.
    const std::string a = ansi(k.a), b = ansi(k.b);
    EXPECT_EQ(take(tratatxt_cadena_diferencias_ansi(a.c_str(), b.c_str())), ansi(k.diferencias));
    const WideString wa = wide(k.a), wb = wide(k.b);
    EXPECT_EQ(take(tratatxt_cadena_diferencias(wa.c_str(), wb.c_str())), wide(k.diferencias));
  }
  expect_no_reports();
}

TEST_F(Diferencias, ComparesCodeUnitsExactly) {
  // The bytes 0x80-0xFF and surrogates are compared as they are, whatever
  // the signedness of char.
  EXPECT_EQ(take(tratatxt_cadena_diferencias_ansi("\xFF\x80z", "\x7F\x80z")), "@\x80z");
  const zt_wchar a[] = {0xD83D, 0xDE00, 'x', 0};
  const zt_wchar b[] = {0xD83D, 0xDE01, 'x', 0};
  // The two pairs share the high surrogate and differ in the low one, so the mark replaces half a
  // pair.
  EXPECT_EQ(take(tratatxt_cadena_diferencias(a, b)), (WideString{0xD83D, '@', 'x'}));
  expect_no_reports();
}

TEST_F(Diferencias, TheResultIsACopyOfTheLongerText) {
  MemoryLog log;
  EXPECT_EQ(take(tratatxt_cadena_diferencias_ansi("abc", "abcdef")), "abc@@@");
  EXPECT_EQ(take(tratatxt_cadena_diferencias(ZT_W("abcdef"), ZT_W("ab"))), ZT_W("ab@@@@"));
  // Six characters and a terminator: 7 bytes in the byte form, 14 at two bytes a unit. Each call
  // makes a single calloc.
  EXPECT_EQ(log.calloc_bytes(), (std::vector<size_t>{7, 14}));
  expect_no_reports();
}

TEST_F(Diferencias, NullTextsAreReportedByTheLengths) {
  const int32_t linea = line_of(kSrc, "mark_differences(WideFamily");
  const Expected wide_null =
      caller_report("(cadena) != NULL", "comun/creacion.h", kTratatxt, linea);
  const Expected byte_null = byte_report("(cadena) != NULL", kZetostr, "comun/creacion.h");
  EXPECT_EQ(tratatxt_cadena_diferencias(nullptr, ZT_W("ab")), nullptr);
  EXPECT_EQ(tratatxt_cadena_diferencias(ZT_W("ab"), nullptr), nullptr);
  EXPECT_EQ(tratatxt_cadena_diferencias(nullptr, nullptr), nullptr);
  // Three calls give four reports: with both texts null, the second length is still taken after
  // the first has failed.
  expect_reports({wide_null, wide_null, wide_null, wide_null});
  EXPECT_EQ(tratatxt_cadena_diferencias_ansi(nullptr, "ab"), nullptr);
  EXPECT_EQ(tratatxt_cadena_diferencias_ansi("ab", nullptr), nullptr);
  EXPECT_EQ(tratatxt_cadena_diferencias_ansi(nullptr, nullptr), nullptr);
  expect_reports({byte_null, byte_null, byte_null, byte_null});
}

struct SymbolCase {
  const zt_wchar *text;
  uint32_t start;
  int found;  // the position, or -1 for none
};

// A space counts only when no other text follows it on its line, so "  x" finds nothing and "fin "
// finds 3. A carriage return, '@' and U+00AC are passed over.
const SymbolCase kSymbolCases[] = {
    {ZT_W("abc#d"), 0, 3},     {ZT_W("abc#d"), 3, 3},   {ZT_W("abc#d"), 4, -1},
    {ZT_W("abc#d"), 5, -1},                              // at the terminator
    {ZT_W("abc#d"), 6, -1},                              // past it
    {ZT_W("abc#d"), 1000, -1}, {ZT_W("ab  \nx"), 0, 3},  // the last space before the line feed
    {ZT_W("ab  \nx"), 4, 4},   {ZT_W("fin "), 0, 3},    {ZT_W("a@b\u00ACc"), 0, -1},
    {ZT_W("a\\b"), 0, 1},      {ZT_W("a\\b"), 2, -1},   {ZT_W("\n"), 0, 0},
    {ZT_W(" "), 0, 0},         {ZT_W("  x"), 0, -1},    {ZT_W(""), 0, -1},
    {ZT_W(""), 1, -1},         {ZT_W("a\r\nb"), 0, 2},
};

TEST_F(Diferencias, SpecialSymbolSearch) {
  for (const SymbolCase &k : kSymbolCases) {
    SCOPED_TRACE(utf8_of_wide(k.text) + " from " + std::to_string(k.start));
    // 77 is no position in these texts, so it shows that a failed search leaves the output
    // untouched.
    uint32_t pos = 77;
    const zt_bool found = tratatxt_busca_siguiente_simbolo_especial(k.text, k.start, &pos);
    EXPECT_EQ(found, k.found >= 0 ? CIERTO : 0);
    EXPECT_EQ(pos, k.found >= 0 ? static_cast<uint32_t>(k.found) : 77u);
  }
  expect_no_reports();
}

TEST_F(Diferencias, AStartPastTheEndReadsNothingBeyondTheText) {
  // The text sits at the end of its own block: a read past its terminator
  // is caught by the sanitizers.
  zt_wchar *texto = widestr_fun_copia(ZT_W("a#"));
  uint32_t pos = 9;
  EXPECT_EQ(tratatxt_busca_siguiente_simbolo_especial(texto, 3, &pos), 0);
  // Adding one to this start would wrap it to 0 and find the '#' at 1.
  EXPECT_EQ(tratatxt_busca_siguiente_simbolo_especial(texto, UINT32_MAX, &pos), 0);
  EXPECT_EQ(pos, 9u);
  EXPECT_EQ(tratatxt_busca_siguiente_simbolo_especial(texto, 1, &pos), CIERTO);
  EXPECT_EQ(pos, 1u);
  widestr_fun_destruye(&texto);
  expect_no_reports();
}

TEST_F(Diferencias, SearchNullArgumentsAreEachReported) {
  uint32_t pos = 5;
  EXPECT_EQ(tratatxt_busca_siguiente_simbolo_especial(nullptr, 0, &pos), 0);
  EXPECT_EQ(tratatxt_busca_siguiente_simbolo_especial(ZT_W("#"), 0, nullptr), 0);
  EXPECT_EQ(tratatxt_busca_siguiente_simbolo_especial(nullptr, 0, nullptr), 0);
  EXPECT_EQ(pos, 5u);
  const Expected texto = byte_report("(texto) != NULL", kTratatxt, kSrc);
  const Expected out = byte_report("(pos_simbolo_especial_out) != NULL", kTratatxt, kSrc);
  // The last call reports both arguments, the text first: one failed check does not hide the
  // other.
  expect_reports({texto, out, texto, out});
}

}  // namespace
}  // namespace zt::test

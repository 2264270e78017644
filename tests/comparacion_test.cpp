// Order and equality of strings, both widths.
#include <random>
#include <vector>

#include "fixture.h"
#include "widestr.h"
#include "zetostandarc.h"
#include "zetostr.h"

namespace zt::test {
namespace {

const std::string kByteSrc = "zetostr/comparacion.cpp";
const std::string kWideSrc = "widestr/comparacion.cpp";

using Comparacion = ZtTest;

// Texts in UTF-8; the byte entries get them in the ANSI code page (1252),
// where these letters have the values of their code points.
struct OrderCase {
  const char *a;
  const char *b;
  int32_t ignoring_case;  // compara
  int32_t exact;          // distinguiendo_may_y_min, and the code-unit order
  int32_t lexico_byte;
  int32_t lexico_wide;
};

const OrderCase kOrderCases[] = {
    {"", "", 0, 0, 0, 0},
    {"", "a", -1, -1, -1, -1},
    {"abc", "ab", 1, 1, 1, 1},
    // The C library's magnitude (strcmp gives -25 here) comes back as -1.
    {"a", "z", -1, -1, -1, -1},
    {"ABC", "abc", 0, -1, 0, 0},
    // Ignoring case compares lower case: "_" (0x5F) before "a" (0x61), but
    // after "A" (0x41) when case counts.
    {"_", "A", -1, 1, -1, -1},
    {"a", "B", -1, 1, -1, -1},
    // "ó" is above "o" for _stricmp; the accent map folds it away.
    {"camión", "CAMION", 1, 1, 0, 0},
    {"camión", "camionero", 1, 1, -1, -1},
    {"é", "f", 1, 1, -1, -1},
    {"ÀÉÎÕÜÇÑ", "aeiouCn", 1, 1, 0, 0},
    // Æ is in neither map.
    {"Æ", "A", 1, 1, 1, 1},
    // Only the wide map folds Ý, ý and ÿ.
    {"Ýa", "ya", 1, 1, 1, 0},
    {"ÿ", "Y", 1, 1, 1, 0},
    {"ý", "y", 1, 1, 1, 0},
};

TEST_F(Comparacion, OrdersAreExactlyMinusOneZeroOrOneAndReverseWithTheArguments) {
  for (const OrderCase &k : kOrderCases) {
    SCOPED_TRACE(std::string(k.a) + " / " + k.b);
    for (int flip : {1, -1}) {
      const std::string a = ansi(flip > 0 ? k.a : k.b);
      const std::string b = ansi(flip > 0 ? k.b : k.a);
      const WideString wa = wide(flip > 0 ? k.a : k.b);
      const WideString wb = wide(flip > 0 ? k.b : k.a);
      EXPECT_EQ(cad_cadenas_compara(a.c_str(), b.c_str()), flip * k.ignoring_case);
      EXPECT_EQ(widestr_fun_compara(wa.c_str(), wb.c_str()), flip * k.ignoring_case);
      EXPECT_EQ(cad_cadenas_compara_distinguiendo_may_y_min(a.c_str(), b.c_str()), flip * k.exact);
      EXPECT_EQ(widestr_fun_compara_distinguiendo_may_y_min(wa.c_str(), wb.c_str()),
                flip * k.exact);
      EXPECT_EQ(widestr_fun_compara_sin_locale_distinguiendo_may_y_min(wa.c_str(), wb.c_str()),
                flip * k.exact);
      EXPECT_EQ(cad_cadenas_compara_lexico_graficamente(a.c_str(), b.c_str()),
                flip * k.lexico_byte);
      EXPECT_EQ(widestr_fun_cadenas_compara_lexico_graficamente(wa.c_str(), wb.c_str()),
                flip * k.lexico_wide);
      // Equality agrees with the order of the same comparison.
      EXPECT_EQ(cad_cadenas_iguales(a.c_str(), b.c_str()), k.exact == 0 ? CIERTO : 0);
      EXPECT_EQ(widestr_fun_cadenas_iguales(wa.c_str(), wb.c_str()), k.exact == 0 ? CIERTO : 0);
      EXPECT_EQ(cad_cadenas_iguales_may_o_min(a.c_str(), b.c_str()),
                k.ignoring_case == 0 ? CIERTO : 0);
      EXPECT_EQ(widestr_fun_cadenas_iguales_may_o_min(wa.c_str(), wb.c_str()),
                k.ignoring_case == 0 ? CIERTO : 0);
    }
  }
  expect_no_reports();
}

TEST_F(Comparacion, CodeUnitOrderIsUnsignedAndIgnoresSurrogatePairs) {
  // U+FFFF is above a surrogate (0xD800) by code unit, though U+10000 is
  // above U+FFFF by code point.
  const zt_wchar alto[] = {0xFFFF, 0};
  const zt_wchar par[] = {0xD800, 0xDC00, 0};
  EXPECT_EQ(widestr_fun_compara_sin_locale_distinguiendo_may_y_min(alto, par), 1);
  EXPECT_EQ(widestr_fun_compara_distinguiendo_may_y_min(alto, par), 1);
  // Code units above 0xFF are left by the accent map and compared as such.
  EXPECT_EQ(widestr_fun_cadenas_compara_lexico_graficamente(ZT_W("\u0100"), ZT_W("A")), 1);
  expect_no_reports();
}

// The wide lexicographic order as its definition reads: each pair of
// units folded by the wide accent map into a one-unit string, the two
// strings ordered by _wcsicmp, pair after pair until one string ends.
int32_t pair_by_pair_order(const WideString &a, const WideString &b) {
  for (size_t i = 0;; ++i) {
    zt_wchar uno[] = {a.c_str()[i], 0};
    zt_wchar otro[] = {b.c_str()[i], 0};
    widestr_fun_convertir_cadena_sin_acentos(uno);
    widestr_fun_convertir_cadena_sin_acentos(otro);
    const int r = ztstdc__wcsicmp(uno, otro);
    if (r != 0) return r < 0 ? -1 : 1;
    if (a.c_str()[i] == 0 || b.c_str()[i] == 0) return 0;
  }
}

// Texts of accented letters in both cases, their upper-case halves' twins
// above 0xFF (0x1C1 and the like), ÿ and ß, and ASCII, long enough to be
// folded in several runs, against the pair-by-pair order: equal texts, a
// difference of case, of accent or of letter at any position, and one text
// a prefix of the other.
TEST_F(Comparacion, WideLexicographicOrderIsThePairByPairOrder) {
  const std::vector<zt_wchar> unidades = {'a',   'A',   'e',   'Z',   '_',    ' ',  0xC1, 0xE1,
                                          0xC6,  0xD7,  0xDD,  0xDF,  0xFD,   0xFF, 0xE0, 0xF1,
                                          0x1C1, 0x1E1, 0x100, 0x2C0, 0xFFFF, 0xD1, 0xBF, 0x9F};
  std::mt19937 azar(20261225);
  const auto unidad = [&] { return unidades[azar() % unidades.size()]; };
  for (int i = 0; i < 400; ++i) {
    const size_t n = std::uniform_int_distribution<size_t>(0, 1200)(azar);
    WideString a;
    for (size_t j = 0; j < n; ++j) a.push_back(unidad());
    WideString b = a;
    switch (azar() % 4) {
      case 0:
        break;
      case 1:
        if (n > 0) b[azar() % n] = unidad();
        break;
      case 2:
        b.resize(std::uniform_int_distribution<size_t>(0, n)(azar));
        break;
      case 3:
        for (zt_wchar &c : b)
          if (c >= 'a' && c <= 'z') c = static_cast<zt_wchar>(c - 32);
        break;
    }
    ASSERT_EQ(widestr_fun_cadenas_compara_lexico_graficamente(a.c_str(), b.c_str()),
              pair_by_pair_order(a, b))
        << n;
    ASSERT_EQ(widestr_fun_cadenas_compara_lexico_graficamente(b.c_str(), a.c_str()),
              pair_by_pair_order(b, a))
        << n;
  }
  expect_no_reports();
}

TEST_F(Comparacion, OnlyTheByteLexicographicOrderAllocatesAndItReleasesItsCopies) {
  const std::string a = ansi("Camión");
  const WideString w = wide("Camión");
  MemoryLog byte;
  EXPECT_EQ(cad_cadenas_compara_lexico_graficamente(a.c_str(), "camion"), 0);
  EXPECT_EQ(byte.callocs(), 2);
  MemoryLog wide_order;
  EXPECT_EQ(widestr_fun_cadenas_compara_lexico_graficamente(w.c_str(), ZT_W("camion")), 0);
  EXPECT_EQ(wide_order.callocs(), 0);
  expect_no_reports();
  // The arguments are not changed.
  EXPECT_EQ(a, ansi("Camión"));
}

using ByteEntry = int32_t (*)(const char *, const char *);

TEST_F(Comparacion, ByteNullsAreReportedWithTheOtherStringAsMessage) {
  auto iguales = [](const char *a, const char *b) -> int32_t { return cad_cadenas_iguales(a, b); };
  auto iguales_may = [](const char *a, const char *b) -> int32_t {
    return cad_cadenas_iguales_may_o_min(a, b);
  };
  const ByteEntry entries[] = {cad_cadenas_compara, cad_cadenas_compara_distinguiendo_may_y_min,
                               cad_cadenas_compara_lexico_graficamente, iguales, iguales_may};
  MemoryLog allocations;
  for (ByteEntry entry : entries) {
    EXPECT_EQ(entry(nullptr, "otra"), 0);
    EXPECT_EQ(entry("una", nullptr), 0);
    EXPECT_EQ(entry(nullptr, nullptr), 0);
    expect_reports({message_report("cad1 != NULL", kZetostr, kByteSrc, "otra"),
                    message_report("cad2 != NULL", kZetostr, kByteSrc, "una"),
                    message_report("cad1 != NULL", kZetostr, kByteSrc, nullptr),
                    message_report("cad2 != NULL", kZetostr, kByteSrc, nullptr)});
  }
  EXPECT_EQ(allocations.callocs(), 0);
}

using WideEntry = int32_t (*)(const zt_wchar *, const zt_wchar *, const char *, int32_t);

TEST_F(Comparacion, WideNullsAreReportedWithTheCallersLocation) {
  auto iguales = [](const zt_wchar *a, const zt_wchar *b, const char *m, int32_t l) -> int32_t {
    return widestr_nousar_cadenas_iguales(a, b, m, l);
  };
  auto iguales_may = [](const zt_wchar *a, const zt_wchar *b, const char *m, int32_t l) -> int32_t {
    return widestr_nousar_cadenas_iguales_may_o_min(a, b, m, l);
  };
  struct Case {
    WideEntry entry;
    const char *first;
    const char *second;
  };
  const Case cases[] = {
      {widestr_nousar_compara, "(cadena1) != NULL", "(cadena2) != NULL"},
      {widestr_nousar_compara_distinguiendo_may_y_min, "(cad1) != NULL", "(cad2) != NULL"},
      {widestr_nousar_compara_sin_locale_distinguiendo_may_y_min, "(cad1) != NULL",
       "(cad2) != NULL"},
      {widestr_nousar_cadenas_compara_lexico_graficamente, "(cad1) != NULL", "(cad2) != NULL"},
      {iguales, "(cad1) != NULL", "(cad2) != NULL"},
      {iguales_may, "(cad1) != NULL", "(cad2) != NULL"},
  };
  for (const Case &k : cases) {
    EXPECT_EQ(k.entry(nullptr, ZT_W("b"), "ejemplo", 120), 0);
    EXPECT_EQ(k.entry(ZT_W("a"), nullptr, "ejemplo", 121), 0);
    EXPECT_EQ(k.entry(nullptr, nullptr, "ejemplo", 122), 0);
    expect_reports({caller_report(k.first, kWideSrc, "ejemplo", 120),
                    caller_report(k.second, kWideSrc, "ejemplo", 121),
                    caller_report(k.first, kWideSrc, "ejemplo", 122),
                    caller_report(k.second, kWideSrc, "ejemplo", 122)});
  }
}

TEST_F(Comparacion, ForwardersNameThemselvesAsTheCaller) {
  EXPECT_EQ(widestr_fun_compara(nullptr, ZT_W("b")), 0);
  EXPECT_EQ(widestr_fun_compara_distinguiendo_may_y_min(ZT_W("a"), nullptr), 0);
  EXPECT_EQ(widestr_fun_compara_sin_locale_distinguiendo_may_y_min(nullptr, ZT_W("b")), 0);
  EXPECT_EQ(widestr_fun_cadenas_compara_lexico_graficamente(ZT_W("a"), nullptr), 0);
  EXPECT_EQ(widestr_fun_cadenas_iguales(nullptr, ZT_W("b")), 0);
  EXPECT_EQ(widestr_fun_cadenas_iguales_may_o_min(ZT_W("a"), nullptr), 0);
  auto at = [](const char *forwarder) { return forwarder_line(kWideSrc, forwarder); };
  expect_reports({
      caller_report("(cadena1) != NULL", kWideSrc, kWidestr, at("int32_t widestr_fun_compara")),
      caller_report("(cad2) != NULL", kWideSrc, kWidestr,
                    at("widestr_fun_compara_distinguiendo_may_y_min")),
      caller_report("(cad1) != NULL", kWideSrc, kWidestr,
                    at("widestr_fun_compara_sin_locale_distinguiendo_may_y_min")),
      caller_report("(cad2) != NULL", kWideSrc, kWidestr,
                    at("widestr_fun_cadenas_compara_lexico_graficamente")),
      caller_report("(cad1) != NULL", kWideSrc, kWidestr, at("widestr_fun_cadenas_iguales")),
      caller_report("(cad2) != NULL", kWideSrc, kWidestr,
                    at("widestr_fun_cadenas_iguales_may_o_min")),
  });
}

}  // namespace
}  // namespace zt::test

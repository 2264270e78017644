// The C++ format of zetostr.hpp: a format that fits its arguments gives
// the entry's text; one that does not is never formatted. Under C++20 a
// literal one does not compile (format_does_not_fit.cpp); under C++17
// (this file is built a second time as a C++17 program) it is found at the
// call, as a format known only at run time is, and reported as the entry
// reports a format it refuses.
#include <string>
#include <string_view>
#include <vector>

#include "../fixture.h"
#include "zetostr.hpp"

namespace zt::test {
namespace {

using PropietariosFormato = ZtTest;

const std::string kCopiafor = "copiafor (ZETOSTR.DLL)";
const std::string kCopiaforu = "copiaforu (ZETOSTR.DLL)";
const std::string kShared = "comun/format.h";

template <class... A>
constexpr bool fits(const char *formato) {
  return zetostr::detail::format_fits<char, A...>(formato);
}
template <class... A>
constexpr bool fits_wide(const zt_wchar *formato) {
  return zetostr::detail::format_fits<zt_wchar, A...>(formato);
}

// The check reads a format as the formatting entries read it.
static_assert(fits<>("100%% sin conversiones") && fits<int, int, int, long long>("%-*.*d%I64x"));
static_assert(fits<const char *, zetostr::String, std::string_view, std::nullptr_t>("%s%.3s%5s%s"));
static_assert(fits<const zt_wchar *, char, short>("%S%hhd%c") &&
              fits<double, float, long double>("%f%g%Le"));
static_assert(fits<size_t, int64_t, uint32_t, void *>("%zu%lld%lu%p"));
static_assert(fits_wide<const zt_wchar *, const char *, const char *>(ZT_W("%s%S%hs")));
static_assert(!fits<int>("%s") && !fits<const char *>("%d") && !fits<int64_t>("%d"));
static_assert(!fits<int>("%d %d") && !fits<int, int>("%d") && !fits<const char *>("%S"));
static_assert(!fits<const zt_wchar *>("%s") && !fits_wide<const char *>(ZT_W("%s")));
static_assert(!fits<int *>("%n") && !fits<int>("%1$d") && !fits<>("50%") && !fits<double>("%hf"));
static_assert(!fits<int>("%2147483648d") && !fits<int>("%k"));
static_assert(fits<const zt_wchar *, zt_wchar>("%ws%wc") &&
              fits_wide<const zt_wchar *, zt_wchar>(ZT_W("%ws%wc")));
static_assert(!fits<const char *>("%ws") && !fits_wide<const char *>(ZT_W("%ws")) &&
              !fits<const char *>("%wS"));

TEST_F(PropietariosFormato, AFittingFormatGivesTheEntrysText) {
  char *(*const formatea)(const char *, ...) = nousar_formatea;  // the bare entry, unchecked
  const zetostr::String s = zetostr::copy("ab");
  const std::string estandar = "cd";
  EXPECT_EQ(zetostr::format("%s|%s|%.1s|%d|%5.1f|%c|%lld|%S", s, estandar,
                            std::string_view("efg", 2), -3, 2.25, 'x', 7LL, ZT_W("\u00F1")),
            zetostr::String(formatea("%s|%s|%.1s|%d|%5.1f|%c|%lld|%S", "ab", "cd", "ef", -3, 2.25,
                                     'x', 7LL, ZT_W("\u00F1"))));
  EXPECT_EQ(zetostr::format(ZT_W("%s-%S-%u"), zetostr::copy(ZT_W("w")), "b", 7u), ZT_W("w-b-7"));
  // The sizes that name a width: w and l wide, h bytes, whatever the
  // format's own width.
  EXPECT_EQ(zetostr::format("%ws|%wc|%hs|%lc|%hc", ZT_W("\u00F1a"), ZT_W('b'), "c", ZT_W('d'), 'e'),
            zetostr::String(
                formatea("%ws|%wc|%hs|%lc|%hc", ZT_W("\u00F1a"), ZT_W('b'), "c", ZT_W('d'), 'e')));
  EXPECT_EQ(zetostr::format("%ws|%wc", ZT_W("\u00F1a"), ZT_W('b')),
            "\xF1"
            "a|b");
  EXPECT_EQ(zetostr::format(ZT_W("%ws|%wc|%hs|%ls"), ZT_W("x"), ZT_W('y'), "z", ZT_W("w")),
            ZT_W("x|y|z|w"));
  // A format in a constant pointer is checked as a literal is.
  static constexpr const char *kFormato = "%s=%d";
  static constexpr const zt_wchar *kAncho = ZT_W("%s=%d");
  EXPECT_EQ(zetostr::format(kFormato, "a", 1), "a=1");
  EXPECT_EQ(zetostr::format(kAncho, ZT_W("b"), 2), ZT_W("b=2"));
  // The entry itself, called with a fitting literal format, passes its
  // compiler check clean (this file is built with -Wformat=2 -Werror).
  EXPECT_EQ(zetostr::String(nousar_formatea("%s-%d-%u", "ab", 7, 4u)), "ab-7-4");
  expect_no_reports();
}

TEST_F(PropietariosFormato, AFormatKnownAtRunTimeIsCheckedAtTheCall) {
  const char *formato = "%s=%d";
  EXPECT_EQ(zetostr::format(zetostr::runtime_format(formato), "a", 1), "a=1");
  EXPECT_FALSE(zetostr::format(zetostr::runtime_format(formato), 1, "a"));
  const zetostr::WideString ancho = zetostr::copy(ZT_W("%d"));
  EXPECT_FALSE(zetostr::format(zetostr::runtime_format(ancho), 1.5));
  EXPECT_FALSE(zetostr::format(zetostr::runtime_format(static_cast<const char *>(nullptr))));
  expect_reports({byte_report("longitud >= 0", kCopiafor, kShared),
                  byte_report("longitud >= 0", kCopiaforu, kShared),
                  byte_report("(formato) != NULL", kCopiafor, kShared)});
}

#if __cplusplus < 202002L
TEST_F(PropietariosFormato, UnderCpp17ALiteralFormatThatDoesNotFitIsReportedAndNotMade) {
  struct Case {
    const char *what;
    zetostr::String byte;
    zetostr::WideString wide;
  };
  const Case cases[] = {
      {"a number for %s", zetostr::format("%s", 42), zetostr::format(ZT_W("%s"), 42)},
      {"a string for %d", zetostr::format("%d", "x"), zetostr::format(ZT_W("%d"), "x")},
      {"a 64-bit number for %d", zetostr::format("%d", 1LL << 40),
       zetostr::format(ZT_W("%u"), size_t{1})},
      {"too few arguments", zetostr::format("%d %d", 1), zetostr::format(ZT_W("%*d"), 1)},
      {"too many arguments", zetostr::format("%d", 1, 2), zetostr::format(ZT_W("x"), 1)},
      {"a byte text for a wide %s", zetostr::format("%S", "x"), zetostr::format(ZT_W("%s"), "x")},
  };
  std::vector<Expected> expected;
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_FALSE(k.byte);
    EXPECT_FALSE(k.wide);
    expected.push_back(byte_report("longitud >= 0", kCopiafor, kShared));
    expected.push_back(byte_report("longitud >= 0", kCopiaforu, kShared));
  }
  // One the entry refuses is refused before the call: nothing is written.
  int escrito = 0;
  EXPECT_FALSE(zetostr::format("ab%n", &escrito));
  EXPECT_EQ(escrito, 0);
  expected.push_back(byte_report("longitud >= 0", kCopiafor, kShared));
  expect_reports(expected);
}
#endif

}  // namespace
}  // namespace zt::test

// The C++ format as a C++17 program has it: a literal format is checked at
// the call, and one that does not fit its arguments is never formatted; the
// entry reports it as the format it refuses and the result is empty.
#include <string>
#include <string_view>
#include <vector>

#include "fixture.h"
#include "zetostr.hpp"

// Runs the C++ format wrapper in both widths under a pre-C++20 compiler; a later standard stops
// the build here. One test compares the text of fitting formats. The others provoke refusals and
// match the resulting reports, in order, against the record the fixture keeps for each test.
static_assert(__cplusplus < 202002L, "this program stands for a C++17 caller");

namespace zt::test {
namespace {

using FormatoCpp17 = ZtTest;

const std::string kCopiafor = "copiafor (ZETOSTR.DLL)";
const std::string kCopiaforu = "copiaforu (ZETOSTR.DLL)";
// Both widths name this one file as the place of the check, so their expected reports differ only
// in the module.
const std::string kShared = "comun/formato.h";

TEST_F(FormatoCpp17, AFittingFormatGivesTheEntrysText) {
  const zetostr::String s = zetostr::copy("ab");
  // 2.25 lies exactly between 2.2 and 2.3 and rounds to the even digit; width 5 then pads it to "
  // 2.2".
  EXPECT_EQ(zetostr::format("%s|%d|%5.1f|%c|%lld", s, -3, 2.25, 'x', 7LL), "ab|-3|  2.2|x|7");
  // The view covers one character of "bv", so the v must not appear.
  EXPECT_EQ(zetostr::format(ZT_W("%s-%S"), ZT_W("w"), std::string_view("bv", 1)), ZT_W("w-b"));
  expect_no_reports();
}

TEST_F(FormatoCpp17, AFormatThatDoesNotFitIsReportedAndNotMade) {
  const char *formato = "%d %s";
  struct Case {
    const char *what;
    zetostr::String byte;
    zetostr::WideString wide;
  };
  // Braced initializers are evaluated left to right, so each case reports its byte call first,
  // then its wide one.
  Case cases[] = {
      {"a number for %s", zetostr::format("%s", 42), zetostr::format(ZT_W("%s"), 42)},
      {"a string for %d", zetostr::format("%d", "x"), zetostr::format(ZT_W("%d"), "x")},
      {"a 64-bit number for %d", zetostr::format("%d", 1LL << 40),
       zetostr::format(ZT_W("%u"), size_t{1})},
      {"too few arguments", zetostr::format("%d %d", 1), zetostr::format(ZT_W("%*d"), 1)},
      {"too many arguments", zetostr::format("%d", 1, 2), zetostr::format(ZT_W("x"), 1)},
      {"a byte text for a wide %s", zetostr::format("%S", "x"), zetostr::format(ZT_W("%s"), "x")},
      {"a format held in a variable", zetostr::format(zetostr::runtime_format(formato), "x", 1),
       zetostr::format(zetostr::runtime_format(ZT_W("%f")), 1)},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_FALSE(k.byte);
    EXPECT_FALSE(k.wide);
  }
  std::vector<Expected> expected;
  // Seven cases give fourteen reports, alternating byte and wide as the calls above ran.
  for (size_t i = 0; i < std::size(cases); ++i) {
    expected.push_back(byte_report("longitud >= 0", kCopiafor, kShared));
    expected.push_back(byte_report("longitud >= 0", kCopiaforu, kShared));
  }
  expect_reports(expected);
}

TEST_F(FormatoCpp17, AFormatTheEntryRefusesIsRefusedBeforeTheCall) {
  int escrito = 0;
  EXPECT_FALSE(zetostr::format("ab%n", &escrito));
  // Had %n been carried out, it would have stored 2, the characters before it.
  EXPECT_EQ(escrito, 0);
  EXPECT_FALSE(zetostr::format("%1$d", 1));
  expect_reports({byte_report("longitud >= 0", kCopiafor, kShared),
                  byte_report("longitud >= 0", kCopiafor, kShared)});
}

}  // namespace
}  // namespace zt::test

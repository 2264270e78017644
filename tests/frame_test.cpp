// The calling frame: check texts and lines, the report paths and the caller
// location text.
#include <string>
#include <vector>

#include "fixture.h"
#include "frame/check.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

const std::string kThisFile = "../tests/frame_test.cpp";

using Frame = ZtTest;

TEST_F(Frame, CheckReportsItsOwnTextAndLineAndSaysWhetherItHeld) {
  const char *cadena = nullptr;
  EXPECT_TRUE(ZT_CHECK(kZetostrVia, "x" != NULL));
  expect_no_reports();
  EXPECT_FALSE(ZT_CHECK(kZetostrVia, (cadena) != NULL));
  EXPECT_FALSE(ZT_CHECK(kOwnWideVia, cadena != NULL && cadena[0] == 'a'));
  EXPECT_FALSE(ZT_CHECK((MessageVia{kTagTratatxt, "the text"}), cadena));
  EXPECT_FALSE(ZT_CHECK((MessageVia{kTagZetostr, nullptr}), cadena));
  expect_reports({byte_report("(cadena) != NULL", kZetostr, kThisFile),
                  byte_report("cadena != NULL && cadena[0] == 'a'", kWidestr, kThisFile),
                  message_report("cadena", "tratatxt (ZETOSTR.DLL)", kThisFile, "the text"),
                  message_report("cadena", kZetostr, kThisFile, nullptr)});
}

TEST_F(Frame, CallerLocationText) {
  const zt_wchar *cadena = nullptr;
  {
    // The converted tag, then the text in a block of exactly its measured
    // length + 1 wide characters: (ejemplo, 120) and (ejemplo, -3)\nlínea\n2.
    MemoryLog sizes;
    ZT_CHECK((CallerVia{"ejemplo", 120}), (cadena) != NULL);
    // The extra text follows exactly one line break.
    ZT_CHECK((CallerVia{"ejemplo", -3}.with(ZT_W("l\u00EDnea\n2"))), (cadena) != NULL);
    EXPECT_EQ(sizes.calloc_bytes(), (std::vector<size_t>{2 * 8, 2 * 15, 2 * 8, 2 * 22}));
  }
  // Tags are ANSI texts; a long one still fits its measured block.
  const std::string tag = ansi(
                              "m\xC3\xB3"
                              "dulo ") +
                          std::string(300, 'x');
  ZT_CHECK((CallerVia{tag.c_str(), 2147483647}), (cadena) != NULL);
  expect_reports({caller_report("(cadena) != NULL", kThisFile, "ejemplo", 120),
                  caller_report("(cadena) != NULL", kThisFile, "ejemplo", -3, "l\xC3\xADnea\n2"),
                  caller_report("(cadena) != NULL", kThisFile,
                                "m\xC3\xB3"
                                "dulo " +
                                    std::string(300, 'x'),
                                2147483647)});
}

TEST_F(Frame, NullCallerTagIsReportedByTheConversionFirst) {
  EXPECT_EQ(widestr_nousar_longitud(nullptr, nullptr, 5), 0u);
  expect_reports({byte_report("(ansi) != NULL", kWidestr, "frame/ansi.cpp"),
                  caller_report("(cadena) != NULL", "comun/creacion.h", "(null)", 5)});
}

TEST_F(Frame, CallerLocationPassesThroughNestedWideCalls) {
  // The replace calls the wide destroy and copy; all three report (T, L).
  widestr_nousar_sustituye(nullptr, nullptr, "T", 77);
  expect_reports({caller_report("(org) != NULL", "comun/creacion.h", "T", 77),
                  caller_report("(cadena) != NULL", "widestr/creacion.cpp", "T", 77)});
}

TEST_F(Frame, WineFlagChangesNoResult) {
  for (zt_bool flag : {zt_bool{CIERTO}, zt_bool{0}}) {
    widestr_set_estamos_en_wine(flag);
    zt_wchar *w = widestr_fun_copia(ZT_W("abc"));
    EXPECT_EQ(WideString(w), ZT_W("abc"));
    EXPECT_EQ(widestr_fun_longitud(w), 3u);
    widestr_fun_destruye(&w);
  }
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test

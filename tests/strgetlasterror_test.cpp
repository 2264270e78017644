// The system's text for an error code.
#include <cstring>
#include <string>
#include <vector>

#include "base/systems.h"
#include "fixture.h"
#include "strgetlasterror.h"
#include "widestr.h"

namespace zt::test {
namespace {

using Strgetlasterror = ZtTest;
using Ops = std::vector<MemoryLog::Op>;

// The text of `code`, checked to come in one block of its exact size.
WideString text_of(uint32_t code) {
  MemoryLog log;
  zt_wchar *texto = strgetlasterror_texto_cod_error(code);
  WideString out = texto ? texto : ZT_W("(null)");
  EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 2 * (out.size() + 1)}})) << code;
  widestr_fun_destruye(&texto);
  return out;
}

TEST_F(Strgetlasterror, CommonWindowsCodesHaveTextsEndingInALineBreak) {
  // Windows words them its own way.
  if (!kWindows) {
    EXPECT_EQ(text_of(87), ZT_W("A parameter is not valid.\r\n"));
  }
  for (uint32_t code : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 32u, 122u, 183u, 317u, 1004u}) {
    const WideString texto = text_of(code);
    EXPECT_GT(texto.size(), 2u) << code;
    EXPECT_EQ(texto.substr(texto.size() - 2), ZT_W("\r\n")) << code;
  }
  EXPECT_NE(text_of(2), text_of(3));
  expect_no_reports();
}

// Here, outside the table of Windows codes, an errno value of the C library
// has its text (this test runs in the C locale).
TEST_F(Strgetlasterror, OtherErrnoValuesTakeTheCLibrarysText) {
  if (kWindows) GTEST_SKIP() << "Windows has a text of its own for every code";
  for (int code : {7, 11, 28}) {
    const std::string c_text = std::strerror(code);
    EXPECT_EQ(text_of(static_cast<uint32_t>(code)), wide(c_text + "\r\n")) << code;
  }
  expect_no_reports();
}

TEST_F(Strgetlasterror, ACodeWithoutTextGivesTheEmptyString) {
  for (uint32_t code : {600000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu})
    EXPECT_EQ(text_of(code), ZT_W("")) << code;
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test

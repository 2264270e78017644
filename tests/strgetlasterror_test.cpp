// The system's text for an error code.
#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"
#include "strgetlasterror.h"
#include "widestr.h"

namespace zt::test {
namespace {

using Strgetlasterror = ZtTest;
using Ops = std::vector<MemoryLog::Op>;

// The text of `code`, checked to come in one block of its exact size.
std::u16string text_of(uint32_t code) {
  MemoryLog log;
  zt_wchar *texto = strgetlasterror_texto_cod_error(code);
  std::u16string out = texto ? texto : u"(null)";
  EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 2 * (out.size() + 1)}})) << code;
  widestr_fun_destruye(&texto);
  return out;
}

TEST_F(Strgetlasterror, CommonWindowsCodesHaveTextsEndingInALineBreak) {
  EXPECT_EQ(text_of(87), u"A parameter is not valid.\r\n");
  EXPECT_EQ(text_of(0), u"The operation succeeded.\r\n");
  for (uint32_t code : {1u, 2u, 3u, 5u, 6u, 8u, 32u, 122u, 183u, 317u, 1004u}) {
    const std::u16string texto = text_of(code);
    EXPECT_GT(texto.size(), 2u) << code;
    EXPECT_EQ(texto.substr(texto.size() - 2), u"\r\n") << code;
  }
  EXPECT_NE(text_of(2), text_of(3));
  expect_no_reports();
}

// Outside the table, an errno value of the C library has its text (this
// test runs in the C locale).
TEST_F(Strgetlasterror, OtherErrnoValuesTakeTheCLibrarysText) {
  for (int code : {7, 11, 28}) {
    const std::string c_text = std::strerror(code);
    EXPECT_EQ(text_of(static_cast<uint32_t>(code)), wide(c_text + "\r\n")) << code;
  }
  expect_no_reports();
}

TEST_F(Strgetlasterror, ACodeWithoutTextGivesTheEmptyString) {
  for (uint32_t code : {600000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu})
    EXPECT_EQ(text_of(code), u"") << code;
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test

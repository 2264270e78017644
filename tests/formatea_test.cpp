// Formatting into new strings of any length, both widths.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "formatea.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

const std::string kCopiafor = "copiafor (ZETOSTR.DLL)";
const std::string kCopiaforu = "copiaforu (ZETOSTR.DLL)";
const std::string kShared = "comun/format.h";

using Ops = std::vector<MemoryLog::Op>;
using Formatea = ZtTest;

// Runs `make`, checks that it took exactly one block of `chars` characters
// of Ch and nothing else, and hands back the result.
template <class Ch>
Ch *one_block(const std::function<Ch *()> &make, size_t chars) {
  MemoryLog log;
  Ch *s = make();
  EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, chars * sizeof(Ch)}}));
  return s;
}

TEST_F(Formatea, ShortTextsComeInBlocksOfTheirExactSize) {
  struct Case {
    std::string text;  // UTF-8
    std::function<char *()> byte;
    std::function<zt_wchar *()> wide;
  };
  const std::vector<Case> cases = {
      {"", [] { return nousar_formatea(""); }, [] { return copiaforu_nousar_formatea(ZT_W("")); }},
      {"only text", [] { return nousar_formatea("only text"); },
       [] { return copiaforu_nousar_formatea(ZT_W("only text")); }},
      {"100%", [] { return nousar_formatea("100%%"); },
       [] { return copiaforu_nousar_formatea(ZT_W("100%%")); }},
      {" 3.14|abc", [] { return nousar_formatea("%5.2f|%s", 3.14159, "abc"); },
       [] { return copiaforu_nousar_formatea(ZT_W("%5.2f|%s"), 3.14159, ZT_W("abc")); }},
      {"-7|4294967295|ff|FF|17|1234567890123",
       [] {
         return nousar_formatea("%d|%u|%x|%X|%o|%I64d", -7, -1, 255, 255, 15, 1234567890123LL);
       },
       [] {
         return copiaforu_nousar_formatea(ZT_W("%d|%u|%x|%X|%o|%I64d"), -7, -1, 255, 255, 15,
                                          1234567890123LL);
       }},
      // Widths and precisions of 0, a negative * width (left-justified) and a
      // negative * precision (none).
      {"5||ab  |abcdef",
       [] { return nousar_formatea("%0d|%.0s|%*s|%.*s", 5, "x", -4, "ab", -1, "abcdef"); },
       [] {
         return copiaforu_nousar_formatea(ZT_W("%0d|%.0s|%*s|%.*s"), 5, ZT_W("x"), -4, ZT_W("ab"),
                                          -1, ZT_W("abcdef"));
       }},
      {"(null)|(nu", [] { return nousar_formatea("%s|%.3s", nullptr, nullptr); },
       [] { return copiaforu_nousar_formatea(ZT_W("%s|%.3s"), nullptr, nullptr); }},
      // Texts of the other width cross over through code page 1252: Ω has
      // no byte there, which gives '?', or Windows' best fit O.
      {kWindows ? "a\xC3\xB1o \xE2\x82\xAC|O|\xC3\xB1" : "a\xC3\xB1o \xE2\x82\xAC|?|\xC3\xB1",
       [] { return nousar_formatea("%S|%C|%c", ZT_W("a\u00F1o \u20AC"), 0x3A9, 0xF1); },
       [] {
         return copiaforu_nousar_formatea(ZT_W("%S|%C|%c"), "a\xF1o \x80", kWindows ? 'O' : '?',
                                          0xF1);
       }},
      {"se\xC3\xB1"
       "al|x",
       [] { return nousar_formatea("%ls|%hc", ZT_W("se\u00F1al"), 'x'); },
       [] { return copiaforu_nousar_formatea(ZT_W("%s|%hc"), ZT_W("se\u00F1al"), 'x'); }},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.text);
    const std::string bytes = ansi(k.text);
    const WideString units = wide(k.text);
    char *s = one_block(k.byte, bytes.size() + 1);
    zt_wchar *w = one_block(k.wide, units.size() + 1);
    EXPECT_EQ(s ? std::string(s) : "(null result)", bytes);
    EXPECT_EQ(w ? WideString(w) : ZT_W("(null result)"), units);
    zetostr_destruye(&s);
    widestr_fun_destruye(&w);
  }
  expect_no_reports();
}

// Texts around the 64 Ki steps, made with a wide field of spaces between two
// arguments, so that every argument is read in order whatever the length.
TEST_F(Formatea, LongTextsComeInZeroFilledBlocksOfWholeSteps) {
  struct Case {
    size_t length;
    size_t block;
  };
  for (const Case &k : {Case{65535, 65536}, Case{65536, 131072}, Case{131071, 131072},
                        Case{131072, 196608}, Case{1048576, 1114112}}) {
    SCOPED_TRACE(k.length);
    const int field = static_cast<int>(k.length - 2);
    char *s =
        one_block<char>([&] { return nousar_formatea("%s%*s%s", "A", field, "", "B"); }, k.block);
    zt_wchar *w = one_block<zt_wchar>(
        [&] {
          return copiaforu_nousar_formatea(ZT_W("%s%*s%c"), ZT_W("A"), field, ZT_W(""), ZT_W('B'));
        },
        k.block);
    const std::string expected = "A" + std::string(k.length - 2, ' ') + "B";
    ASSERT_NE(s, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(std::string(s) == expected);
    EXPECT_TRUE(WideString(w) == WideString(expected.begin(), expected.end()));
    size_t nonzero_tail = 0;
    for (size_t i = k.length; i < k.block; ++i) nonzero_tail += (s[i] != 0) + (w[i] != 0);
    EXPECT_EQ(nonzero_tail, 0u);
    zetostr_destruye(&s);
    widestr_fun_destruye(&w);
  }
  expect_no_reports();
}

// A zero character argument ends the string: a short one is still given a
// block of exactly its size (a copy of the formatted block); a long one
// keeps its block of whole steps.
TEST_F(Formatea, AZeroCharacterEndsTheString) {
  {
    MemoryLog log;
    char *s = nousar_formatea("ab%cde", 0);
    zt_wchar *w = copiaforu_nousar_formatea(ZT_W("ab%cde"), 0);
    EXPECT_STREQ(s, "ab");
    EXPECT_EQ(WideString(w), ZT_W("ab"));
    EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 6},
                            {ZETOMEM_CALLOC, 3},
                            {ZETOMEM_FREE, 1},
                            {ZETOMEM_CALLOC, 12},
                            {ZETOMEM_CALLOC, 6},
                            {ZETOMEM_FREE, 2}}));
    zetostr_destruye(&s);
    widestr_fun_destruye(&w);
  }
  char *s = one_block<char>([] { return nousar_formatea("%c%70000s", 0, ""); }, 131072);
  EXPECT_STREQ(s, "");
  zetostr_destruye(&s);
  expect_no_reports();
}

TEST_F(Formatea, ANullFormatIsReportedAndGivesNull) {
  MemoryLog log;
  EXPECT_EQ(nousar_formatea(nullptr), nullptr);
  EXPECT_EQ(copiaforu_nousar_formatea(nullptr, 1, 2), nullptr);
  EXPECT_TRUE(log.ops.empty());
  expect_reports({byte_report("(formato) != NULL", kCopiafor, kShared),
                  byte_report("(formato) != NULL", kCopiaforu, kShared)});
}

// Formats the runtime refuses fail at every size: one report, a null
// result, no block taken.
TEST_F(Formatea, ARefusedFormatEndsAtOnce) {
  int written = 0;
  struct Case {
    const char *what;
    std::function<char *()> byte;
    std::function<zt_wchar *()> wide;
  };
  const std::vector<Case> cases = {
      {"%n", [&] { return nousar_formatea("ab%n", &written); },
       [&] { return copiaforu_nousar_formatea(ZT_W("ab%n"), &written); }},
      {"positional", [] { return nousar_formatea("%1$d", 1); },
       [] { return copiaforu_nousar_formatea(ZT_W("%1$d"), 1); }},
      {"unknown conversion", [] { return nousar_formatea("%k"); },
       [] { return copiaforu_nousar_formatea(ZT_W("%k")); }},
      {"size not applying", [] { return nousar_formatea("%hf", 1.0); },
       [] { return copiaforu_nousar_formatea(ZT_W("%Ls"), ZT_W("x")); }},
      {"width past INT_MAX", [] { return nousar_formatea("%2147483648d", 1); },
       [] { return copiaforu_nousar_formatea(ZT_W("%.2147483648d"), 1); }},
      {"INT_MIN * width", [] { return nousar_formatea("%*d", INT_MIN, 1); },
       [] { return copiaforu_nousar_formatea(ZT_W("%*d"), INT_MIN, 1); }},
      {"text past INT_MAX", [] { return nousar_formatea("%*s%s", INT_MAX, "", "x"); },
       [] { return copiaforu_nousar_formatea(ZT_W("%*s%*s"), INT_MAX, ZT_W(""), 1, ZT_W("")); }},
      {"format ending in %", [] { return nousar_formatea("50%"); },
       [] { return copiaforu_nousar_formatea(ZT_W("50%")); }},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    MemoryLog log;
    EXPECT_EQ(k.byte(), nullptr);
    EXPECT_EQ(k.wide(), nullptr);
    EXPECT_TRUE(log.ops.empty());
    expect_reports({byte_report("longitud >= 0", kCopiafor, kShared),
                    byte_report("longitud >= 0", kCopiaforu, kShared)});
  }
  EXPECT_EQ(written, 0);
}

}  // namespace
}  // namespace zt::test

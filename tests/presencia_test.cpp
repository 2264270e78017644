// Text presence, both widths, and the byte replace-if-different.
#include <string>

#include "fixture.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

const std::string kByteSrc = "zetostr/presencia.cpp";
const std::string kEquality = "zetostr/comparacion.cpp";
const std::string kByteCopy = "zetostr/creacion.cpp";

using Presencia = ZtTest;

TEST_F(Presencia, HasTextAndTheBlankSetOfEachWidth) {
  struct Case {
    const char *text;  // null: no string
    zt_bool byte;
    zt_bool wide;
  };
  for (const Case &k : {Case{nullptr, 0, 0}, Case{"", 0, 0}, Case{"   ", 0, 0}, Case{" \n ", 0, 0},
                        Case{" a", CIERTO, CIERTO}, Case{"a ", CIERTO, CIERTO},
                        // A carriage return is blank only in byte strings.
                        Case{" \r\n ", 0, CIERTO}, Case{"\r", 0, CIERTO},
                        // A tab is text in both.
                        Case{"\t", CIERTO, CIERTO}}) {
    const WideString w = wide(k.text ? k.text : "");
    const zt_wchar *wp = k.text ? w.c_str() : nullptr;
    const std::string name = k.text ? k.text : "(null)";
    EXPECT_EQ(zetostr_hay_texto(k.text), k.byte) << name;
    EXPECT_EQ(widestr_fun_hay_texto(wp), k.wide) << name;
    EXPECT_EQ(widestr_nousar_hay_texto(wp, "T", 1), k.wide) << name;
  }
  expect_no_reports();
}

TEST_F(Presencia, ReplaceOnlyWhenDifferentAndOnlyEverSetTheFlag) {
  char *s = cad_copia_cadena("abc");
  const char *before = s;
  zt_bool flag = 7;  // not touched by an equal string: not even cleared
  zetostr_sustituye_cadena(&s, "abc", &flag);
  EXPECT_EQ(s, before);
  EXPECT_EQ(flag, 7);

  flag = 0;
  zetostr_sustituye_cadena(&s, "abd", &flag);
  EXPECT_STREQ(s, "abd");
  EXPECT_EQ(flag, CIERTO);
  EXPECT_EQ(live_blocks(), 1);
  // A later call that changes nothing leaves the flag set.
  const char *after = s;
  zetostr_sustituye_cadena(&s, "abd", &flag);
  EXPECT_EQ(s, after);
  EXPECT_EQ(flag, CIERTO);

  // Exact equality: case counts; the new string may be a piece of the old.
  flag = 0;
  zetostr_sustituye_cadena(&s, "ABD", &flag);
  EXPECT_STREQ(s, "ABD");
  EXPECT_EQ(flag, CIERTO);
  zetostr_sustituye_cadena(&s, s + 1, &flag);
  EXPECT_STREQ(s, "BD");
  EXPECT_EQ(live_blocks(), 1);
  zetostr_destruye(&s);
  expect_no_reports();
}

TEST_F(Presencia, ReplaceChecks) {
  zt_bool flag = 0;
  zetostr_sustituye_cadena(nullptr, "x", &flag);
  EXPECT_EQ(flag, 0);
  expect_reports({byte_report("(cadena_existente) != NULL", kZetostr, kByteSrc)});

  // Without a flag an equal string changes nothing, and a different one is
  // not put in, since the change could not be recorded.
  char *s = cad_copia_cadena("abc");
  const char *before = s;
  zetostr_sustituye_cadena(&s, "abc", nullptr);
  zetostr_sustituye_cadena(&s, "xyz", nullptr);
  EXPECT_EQ(s, before);
  EXPECT_STREQ(s, "abc");
  expect_reports({byte_report("(hay_cambios) != NULL", kZetostr, kByteSrc),
                  byte_report("(hay_cambios) != NULL", kZetostr, kByteSrc)});

  // A null new string is reported by the equality test and the copy; the
  // old string stays and no change is recorded.
  zetostr_sustituye_cadena(&s, nullptr, &flag);
  EXPECT_EQ(s, before);
  EXPECT_EQ(flag, 0);
  expect_reports({message_report("cad2 != NULL", kZetostr, kEquality, "abc"),
                  byte_report("cadena != NULL", kZetostr, kByteCopy)});

  // A variable holding null differs from any string: it receives the copy.
  char *n = nullptr;
  zetostr_sustituye_cadena(&n, "x", &flag);
  EXPECT_STREQ(n, "x");
  EXPECT_EQ(flag, CIERTO);
  expect_reports({message_report("cad1 != NULL", kZetostr, kEquality, "x")});
  zetostr_destruye(&s);
  zetostr_destruye(&n);
}

}  // namespace
}  // namespace zt::test

// Concatenation, insertion and line lists, both widths.
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

// These are the source paths expected in the reports, so each test also pins where a check sits.
// The line-list checks are expected at the shared path for both widths, and a null text given to
// the insertions at the copy functions' paths. The wide path is also what forwarder_line is given
// to find the line a forwarder reports as its own.
const std::string kByteSrc = "zetostr/concatenacion.cpp";
const std::string kWideSrc = "widestr/concatenacion.cpp";
const std::string kShared = "comun/concatenacion.h";
const std::string kByteCopy = "zetostr/creacion.cpp";
const std::string kWideCopy = "widestr/creacion.cpp";

using Ops = std::vector<MemoryLog::Op>;

using Concatenacion = ZtTest;

// Each case pins the whole allocation log of one append, not just the text. The size is the joined
// length plus the terminator: "ab" and "cde" give 5 characters, so a single reallocation to 6
// bytes. An empty addition still reallocates, to 3 bytes for "ab".
TEST_F(Concatenacion, ByteAppendReallocatesToExactlyTheJoinedLength) {
  struct Case {
    const char *held;  // null: the variable holds null
    const char *str;
    const char *joined;
    Ops ops;
  };
  const std::vector<Case> cases = {
      {nullptr, "abc", "abc", {{ZETOMEM_CALLOC, 4}}},  // a copy, not a reallocation
      {"", "abc", "abc", {{ZETOMEM_REALLOC, 4}}},
      {"ab", "cde", "abcde", {{ZETOMEM_REALLOC, 6}}},
      {"ab", "", "ab", {{ZETOMEM_REALLOC, 3}}},
      {"A\xF1o", " \xE9", "A\xF1o \xE9", {{ZETOMEM_REALLOC, 6}}},
  };
  for (const Case &k : cases) {
    // The optional copy keeps a null as null, which the plain copy would report. It is made before
    // the log opens, so its own allocation does not show up among the append's operations.
    char *s = cad_copia_cadena_opcional(k.held);
    {
      // The inner scope ends the log before the string is released, so only the append is
      // recorded.
      MemoryLog log;
      cad_concatena(&s, k.str);
      EXPECT_EQ(log.ops, k.ops) << text_of(k.held) << " + " << k.str;
    }
    EXPECT_STREQ(s, k.joined);
    zetostr_destruye(&s);
  }
  expect_no_reports();
}

TEST_F(Concatenacion, WideAppendAlwaysLeavesANewBlock) {
  struct Case {
    const char *held;
    const char *cadena2;
    const char *joined;
  };
  for (const Case &k : {Case{nullptr, "abc", "abc"}, Case{"", "abc", "abc"},
                        Case{"ab", "cde", "abcde"}, Case{"ab", "", "ab"}, Case{"", "", ""}}) {
    // A null cannot go through the conversion, so an empty text stands in for it here, and the
    // next line looks at the case again to keep w null.
    const WideString held = wide(k.held ? k.held : "");
    zt_wchar *w = k.held ? widestr_fun_copia(held.c_str()) : nullptr;
    const zt_wchar *before = w;
    const WideString cadena2 = wide(k.cadena2);
    {
      MemoryLog log;
      // Sizes are in bytes at two per code unit, terminator included: "abcde" needs 2 * (5 + 1) =
      // 12, and joining two empty strings still takes a block of 2. The release is expected only
      // when the variable held a block before.
      widestr_fun_cad_concatena(&w, cadena2.c_str());
      // The join's block, then the old one released; never a reallocation.
      Ops expected = {{ZETOMEM_CALLOC, 2 * (std::string(k.joined).size() + 1)}};
      if (k.held) expected.emplace_back(ZETOMEM_FREE, 2);
      EXPECT_EQ(log.ops, expected) << text_of(k.held) << " + " << k.cadena2;
    }
    // The addresses must differ because the new block is obtained while the old one is still live.
    // For a null start this shows instead that the variable received a block. The old pointer is
    // only compared, since its block is gone by now.
    EXPECT_NE(w, before);
    EXPECT_EQ(text_of(w), k.joined);
    widestr_fun_destruye(&w);
  }
  expect_no_reports();
}

// The source lies inside the block being grown, and the byte append reallocates that block, which
// may move it. The append therefore cannot simply read through the pointer it was given once the
// block has moved.
TEST_F(Concatenacion, AppendingAStringToItselfOrItsTail) {
  char *s = cad_copia_cadena("abc");
  cad_concatena(&s, s);
  EXPECT_STREQ(s, "abcabc");
  // Offset 4 of "abcabc" is the tail "bc", giving "abcabcbc". That has 8 characters, so offset 8
  // in the next append is the terminator itself.
  cad_concatena(&s, s + 4);
  EXPECT_STREQ(s, "abcabcbc");
  cad_concatena(&s, s + 8);  // the empty tail
  EXPECT_STREQ(s, "abcabcbc");
  zt_wchar *w = widestr_fun_copia(ZT_W("abc"));
  // The wide append releases the old block only after the join is built, so a source inside it
  // stays readable for as long as it is needed.
  widestr_fun_cad_concatena(&w, w);
  widestr_fun_cad_concatena(&w, w + 4);
  EXPECT_EQ(text_of(w), "abcabcbc");
  zetostr_destruye(&s);
  widestr_fun_destruye(&w);
  expect_no_reports();
}

TEST_F(Concatenacion, AppendChecks) {
  char *s = cad_copia_cadena("ab");
  cad_concatena(nullptr, "x");
  // With both arguments null only the variable is reported: three calls give three reports, and
  // the second call's names org alone.
  cad_concatena(nullptr, nullptr);
  cad_concatena(&s, nullptr);
  EXPECT_STREQ(s, "ab");
  expect_reports({message_report("org != NULL", kZetostr, kByteSrc, "x"),
                  message_report("org != NULL", kZetostr, kByteSrc, nullptr),
                  byte_report("str != NULL", kZetostr, kByteSrc)});

  // The wide append leaves the caller's text when the join has nothing to
  // join.
  zt_wchar *w = widestr_fun_copia(ZT_W("ab"));
  // The address is kept as well as the text, to show that a failed join neither replaces nor
  // releases the caller's block. The variable still owns it and it is released at the end of the
  // test.
  const zt_wchar *before = w;
  widestr_nousar_cad_concatena(nullptr, ZT_W("x"), "T", 1);
  widestr_nousar_cad_concatena(&w, nullptr, "T", 2);
  EXPECT_EQ(w, before);
  EXPECT_EQ(text_of(w), "ab");
  widestr_fun_cad_concatena(&w, nullptr);
  expect_reports({caller_report("(cadena1) != NULL", kWideSrc, "T", 1),
                  caller_report("(cadena2) != NULL", kWideSrc, "T", 2),
                  caller_report("(cadena2) != NULL", kWideSrc, kWidestr,
                                forwarder_line(kWideSrc, "widestr_fun_cad_concatena"))});
  zetostr_destruye(&s);
  widestr_fun_destruye(&w);
}

// The join leaves both inputs alone and returns a block of its own, which the caller must release.
// Only the first string may be null; a null second string gives a null result and a report.
TEST_F(Concatenacion, JoinIntoANewString) {
  struct Case {
    const char *cadena1;  // null counts as empty
    const char *cadena2;
    const char *joined;
  };
  for (const Case &k : {Case{nullptr, "b", "b"}, Case{nullptr, "", ""}, Case{"a", "", "a"},
                        Case{"", "b", "b"}, Case{"ab", "cd", "abcd"}}) {
    const WideString c1 = wide(k.cadena1 ? k.cadena1 : "");
    const WideString c2 = wide(k.cadena2);
    const zt_wchar *p1 = k.cadena1 ? c1.c_str() : nullptr;
    MemoryLog log;
    zt_wchar *r = widestr_fun_concatena(p1, c2.c_str());
    // This must be checked before the result is released, because the log is still open then and
    // would record the release too.
    EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 2 * (std::string(k.joined).size() + 1)}}));
    EXPECT_EQ(text_of(r), k.joined);
    // Even when one side is empty, the result is a fresh block and not one of the arguments, so
    // releasing it cannot touch them.
    EXPECT_NE(r, p1);
    EXPECT_NE(r, c2.c_str());
    EXPECT_EQ(c1, wide(k.cadena1 ? k.cadena1 : ""));
    EXPECT_EQ(c2, wide(k.cadena2));
    widestr_fun_destruye(&r);
  }
  expect_no_reports();
  EXPECT_EQ(widestr_nousar_concatena(ZT_W("a"), nullptr, "T", 3), nullptr);
  // The first null counts as empty here too, so this call adds one report, about the second
  // string.
  EXPECT_EQ(widestr_fun_concatena(nullptr, nullptr), nullptr);
  expect_reports({caller_report("(cadena2) != NULL", kWideSrc, "T", 3),
                  caller_report("(cadena2) != NULL", kWideSrc, kWidestr,
                                forwarder_line(kWideSrc, "widestr_fun_concatena"))});
}

// The character is appended as a one-character string, so the rules of the string append apply: a
// null variable receives a new string, and a missing variable is reported by the append's check.
TEST_F(Concatenacion, AppendOneCharacter) {
  char *s = cad_copia_cadena("ab");
  zt_wchar *w = widestr_fun_copia(ZT_W("ab"));
  cad_concatena_caracter(&s, 'c');
  widestr_fun_concatena_caracter(&w, ZT_W('\u00F1'));
  EXPECT_STREQ(s, "abc");
  EXPECT_EQ(WideString(w), ZT_W("ab\u00F1"));
  char *sn = nullptr;
  zt_wchar *wn = nullptr;
  cad_concatena_caracter(&sn, 'x');
  widestr_fun_concatena_caracter(&wn, ZT_W('x'));
  EXPECT_STREQ(sn, "x");
  EXPECT_EQ(text_of(wn), "x");
  expect_no_reports();

  // A zero character appends the empty string: the text stays, and a
  // variable that held null receives an empty string.
  char *sz = nullptr;
  zt_wchar *wz = nullptr;
  // The zero character is reported but does not stop the call. This differs from a null string,
  // which leaves the variable untouched: here sz and wz go from null to an empty string that must
  // be released.
  cad_concatena_caracter(&s, '\0');
  widestr_nousar_concatena_caracter(&w, 0, "T", 4);
  cad_concatena_caracter(&sz, '\0');
  widestr_nousar_concatena_caracter(&wz, 0, "T", 5);
  EXPECT_STREQ(s, "abc");
  EXPECT_EQ(WideString(w), ZT_W("ab\u00F1"));
  EXPECT_STREQ(sz, "");
  EXPECT_EQ(text_of(wz), "");
  expect_reports({byte_report("caracter != '\\0'", kZetostr, kByteSrc),
                  caller_report("caracter != L'\\0'", kWideSrc, "T", 4),
                  byte_report("caracter != '\\0'", kZetostr, kByteSrc),
                  caller_report("caracter != L'\\0'", kWideSrc, "T", 5)});

  // No variable: the append's own check, under the caller's location.
  cad_concatena_caracter(nullptr, 'x');
  widestr_nousar_concatena_caracter(nullptr, ZT_W('x'), "T", 6);
  // The byte report carries "x", the character already turned into a string, as its message. The
  // wide one carries the location given to the character function, passed on to the append.
  expect_reports({message_report("org != NULL", kZetostr, kByteSrc, "x"),
                  caller_report("(cadena1) != NULL", kWideSrc, "T", 6)});
  for (char **v : {&s, &sn, &sz}) zetostr_destruye(v);
  for (zt_wchar **v : {&w, &wn, &wz}) widestr_fun_destruye(v);
}

// The appended string is taken over: its block is released and its variable set to null, so the
// caller must not go on using it or any other pointer to it.
TEST_F(Concatenacion, AppendAndReleaseTheAppendedString) {
  char *s = cad_copia_cadena("ab");
  char *t = cad_copia_cadena("cd");
  cad_concatena_original(&s, &t);
  EXPECT_STREQ(s, "abcd");
  EXPECT_EQ(t, nullptr);
  // One live block means that only the joined string remains and that the block of "cd" has been
  // released.
  EXPECT_EQ(live_blocks(), 1);
  char *n = nullptr;
  t = cad_copia_cadena("ef");
  cad_concatena_original(&n, &t);
  EXPECT_STREQ(n, "ef");
  EXPECT_EQ(t, nullptr);
  expect_no_reports();

  cad_concatena_original(&s, nullptr);
  cad_concatena_original(&s, &t);  // t holds null: the append reports it
  EXPECT_STREQ(s, "abcd");
  // The two nulls are told apart by the condition text: "(str) != NULL" is for a missing variable,
  // "str != NULL" for a variable that holds null.
  expect_reports({byte_report("(str) != NULL", kZetostr, kByteSrc),
                  byte_report("str != NULL", kZetostr, kByteSrc)});
  zetostr_destruye(&s);
  zetostr_destruye(&n);
}

// Both widths replace the block even when the inserted text is empty, so pointers into the old
// string are invalid after any successful insertion.
TEST_F(Concatenacion, InsertInFrontGivesANewBlock) {
  struct Case {
    const char *held;
    const char *inserted;
    const char *whole;
  };
  for (const Case &k : {Case{nullptr, "ab", "ab"}, Case{"cd", "ab", "abcd"}, Case{"cd", "", "cd"},
                        Case{"", "ab", "ab"}}) {
    char *s = cad_copia_cadena_opcional(k.held);
    const WideString held = wide(k.held ? k.held : "");
    zt_wchar *w = k.held ? widestr_fun_copia(held.c_str()) : nullptr;
    const void *before_s = s;
    const void *before_w = w;
    zetostr_inserta_al_principio(&s, k.inserted);
    widestr_fun_inserta_al_principio(&w, wide(k.inserted).c_str());
    EXPECT_STREQ(s, k.whole);
    EXPECT_EQ(text_of(w), k.whole);
    EXPECT_NE(static_cast<const void *>(s), before_s);
    EXPECT_NE(static_cast<const void *>(w), before_w);
    // One block per width is left, which shows that the old strings were released and that no
    // intermediate copy stays behind.
    EXPECT_EQ(live_blocks(), 2);
    zetostr_destruye(&s);
    widestr_fun_destruye(&w);
  }
  // The inserted text may be the string itself: it is copied first.
  char *s = cad_copia_cadena("ab");
  zetostr_inserta_al_principio(&s, s);
  EXPECT_STREQ(s, "abab");
  zetostr_destruye(&s);
  expect_no_reports();
}

TEST_F(Concatenacion, InsertInFrontChecks) {
  zetostr_inserta_al_principio(nullptr, "ab");
  widestr_nousar_inserta_al_principio(nullptr, ZT_W("ab"), "T", 7);
  expect_reports({message_report("org != NULL", kZetostr, kByteSrc, "ab"),
                  caller_report("(org) != NULL", kWideSrc, "T", 7)});

  // A null text is the copy's to report; the string stays as it was.
  char *s = cad_copia_cadena("cd");
  zt_wchar *w = widestr_fun_copia(ZT_W("cd"));
  const zt_wchar *before = w;
  zetostr_inserta_al_principio(&s, nullptr);
  widestr_nousar_inserta_al_principio(&w, nullptr, "T", 8);
  widestr_fun_inserta_al_principio(&w, nullptr);
  EXPECT_STREQ(s, "cd");
  EXPECT_EQ(w, before);
  // The condition and path are those of the copy functions, while the wide location is still the
  // insertion's caller. For the forwarder, the line is looked up in the concatenation source
  // although the check is in the copy's.
  expect_reports({byte_report("cadena != NULL", kZetostr, kByteCopy),
                  caller_report("(cadena) != NULL", kWideCopy, "T", 8),
                  caller_report("(cadena) != NULL", kWideCopy, kWidestr,
                                forwarder_line(kWideSrc, "widestr_fun_inserta_al_principio"))});
  zetostr_destruye(&s);
  widestr_fun_destruye(&w);
}

// The destination is written without looking at what it held, so a caller whose variable owns a
// string must keep another pointer to it, as held does here, or release it beforehand.
TEST_F(Concatenacion, JoinWithADash) {
  char *held = cad_copia_cadena("old");
  char *var = held;
  zetostr_union_si_no_null(&var, "a", "b");
  EXPECT_STREQ(var, "a - b");
  EXPECT_STREQ(held, "old");  // overwritten, not released
  zetostr_destruye(&var);
  // Empty strings are not null, so the separator is still written between them and stands alone.
  zetostr_union_si_no_null(&var, "", "");
  EXPECT_STREQ(var, " - ");
  zetostr_destruye(&var);
  // A null destination with two valid strings is accepted silently, and the live count shows that
  // no block is left over; the one counted is held.
  zetostr_union_si_no_null(nullptr, "a", "b");
  EXPECT_EQ(live_blocks(), 1);
  expect_no_reports();

  var = held;
  // The same reports are expected with and without a destination. Three calls give four reports,
  // since the last call adds one for each string. Pointing var at held beforehand lets the later
  // check show that it was not written.
  for (char **destino : {&var, static_cast<char **>(nullptr)}) {
    zetostr_union_si_no_null(destino, nullptr, "b");
    zetostr_union_si_no_null(destino, "a", nullptr);
    // Both strings are checked, whatever the first check found.
    zetostr_union_si_no_null(destino, nullptr, nullptr);
    expect_reports({byte_report("(cadena1) != NULL", kZetostr, kByteSrc),
                    byte_report("(cadena2) != NULL", kZetostr, kByteSrc),
                    byte_report("(cadena1) != NULL", kZetostr, kByteSrc),
                    byte_report("(cadena2) != NULL", kZetostr, kByteSrc)});
  }
  EXPECT_EQ(var, held);
  EXPECT_EQ(live_blocks(), 1);
  zetostr_destruye(&held);
}

TEST_F(Concatenacion, EachLineGrowsTheListByExactlyOneEntry) {
  const std::vector<std::string> lines = {"uno", "", "tres", "cuatro"};
  char **texto = nullptr;
  zt_wchar **wtexto = nullptr;
  uint32_t n = 0;
  uint32_t wn = 0;
  Ops reallocs;
  {
    MemoryLog log;
    for (const std::string &line : lines) {
      cad_anade_linea(&texto, line.c_str(), &n);
      // The converted line is a temporary that ends with this statement, so the list has to hold
      // its own copy for the later text checks to pass.
      widestr_fun_anade_linea(&wtexto, wide(line).c_str(), &wn);
    }
    // Copying the lines allocates as well, so only the reallocations, which are those of the
    // pointer arrays, are kept for comparison.
    for (const auto &op : log.ops)
      if (op.first == ZETOMEM_REALLOC) reallocs.push_back(op);
  }
  Ops expected;
  // Entries are pointers of 8 bytes, and the byte and wide lists grow in turn, so the expected
  // sizes run 8, 8, 16, 16, 24, 24, 32, 32. Growing by spare capacity would break this.
  for (size_t i = 1; i <= lines.size(); ++i)
    for (int width = 0; width < 2; ++width) expected.emplace_back(ZETOMEM_REALLOC, i * 8);
  EXPECT_EQ(reallocs, expected);
  ASSERT_EQ(n, lines.size());
  ASSERT_EQ(wn, lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(text_of(texto[i]), lines[i]);
    EXPECT_EQ(text_of(wtexto[i]), lines[i]);
  }
  zetostr_destruyeListaCadenas(n, &texto);
  widestr_fun_destruyeListaCadenas(wn, &wtexto);

  // The null-accepting append: a null line is a null entry, still counted.
  n = 0;
  {
    MemoryLog log;
    for (const char *line : {"a", static_cast<const char *>(nullptr), "c"})
      cad_anade_linea_sin_interpretar(&texto, line, &n);
    // The order matters: the array grows first, then the line is copied, 2 bytes for "a" and its
    // terminator. The null line shows only the growth to 16, with no copy.
    EXPECT_EQ(log.ops, (Ops{{ZETOMEM_REALLOC, 8},
                            {ZETOMEM_CALLOC, 2},
                            {ZETOMEM_REALLOC, 16},
                            {ZETOMEM_REALLOC, 24},
                            {ZETOMEM_CALLOC, 2}}));
  }
  ASSERT_EQ(n, 3u);
  EXPECT_STREQ(texto[0], "a");
  EXPECT_EQ(texto[1], nullptr);
  EXPECT_STREQ(texto[2], "c");
  zetostr_destruyeListaCadenas(n, &texto);
  expect_no_reports();
}

// Three kinds of bad input are covered: null arguments and a count without an array leave
// everything unchanged, whereas an array with a count of zero is reported and the line is still
// added.
TEST_F(Concatenacion, LineListChecks) {
  char **texto = nullptr;
  zt_wchar **wtexto = nullptr;
  uint32_t n = 0;
  uint32_t wn = 0;
  cad_anade_linea(nullptr, "a", &n);
  cad_anade_linea(&texto, nullptr, &n);
  cad_anade_linea(&texto, "a", nullptr);
  widestr_nousar_anade_linea(&wtexto, nullptr, &wn, "T", 9);
  widestr_fun_anade_linea(nullptr, ZT_W("a"), &wn);
  cad_anade_linea_sin_interpretar(nullptr, "a", &n);
  cad_anade_linea_sin_interpretar(&texto, "a", nullptr);
  EXPECT_EQ(texto, nullptr);
  EXPECT_EQ(wtexto, nullptr);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(wn, 0u);
  // One combined condition covers all the arguments, so the report does not tell which was null.
  // The null-accepting append has a shorter condition, without str.
  expect_reports({byte_report("texto && str && numlineas", kZetostr, kShared),
                  byte_report("texto && str && numlineas", kZetostr, kShared),
                  byte_report("texto && str && numlineas", kZetostr, kShared),
                  caller_report("texto && str && numlineas", kShared, "T", 9),
                  caller_report("texto && str && numlineas", kShared, kWidestr,
                                forwarder_line(kWideSrc, "widestr_fun_anade_linea")),
                  byte_report("texto && numlineas", kZetostr, kByteSrc),
                  byte_report("texto && numlineas", kZetostr, kByteSrc)});

  // A count with no array: nothing is made up.
  n = 2;
  wn = 2;
  cad_anade_linea(&texto, "a", &n);
  widestr_nousar_anade_linea(&wtexto, ZT_W("a"), &wn, "T", 10);
  EXPECT_EQ(texto, nullptr);
  EXPECT_EQ(wtexto, nullptr);
  EXPECT_EQ(n, 2u);
  EXPECT_EQ(wn, 2u);
  expect_reports({byte_report("*numlineas == 0", kZetostr, kShared),
                  caller_report("*numlineas == 0", kShared, "T", 10)});

  // An array with count 0 becomes a one-entry array holding the new line.
  n = 0;
  wn = 0;
  // The array comes from the library's own allocator because the append reallocates it and the
  // list release later frees it.
  texto = static_cast<char **>(zetospy_nousar_calloc(1, sizeof(char *)));
  wtexto = static_cast<zt_wchar **>(zetospy_nousar_calloc(1, sizeof(zt_wchar *)));
  {
    MemoryLog log;
    cad_anade_linea(&texto, "nueva", &n);
    widestr_nousar_anade_linea(&wtexto, ZT_W("nueva"), &wn, "T", 11);
    Ops reallocs;
    for (const auto &op : log.ops)
      if (op.first == ZETOMEM_REALLOC) reallocs.push_back(op);
    // Both arrays already have room for one pointer and are still reallocated to 8 bytes, that is,
    // to the count of zero plus the new entry.
    EXPECT_EQ(reallocs, (Ops{{ZETOMEM_REALLOC, 8}, {ZETOMEM_REALLOC, 8}}));
  }
  ASSERT_EQ(n, 1u);
  ASSERT_EQ(wn, 1u);
  EXPECT_STREQ(texto[0], "nueva");
  EXPECT_EQ(text_of(wtexto[0]), "nueva");
  expect_reports({byte_report("*numlineas > 0", kZetostr, kShared),
                  caller_report("*numlineas > 0", kShared, "T", 11)});
  zetostr_destruyeListaCadenas(n, &texto);
  widestr_fun_destruyeListaCadenas(wn, &wtexto);
}

}  // namespace
}  // namespace zt::test

// Substring tests, word search, blank test, first character and character
// search, both widths.
#include <functional>
#include <vector>

#include "fixture.h"
#include "widestr.h"
#include "zetomsgs.h"
#include "zetostr.h"

namespace zt::test {
namespace {

// Source names that the expected reports must carry, compared as text. kShared serves both widths:
// the null checks of the word search and of the blank test are expected from that one header
// whether the byte or the wide entry was called.
const std::string kByteSrc = "zetostr/busqueda.cpp";
const std::string kWideSrc = "widestr/busqueda.cpp";
const std::string kShared = "comun/busqueda.h";

using Busqueda = ZtTest;

// One row drives twelve calls: six questions, each put to both widths and held to the same answer.
// Rows have to stay ASCII, since `text` goes to the byte entries without ansi() and the widths
// fold case differently beyond ASCII.
struct SubstringCase {
  const char *text;
  const char *sub;
  zt_bool contains, contains_ci, begins, begins_ci, ends, ends_ci;
};

// An empty `sub` is contained in, begins and ends any text, the empty one too. "abcabc" / "abc"
// both begins and ends because the word stands at 0 and at 3, so a suffix test that stopped at the
// first occurrence would fail. "ab" / "abc" has the longer string second, where subtracting the
// lengths would give a start before the text.
const SubstringCase kSubstringCases[] = {
    {"", "", 1, 1, 1, 1, 1, 1},
    {"abc", "", 1, 1, 1, 1, 1, 1},
    {"", "a", 0, 0, 0, 0, 0, 0},
    {"ab", "abc", 0, 0, 0, 0, 0, 0},
    {"abcabc", "abc", 1, 1, 1, 1, 1, 1},
    {"abc", "ABC", 0, 1, 0, 1, 0, 1},
    {"Hola mundo", "hola", 0, 1, 0, 1, 0, 0},
    {"INFORME.TXT", ".txt", 0, 1, 0, 0, 0, 1},
    {"Escritura", "CRIT", 0, 1, 0, 0, 0, 0},
    {"xabcx", "abc", 1, 1, 0, 0, 0, 0},
    {"a.b", "A.B", 0, 1, 0, 1, 0, 1},
};

TEST_F(Busqueda, ContainsBeginsAndEndsWith) {
  for (const SubstringCase &k : kSubstringCases) {
    SCOPED_TRACE(std::string(k.text) + " / " + k.sub);
    const WideString w = wide(k.text);
    const WideString ws = wide(k.sub);
    EXPECT_EQ(cad_es_subcadena(k.text, k.sub), k.contains);
    EXPECT_EQ(widestr_fun_es_subcadena(w.c_str(), ws.c_str()), k.contains);
    EXPECT_EQ(cad_es_subcadena_may_min(k.text, k.sub), k.contains_ci);
    EXPECT_EQ(widestr_fun_es_subcadena_may_o_min(w.c_str(), ws.c_str()), k.contains_ci);
    EXPECT_EQ(cad_es_subcadena_inicial(k.text, k.sub), k.begins);
    EXPECT_EQ(widestr_fun_es_subcadena_inicial(w.c_str(), ws.c_str()), k.begins);
    EXPECT_EQ(cad_es_subcadena_inicial_may_o_min(k.text, k.sub), k.begins_ci);
    EXPECT_EQ(widestr_fun_es_subcadena_inicial_may_o_min(w.c_str(), ws.c_str()), k.begins_ci);
    EXPECT_EQ(cad_es_subcadena_final(k.text, k.sub), k.ends);
    EXPECT_EQ(widestr_fun_es_subcadena_final(w.c_str(), ws.c_str()), k.ends);
    EXPECT_EQ(cad_es_subcadena_final_may_o_min(k.text, k.sub), k.ends_ci);
    EXPECT_EQ(widestr_fun_es_subcadena_final_may_o_min(w.c_str(), ws.c_str()), k.ends_ci);
  }
  expect_no_reports();
}

// Long prefixes and suffixes, each differing from the text at one unit in
// turn (the first, one within or at the end of a block of units, the
// last), or not at all; and texts shorter than the prefix or suffix.
TEST_F(Busqueda, LongPrefixesAndSuffixesDifferingAtAnyUnit) {
  // The lengths stand just below, at and just above 32, then further on. The text is always n + 12
  // units long, so neither prefix nor suffix is ever the whole text. With n = 31 it has 43 units:
  // the prefix is units 0 to 30 and the suffix units 12 to 42.
  for (size_t n : {31, 32, 33, 64, 100}) {
    const std::string text = "0123456" + std::string(n, 'x') + "ABCDE";
    const std::string prefix = text.substr(0, n), suffix = text.substr(text.size() - n);
    // The last pass, at == n, changes nothing and is the one pass that expects a match. Without
    // it, an entry that answered 0 to everything would get through this loop.
    for (size_t at = 0; at <= n; ++at) {
      SCOPED_TRACE(std::to_string(n) + " units, differing at " + std::to_string(at));
      std::string p = prefix, q = suffix;
      // '#' occurs nowhere in the text, so the changed unit is sure to differ, and it is the only
      // one that does. A comparison that leaves out a single unit therefore answers 1 on that pass
      // and fails.
      if (at < n) p[at] = q[at] = '#';
      const zt_bool same = at == n;
      const WideString w = wide(text.c_str());
      EXPECT_EQ(cad_es_subcadena_inicial(text.c_str(), p.c_str()), same);
      // The temporary made by wide() lives until the end of the full expression, so its c_str()
      // stays valid during the call. Kept in a pointer variable on a line of its own, it would
      // dangle.
      EXPECT_EQ(widestr_fun_es_subcadena_inicial(w.c_str(), wide(p.c_str()).c_str()), same);
      EXPECT_EQ(cad_es_subcadena_final(text.c_str(), q.c_str()), same);
      EXPECT_EQ(widestr_fun_es_subcadena_final(w.c_str(), wide(q.c_str()).c_str()), same);
    }
    // A text that is the prefix or suffix cut short.
    const std::string cut = prefix.substr(0, n - 1), tail = suffix.substr(1);
    // All n - 1 units of the cut text agree with the prefix, and only its terminator tells the two
    // apart. The comparison has to take the end of the text as a difference.
    EXPECT_EQ(cad_es_subcadena_inicial(cut.c_str(), prefix.c_str()), 0);
    EXPECT_EQ(
        widestr_fun_es_subcadena_inicial(wide(cut.c_str()).c_str(), wide(prefix.c_str()).c_str()),
        0);
    // The tail agrees with the suffix in all its n - 1 units, counted from the end. The suffix is
    // one unit longer, so lining up the two ends would put the start of the comparison one unit
    // before the text; the answer must be 0.
    EXPECT_EQ(cad_es_subcadena_final(tail.c_str(), suffix.c_str()), 0);
    EXPECT_EQ(
        widestr_fun_es_subcadena_final(wide(tail.c_str()).c_str(), wide(suffix.c_str()).c_str()),
        0);
  }
  expect_no_reports();
}

TEST_F(Busqueda, IgnoringCaseTheWidthsFoldDifferentlyBeyondAscii) {
  // The contains tests upper-case copies: the byte one by the C library's
  // "C" locale (ASCII only), the wide one by the system's mapping. The
  // prefix and suffix tests compare by _stricmp / _wcsicmp: ASCII only.
  const std::string byte = ansi("señor");
  const std::string sub = ansi("ÑOR");
  // In 1252 ñ is 0xF1 and Ñ is 0xD1. The "C" locale raises only a to z, so the text becomes S E
  // 0xF1 O R, in which 0xD1 O R does not occur. The wide test below finds the same pair because
  // its mapping turns ñ into Ñ.
  EXPECT_EQ(cad_es_subcadena_may_min(byte.c_str(), sub.c_str()), 0);
  EXPECT_EQ(widestr_fun_es_subcadena_may_o_min(ZT_W("señor"), ZT_W("ÑOR")), CIERTO);
  EXPECT_EQ(cad_es_subcadena_final_may_o_min(byte.c_str(), sub.c_str()), 0);
  EXPECT_EQ(widestr_fun_es_subcadena_final_may_o_min(ZT_W("señor"), ZT_W("ÑOR")), 0);
  EXPECT_EQ(widestr_fun_es_subcadena_inicial_may_o_min(ZT_W("ñu"), ZT_W("Ñ")), 0);
  // The arguments are left as they were.
  EXPECT_EQ(byte, ansi("señor"));
  expect_no_reports();
}

// Counts the blocks each case-ignoring test takes, as an exact number, so one copy more fails as
// surely as one less. A comparison by _stricmp runs to the terminator: a text longer than the
// prefix has to be cut in a copy first, while texts of equal length, and a suffix, already end
// where the comparison should.
TEST_F(Busqueda, CopiesAreMadeOnlyWhereTheTestNeedsThem) {
  struct Case {
    const char *name;
    int byte_blocks;
    int wide_blocks;
    std::function<void()> byte, wide;
  };
  const std::vector<Case> cases = {
      {"contains ignoring case", 2, 2, [] { cad_es_subcadena_may_min("abc", "B"); },
       [] { widestr_fun_es_subcadena_may_o_min(ZT_W("abc"), ZT_W("B")); }},
      {"prefix, org longer", 1, 1, [] { cad_es_subcadena_inicial_may_o_min("abc", "A"); },
       [] { widestr_fun_es_subcadena_inicial_may_o_min(ZT_W("abc"), ZT_W("A")); }},
      {"prefix, same length", 0, 0, [] { cad_es_subcadena_inicial_may_o_min("abc", "ABC"); },
       [] { widestr_fun_es_subcadena_inicial_may_o_min(ZT_W("abc"), ZT_W("ABC")); }},
      {"suffix", 0, 0, [] { cad_es_subcadena_final_may_o_min("abc", "C"); },
       [] { widestr_fun_es_subcadena_final_may_o_min(ZT_W("abc"), ZT_W("C")); }},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    // Each log is made right before the call it measures. The byte count is read before the wide
    // call runs, so the blocks of the second call cannot enter the first figure even though both
    // logs are then alive.
    MemoryLog byte;
    k.byte();
    EXPECT_EQ(byte.callocs(), k.byte_blocks);
    MemoryLog wide_blocks;
    k.wide();
    EXPECT_EQ(wide_blocks.callocs(), k.wide_blocks);
  }
  expect_no_reports();
}

TEST_F(Busqueda, CaseConversionReportsDoNotChangeTheAnswer) {
  // Under this setting each upper-casing makes an unexpected-value report and leaves its string as
  // it was. The contains test then compares the texts exactly: "b" is in "abc", "B" is not.
  msidioma_pon_idioma(42);
  // Nothing is upper-cased, so only an exact occurrence is found.
  EXPECT_EQ(widestr_nousar_es_subcadena_may_o_min(ZT_W("abc"), ZT_W("b"), "T", 3), CIERTO);
  EXPECT_EQ(widestr_nousar_es_subcadena_may_o_min(ZT_W("abc"), ZT_W("B"), "T", 4), 0);
  // The setting lasts beyond the two calls, so 0 is put back at once; otherwise later conversions
  // would go on under 42.
  msidioma_pon_idioma(0);
  const Expected conversion =
      default_report("error_interno_default_error", kWidestr, "widestr/mayusculas.cpp");
  // Two calls, each upper-casing both its text and its substring, make four reports. They are the
  // same in every field checked, the caller's "T" and line not among them, because the report
  // comes from the conversion and not from the entry called.
  expect_reports({conversion, conversion, conversion, conversion});
}

// `at` counts characters and holds for both widths, since ansi() gives one byte for each character
// used here. In "ša" the byte text is 0x9A 'a', so the word is at 1 as in the wide text; in UTF-8
// it would be at 2.
struct WordCase {
  const char *text;
  const char *word;
  int at;  // index of the result in `text`, -1 for null
};

// Both sides of an occurrence must be free of word characters. In "canción" the only "ci" is at 3:
// the ó after it would let it stand, but the n before it rejects it. In "los lo" the occurrence at
// 0 is rejected by the s after it, and the one at 4 ends with the text, which counts as a
// boundary.
const WordCase kWordCases[] = {
    {"los lo", "lo", 4},
    {"dato_1 dato", "dato", 7},  // underscore and digits are word characters
    {"cañón", "ca", 0},          // ñ is not
    // Nor is š (U+0161, 0x9A in 1252), though its low byte is «a».
    {"ša", "a", 1},
    {"aš", "a", 0},
    {"canción", "ci", -1},
    {"hola, mundo", "hola", 0},
    {"(a)", "a", 1},
    {"ab", "ab", 0},
    {"ba a", "a", 3},
    {"a b c", "b c", 2},
    // The rejected occurrence at 1 is skipped whole: the search goes on at
    // 4 and never looks at the whole word at 3.
    {"xa a a", "a a", -1},
    {"lo", "Lo", -1},  // exact characters
    {"abc", "", -1},
    {"", "", -1},
    {"", "a", -1},
};

TEST_F(Busqueda, WordSearchFindsTheFirstWholeWordScanningForwardOnly) {
  for (const WordCase &k : kWordCases) {
    SCOPED_TRACE(std::string(k.text) + " / " + k.word);
    const std::string text = ansi(k.text);
    const std::string word = ansi(k.word);
    const WideString w = wide(k.text);
    const WideString ww = wide(k.word);
    const char *p = cad_busca_palabra(text.c_str(), word.c_str());
    const zt_wchar *wp = widestr_fun_busca_palabra(w.c_str(), ww.c_str());
    if (k.at < 0) {
      EXPECT_EQ(p, nullptr);
      EXPECT_EQ(wp, nullptr);
    } else {
      // The result is compared as a pointer into the caller's own text. A search that worked on a
      // copy and returned a place in it would fail even with the right index.
      EXPECT_EQ(p, text.c_str() + k.at);
      EXPECT_EQ(wp, w.c_str() + k.at);
    }
  }
  expect_no_reports();
}

// A text that is a piece of a longer buffer starts where it is given: a
// word at its start stands whole, whatever word character lies before it.
TEST_F(Busqueda, WordSearchLooksNoFurtherBackThanTheTextGiven) {
  for (const WordCase &k : kWordCases) {
    SCOPED_TRACE(std::string(k.text) + " / " + k.word);
    // The x is a word character placed just before the text passed on. A search that read the unit
    // before its start would reject each word expected at 0, such as "hola" in "hola, mundo".
    const std::string buffer = "x" + ansi(k.text);
    const std::string word = ansi(k.word);
    const WideString wbuffer = wide("x" + std::string(k.text));
    const WideString ww = wide(k.word);
    const char *p = cad_busca_palabra(buffer.c_str() + 1, word.c_str());
    const zt_wchar *wp = widestr_fun_busca_palabra(wbuffer.c_str() + 1, ww.c_str());
    // The extra 1 taken off is the x, which brings the index back to the one in the table. A null
    // result becomes -1, the table's mark for no word.
    EXPECT_EQ(p ? p - buffer.c_str() - 1 : -1, k.at);
    EXPECT_EQ(wp ? wp - wbuffer.c_str() - 1 : -1, k.at);
  }
  expect_no_reports();
}

// Long texts where the word stands inside longer words many times over
// before it stands whole, or never does.
TEST_F(Busqueda, WordSearchPassesOverManyPartialOccurrences) {
  std::string text;
  while (text.size() < 70000) text += "lorem xZqxs ipsum Zqx_ dolor 9Zqx amet, ";
  // The filler is 40 characters and is added until the text reaches 70000, which takes 1750 turns
  // and leaves 5250 partial occurrences. They are rejected for a letter on both sides, an
  // underscore after or a digit before. The filler ends in a space, so a word appended at 70000
  // has a free left side.
  const long whole = static_cast<long>(text.size());  // the word right after the text
  const struct {
    const char *end;
    long at;
  } cases[] = {{"Zqx", whole}, {"Zqxs", -1}, {"_Zqx", -1}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.end);
    const std::string t = text + k.end;
    const WideString w = wide(t);
    const long expected = k.at;
    const char *p = cad_busca_palabra(t.c_str(), "Zqx");
    const zt_wchar *wp = widestr_fun_busca_palabra(w.c_str(), ZT_W("Zqx"));
    EXPECT_EQ(p ? p - t.c_str() : -1, expected);
    EXPECT_EQ(wp ? wp - w.c_str() : -1, expected);
  }
  expect_no_reports();
}

TEST_F(Busqueda, InitialWordEndsOnlyAtABlank) {
  struct Case {
    const char *org;
    const char *inicial;
    zt_bool expected;
  };
  // Leading blanks are skipped, the word must follow, and then a blank or the end. This is
  // stricter than the word search, for which a comma ends a word: "hola," gives 0 here. With an
  // empty word only what follows the blanks counts, so "  " gives CIERTO and "a" gives 0.
  const Case cases[] = {
      {"   hola mundo", "hola", CIERTO},
      {"\t\nhola\r", "hola", CIERTO},
      {" \v\f\t\n\r hola\v", "hola", CIERTO},
      {"hola", "hola", CIERTO},
      {"holas", "hola", 0},
      {"hola,", "hola", 0},
      {"hol", "hola", 0},
      {" Hola", "hola", 0},
      {"", "", CIERTO},
      {"  ", "", CIERTO},
      {"a", "", 0},
      // Bytes above 0x7F are never blank.
      {"\xA0hola", "hola", 0},
      {"hola\xA0", "hola", 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.org);
    EXPECT_EQ(cad_es_palabra_inicial(k.org, k.inicial), k.expected);
  }
  expect_no_reports();
}

TEST_F(Busqueda, BlankSetsDifferBetweenTheWidths) {
  struct Case {
    const char *text;
    zt_bool byte, wide;
  };
  // For the byte test space, \n and \r are blank; for the wide one only space and \n, so a \r
  // alone changes the answer. The tab is blank to neither, although the initial-word test above
  // skips it.
  const Case cases[] = {
      {"", CIERTO, CIERTO},  {" \n ", CIERTO, CIERTO},
      {" \r\n ", CIERTO, 0}, {"\r", CIERTO, 0},
      {"\t", 0, 0},          {" a ", 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.text);
    const WideString w = wide(k.text);
    EXPECT_EQ(cad_es_cadena_en_blanco(k.text), k.byte);
    EXPECT_EQ(widestr_fun_es_cadena_en_blanco(w.c_str()), k.wide);
  }
  expect_no_reports();
}

TEST_F(Busqueda, FirstCharacterAndCharacterSearch) {
  EXPECT_EQ(cad_obten_primer_char_cadena("abc"), 'a');
  // The expected value is a char literal and not 0xF1: where char is signed the result is negative
  // and would not equal the int 241.
  EXPECT_EQ(cad_obten_primer_char_cadena("\xF1"), '\xF1');
  EXPECT_EQ(widestr_fun_obten_primer_char_cadena(ZT_W("\u00F1a")), ZT_W('\u00F1'));
  // Kept in one variable because the results are compared by address, and two equal literals need
  // not share one. Searching for 0 finds the terminator, at index 5 of "a=b=c".
  const zt_wchar *texto = ZT_W("a=b=c");
  EXPECT_EQ(widestr_fun_strchr(texto, ZT_W('=')), texto + 1);
  EXPECT_EQ(widestr_fun_strchr(texto, ZT_W('x')), nullptr);
  EXPECT_EQ(widestr_fun_strchr(texto, 0), texto + 5);
  expect_no_reports();

  // The empty string gives its terminator after the report.
  EXPECT_EQ(cad_obten_primer_char_cadena(""), '\0');
  EXPECT_EQ(widestr_nousar_obten_primer_char_cadena(ZT_W(""), "T", 1), 0);
  EXPECT_EQ(cad_obten_primer_char_cadena(nullptr), '\0');
  EXPECT_EQ(widestr_nousar_obten_primer_char_cadena(nullptr, "T", 2), 0);
  EXPECT_EQ(widestr_nousar_strchr(nullptr, ZT_W('a'), "T", 3), nullptr);
  // One report for each of the five calls, in call order. A null string fails the null check
  // alone; the length check is reported only for the empty string, so the entry returns before
  // measuring a null.
  expect_reports({byte_report("ztstdc_strlen(cadena)>0", kZetostr, kByteSrc),
                  caller_report("ztstdc_wcslen(cadena) > 0", kWideSrc, "T", 1),
                  byte_report("(cadena) != NULL", kZetostr, kByteSrc),
                  caller_report("(cadena) != NULL", kWideSrc, "T", 2),
                  caller_report("(cadena) != NULL", kWideSrc, "T", 3)});
}

using ByteTest = zt_bool (*)(const char *, const char *);

TEST_F(Busqueda, ByteNullsAreReportedWithTheOtherStringAsMessage) {
  struct Case {
    ByteTest entry;
    const char *first;
    const char *second;
  };
  const Case cases[] = {
      {cad_es_subcadena, "str != NULL", "subc != NULL"},
      {cad_es_subcadena_inicial, "org != NULL", "inicial != NULL"},
      {cad_es_subcadena_inicial_may_o_min, "org != NULL", "inicial != NULL"},
      {cad_es_subcadena_final, "org != NULL", "final != NULL"},
      {cad_es_subcadena_final_may_o_min, "org != NULL", "final != NULL"},
      {cad_es_palabra_inicial, "org != NULL", "inicial != NULL"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.first);
    EXPECT_EQ(k.entry(nullptr, "otra"), 0);
    EXPECT_EQ(k.entry("una", nullptr), 0);
    // Two reports for two calls: the first failed check ends the call. The message is the argument
    // that was not null, "otra" when the first is missing and "una" when the second is.
    expect_reports({message_report(k.first, kZetostr, kByteSrc, "otra"),
                    message_report(k.second, kZetostr, kByteSrc, "una")});
  }
  // The case-ignoring contains test leaves its nulls to the copy.
  EXPECT_EQ(cad_es_subcadena_may_min(nullptr, "a"), 0);
  EXPECT_EQ(cad_es_subcadena_may_min("a", nullptr), 0);
  EXPECT_EQ(cad_busca_palabra(nullptr, "a"), nullptr);
  EXPECT_EQ(cad_busca_palabra("a", nullptr), nullptr);
  EXPECT_EQ(cad_es_cadena_en_blanco(nullptr), 0);
  // Expressions are compared as written, so "cadena != NULL" from the copy and "(cadena) != NULL"
  // from the shared header are different texts. The copy does not know which argument it was
  // given, hence two equal reports for the first two calls.
  expect_reports({byte_report("cadena != NULL", kZetostr, "zetostr/creacion.cpp"),
                  byte_report("cadena != NULL", kZetostr, "zetostr/creacion.cpp"),
                  byte_report("(cadena) != NULL", kZetostr, kShared),
                  byte_report("(palabra) != NULL", kZetostr, kShared),
                  byte_report("(cadena) != NULL", kZetostr, kShared)});
}

using WideTest = zt_bool (*)(const zt_wchar *, const zt_wchar *, const char *, int32_t);

TEST_F(Busqueda, WideNullsAreReportedWithTheCallersLocation) {
  struct Case {
    WideTest entry;
    const char *first;
    const char *second;
    const char *source;
  };
  // The rows keep bare pointers from c_str(), so this string has to be a named one that outlives
  // the table.
  const std::string copy = "widestr/creacion.cpp";
  const Case cases[] = {
      {widestr_nousar_es_subcadena, "(str) != NULL", "(subc) != NULL", kWideSrc.c_str()},
      {widestr_nousar_es_subcadena_may_o_min, "(cadena) != NULL", "(cadena) != NULL", copy.c_str()},
      {widestr_nousar_es_subcadena_inicial, "(org) != NULL", "(inicial) != NULL", kWideSrc.c_str()},
      {widestr_nousar_es_subcadena_inicial_may_o_min, "(org) != NULL", "(inicial) != NULL",
       kWideSrc.c_str()},
      {widestr_nousar_es_subcadena_final, "(org) != NULL", "(final) != NULL", kWideSrc.c_str()},
      {widestr_nousar_es_subcadena_final_may_o_min, "(org) != NULL", "(final) != NULL",
       kWideSrc.c_str()},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.first);
    // The two calls pass different line numbers. In the case-ignoring contains row both nulls give
    // the same expression and source, and only 120 against 121 shows which call made which report.
    EXPECT_EQ(k.entry(nullptr, ZT_W("b"), "ejemplo", 120), 0);
    EXPECT_EQ(k.entry(ZT_W("a"), nullptr, "ejemplo", 121), 0);
    expect_reports({caller_report(k.first, k.source, "ejemplo", 120),
                    caller_report(k.second, k.source, "ejemplo", 121)});
  }
  EXPECT_EQ(widestr_nousar_busca_palabra(nullptr, ZT_W("a"), "ejemplo", 122), nullptr);
  EXPECT_EQ(widestr_nousar_busca_palabra(ZT_W("a"), nullptr, "ejemplo", 123), nullptr);
  EXPECT_EQ(widestr_nousar_es_cadena_en_blanco(nullptr, "ejemplo", 124), 0);
  expect_reports({caller_report("(cadena) != NULL", kShared, "ejemplo", 122),
                  caller_report("(palabra) != NULL", kShared, "ejemplo", 123),
                  caller_report("(cadena) != NULL", kShared, "ejemplo", 124)});
}

// These entries take no location, so their reports must give the wide library as the caller, with
// the line of the forwarder itself. The null alternates between first and second argument across
// the entries with two strings.
TEST_F(Busqueda, ForwardersNameThemselvesAsTheCaller) {
  EXPECT_EQ(widestr_fun_es_subcadena(nullptr, ZT_W("a")), 0);
  EXPECT_EQ(widestr_fun_es_subcadena_may_o_min(ZT_W("a"), nullptr), 0);
  EXPECT_EQ(widestr_fun_es_subcadena_inicial(nullptr, ZT_W("a")), 0);
  EXPECT_EQ(widestr_fun_es_subcadena_inicial_may_o_min(ZT_W("a"), nullptr), 0);
  EXPECT_EQ(widestr_fun_es_subcadena_final(nullptr, ZT_W("a")), 0);
  EXPECT_EQ(widestr_fun_es_subcadena_final_may_o_min(ZT_W("a"), nullptr), 0);
  EXPECT_EQ(widestr_fun_busca_palabra(nullptr, ZT_W("a")), nullptr);
  EXPECT_EQ(widestr_fun_es_cadena_en_blanco(nullptr), 0);
  EXPECT_EQ(widestr_fun_obten_primer_char_cadena(ZT_W("")), 0);
  EXPECT_EQ(widestr_fun_strchr(nullptr, ZT_W('a')), nullptr);
  // The line is looked up by the forwarder's name and not written here as a number. It is sought
  // in the wide source even where the failed check sits in the shared header or in the copy,
  // because the forwarder is the caller in those cases too.
  auto at = [](const char *forwarder) { return forwarder_line(kWideSrc, forwarder); };
  expect_reports({
      caller_report("(str) != NULL", kWideSrc, kWidestr, at("widestr_fun_es_subcadena")),
      caller_report("(cadena) != NULL", "widestr/creacion.cpp", kWidestr,
                    at("widestr_fun_es_subcadena_may_o_min")),
      caller_report("(org) != NULL", kWideSrc, kWidestr, at("widestr_fun_es_subcadena_inicial")),
      caller_report("(inicial) != NULL", kWideSrc, kWidestr,
                    at("widestr_fun_es_subcadena_inicial_may_o_min")),
      caller_report("(org) != NULL", kWideSrc, kWidestr, at("widestr_fun_es_subcadena_final")),
      caller_report("(final) != NULL", kWideSrc, kWidestr,
                    at("widestr_fun_es_subcadena_final_may_o_min")),
      caller_report("(cadena) != NULL", kShared, kWidestr, at("widestr_fun_busca_palabra")),
      caller_report("(cadena) != NULL", kShared, kWidestr, at("widestr_fun_es_cadena_en_blanco")),
      caller_report("ztstdc_wcslen(cadena) > 0", kWideSrc, kWidestr,
                    at("widestr_fun_obten_primer_char_cadena")),
      caller_report("(cadena) != NULL", kWideSrc, kWidestr, at("widestr_fun_strchr")),
  });
}

}  // namespace
}  // namespace zt::test

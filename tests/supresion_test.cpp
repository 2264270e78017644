// Removal of a known prefix or suffix from a caller-held string, and of the
// first occurrence of a substring, both widths.
#include <cstdint>
#include <string>
#include <vector>

#include "fixture.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

// Each expected report names the source file it comes from, and the two widths live in different
// files. The wide path is also what forwarder_line is given in the last test.
const std::string kByteSrc = "zetostr/supresion.cpp";
const std::string kWideSrc = "widestr/supresion.cpp";

using Supresion = ZtTest;

// The six texts from here on are expressions as the reports quote them, so they must match to the
// character, including whether "== CIERTO" is there. Rewording one of those checks in the library
// means changing its text here.
const std::string kPrefixTest = "cad_es_subcadena_inicial(*org, inicial) == CIERTO";
const std::string kPrefixTestCi = "cad_es_subcadena_inicial_may_o_min(*org, inicial)";
const std::string kSuffixTest = "cad_es_subcadena_final(*org, final)";
const std::string kSuffixTestCi = "cad_es_subcadena_final_may_o_min(*org, final)";
// The expression quotes the names of the location parameters and not their values. The values,
// such as "ejemplo" and 120, are given to caller_report separately.
const std::string kWidePrefixTest =
    "widestr_nousar_es_subcadena_inicial(*org, inicial, modulo_origen, linea_modulo_origen) == "
    "CIERTO";
const std::string kWidePrefixTestCi =
    "widestr_nousar_es_subcadena_inicial_may_o_min(*org, inicial, modulo_origen, "
    "linea_modulo_origen) == CIERTO";
// Only the case-ignoring form needs a constant. The exact wide suffix test is reported under the
// short name "es_subcadena_final", with the two texts as detail.
const std::string kWideSuffixTestCi =
    "widestr_nousar_es_subcadena_final_may_o_min(*org, final, modulo_origen, "
    "linea_modulo_origen)";

// One removal on a caller-held string of each width: what the variable holds
// afterwards, whether its block changed, and the memory operations made.
struct Outcome {
  std::string text;
  // Found by comparing addresses, so it says whether the variable points elsewhere, not whether
  // the text changed. Removing an empty prefix gives a new block with the same text.
  bool new_block;
  // Holds what happened during the removal alone, without the copy made before it or the release
  // after it.
  std::vector<MemoryLog::Op> ops;
};

// Takes any callable that accepts a char **, so each test supplies just the call it is about. The
// string is copied as given, without ansi(), yet read back through utf8_of_ansi, so org has to be
// plain ASCII, as it is in the calls here.
template <class Remove>
Outcome run_byte(const char *org, Remove remove) {
  char *cadena = cad_copia_cadena(org);
  // Kept for its address only. After a removal that replaces the block it points to released
  // memory and must not be read.
  const char *antes = cadena;
  Outcome outcome;
  {
    // Starts after the copy has been made, and its block ends before zetostr_destruye, so neither
    // shows up among the operations.
    MemoryLog log;
    remove(&cadena);
    // Copied out while the log still exists, because the log ends with this block and the outcome
    // is used later.
    outcome.ops = log.ops;
  }
  outcome.new_block = cadena != antes;
  outcome.text = utf8_of_ansi(cadena);
  zetostr_destruye(&cadena);
  return outcome;
}

// The wide counterpart of run_byte, with the same order of steps. Its operations may also include
// blocks taken for reports, so tests that look at them filter them through reallocs() first.
template <class Remove>
Outcome run_wide(const WideString &org, Remove remove) {
  zt_wchar *cadena = widestr_fun_copia(org.c_str());
  const zt_wchar *antes = cadena;
  Outcome outcome;
  {
    MemoryLog log;
    remove(&cadena);
    outcome.ops = log.ops;
  }
  outcome.new_block = cadena != antes;
  outcome.text = utf8_of_wide(cadena);
  widestr_fun_destruye(&cadena);
  return outcome;
}

// The reallocations among `ops`: the wide reports take blocks of their own.
std::vector<MemoryLog::Op> reallocs(const std::vector<MemoryLog::Op> &ops) {
  std::vector<MemoryLog::Op> out;
  for (const MemoryLog::Op &op : ops)
    if (op.first == ZETOMEM_REALLOC) out.push_back(op);
  return out;
}

// One row serves both widths and both kinds of test. The two flags decide which reports are
// expected, and the two texts say what is left, whether or not the test passed.
struct AffixCase {
  const char *org;
  const char *affix;
  const char *exact;  // the string afterwards, exact test
  bool exact_fails;   // the exact test fails and is reported
  const char *ci;     // afterwards, case-ignoring test
  bool ci_fails;
};

// In "ABCdef" with "abc" the exact test fails but three characters still go, leaving "def" and one
// report; ignoring case, the same "def" comes without a report. With "xyz" and "ab" both tests
// fail and "z" is left.
const AffixCase kPrefixCases[] = {
    {"prefijo_resto", "prefijo_", "resto", false, "resto", false},
    // A failed test still drops as many characters, whatever they are.
    {"ABCdef", "abc", "def", true, "def", false},
    {"xyz", "ab", "z", true, "z", true},
    {"abc", "", "abc", false, "abc", false},
    {"abc", "abc", "", false, "", false},
    {"", "", "", false, "", false},
    // Shorter than the prefix: reported and left as it is.
    {"ab", "abc", "ab", true, "ab", true},
    {"", "a", "", true, "", true},
};

// The string keeps its block only when it is shorter than the prefix. Even an empty prefix, which
// removes nothing, leads to a fresh copy.
TEST_F(Supresion, PrefixRemovalAlwaysGivesANewBlock) {
  for (const AffixCase &k : kPrefixCases) {
    SCOPED_TRACE(std::string(k.org) + " / " + k.affix);
    const std::string inicial = ansi(k.affix);
    const WideString winicial = wide(k.affix);
    // Worked out from the case and not from the result, so it can serve as the expectation for
    // new_block.
    const bool shorter = std::string(k.org).size() < inicial.size();
    // The new block is taken before the old one is released, which also guarantees that the two
    // addresses differ. For "prefijo_resto" the rest is "resto", so 5 characters and the
    // terminator make 6 bytes.
    const std::vector<MemoryLog::Op> replaced = {{ZETOMEM_CALLOC, std::string(k.exact).size() + 1},
                                                 {ZETOMEM_FREE, 1}};

    Outcome o =
        run_byte(k.org, [&](char **s) { cad_suprime_subcadena_inicial(s, inicial.c_str()); });
    EXPECT_EQ(o.text, k.exact);
    EXPECT_EQ(o.new_block, !shorter);
    if (!shorter) {
      EXPECT_EQ(o.ops, replaced);
    }
    o = run_byte(k.org,
                 [&](char **s) { cad_suprime_subcadena_inicial_may_o_min(s, inicial.c_str()); });
    EXPECT_EQ(o.text, k.ci);
    EXPECT_EQ(o.new_block, !shorter);
    // Both byte calls have been made by now, so the expected list follows their order: exact
    // first, then case-ignoring. A row with both flags false requires that nothing was reported.
    std::vector<Expected> byte;
    if (k.exact_fails)
      byte.push_back(message_report(kPrefixTest, kZetostr, kByteSrc, inicial.c_str()));
    if (k.ci_fails)
      byte.push_back(message_report(kPrefixTestCi, kZetostr, kByteSrc, inicial.c_str()));
    expect_reports(byte);

    o = run_wide(wide(k.org), [&](zt_wchar **s) {
      widestr_nousar_suprime_subcadena_inicial(s, winicial.c_str(), "ejemplo", 120);
    });
    EXPECT_EQ(o.text, k.exact);
    EXPECT_EQ(o.new_block, !shorter);
    o = run_wide(wide(k.org), [&](zt_wchar **s) {
      widestr_nousar_suprime_subcadena_inicial_may_o_min(s, winicial.c_str(), "ejemplo", 121);
    });
    EXPECT_EQ(o.text, k.ci);
    std::vector<Expected> wide_reports;
    if (k.exact_fails)
      wide_reports.push_back(caller_report(kWidePrefixTest, kWideSrc, "ejemplo", 120));
    if (k.ci_fails)
      wide_reports.push_back(caller_report(kWidePrefixTestCi, kWideSrc, "ejemplo", 121));
    expect_reports(wide_reports);
  }
}

// "nombre.TXT" with ".txt" fails the exact test but still loses four characters, so both tests
// leave "nombre" and only the first reports.
const AffixCase kSuffixCases[] = {
    {"nombre.txt", ".txt", "nombre", false, "nombre", false},
    {"nombre.TXT", ".txt", "nombre", true, "nombre", false},
    {"abcdef", "xy", "abcd", true, "abcd", true},
    {"abc", "", "abc", false, "abc", false},
    {"abc", "abc", "", false, "", false},
    // Shorter than the suffix: reported and left as it is, where the length
    // difference would have wrapped and the terminator landed outside.
    {"ab", "abc", "ab", true, "ab", true},
    {"", "a", "", true, "", true},
};

// Unlike the prefix removal, which makes a new block, this one cuts the string and reallocates it,
// so the tests look at the requested size and leave new_block alone.
TEST_F(Supresion, SuffixRemovalShrinksTheBlockToTheNewLength) {
  for (const AffixCase &k : kSuffixCases) {
    SCOPED_TRACE(std::string(k.org) + " / " + k.affix);
    const std::string final = ansi(k.affix);
    const WideString wfinal = wide(k.affix);
    const bool shorter = std::string(k.org).size() < final.size();
    // Length plus terminator. "nombre" gives 7, so the byte removal must ask for 7 bytes and the
    // wide one for 14, at 2 bytes a character. With an empty suffix the block is still
    // reallocated, to its present length.
    const size_t resto = std::string(k.exact).size() + 1;
    const std::vector<MemoryLog::Op> shrunk = {{ZETOMEM_REALLOC, resto}};
    const std::vector<MemoryLog::Op> wide_shrunk = {{ZETOMEM_REALLOC, 2 * resto}};
    // A named empty vector, because both sides of the conditional expressions below need the same
    // type.
    const std::vector<MemoryLog::Op> none;

    Outcome o = run_byte(k.org, [&](char **s) { cad_suprime_subcadena_final(s, final.c_str()); });
    EXPECT_EQ(o.text, k.exact);
    EXPECT_EQ(reallocs(o.ops), shorter ? none : shrunk);
    o = run_byte(k.org, [&](char **s) { cad_suprime_subcadena_final_may_o_min(s, final.c_str()); });
    EXPECT_EQ(o.text, k.ci);
    std::vector<Expected> byte;
    if (k.exact_fails)
      byte.push_back(message_report(kSuffixTest, kZetostr, kByteSrc, final.c_str()));
    if (k.ci_fails)
      byte.push_back(message_report(kSuffixTestCi, kZetostr, kByteSrc, final.c_str()));
    expect_reports(byte);

    o = run_wide(wide(k.org), [&](zt_wchar **s) {
      widestr_nousar_suprime_subcadena_final(s, wfinal.c_str(), "ejemplo", 120);
    });
    EXPECT_EQ(o.text, k.exact);
    EXPECT_EQ(reallocs(o.ops), shorter ? none : wide_shrunk);
    o = run_wide(wide(k.org), [&](zt_wchar **s) {
      widestr_nousar_suprime_subcadena_final_may_o_min(s, wfinal.c_str(), "ejemplo", 121);
    });
    EXPECT_EQ(o.text, k.ci);
    std::vector<Expected> wide_reports;
    // The detail shows the string as it was before the cut, hence k.org: the second row gives
    // "[nombre.TXT], [.txt]".
    if (k.exact_fails) {
      // Appended piece by piece: mingw's GCC warns falsely of an overlap in
      // a chain of + on strings.
      std::string detalle = "[";
      detalle.append(k.org).append("], [").append(k.affix).append("]");
      wide_reports.push_back(
          caller_report("es_subcadena_final", kWideSrc, "ejemplo", 120, detalle));
    }
    if (k.ci_fails)
      wide_reports.push_back(caller_report(kWideSuffixTestCi, kWideSrc, "ejemplo", 121));
    expect_reports(wide_reports);
  }
}

TEST_F(Supresion, TheWideSuffixDetailIsCutTo999Characters) {
  const std::string org(2000, 'a');
  // The bracket and 998 letters fill the 999 characters, so the closing bracket and the suffix
  // "xyz" do not appear at all.
  const std::string detalle = ("[" + org).substr(0, 999);
  const Outcome o = run_wide(wide(org), [](zt_wchar **s) {
    widestr_nousar_suprime_subcadena_final(s, ZT_W("xyz"), "ejemplo", 120);
  });
  // The suffix does not match, but its 3 characters are dropped all the same: 2000 - 3 = 1997. The
  // cut applies to the detail only and not to the string.
  EXPECT_EQ(o.text, std::string(1997, 'a'));
  expect_reports({caller_report("es_subcadena_final", kWideSrc, "ejemplo", 120, detalle)});
}

TEST_F(Supresion, ThePrefixOrSuffixMayBeTheStringItselfOrItsTail) {
  char *s = cad_copia_cadena("abcdef");
  // The suffix "ef" lies inside the block that is about to be cut and reallocated, so the removal
  // must have finished with it before touching the block.
  cad_suprime_subcadena_final(&s, s + 4);
  EXPECT_STREQ(s, "abcd");
  // The prefix is the whole string and shares its address. Its length has to be known before the
  // old block goes, and what remains is the empty string, not null.
  cad_suprime_subcadena_inicial(&s, s);
  EXPECT_STREQ(s, "");
  zetostr_destruye(&s);
  s = cad_copia_cadena("abc");
  cad_suprime_subcadena_final_may_o_min(&s, s);
  EXPECT_STREQ(s, "");
  zetostr_destruye(&s);

  zt_wchar *w = widestr_fun_copia(ZT_W("abcdef"));
  widestr_fun_suprime_subcadena_final(&w, w + 4);
  EXPECT_EQ(utf8_of_wide(w), "abcd");
  widestr_fun_suprime_subcadena_inicial_may_o_min(&w, w);
  EXPECT_EQ(utf8_of_wide(w), "");
  widestr_fun_destruye(&w);
  expect_no_reports();
}

TEST_F(Supresion, PrefixAndSuffixTogether) {
  Outcome o =
      run_byte("[texto]", [](char **s) { cad_suprime_subcadenas_inicial_y_final(s, "[", "]"); });
  EXPECT_EQ(o.text, "texto");
  expect_no_reports();
  // Neither end matches, yet one character goes from each side because both affixes are one
  // character long. The reports show the order of work: prefix first, suffix second.
  o = run_byte("(texto)", [](char **s) { cad_suprime_subcadenas_inicial_y_final(s, "[", "]"); });
  EXPECT_EQ(o.text, "texto");
  expect_reports({message_report(kPrefixTest, kZetostr, kByteSrc, "["),
                  message_report(kSuffixTest, kZetostr, kByteSrc, "]")});
}

// The prefix removal replaces the block that the suffix is a piece of.
TEST_F(Supresion, PrefixAndSuffixTogetherWithTheSuffixATailOfTheString) {
  char *s = cad_copia_cadena("[texto]");
  // s + 6 is the "]" at the end of the 7 characters. It has to keep its text through the prefix
  // step, which releases the block it points into, or the suffix test would report.
  cad_suprime_subcadenas_inicial_y_final(&s, "[", s + 6);
  EXPECT_STREQ(s, "texto");
  expect_no_reports();
  zetostr_destruye(&s);
  s = cad_copia_cadena("ab");
  // "b" is not a prefix of "ab" but one character still goes; "b" is
  // then a suffix of what is left.
  cad_suprime_subcadenas_inicial_y_final(&s, s + 1, s + 1);
  EXPECT_STREQ(s, "");
  expect_reports({message_report(kPrefixTest, kZetostr, kByteSrc, "b")});
  zetostr_destruye(&s);
}

struct FirstCase {
  const char *origen;
  const char *suprimir;
  const char *result;  // nullptr when it does not occur
};

// Null and "" are different answers: "abc" without "abc" is an empty string, while "abc" without
// "x" is null. An empty substring counts as found and gives a copy. Only the first match goes, so
// "aaaa" without "aaa" leaves "a", and letter case matters, as "B" shows.
const FirstCase kFirstCases[] = {
    {"a-b-c", "-", "ab-c"}, {"abc", "c", "ab"},   {"abc", "a", "bc"},       {"abc", "abc", ""},
    {"abc", "", "abc"},     {"aaaa", "aaa", "a"}, {"abc", "x", nullptr},    {"", "a", nullptr},
    {"abc", "B", nullptr},  {"", "", ""},         {"añoaño", "ño", "aaño"},
};

TEST_F(Supresion, FirstOccurrenceInOneBlockOfItsFinalSize) {
  for (const FirstCase &k : kFirstCases) {
    SCOPED_TRACE(std::string(k.origen) + " / " + k.suprimir);
    const std::string origen = ansi(k.origen);
    const std::string suprimir = ansi(k.suprimir);
    const WideString w = wide(k.origen);
    const WideString ws = wide(k.suprimir);
    // Covers both calls of the case, the byte one first, so the sizes below come in that order.
    MemoryLog log;
    char *r = cad_suprime_subcadena(origen.c_str(), suprimir.c_str());
    zt_wchar *wr = widestr_nousar_suprime_subcadena(w.c_str(), ws.c_str(), "ejemplo", 120);
    if (!k.result) {
      EXPECT_EQ(r, nullptr);
      EXPECT_EQ(wr, nullptr);
      // When nothing is found, neither width may take a block, not even one that it would release
      // again.
      EXPECT_TRUE(log.ops.empty());
      continue;
    }
    // Measured on the converted text, because the UTF-8 of the source is longer: "aaño" is 4 bytes
    // after conversion, so the blocks are 5 and 10 bytes.
    const size_t block = ansi(k.result).size() + 1;
    EXPECT_EQ(log.calloc_bytes(), (std::vector<size_t>{block, 2 * block}));
    // With the two sizes above this leaves room for no other operation, such as a later
    // reallocation. The results are destroyed after this check because the log is still active.
    EXPECT_EQ(log.ops.size(), 2u);
    EXPECT_EQ(utf8_of_ansi(r), k.result);
    EXPECT_EQ(utf8_of_wide(wr), k.result);
    zetostr_destruye(&r);
    widestr_fun_destruye(&wr);
  }
  expect_no_reports();
}

TEST_F(Supresion, NullArgumentsOfTheByteEntries) {
  cad_suprime_subcadena_inicial(nullptr, "a");
  cad_suprime_subcadena_inicial_may_o_min(nullptr, "a");
  cad_suprime_subcadena_final(nullptr, "b");
  cad_suprime_subcadena_final_may_o_min(nullptr, "b");
  expect_reports({message_report("org != NULL", kZetostr, kByteSrc, "a"),
                  message_report("org != NULL", kZetostr, kByteSrc, "a"),
                  message_report("org != NULL", kZetostr, kByteSrc, "b"),
                  message_report("org != NULL", kZetostr, kByteSrc, "b")});

  // A null string or affix is reported by the test, then by the removal.
  char *nada = nullptr;
  // Here the pointer to the variable is valid and the string in it is null. Each call gives two
  // reports, one from the test in the search source and one from the removal, and the variable
  // stays null.
  cad_suprime_subcadena_inicial(&nada, "a");
  cad_suprime_subcadena_final(&nada, "b");
  EXPECT_EQ(nada, nullptr);
  char *s = cad_copia_cadena("abc");
  // With a null affix there is no length to remove, so the string must survive unchanged. The
  // first report then carries "abc", the argument that was not null.
  cad_suprime_subcadena_inicial(&s, nullptr);
  cad_suprime_subcadena_final_may_o_min(&s, nullptr);
  EXPECT_STREQ(s, "abc");
  zetostr_destruye(&s);
  const std::string test = "zetostr/busqueda.cpp";
  expect_reports({message_report("org != NULL", kZetostr, test, "a"),
                  message_report(kPrefixTest, kZetostr, kByteSrc, "a"),
                  message_report("org != NULL", kZetostr, test, "b"),
                  message_report(kSuffixTest, kZetostr, kByteSrc, "b"),
                  message_report("inicial != NULL", kZetostr, test, "abc"),
                  message_report(kPrefixTest, kZetostr, kByteSrc, nullptr),
                  message_report("final != NULL", kZetostr, test, "abc"),
                  message_report(kSuffixTestCi, kZetostr, kByteSrc, nullptr)});

  EXPECT_EQ(cad_suprime_subcadena(nullptr, "a"), nullptr);
  EXPECT_EQ(cad_suprime_subcadena("a", nullptr), nullptr);
  // Both arguments are checked, one after the other, so this call alone makes two reports. That is
  // why three calls lead to four expected entries.
  EXPECT_EQ(cad_suprime_subcadena(nullptr, nullptr), nullptr);
  expect_reports({byte_report("cad_origen", kZetostr, kByteSrc),
                  byte_report("cad_a_suprimir", kZetostr, kByteSrc),
                  byte_report("cad_origen", kZetostr, kByteSrc),
                  byte_report("cad_a_suprimir", kZetostr, kByteSrc)});
}

TEST_F(Supresion, NullArgumentsOfTheWideEntries) {
  // Each call has a line of its own, from 120 to 125, which ties each expected report to one call.
  // The null outer pointer stops the removal after a single report.
  widestr_nousar_suprime_subcadena_inicial(nullptr, ZT_W("a"), "ejemplo", 120);
  widestr_nousar_suprime_subcadena_inicial_may_o_min(nullptr, ZT_W("a"), "ejemplo", 121);
  widestr_nousar_suprime_subcadena_final(nullptr, ZT_W("a"), "ejemplo", 122);
  widestr_nousar_suprime_subcadena_final_may_o_min(nullptr, ZT_W("a"), "ejemplo", 123);
  EXPECT_EQ(widestr_nousar_suprime_subcadena(nullptr, ZT_W("a"), "ejemplo", 124), nullptr);
  EXPECT_EQ(widestr_nousar_suprime_subcadena(ZT_W("a"), nullptr, "ejemplo", 125), nullptr);
  expect_reports({caller_report("(org) != NULL", kWideSrc, "ejemplo", 120),
                  caller_report("(org) != NULL", kWideSrc, "ejemplo", 121),
                  caller_report("(org) != NULL", kWideSrc, "ejemplo", 122),
                  caller_report("(org) != NULL", kWideSrc, "ejemplo", 123),
                  caller_report("(cad_origen) != NULL", kWideSrc, "ejemplo", 124),
                  caller_report("(cad_a_suprimir) != NULL", kWideSrc, "ejemplo", 125)});

  // The suffix removal checks the string and the suffix again after its test.
  const std::string test = "widestr/busqueda.cpp";
  zt_wchar *nada = nullptr;
  // Makes three reports: the test's, the failed test with the detail "[(null)], [x]", and the
  // second check of the string.
  widestr_nousar_suprime_subcadena_final(&nada, ZT_W("x"), "ejemplo", 126);
  // Both arguments are null, so this makes five reports: two from the test, the failed test
  // itself, and two more from the second check.
  widestr_nousar_suprime_subcadena_final_may_o_min(&nada, nullptr, "ejemplo", 127);
  // Makes just two reports, since the prefix removal has no second check of its own arguments.
  widestr_nousar_suprime_subcadena_inicial(&nada, ZT_W("x"), "ejemplo", 128);
  EXPECT_EQ(nada, nullptr);
  expect_reports({caller_report("(org) != NULL", test, "ejemplo", 126),
                  caller_report("es_subcadena_final", kWideSrc, "ejemplo", 126, "[(null)], [x]"),
                  caller_report("(*org) != NULL", kWideSrc, "ejemplo", 126),
                  caller_report("(org) != NULL", test, "ejemplo", 127),
                  caller_report("(final) != NULL", test, "ejemplo", 127),
                  caller_report(kWideSuffixTestCi, kWideSrc, "ejemplo", 127),
                  caller_report("(*org) != NULL", kWideSrc, "ejemplo", 127),
                  caller_report("(final) != NULL", kWideSrc, "ejemplo", 127),
                  caller_report("(org) != NULL", test, "ejemplo", 128),
                  caller_report(kWidePrefixTest, kWideSrc, "ejemplo", 128)});
}

TEST_F(Supresion, ForwardersNameThemselvesAsTheCaller) {
  // A null first argument is the shortest way to make each forwarder produce exactly one report,
  // which then shows the location it passed on.
  widestr_fun_suprime_subcadena_inicial(nullptr, ZT_W("a"));
  widestr_fun_suprime_subcadena_inicial_may_o_min(nullptr, ZT_W("a"));
  widestr_fun_suprime_subcadena_final(nullptr, ZT_W("a"));
  widestr_fun_suprime_subcadena_final_may_o_min(nullptr, ZT_W("a"));
  EXPECT_EQ(widestr_fun_suprime_subcadena(nullptr, ZT_W("a")), nullptr);
  // The expected line is looked up from the source path and the forwarder's name, so no line
  // numbers are written here. One of the names is the beginning of all the others, so the lookup
  // has to tell whole names apart.
  auto at = [](const char *forwarder) { return forwarder_line(kWideSrc, forwarder); };
  expect_reports({
      caller_report("(org) != NULL", kWideSrc, kWidestr,
                    at("widestr_fun_suprime_subcadena_inicial")),
      caller_report("(org) != NULL", kWideSrc, kWidestr,
                    at("widestr_fun_suprime_subcadena_inicial_may_o_min")),
      caller_report("(org) != NULL", kWideSrc, kWidestr, at("widestr_fun_suprime_subcadena_final")),
      caller_report("(org) != NULL", kWideSrc, kWidestr,
                    at("widestr_fun_suprime_subcadena_final_may_o_min")),
      caller_report("(cad_origen) != NULL", kWideSrc, kWidestr,
                    at("widestr_fun_suprime_subcadena")),
  });
}

}  // namespace
}  // namespace zt::test

// Splitting into string lists, both widths: at a separator string or
// character (trailing spaces removed or kept), argument lists, words, and
// the count of an argument list's pieces.
#include <cstdint>
#include <string>
#include <vector>

#include "fixture.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

// Feeds the same texts to the byte and the wide entries and checks the pieces, the memory calls
// and the failed-check reports against expected values. Tables hold texts in UTF-8, which the
// tests convert to the form an entry takes. A MemoryLog opened just before a split is compared
// with list_ops before taken() reads the pieces back and releases the list. Checks on reports come
// in call order, and one that finds what it expects leaves nothing for the next, so moving a call
// across a check changes what both see. These paths are the source files the expected reports
// name.
const std::string kByteSrc = "zetostr/division.cpp";
const std::string kWideSrc = "widestr/division.cpp";
const std::string kShared = "comun/division.h";

using Pieces = std::vector<std::string>;
using Ops = std::vector<MemoryLog::Op>;

// A list's entries as texts (kNull for a null entry), the list released.
// The wide destroy reports each null entry it meets.
Pieces taken(char **lista, uint32_t n) {
  Pieces pieces;
  for (uint32_t i = 0; i < n; ++i) pieces.push_back(lista[i] ? utf8_of_ansi(lista[i]) : kNull);
  // Gets the address of this function's own copy of the pointer, so the caller's variable still
  // holds the released array's address afterwards. Callers must not read it again, but may pass it
  // to another split, which overwrites it.
  zetostr_destruyeListaCadenas(n, &lista);
  return pieces;
}
// Overload resolution on the entry type picks the destroy that belongs to the list, so a test
// can't release a wide list through the byte entry by mistake.
Pieces taken(zt_wchar **lista, uint32_t n) {
  Pieces pieces;
  for (uint32_t i = 0; i < n; ++i) pieces.push_back(lista[i] ? utf8_of_wide(lista[i]) : kNull);
  widestr_fun_destruyeListaCadenas(n, &lista);
  return pieces;
}

// The memory operations of a list of `pieces` made one piece after the
// other: the array grown by one 8-byte entry, then the piece's block of its
// length + 1 (`unit` bytes a character); a null entry takes no block.
Ops list_ops(const Pieces &pieces, size_t unit) {
  // For the pieces "a", "", null with unit 1 this gives realloc 8, calloc 2, realloc 16, calloc 1,
  // realloc 24. With unit 2 the two callocs become 4 and 2 while the reallocs stay, as the array
  // holds pointers in both widths.
  Ops ops;
  for (size_t i = 0; i < pieces.size(); ++i) {
    ops.emplace_back(ZETOMEM_REALLOC, 8 * (i + 1));
    // The length is taken after conversion with ansi(), not in UTF-8 bytes: "a\xC3\xB1o" is four
    // bytes in the table but counts as three characters, hence 4 bytes for the byte list and 8 for
    // the wide one.
    if (pieces[i] != kNull) ops.emplace_back(ZETOMEM_CALLOC, unit * (ansi(pieces[i]).size() + 1));
  }
  return ops;
}

using Division = ZtTest;

// One row serves every splitting entry under test. The two expected lists differ only where the
// text ends in spaces, since leading spaces and those around a separator in the middle stay in
// their pieces in both.
struct SplitCase {
  const char *texto;
  const char *separador;
  Pieces trimmed;  // trailing spaces removed first
  Pieces kept;     // the wide split that keeps them
};

// Matches are taken from the left and don't overlap: "x:::y" at "::" splits at the first two
// colons and leaves ":y", and "::::" holds two separators, hence three empty pieces. N separators
// give N + 1 pieces, so even an empty text yields one empty piece. Trimming comes before the
// search: three spaces split at a space give one empty piece when trimmed, and four when kept. An
// empty separator leaves the text whole.
const SplitCase kSplitCases[] = {
    {"a,b,,c", ",", {"a", "b", "", "c"}, {"a", "b", "", "c"}},
    {",a", ",", {"", "a"}, {"", "a"}},
    {"a,", ",", {"a", ""}, {"a", ""}},
    {",", ",", {"", ""}, {"", ""}},
    {",,,", ",", {"", "", "", ""}, {"", "", "", ""}},
    {"a;b   ", ";", {"a", "b"}, {"a", "b   "}},
    {"  a ; b", ";", {"  a ", " b"}, {"  a ", " b"}},
    {"x::y", "::", {"x", "y"}, {"x", "y"}},
    {"x:::y", "::", {"x", ":y"}, {"x", ":y"}},
    {"::::", "::", {"", "", ""}, {"", "", ""}},
    {"", ",", {""}, {""}},
    {"   ", ",", {""}, {"   "}},
    {"   ", " ", {""}, {"", "", "", ""}},
    {"a b", "", {"a b"}, {"a b"}},
    {"a b  ", "", {"a b"}, {"a b  "}},
    // The separator has to occur within the trimmed text.
    {"a, ", ", ", {"a,"}, {"a", ""}},
    {"a, b, ", ", ", {"a", "b,"}, {"a", "b", ""}},
    {"abc", "abcd", {"abc"}, {"abc"}},
    {"abab", "ab", {"", "", ""}, {"", "", ""}},
    {"aab", "ab", {"a", ""}, {"a", ""}},
    // Tabs and line breaks are no blanks.
    {"a\tb;c\n", ";", {"a\tb", "c\n"}, {"a\tb", "c\n"}},
    {"a;b\t ", ";", {"a", "b\t"}, {"a", "b\t "}},
    {"a\xC3\xB1o;\xC3\xA9", ";", {"a\xC3\xB1o", "\xC3\xA9"}, {"a\xC3\xB1o", "\xC3\xA9"}},
};

TEST_F(Division, SplitAtASeparatorStringInBothWidths) {
  for (const SplitCase &k : kSplitCases) {
    SCOPED_TRACE(std::string("[") + k.texto + "] at [" + k.separador + "]");
    const std::string texto = ansi(k.texto);
    const std::string separador = ansi(k.separador);
    const WideString wtexto = wide(k.texto);
    const WideString wseparador = wide(k.separador);
    // Both pointers are used again by each split of the row without being reset. That works
    // because a split stores a new array without looking at the old value.
    char **lista = nullptr;
    zt_wchar **wlista = nullptr;
    {
      MemoryLog log;
      const uint32_t n = zetostr_lista_de_subcadenas(texto.c_str(), separador.c_str(), &lista);
      EXPECT_EQ(log.ops, list_ops(k.trimmed, 1));
      EXPECT_EQ(taken(lista, n), k.trimmed);
    }
    {
      MemoryLog log;
      // The last two arguments are the caller's file and line, which a report from a
      // widestr_nousar_ entry carries. The numbers differ from call to call so that a report would
      // point to one of them.
      const uint32_t n = widestr_nousar_lista_de_subcadenas(wtexto.c_str(), wseparador.c_str(),
                                                            &wlista, "ejemplo", 120);
      EXPECT_EQ(log.ops, list_ops(k.trimmed, 2));
      EXPECT_EQ(taken(wlista, n), k.trimmed);
    }
    uint32_t n = widestr_fun_lista_de_subcadenas(wtexto.c_str(), wseparador.c_str(), &wlista);
    EXPECT_EQ(taken(wlista, n), k.trimmed);
    // Here trailing spaces are part of the text, so "a;b   " must end in the piece "b   " and "a,
    // " at ", " must find its separator.
    n = widestr_fun_lista_de_subcadenas_sin_eliminar_blancos(wtexto.c_str(), wseparador.c_str(),
                                                             &wlista);
    EXPECT_EQ(taken(wlista, n), k.kept);
    n = widestr_nousar_lista_de_subcadenas_sin_eliminar_blancos(wtexto.c_str(), wseparador.c_str(),
                                                                &wlista, "ejemplo", 121);
    EXPECT_EQ(taken(wlista, n), k.kept);
    // Measured on the converted separator, so rows such as "::" or "abcd" skip these entries,
    // which take a single character.
    if (separador.size() <= 1) {
      // The single-character splits; the empty separator is the zero one.
      const char c = separador.empty() ? '\0' : separador[0];
      n = cad_lista_de_subcadenas(texto.c_str(), c, &lista);
      EXPECT_EQ(taken(lista, n), k.trimmed);
      const zt_wchar wc = wseparador.empty() ? ZT_W('\0') : wseparador[0];
      n = widestr_fun_lista_de_subcadenas_un_separador(wtexto.c_str(), wc, &wlista);
      EXPECT_EQ(taken(wlista, n), k.trimmed);
      n = widestr_nousar_lista_de_subcadenas_un_separador(wtexto.c_str(), wc, &wlista, "ejemplo",
                                                          122);
      EXPECT_EQ(taken(wlista, n), k.trimmed);
    }
  }
  // Stands after the loop, so it covers all rows and entries at once, the empty separators
  // included: for these splits a zero or empty separator is no failed check.
  expect_no_reports();
}

// Pins who owns what: the caller keeps the duty to release a list it held before the split. A
// second pointer, antes, is kept for that, because lista no longer leads to the old list after the
// call.
TEST_F(Division, ASplitOverwritesTheCallersListPointerWithoutReleasingIt) {
  char **antes = nullptr;
  uint32_t n_antes = 0;
  cad_anade_linea(&antes, "old", &n_antes);
  char **lista = antes;
  const uint32_t n = cad_lista_de_subcadenas("a;b", ';', &lista);
  // The old array is still allocated at this point, so the new one can't have the same address;
  // equal pointers would mean that the split had grown or reused the caller's list.
  EXPECT_NE(lista, antes);
  EXPECT_EQ(taken(lista, n), (Pieces{"a", "b"}));
  EXPECT_EQ(taken(antes, n_antes), Pieces{"old"});
  expect_no_reports();
}

// A length held in sixteen bits would wrap: 70000 - 65536 leaves 4464 characters. The middle piece
// must instead come back whole, in a block of 70000 + 1 bytes between two blocks of 2 for "a" and
// "b".
TEST_F(Division, ABytePieceLongerThanSixteenBitsIsGivenWhole) {
  const std::string largo(70000, 'x');
  const std::string texto = "a;" + largo + ";b";
  char **lista = nullptr;
  MemoryLog log;
  const uint32_t n = cad_lista_de_subcadenas(texto.c_str(), ';', &lista);
  ASSERT_EQ(n, 3u);
  EXPECT_EQ(std::string(lista[1]), largo);
  EXPECT_EQ(log.calloc_bytes(), (std::vector<size_t>{2, 70001, 2}));
  zetostr_destruyeListaCadenas(n, &lista);
  expect_no_reports();
}

TEST_F(Division, NullArgumentsOfTheSplitAtASeparatorString) {
  char **lista = reinterpret_cast<char **>(&lista);  // garbage the split must not read
  EXPECT_EQ(zetostr_lista_de_subcadenas("a", ",", nullptr), 0u);
  EXPECT_EQ(zetostr_lista_de_subcadenas(nullptr, ",", &lista), 0u);
  EXPECT_EQ(lista, nullptr);
  // Made non-null again, since the call before left null there. Without this the next check would
  // pass even if the split never wrote to the pointer.
  lista = reinterpret_cast<char **>(&lista);
  EXPECT_EQ(zetostr_lista_de_subcadenas("a", nullptr, &lista), 0u);
  EXPECT_EQ(lista, nullptr);
  EXPECT_EQ(cad_lista_de_subcadenas(nullptr, ',', &lista), 0u);
  // The reports are expected in call order. The list pointer is checked as well as the texts, and
  // a null text or separator still leaves the caller's pointer null, with a count of 0.
  expect_reports({byte_report("(lista) != NULL", kZetostr, kShared),
                  byte_report("(texto) != NULL", kZetostr, kShared),
                  byte_report("(cad_separador) != NULL", kZetostr, kShared),
                  byte_report("(texto) != NULL", kZetostr, kShared)});

  zt_wchar **wlista = nullptr;
  EXPECT_EQ(widestr_nousar_lista_de_subcadenas(ZT_W("a"), ZT_W(","), nullptr, "ejemplo", 120), 0u);
  EXPECT_EQ(widestr_nousar_lista_de_subcadenas(nullptr, ZT_W(","), &wlista, "ejemplo", 121), 0u);
  EXPECT_EQ(widestr_nousar_lista_de_subcadenas_sin_eliminar_blancos(ZT_W("a"), nullptr, &wlista,
                                                                    "ejemplo", 122),
            0u);
  EXPECT_EQ(widestr_fun_lista_de_subcadenas_un_separador(nullptr, ZT_W(','), &wlista), 0u);
  EXPECT_EQ(wlista, nullptr);
  // A widestr_fun_ entry takes no location, so its report names the library's own file and the
  // line where it forwards. That line is looked up by function name, so that edits to the source
  // don't break the expectation.
  const int32_t fun = forwarder_line(kWideSrc, "widestr_fun_lista_de_subcadenas_un_separador");
  expect_reports({caller_report("(lista) != NULL", kShared, "ejemplo", 120),
                  caller_report("(texto) != NULL", kShared, "ejemplo", 121),
                  caller_report("(cad_separador) != NULL", kShared, "ejemplo", 122),
                  caller_report("(texto) != NULL", kShared, kWidestr, fun)});
}

// The expected list includes the closing null entry, so its size equals the count that the split
// returns.
struct ArgumentCase {
  const char *texto;
  Pieces pieces;  // kNull for the null entry
};

// Unlike the plain split, an empty piece after the last separator is dropped: "a," gives "a" and
// the null entry, where the plain split gives "a" and "". Empty pieces at the start or in the
// middle stay, so ",," gives two. An empty text has the null entry alone, and spaces are kept at
// both ends.
const ArgumentCase kArgumentCases[] = {
    {"a,b", {"a", "b", kNull}},
    {"a,,b", {"a", "", "b", kNull}},
    {"a,", {"a", kNull}},
    {",a", {"", "a", kNull}},
    {",", {"", kNull}},
    {",,", {"", "", kNull}},
    {"", {kNull}},
    {"abc", {"abc", kNull}},
    {" a , b ", {" a ", " b ", kNull}},
    {"  ", {"  ", kNull}},
    {"a\t,\nb", {"a\t", "\nb", kNull}},
};

// Each text goes through the byte list, the wide list with a location, the wide list without one,
// and then the counts, which must agree with the lists.
TEST_F(Division, ArgumentListsEndWithACountedNullEntry) {
  for (const ArgumentCase &k : kArgumentCases) {
    SCOPED_TRACE(std::string("[") + k.texto + "]");
    const std::string texto = ansi(k.texto);
    const WideString wtexto = wide(k.texto);
    char **lista = nullptr;
    {
      MemoryLog log;
      const uint32_t n = cad_lista_de_subcadenas_para_parametros(texto.c_str(), ',', &lista);
      EXPECT_EQ(log.ops, list_ops(k.pieces, 1));
      EXPECT_EQ(taken(lista, n), k.pieces);
    }
    // Clears the ground for the wide half: the byte destroy in taken() has just met a null entry
    // and must not have reported it.
    expect_no_reports();
    // The wide list destroy reports the null entry, as it reports every
    // null entry of a wide list; the report names the destroy's caller.
    zt_wchar **wlista = nullptr;
    {
      MemoryLog log;
      const uint32_t n = widestr_nousar_lista_de_subcadenas_para_parametros(
          wtexto.c_str(), ZT_W(','), &wlista, "ejemplo", 120);
      EXPECT_EQ(log.ops, list_ops(k.pieces, 2));
      EXPECT_EQ(taken(wlista, n), k.pieces);
    }
    const int32_t destroy =
        forwarder_line("widestr/creacion.cpp", "widestr_fun_destruyeListaCadenas");
    // Exactly one report, since each list has exactly one null entry. It comes from the release
    // inside taken(), not from the split.
    expect_reports({caller_report("(*cadena) != NULL", "widestr/creacion.cpp", kWidestr, destroy)});
    const uint32_t n =
        widestr_fun_lista_de_subcadenas_para_parametros(wtexto.c_str(), ZT_W(','), &wlista);
    EXPECT_EQ(n, k.pieces.size());
    // Released entry by entry, so that nothing is reported.
    for (uint32_t i = 0; i < n; ++i) widestr_fun_destruye_opcional(&wlista[i]);
    // Releases the array itself, which must come after its entries because they are reached
    // through it.
    zetospy_nousar_free_pp(&wlista, sizeof(zt_wchar *));

    // The count is that of the non-null entries.
    EXPECT_EQ(cad_numero_de_subcadenas(texto.c_str(), ','), k.pieces.size() - 1);
    EXPECT_EQ(widestr_fun_numero_de_subcadenas(wtexto.c_str(), ZT_W(',')), k.pieces.size() - 1);
    EXPECT_EQ(widestr_nousar_numero_de_subcadenas(wtexto.c_str(), ZT_W(','), "ejemplo", 121),
              k.pieces.size() - 1);
    expect_no_reports();
  }
}

// The count is the number of separators, plus one if text follows the last of them. So "a,b" and
// "a,b," both give 2, "," gives 1 and an empty text 0.
TEST_F(Division, CountOfThePieces) {
  struct Case {
    const char *txt;
    uint32_t count;
  };
  for (const Case &k : {Case{"a,b", 2}, Case{"a,b,", 2}, Case{",a", 2}, Case{"a,,b", 3},
                        Case{"", 0}, Case{"abc", 1}, Case{",", 1}, Case{",,", 2}}) {
    SCOPED_TRACE(k.txt);
    EXPECT_EQ(cad_numero_de_subcadenas(k.txt, ','), k.count);
    EXPECT_EQ(widestr_fun_numero_de_subcadenas(wide(k.txt).c_str(), ZT_W(',')), k.count);
  }
  // Texts long enough for whole vectors of separators, with and without a
  // piece after the last.
  struct Long {
    std::string txt;
    uint32_t count;
  };
  // By the same rule, 1000 separators give 1000, or 1001 with "abc" after them. The third text has
  // 300 + 301 separators and nothing after the last, hence 601; the fourth has none and counts as
  // one piece.
  for (const Long &k :
       {Long{std::string(1000, ','), 1000}, Long{std::string(1000, ',') + "abc", 1001},
        Long{"a" + std::string(300, ',') + "b" + std::string(301, ','), 601},
        Long{std::string(777, 'x'), 1}}) {
    SCOPED_TRACE(k.txt.size());
    EXPECT_EQ(cad_numero_de_subcadenas(k.txt.c_str(), ','), k.count);
    EXPECT_EQ(widestr_fun_numero_de_subcadenas(wide(k.txt).c_str(), ZT_W(',')), k.count);
  }
  expect_no_reports();
}

// Here a zero separator is a failed check, though not a fatal one: the call reports it and goes on
// with the whole text as one piece. The plain splits accept the same value without a report.
TEST_F(Division, AZeroSeparatorForTheArgumentListAndTheCountSeparatesNothing) {
  char **lista = nullptr;
  uint32_t n = cad_lista_de_subcadenas_para_parametros("a,b", '\0', &lista);
  EXPECT_EQ(taken(lista, n), (Pieces{"a,b", kNull}));
  n = cad_lista_de_subcadenas_para_parametros("", '\0', &lista);
  EXPECT_EQ(taken(lista, n), Pieces{kNull});
  EXPECT_EQ(cad_numero_de_subcadenas("a,b", '\0'), 1u);
  EXPECT_EQ(cad_numero_de_subcadenas("", '\0'), 0u);
  expect_reports({byte_report("separador != 0", kZetostr, kShared),
                  byte_report("separador != 0", kZetostr, kShared),
                  byte_report("separador != 0", kZetostr, kShared),
                  byte_report("separador != 0", kZetostr, kShared)});

  zt_wchar **wlista = nullptr;
  n = widestr_nousar_lista_de_subcadenas_para_parametros(ZT_W("a,b"), ZT_W('\0'), &wlista,
                                                         "ejemplo", 120);
  // Asserted, not just expected, because the lines below index both entries.
  ASSERT_EQ(n, 2u);
  EXPECT_EQ(utf8_of_wide(wlista[0]), "a,b");
  EXPECT_EQ(wlista[1], nullptr);
  // Only the first entry holds a block. Releasing it by itself, rather than through the list
  // destroy, keeps the null entry's report out of the two expected below.
  widestr_fun_destruye(&wlista[0]);
  zetospy_nousar_free_pp(&wlista, sizeof(zt_wchar *));
  EXPECT_EQ(widestr_nousar_numero_de_subcadenas(ZT_W("a,b"), ZT_W('\0'), "ejemplo", 121), 1u);
  expect_reports({caller_report("separador != 0", kShared, "ejemplo", 120),
                  caller_report("separador != 0", kShared, "ejemplo", 121)});
}

TEST_F(Division, NullArgumentsOfTheArgumentListAndTheCount) {
  char **lista = reinterpret_cast<char **>(&lista);
  EXPECT_EQ(cad_lista_de_subcadenas_para_parametros("a", ',', nullptr), 0u);
  EXPECT_EQ(cad_lista_de_subcadenas_para_parametros(nullptr, ',', &lista), 0u);
  // The pointer held garbage before the call, so null here shows that the entry clears it even
  // when the text is null.
  EXPECT_EQ(lista, nullptr);
  EXPECT_EQ(cad_numero_de_subcadenas(nullptr, ','), 0u);
  // A null text is the copy's to report.
  expect_reports({byte_report("(lista) != NULL", kZetostr, kShared),
                  byte_report("cadena != NULL", kZetostr, "zetostr/creacion.cpp"),
                  byte_report("txt", kZetostr, kByteSrc)});

  zt_wchar **wlista = nullptr;
  EXPECT_EQ(
      widestr_nousar_lista_de_subcadenas_para_parametros(ZT_W("a"), ZT_W(','), nullptr, "e", 1),
      0u);
  EXPECT_EQ(widestr_nousar_lista_de_subcadenas_para_parametros(nullptr, ZT_W(','), &wlista, "e", 2),
            0u);
  // The pointer was null from the start, so this shows only that the failed calls stored nothing
  // else there.
  EXPECT_EQ(wlista, nullptr);
  EXPECT_EQ(widestr_nousar_numero_de_subcadenas(nullptr, ZT_W(','), "e", 3), 0u);
  EXPECT_EQ(widestr_fun_numero_de_subcadenas(nullptr, ZT_W(',')), 0u);
  expect_reports({caller_report("(lista) != NULL", kShared, "e", 1),
                  caller_report("(cadena) != NULL", "widestr/creacion.cpp", "e", 2),
                  caller_report("(txt) != NULL", kWideSrc, "e", 3),
                  caller_report("(txt) != NULL", kWideSrc, kWidestr,
                                forwarder_line(kWideSrc, "widestr_fun_numero_de_subcadenas"))});
}

// The blank flag marks texts that are empty or all spaces. They fail the "len > 0" check, yet
// still give a list of one empty word.
struct WordsCase {
  const char *txt;
  Pieces words;
  bool blank;  // "len > 0"
};

// A run of spaces acts as one separator, and spaces at either end yield no empty words. Only the
// space separates: "a\n\nb  c\r\n" is two words, with the line breaks left inside them.
const WordsCase kWordsCases[] = {
    {"  uno   dos tres  ", {"uno", "dos", "tres"}, false},
    {"a\tb c", {"a\tb", "c"}, false},
    {"uno", {"uno"}, false},
    {" x ", {"x"}, false},
    {"a\n\nb  c\r\n", {"a\n\nb", "c\r\n"}, false},
    {"\t", {"\t"}, false},
    {"   ", {""}, true},
    {"", {""}, true},
};

TEST_F(Division, WordsAtRunsOfSpacesInBothWidths) {
  for (const WordsCase &k : kWordsCases) {
    SCOPED_TRACE(std::string("[") + k.txt + "]");
    char **lista = nullptr;
    {
      MemoryLog log;
      const uint32_t n = cad_lista_de_subcadenas_separadas_por_n_espacios(k.txt, &lista);
      EXPECT_EQ(log.ops, list_ops(k.words, 1));
      EXPECT_EQ(taken(lista, n), k.words);
    }
    // Checked before the wide call so that the byte report isn't mixed with the wide one, which
    // names another caller and line.
    if (k.blank)
      expect_reports({byte_report("len > 0", kZetostr, kShared)});
    else
      expect_no_reports();
    zt_wchar **wlista = nullptr;
    const WideString w = wide(k.txt);
    {
      MemoryLog log;
      const uint32_t n =
          widestr_nousar_lista_de_subcadenas_separadas_por_n_espacios(w.c_str(), &wlista, "e", 7);
      // A caller-path report takes blocks of its own for its location text.
      if (!k.blank) {
        EXPECT_EQ(log.ops, list_ops(k.words, 2));
      }
      EXPECT_EQ(taken(wlista, n), k.words);
    }
    if (k.blank)
      expect_reports({caller_report("len > 0", kShared, "e", 7)});
    else
      expect_no_reports();
  }
}

// The limit is a check that reports, not a cut. The text is 333 times "ab " plus "c", so 999 + 1 =
// 1000 characters once the spaces at both ends are gone, the smallest length that fails "len <
// 1000". It holds 333 + 1 words.
TEST_F(Division, WordsOfALongTextAreReportedAndStillSplitInFull) {
  // 1,000 characters once trimmed: reported, and every word given.
  std::string palabras;
  for (int i = 0; i < 333; ++i) palabras += "ab ";
  const std::string texto = "  " + palabras + "c   ";
  char **lista = nullptr;
  uint32_t n = cad_lista_de_subcadenas_separadas_por_n_espacios(texto.c_str(), &lista);
  ASSERT_EQ(n, 334u);
  EXPECT_STREQ(lista[332], "ab");
  EXPECT_STREQ(lista[333], "c");
  zetostr_destruyeListaCadenas(n, &lista);
  zt_wchar **wlista = nullptr;
  // The converted text is a temporary that lives until the end of this statement. The list can be
  // released later because its pieces have blocks of their own.
  n = widestr_fun_lista_de_subcadenas_separadas_por_n_espacios(wide(texto).c_str(), &wlista);
  EXPECT_EQ(n, 334u);
  widestr_fun_destruyeListaCadenas(n, &wlista);
  const int32_t fun =
      forwarder_line(kWideSrc, "widestr_fun_lista_de_subcadenas_separadas_por_n_espacios");
  expect_reports({byte_report("len < 1000", kZetostr, kShared),
                  caller_report("len < 1000", kShared, kWidestr, fun)});

  // 999 characters once trimmed: no report.
  const std::string corto = " " + palabras.substr(0, 996) + "abc ";
  // Just under the limit: 996 characters are 332 words with their spaces, and "abc" brings the
  // trimmed length to 999 and the words to 333.
  n = cad_lista_de_subcadenas_separadas_por_n_espacios(corto.c_str(), &lista);
  EXPECT_EQ(n, 333u);
  zetostr_destruyeListaCadenas(n, &lista);
  expect_no_reports();
}

// One check covers both arguments, so the report reads the same whichever is null. A null text
// still sets the caller's garbage pointer to null.
TEST_F(Division, NullArgumentsOfTheWords) {
  char **lista = reinterpret_cast<char **>(&lista);
  EXPECT_EQ(cad_lista_de_subcadenas_separadas_por_n_espacios(nullptr, &lista), 0u);
  EXPECT_EQ(lista, nullptr);
  EXPECT_EQ(cad_lista_de_subcadenas_separadas_por_n_espacios("a", nullptr), 0u);
  zt_wchar **wlista = nullptr;
  EXPECT_EQ(widestr_nousar_lista_de_subcadenas_separadas_por_n_espacios(nullptr, &wlista, "e", 1),
            0u);
  expect_reports({byte_report("txt && lista", kZetostr, kShared),
                  byte_report("txt && lista", kZetostr, kShared),
                  caller_report("txt && lista", kShared, "e", 1)});
}

TEST_F(Division, ListsOfManyPiecesAreLinearAndExact) {
  // 10,000 fields of 25 characters: every piece and the array exact.
  std::string texto;
  for (int i = 0; i < 10000; ++i) texto += std::string(24, static_cast<char>('a' + i % 26)) + ";";
  char **lista = nullptr;
  MemoryLog log;
  const uint32_t n = cad_lista_de_subcadenas(texto.c_str(), ';', &lista);
  // The text ends in a separator, so an empty piece follows the 10,000 fields.
  ASSERT_EQ(n, 10001u);
  EXPECT_EQ(std::string(lista[9999]), std::string(24, static_cast<char>('a' + 9999 % 26)));
  EXPECT_STREQ(lista[10000], "");
  // The last two operations belong to that empty piece: the array grown to 10001 entries, 80008
  // bytes, then a block of one byte for the terminator.
  EXPECT_EQ(log.ops.back(), (MemoryLog::Op{ZETOMEM_CALLOC, 1}));
  EXPECT_EQ(log.ops[log.ops.size() - 2], (MemoryLog::Op{ZETOMEM_REALLOC, 8 * 10001}));
  zetostr_destruyeListaCadenas(n, &lista);
  expect_no_reports();
}

// Texts dense with separators: only separators, and one-letter words. Each
// piece has its own block and the array grows by one entry a piece, past
// the size from which the memory service keeps a released block; the second
// round's lists grow into what the first round gave back.
TEST_F(Division, DenseTextsGiveAPieceAtEverySeparator) {
  // Number of separators in both texts. The separators alone make 40000 characters and the letters
  // with theirs 80000, so the length divides evenly by k, which the slicing below depends on.
  const size_t k = 40000;
  std::string letras;
  for (size_t i = 0; i < k; ++i) letras += std::string(1, static_cast<char>('a' + i % 26)) + ",";
  for (int round = 0; round < 2; ++round) {
    for (const std::string &texto : {std::string(k, ','), letras}) {
      // Only the first characters go into the trace, enough to tell the two texts apart.
      SCOPED_TRACE(texto.substr(0, 8) + " round " + std::to_string(round));
      const WideString wtexto = wide(texto.c_str());
      Pieces pieces;
      // Each field takes size / k characters, its separator included. With the letters that is 2,
      // so piece i is one character at 2 * i; with separators alone it is 1, so piece i is empty.
      for (size_t i = 0; i < k; ++i)
        pieces.push_back(texto.substr(texto.size() / k * i, texto.size() / k - 1));
      // The pieces of the argument list: the empty last piece is dropped.
      Pieces argumentos = pieces;
      // The copy above has to be made before the empty last piece is added to the plain list. Both
      // then have 40001 entries, one ending in null and the other in "".
      argumentos.push_back(kNull);
      pieces.push_back("");
      char **lista = nullptr;
      zt_wchar **wlista = nullptr;
      {
        MemoryLog log;
        const uint32_t n = cad_lista_de_subcadenas(texto.c_str(), ',', &lista);
        EXPECT_EQ(log.ops, list_ops(pieces, 1));
        EXPECT_EQ(taken(lista, n), pieces);
      }
      {
        MemoryLog log;
        const uint32_t n =
            widestr_fun_lista_de_subcadenas_un_separador(wtexto.c_str(), ZT_W(','), &wlista);
        EXPECT_EQ(log.ops, list_ops(pieces, 2));
        EXPECT_EQ(taken(wlista, n), pieces);
      }
      uint32_t n = zetostr_lista_de_subcadenas(texto.c_str(), ",", &lista);
      EXPECT_EQ(taken(lista, n), pieces);
      n = widestr_fun_lista_de_subcadenas(wtexto.c_str(), ZT_W(","), &wlista);
      EXPECT_EQ(taken(wlista, n), pieces);
      n = widestr_fun_lista_de_subcadenas_sin_eliminar_blancos(wtexto.c_str(), ZT_W(","), &wlista);
      EXPECT_EQ(taken(wlista, n), pieces);
      {
        MemoryLog log;
        n = cad_lista_de_subcadenas_para_parametros(texto.c_str(), ',', &lista);
        EXPECT_EQ(log.ops, list_ops(argumentos, 1));
        EXPECT_EQ(taken(lista, n), argumentos);
      }
      n = widestr_fun_lista_de_subcadenas_para_parametros(wtexto.c_str(), ZT_W(','), &wlista);
      // Released entry by entry, so that the null entry is not reported.
      Pieces wargumentos;
      for (uint32_t i = 0; i < n; ++i) {
        // The text is copied out before the entry is released on the next line, so the comparison
        // after the loop works on strings that don't depend on the list.
        wargumentos.push_back(wlista[i] ? utf8_of_wide(wlista[i]) : kNull);
        widestr_fun_destruye_opcional(&wlista[i]);
      }
      EXPECT_EQ(wargumentos, argumentos);
      zetospy_nousar_free_pp(&wlista, sizeof(zt_wchar *));
    }
  }
  // Covers both rounds. It holds only because the wide argument lists were released by hand;
  // taken() would have left a report for each of their null entries.
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test

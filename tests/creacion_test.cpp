// Creation, copies and destruction of strings and string lists, both widths.
#include <cstring>
#include <vector>

#include "fixture.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

// Each expected report carries the path of the source whose check failed. The checks on kShared's
// path turn up in the reports of both widths, while kByteSrc and kWideSrc belong to one width
// each.
const std::string kByteSrc = "zetostr/creacion.cpp";
const std::string kWideSrc = "widestr/creacion.cpp";
const std::string kShared = "comun/creacion.h";

using Creacion = ZtTest;

TEST_F(Creacion, BlocksHoldTheEmptyStringAndRunsTheirTerminator) {
  struct Case {
    size_t n;
    char c;
    const char *text;
    size_t bytes;
  };
  // A count of 0 still takes a block, one terminator long. The third row holds a byte above 0x7F,
  // which is negative where plain char is signed.
  for (const Case &k : {Case{0, 'x', "", 1}, Case{3, 'x', "xxx", 4}, Case{1, '\xF1', "\xF1", 2}}) {
    MemoryLog sizes;
    char *s = creacadena_con_caracter(k.n, k.c);
    // The cast keeps 0xF1 as U+00F1. Where char is signed, passing k.c as it is would widen it to
    // 0xFFF1.
    zt_wchar *w = widestr_nousar_creacadena_con_caracter(k.n, static_cast<unsigned char>(k.c));
    EXPECT_STREQ(s, k.text);
    EXPECT_EQ(utf8_of_wide(w), utf8_of_ansi(k.text));
    // The sizes come in the order of the calls, byte string first. Three characters and a
    // terminator take 4 bytes, and 8 in the wide block.
    EXPECT_EQ(sizes.calloc_bytes(), (std::vector<size_t>{k.bytes, 2 * k.bytes}));
    zetostr_destruye(&s);
    widestr_fun_destruye(&w);
  }
  MemoryLog sizes;
  // The count of creacadena includes the terminator, unlike that of creacadena_con_caracter: 1
  // gives a single byte here, where a fill of one character takes two.
  char *s = creacadena(1);
  zt_wchar *w = widestr_nousar_creacadena(1);
  EXPECT_STREQ(s, "");
  EXPECT_EQ(w[0], 0);
  EXPECT_EQ(sizes.calloc_bytes(), (std::vector<size_t>{1, 2}));
  zetostr_destruye(&s);
  widestr_fun_destruye(&w);
  expect_no_reports();
}

TEST_F(Creacion, LongWideFillsReachEveryUnit) {
  // Long wide fills are written in stretches: each unit up to the
  // terminator holds the character, whatever part of a stretch ends it.
  for (const size_t n : {2047, 2048, 2049, 4096, 5000, 10241}) {
    SCOPED_TRACE(n);
    zt_wchar *w = widestr_nousar_creacadena_con_caracter(n, 0x20AC);
    // Counting the leading matches leaves one number to compare, so a failure shows the index of
    // the first wrong unit. The bound n keeps the loop from reading past the terminator.
    size_t llenas = 0;
    while (llenas < n && w[llenas] == 0x20AC) ++llenas;
    EXPECT_EQ(llenas, n);
    EXPECT_EQ(w[n], 0);
    widestr_fun_destruye(&w);
  }
  expect_no_reports();
}

TEST_F(Creacion, ZeroCharacterIsReportedAndGivesAZeroFilledBlock) {
  MemoryLog sizes;
  char *s = creacadena_con_caracter(4, '\0');
  zt_wchar *w = widestr_nousar_creacadena_con_caracter(4, 0);
  // The literal's four zeros and its own terminator make the five bytes compared, so the place of
  // the terminator is covered too.
  EXPECT_EQ(std::memcmp(s, "\0\0\0\0", 5), 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w[i], 0);
  EXPECT_EQ(sizes.calloc_bytes(), (std::vector<size_t>{5, 10}));
  zetostr_destruye(&s);
  widestr_fun_destruye(&w);
  expect_reports({byte_report("caracter != '\\0'", kZetostr, kByteSrc),
                  byte_report("caracter != L'\\0'", kWidestr, kWideSrc)});
}

TEST_F(Creacion, CopiesAreNewBlocksOfExactlyLengthPlusOne) {
  for (const char *text : {"", "abc", "A\xF1o"}) {
    MemoryLog sizes;
    char *s = cad_copia_cadena(text);
    // The wide text is built from the ANSI bytes by way of UTF-8, so 0xF1 becomes the single unit
    // U+00F1. Both widths then have the same length in characters, which the sizes below rely on.
    const WideString wtext = wide(utf8_of_ansi(text));
    zt_wchar *w = widestr_fun_copia(wtext.c_str());
    zt_wchar *wo = widestr_fun_copia_opcional(wtext.c_str());
    char *so = cad_copia_cadena_opcional(text);
    EXPECT_NE(s, text);
    EXPECT_STREQ(s, text);
    EXPECT_STREQ(so, text);
    EXPECT_EQ(WideString(w), wtext);
    EXPECT_EQ(WideString(wo), wtext);
    const size_t n = std::strlen(text) + 1;
    // The order is that of the four copies above: byte, wide, wide, byte. For the three characters
    // of the last text n is 4, which gives 4, 8, 8, 4.
    EXPECT_EQ(sizes.calloc_bytes(), (std::vector<size_t>{n, 2 * n, 2 * n, n}));
    zetostr_destruye(&s);
    zetostr_destruye(&so);
    widestr_fun_destruye(&w);
    widestr_fun_destruye(&wo);
  }
  expect_no_reports();
}

TEST_F(Creacion, CopyOfNullIsReportedOnTheFamilysPath) {
  EXPECT_EQ(cad_copia_cadena(nullptr), nullptr);
  // The nousar forms take the caller's name and line as arguments, and the report has to repeat
  // them. The fun forms take neither.
  EXPECT_EQ(widestr_nousar_copia(nullptr, "ejemplo", 120), nullptr);
  EXPECT_EQ(widestr_fun_copia(nullptr), nullptr);
  expect_reports({
      byte_report("cadena != NULL", kZetostr, kByteSrc),
      caller_report("(cadena) != NULL", kWideSrc, "ejemplo", 120),
      // A forwarder names itself, not the check, as the caller.
      caller_report("(cadena) != NULL", kWideSrc, kWidestr,
                    forwarder_line(kWideSrc, "widestr_fun_copia")),
  });
  // The optional copies accept null as a valid input: they return null and report nothing.
  EXPECT_EQ(cad_copia_cadena_opcional(nullptr), nullptr);
  EXPECT_EQ(widestr_fun_copia_opcional(nullptr), nullptr);
  expect_no_reports();
}

TEST_F(Creacion, CopyIfGivenOverwritesWithoutReleasing) {
  // The second pointer is needed because the call below overwrites var without freeing its block.
  // Without held, the old string could no longer be released.
  char *held = cad_copia_cadena("old");
  char *var = held;
  zetostr_copia_si_no_null(&var, "new");
  EXPECT_STREQ(var, "new");
  EXPECT_STREQ(held, "old");
  zetostr_copia_si_no_null(nullptr, "ignored");
  // The two blocks are the old string and the new one. The call without a destination has made no
  // copy.
  EXPECT_EQ(live_blocks(), 2);

  zt_wchar *wheld = widestr_fun_copia(ZT_W("old"));
  zt_wchar *wvar = wheld;
  widestr_fun_copia_si_no_null(&wvar, ZT_W("new"));
  EXPECT_EQ(WideString(wvar), ZT_W("new"));
  EXPECT_EQ(WideString(wheld), ZT_W("old"));
  widestr_fun_copia_si_no_null(nullptr, ZT_W("ignored"));
  EXPECT_EQ(live_blocks(), 4);
  zetostr_destruye(&held);
  zetostr_destruye(&var);
  widestr_fun_destruye(&wheld);
  widestr_fun_destruye(&wvar);
  expect_no_reports();
}

TEST_F(Creacion, CopyIfGivenOfNullReportsOnceWithoutDestinationTwiceWithOne) {
  zetostr_copia_si_no_null(nullptr, nullptr);
  widestr_nousar_copia_si_no_null(nullptr, nullptr, "T", 7);
  // Without a destination no copy is tried, so only the shared check speaks.
  expect_reports({byte_report("(cadena) != NULL", kZetostr, kShared),
                  caller_report("(cadena) != NULL", kShared, "T", 7)});
  char *var = nullptr;
  zt_wchar *wvar = nullptr;
  zetostr_copia_si_no_null(&var, nullptr);
  widestr_nousar_copia_si_no_null(&wvar, nullptr, "T", 7);
  EXPECT_EQ(var, nullptr);
  EXPECT_EQ(wvar, nullptr);
  // With a destination the shared check does not end the call. The null goes on to the copy of its
  // width, which reports it again from its own source, and the null it returns is what the
  // variable holds.
  expect_reports({byte_report("(cadena) != NULL", kZetostr, kShared),
                  byte_report("cadena != NULL", kZetostr, kByteSrc),
                  caller_report("(cadena) != NULL", kShared, "T", 7),
                  caller_report("(cadena) != NULL", kWideSrc, "T", 7)});
}

TEST_F(Creacion, DestroyNullsTheVariableAndTheWideOneReportsANullString) {
  char *s = cad_copia_cadena("a");
  char *so = cad_copia_cadena("b");
  zt_wchar *w = widestr_fun_copia(ZT_W("c"));
  zt_wchar *wo = widestr_fun_copia(ZT_W("d"));
  zetostr_destruye(&s);
  zetostr_destruye_opcional(&so);
  widestr_nousar_destruye(&w, "T", 1);
  widestr_nousar_destruye_opcional(&wo, "T", 1);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(so, nullptr);
  EXPECT_EQ(w, nullptr);
  EXPECT_EQ(wo, nullptr);
  expect_no_reports();

  // Variables that hold null: only the wide destroy objects.
  zetostr_destruye(&s);
  zetostr_destruye_opcional(&so);
  widestr_nousar_destruye_opcional(&wo, "T", 1);
  expect_no_reports();
  widestr_nousar_destruye(&w, "T", 2);
  expect_reports({caller_report("(*cadena) != NULL", kWideSrc, "T", 2)});

  // Null addresses.
  zetostr_destruye(nullptr);
  zetostr_destruye_opcional(nullptr);
  widestr_nousar_destruye(nullptr, "T", 3);
  widestr_nousar_destruye_opcional(nullptr, "T", 4);
  // Four calls give three reports: the optional byte destroy accepts even a null address. The
  // optional wide one excuses a null string, but not a missing variable.
  expect_reports({byte_report("(str) != NULL", kZetostr, kByteSrc),
                  caller_report("(cadena) != NULL", kWideSrc, "T", 3),
                  caller_report("(cadena) != NULL", kWideSrc, "T", 4)});
}

// A list of the library's shape: 8 bytes an entry, entries owned.
template <class Ch>
Ch **make_list(std::initializer_list<const Ch *> entries) {
  // The array comes from the library's allocator because the list's destroy releases it together
  // with its entries.
  auto **list = static_cast<Ch **>(zetospy_nousar_calloc(entries.size(), sizeof(Ch *)));
  size_t i = 0;
  for (const Ch *e : entries) {
    // The branch is chosen at compile time, since each copy function takes only its own character
    // type. The optional copies let a null entry into the list without a report.
    if constexpr (sizeof(Ch) == 1)
      list[i++] = cad_copia_cadena_opcional(e);
    else
      list[i++] = widestr_fun_copia_opcional(e);
  }
  return list;
}

TEST_F(Creacion, ListsAreReleasedWholeAndOnlyTheWideOneReportsANullEntry) {
  char **lista = make_list<char>({"a", nullptr, "c"});
  zt_wchar **wlista = make_list<zt_wchar>({ZT_W("a"), nullptr, ZT_W("c")});
  uint32_t n = 3;
  zetostr_destruyeListaCadenas(n, &lista);
  widestr_nousar_destruyeListaCadenas(n, &wlista, "T", 9);
  EXPECT_EQ(lista, nullptr);
  EXPECT_EQ(wlista, nullptr);
  // Only the list is nulled; the count stays with the caller. Releasing the same pair again would
  // be a count with no array, which ListChecks shows being reported.
  EXPECT_EQ(n, 3u);
  // The null entry is reported with the same check text as a single null string, and the entries
  // and the array around it are still released.
  expect_reports({caller_report("(*cadena) != NULL", kWideSrc, "T", 9)});
}

TEST_F(Creacion, ListChecks) {
  char **lista = nullptr;
  zt_wchar **wlista = nullptr;
  // The empty list: nothing to do.
  zetostr_destruyeListaCadenas(0, &lista);
  widestr_fun_destruyeListaCadenas(0, &wlista);
  expect_no_reports();

  // A count with no array, and no list at all.
  zetostr_destruyeListaCadenas(2, &lista);
  widestr_nousar_destruyeListaCadenas(2, &wlista, "T", 5);
  zetostr_destruyeListaCadenas(1, nullptr);
  widestr_nousar_destruyeListaCadenas(1, nullptr, "T", 6);
  expect_reports({byte_report("(*lista) != NULL", kZetostr, kShared),
                  caller_report("(*lista) != NULL", kShared, "T", 5),
                  byte_report("(lista) != NULL", kZetostr, kShared),
                  caller_report("(lista) != NULL", kShared, "T", 6)});

  // An array with count 0 stays with the caller.
  lista = make_list<char>({"a"});
  wlista = make_list<zt_wchar>({ZT_W("a")});
  zetostr_destruyeListaCadenas(0, &lista);
  widestr_nousar_destruyeListaCadenas(0, &wlista, "T", 8);
  ASSERT_NE(lista, nullptr);
  ASSERT_NE(wlista, nullptr);
  // Two arrays and one entry in each: the calls with count 0 have released nothing.
  EXPECT_EQ(live_blocks(), 4);
  expect_reports({byte_report("*lista == NULL", kZetostr, kShared),
                  caller_report("*lista == NULL", kShared, "T", 8)});
  // Entries with the element size of their width, then the array with 8.
  MemoryLog log;
  zetostr_destruyeListaCadenas(1, &lista);
  widestr_fun_destruyeListaCadenas(1, &wlista);
  // Each entry goes before its array, because the array holds the only pointers to the entries.
  EXPECT_EQ(log.ops,
            (std::vector<MemoryLog::Op>{
                {ZETOMEM_FREE, 1}, {ZETOMEM_FREE, 8}, {ZETOMEM_FREE, 2}, {ZETOMEM_FREE, 8}}));
}

TEST_F(Creacion, ReplaceReleasesTheOldStringAndStoresACopy) {
  char *s = cad_copia_cadena("old");
  zt_wchar *w = widestr_fun_copia(ZT_W("old"));
  zt_wchar *wo = widestr_fun_copia(ZT_W("old"));
  zetostr_sustituye(&s, "new");
  widestr_fun_sustituye(&w, ZT_W("new"));
  widestr_fun_sustituye_opcional(&wo, ZT_W("new"));
  EXPECT_STREQ(s, "new");
  EXPECT_EQ(WideString(w), ZT_W("new"));
  EXPECT_EQ(WideString(wo), ZT_W("new"));
  // One block for each variable. Had the old strings been kept, there would be six.
  EXPECT_EQ(live_blocks(), 3);

  // An optional null new string leaves the variable null.
  widestr_fun_sustituye_opcional(&wo, nullptr);
  EXPECT_EQ(wo, nullptr);
  // The variable holds null at this point, and the optional form accepts that silently, unlike the
  // plain wide form below.
  widestr_fun_sustituye_opcional(&wo, ZT_W("again"));
  EXPECT_EQ(WideString(wo), ZT_W("again"));
  expect_no_reports();

  // A wide variable holding null is reported by its destroy; the copy is
  // still stored.
  zt_wchar *empty = nullptr;
  widestr_nousar_sustituye(&empty, ZT_W("x"), "T", 11);
  EXPECT_EQ(WideString(empty), ZT_W("x"));
  expect_reports({caller_report("(*cadena) != NULL", kWideSrc, "T", 11)});

  // A null new string is reported by the copy and leaves null.
  zetostr_sustituye(&s, nullptr);
  widestr_nousar_sustituye(&w, nullptr, "T", 12);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(w, nullptr);
  expect_reports({byte_report("cadena != NULL", kZetostr, kByteSrc),
                  caller_report("(cadena) != NULL", kWideSrc, "T", 12)});
  widestr_fun_destruye(&wo);
  widestr_fun_destruye(&empty);
}

TEST_F(Creacion, ReplaceWithAPieceOfTheOldString) {
  char *s = cad_copia_cadena("old text");
  zt_wchar *w = widestr_fun_copia(ZT_W("old text"));
  zt_wchar *wo = widestr_fun_copia(ZT_W("old text"));
  // The new text lies inside the block to be released, so the copy has to be made before the
  // release; the other order would read freed memory. Offset 4 of "old text" is "text".
  zetostr_sustituye(&s, s + 4);
  widestr_fun_sustituye(&w, w + 4);
  // The whole old string given as its own replacement is the extreme case of the same rule.
  widestr_fun_sustituye_opcional(&wo, wo);
  EXPECT_STREQ(s, "text");
  EXPECT_EQ(WideString(w), ZT_W("text"));
  EXPECT_EQ(WideString(wo), ZT_W("old text"));
  zetostr_destruye(&s);
  widestr_fun_destruye(&w);
  widestr_fun_destruye(&wo);
  expect_no_reports();
}

TEST_F(Creacion, ReplaceWithoutAVariable) {
  zetostr_sustituye(nullptr, "x");
  widestr_nousar_sustituye(nullptr, ZT_W("x"), "T", 13);
  widestr_nousar_sustituye_opcional(nullptr, ZT_W("x"), "T", 14);
  // The wide forms go on after the failed check of org, so their destroy step reports the null
  // address as well. The byte form leaves a single report.
  expect_reports({byte_report("(org) != NULL", kZetostr, kShared),
                  caller_report("(org) != NULL", kShared, "T", 13),
                  caller_report("(cadena) != NULL", kWideSrc, "T", 13),
                  caller_report("(org) != NULL", kShared, "T", 14),
                  caller_report("(cadena) != NULL", kWideSrc, "T", 14)});
}

TEST_F(Creacion, LengthAndEmptiness) {
  struct Case {
    const char *text;
    size_t length;
    zt_bool empty;
  };
  // Emptiness is compared with the exact values CIERTO and 0, and the length leaves out the
  // terminator.
  for (const Case &k : {Case{"", 0, CIERTO}, Case{"a", 1, 0}, Case{"abc", 3, 0}}) {
    const WideString w = wide(k.text);
    EXPECT_EQ(cad_longitud_cadena(k.text), k.length);
    EXPECT_EQ(widestr_fun_longitud(w.c_str()), k.length);
    EXPECT_EQ(cad_es_cadena_vacia(k.text), k.empty);
    EXPECT_EQ(widestr_fun_es_cadena_vacia(w.c_str()), k.empty);
  }
  EXPECT_EQ(cad_longitud_cadena(nullptr), 0u);
  // A null string has length 0 and yet does not count as empty, so a caller cannot take one answer
  // for the other. Both questions report the null.
  EXPECT_EQ(cad_es_cadena_vacia(nullptr), 0);
  EXPECT_EQ(widestr_nousar_longitud(nullptr, "T", 1), 0u);
  EXPECT_EQ(widestr_nousar_es_cadena_vacia(nullptr, "T", 2), 0);
  expect_reports({byte_report("(cadena) != NULL", kZetostr, kShared),
                  byte_report("(cadena) != NULL", kZetostr, kShared),
                  caller_report("(cadena) != NULL", kShared, "T", 1),
                  caller_report("(cadena) != NULL", kShared, "T", 2)});
}

}  // namespace
}  // namespace zt::test

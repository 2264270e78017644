// Replacement: ranges, the first occurrence from a point, every occurrence,
// and the character rewrites, both widths.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "fixture.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

const std::string kByteSrc = "zetostr/reemplazo.cpp";
const std::string kWideSrc = "widestr/reemplazo.cpp";
const std::string kShared = "comun/reemplazo.h";

using Ops = std::vector<MemoryLog::Op>;

// What the tests need of each width, so that one table checks both.
template <class Ch>
struct Width;

template <>
struct Width<char> {
  static std::string text(const std::string &s) { return s; }
  static char *copy(const std::string &s) { return cad_copia_cadena(s.c_str()); }
  static void destroy(char **s) { zetostr_destruye(s); }
};

template <>
struct Width<zt_wchar> {
  static WideString text(const std::string &s) { return wide(s); }
  static zt_wchar *copy(const std::string &s) { return widestr_fun_copia(wide(s).c_str()); }
  static void destroy(zt_wchar **s) { widestr_fun_destruye(s); }
};

// A reallocation of the caller's block to n characters and a terminator.
template <class Ch>
MemoryLog::Op realloc_to(size_t n) {
  return {ZETOMEM_REALLOC, (n + 1) * sizeof(Ch)};
}

// The entries, called through the same name in both widths.
void sustituye_subcadena(char **org, uint32_t c, uint32_t n, const char *s) {
  cad_sustituye_subcadena(org, c, n, s);
}
void sustituye_subcadena(zt_wchar **org, uint32_t c, uint32_t n, const zt_wchar *s) {
  widestr_fun_sustituye_subcadena(org, c, n, s);
}
char *reemplaza_texto(char **t, const char *b, const char *r, const char *inicio) {
  return cad_reemplaza_texto(t, b, r, inicio);
}
zt_wchar *reemplaza_texto(zt_wchar **t, const zt_wchar *b, const zt_wchar *r,
                          const zt_wchar *inicio) {
  return widestr_fun_reemplaza_texto(t, b, r, inicio);
}
void reemplaza_todas(char **c, const char *b, const char *r) {
  cad_reemplaza_todas_cadenas(c, b, r);
}
void reemplaza_todas(zt_wchar **c, const zt_wchar *b, const zt_wchar *r) {
  widestr_fun_reemplaza_todas_cadenas(c, b, r);
}

// The replace-all as the plain loop of single replacements gives it: the
// search goes on right behind each inserted text.
std::string reference_replace_all(std::string s, const std::string &b, const std::string &r) {
  for (size_t p = s.find(b); p != std::string::npos; p = s.find(b, p + r.size()))
    s.replace(p, b.size(), r);
  return s;
}

using Reemplazo = ZtTest;

struct RangeCase {
  const char *texto;
  uint32_t comienzo;
  uint32_t num;
  const char *sustituto;
  const char *resultado;
  bool reallocates;
};

const RangeCase kRangeCases[] = {
    {"abcdef", 2, 2, "XYZ", "abXYZef", true},  // grown first
    {"abcdef", 2, 2, "X", "abXef", true},      // shrunk last
    {"abcdef", 2, 2, "XY", "abXYef", false},   // neither
    {"abcdef", 2, 2, "", "abef", true},        //
    {"abcdef", 6, 0, "gh", "abcdefgh", true},  // at the end: appends
    {"abcdef", 0, 0, "><", "><abcdef", true},  // at 0 with 0: in front
    {"abcdef", 0, 6, "", "", true},            // the whole string
    {"abcdef", 6, 0, "", "abcdef", false},     // nothing at all
    {"", 0, 0, "x", "x", true},                //
    {"a\xF1o", 1, 1, "\xF1\xF1", "a\xF1\xF1o", true},
};

template <class Ch>
void check_range(const RangeCase &k) {
  Ch *s = Width<Ch>::copy(k.texto);
  const auto sustituto = Width<Ch>::text(k.sustituto);
  {
    MemoryLog log;
    sustituye_subcadena(&s, k.comienzo, k.num, sustituto.c_str());
    const Ops expected =
        k.reallocates ? Ops{realloc_to<Ch>(std::string(k.resultado).size())} : Ops{};
    EXPECT_EQ(log.ops, expected) << k.texto << " " << k.comienzo << " " << k.num;
  }
  EXPECT_EQ(text_of(s), text_of(Width<Ch>::text(k.resultado).c_str()));
  Width<Ch>::destroy(&s);
}

TEST_F(Reemplazo, RangeReplacementResizesToExactlyTheNewLength) {
  for (const RangeCase &k : kRangeCases) {
    check_range<char>(k);
    check_range<zt_wchar>(k);
  }
  expect_no_reports();
}

TEST_F(Reemplazo, RangeReplacementChecks) {
  char *s = cad_copia_cadena("abc");
  char *nulo = nullptr;
  cad_sustituye_subcadena(nullptr, 0, 0, "x");
  cad_sustituye_subcadena(&nulo, 0, 0, "y");
  cad_sustituye_subcadena(&s, 0, 0, nullptr);
  expect_reports({message_report("org != NULL", kZetostr, kByteSrc, "x"),
                  message_report("*org != NULL", kZetostr, kByteSrc, "y"),
                  byte_report("sustituto != NULL", kZetostr, kByteSrc)});

  // Past the end, and a start and count whose 32-bit sum wraps to a small
  // value: both refused, the string and its block untouched.
  const struct {
    uint32_t comienzo, num;
  } fuera[] = {{4, 0}, {3, 1}, {0, 4}, {UINT32_MAX, 2}, {2, UINT32_MAX}, {UINT32_MAX, UINT32_MAX}};
  zt_wchar *w = widestr_fun_copia(ZT_W("abc"));
  const char *antes = s;
  const zt_wchar *wantes = w;
  for (const auto &f : fuera) {
    cad_sustituye_subcadena(&s, f.comienzo, f.num, "X");
    expect_reports({byte_report("comienzo + num_caracteres <= len1", kZetostr, kShared)});
    widestr_nousar_sustituye_subcadena(&w, f.comienzo, f.num, ZT_W("X"), "T", 7);
    expect_reports({caller_report("comienzo + num_caracteres <= len1", kShared, "T", 7)});
  }
  EXPECT_EQ(s, antes);
  EXPECT_EQ(w, wantes);
  EXPECT_STREQ(s, "abc");
  EXPECT_EQ(text_of(w), "abc");

  zt_wchar *wnulo = nullptr;
  widestr_nousar_sustituye_subcadena(nullptr, 0, 0, ZT_W("x"), "T", 1);
  widestr_nousar_sustituye_subcadena(&wnulo, 0, 0, ZT_W("x"), "T", 2);
  widestr_nousar_sustituye_subcadena(&w, 0, 0, nullptr, "T", 3);
  widestr_fun_sustituye_subcadena(&w, 0, 0, nullptr);
  expect_reports({caller_report("(org) != NULL", kWideSrc, "T", 1),
                  caller_report("(*org) != NULL", kWideSrc, "T", 2),
                  caller_report("(sustituto) != NULL", kWideSrc, "T", 3),
                  caller_report("(sustituto) != NULL", kWideSrc, kWidestr,
                                forwarder_line(kWideSrc, "widestr_fun_sustituye_subcadena"))});
  zetostr_destruye(&s);
  widestr_fun_destruye(&w);
}

// The new text taken from the string itself reads as it did on entry,
// whether the block grows, shrinks or keeps its size.
template <class Ch>
void check_range_from_itself() {
  struct Case {
    uint32_t comienzo, num;
    size_t desde;  // where in the string the new text starts
    const char *resultado;
  };
  for (const Case &k : {Case{0, 1, 3, "defbcdef"}, Case{0, 4, 4, "efef"}, Case{0, 2, 4, "efcdef"},
                        Case{1, 1, 0, "aabcdefcdef"}, Case{2, 3, 1, "abbcdeff"}}) {
    Ch *s = Width<Ch>::copy("abcdef");
    sustituye_subcadena(&s, k.comienzo, k.num, s + k.desde);
    EXPECT_EQ(text_of(s), k.resultado) << k.comienzo << " " << k.num << " " << k.desde;
    Width<Ch>::destroy(&s);
  }
}

TEST_F(Reemplazo, RangeReplacementByAPieceOfTheStringItself) {
  check_range_from_itself<char>();
  check_range_from_itself<zt_wchar>();
  expect_no_reports();
}

template <class Ch>
void check_replace_first() {
  const auto uno = Width<Ch>::text("uno");
  const auto dos = Width<Ch>::text("dos");
  const auto vacio = Width<Ch>::text("");
  const auto mas = Width<Ch>::text("+");

  // No start pointer: the first occurrence only.
  Ch *s = Width<Ch>::copy("uno y uno");
  Ch *r = reemplaza_texto(&s, uno.c_str(), dos.c_str(), nullptr);
  EXPECT_EQ(text_of(s), "dos y uno");
  EXPECT_EQ(r, s);
  // From behind the first: the second, the pointer into the new block.
  r = reemplaza_texto(&s, uno.c_str(), Width<Ch>::text("tres").c_str(), s + 1);
  EXPECT_EQ(text_of(s), "dos y tres");
  EXPECT_EQ(r, s + 6);
  // Not found: null, the block and its text untouched.
  {
    const Ch *antes = s;
    MemoryLog log;
    EXPECT_EQ(reemplaza_texto(&s, uno.c_str(), dos.c_str(), nullptr), nullptr);
    EXPECT_EQ(log.ops, Ops{});
    EXPECT_EQ(s, antes);
  }
  // An empty search text inserts at the start point, the terminator too.
  r = reemplaza_texto(&s, vacio.c_str(), mas.c_str(), s + 3);
  EXPECT_EQ(text_of(s), "dos+ y tres");
  EXPECT_EQ(r, s + 3);
  r = reemplaza_texto(&s, vacio.c_str(), mas.c_str(), s + 11);
  EXPECT_EQ(text_of(s), "dos+ y tres+");
  EXPECT_EQ(r, s + 11);
  // A start point at the terminator finds nothing else.
  EXPECT_EQ(reemplaza_texto(&s, dos.c_str(), uno.c_str(), s + 12), nullptr);
  // The replacement may be a piece of the string itself.
  r = reemplaza_texto(&s, Width<Ch>::text("y").c_str(), s + 7, nullptr);
  EXPECT_EQ(text_of(s), "dos+ tres+ tres+");
  EXPECT_EQ(r, s + 5);
  Width<Ch>::destroy(&s);
}

TEST_F(Reemplazo, ReplaceTheFirstOccurrenceFromAPoint) {
  check_replace_first<char>();
  check_replace_first<zt_wchar>();
  expect_no_reports();
}

// A start that is not into the string, before it or past its terminator,
// is refused by the range check before anything is read from it: null,
// the string and its block as they were. `desplazamiento` units from the
// string, counted on addresses so that no pointer is formed past a block.
template <class Ch>
const Ch *shifted(const Ch *s, size_t desplazamiento) {
  return reinterpret_cast<const Ch *>(reinterpret_cast<uintptr_t>(s) + desplazamiento * sizeof(Ch));
}

template <class Ch>
void check_replace_first_outside(const std::function<void()> &expect_refused) {
  Ch *s = Width<Ch>::copy("uno");
  const auto uno = Width<Ch>::text("uno");
  const auto dos = Width<Ch>::text("dos");
  const Ch *antes = s;
  for (size_t desplazamiento :
       {size_t{4}, size_t{1000}, size_t{100000000}, size_t{1} << 62, SIZE_MAX, SIZE_MAX - 3}) {
    SCOPED_TRACE(desplazamiento);
    EXPECT_EQ(reemplaza_texto(&s, uno.c_str(), dos.c_str(), shifted<Ch>(s, desplazamiento)),
              nullptr);
    expect_refused();
  }
  EXPECT_EQ(s, antes);
  EXPECT_EQ(text_of(s), "uno");
  Width<Ch>::destroy(&s);
}

TEST_F(Reemplazo, ReplaceFirstFromOutsideTheStringIsRefused) {
  check_replace_first_outside<char>([this] {
    expect_reports({byte_report("comienzo + num_caracteres <= len1", kZetostr, kShared)});
  });
  check_replace_first_outside<zt_wchar>([this] {
    expect_reports({caller_report("comienzo + num_caracteres <= len1", kShared, kWidestr,
                                  forwarder_line(kWideSrc, "widestr_fun_reemplaza_texto"))});
  });
}

TEST_F(Reemplazo, ReplaceFirstChecks) {
  char *s = cad_copia_cadena("abc");
  char *nulo = nullptr;
  EXPECT_EQ(cad_reemplaza_texto(nullptr, "a", "b", nullptr), nullptr);
  EXPECT_EQ(cad_reemplaza_texto(&nulo, "a", "b", nullptr), nullptr);
  EXPECT_EQ(cad_reemplaza_texto(&s, nullptr, "b", nullptr), nullptr);
  EXPECT_EQ(cad_reemplaza_texto(&s, "a", nullptr, nullptr), nullptr);
  expect_reports({byte_report("(texto_completo) != NULL", kZetostr, kByteSrc),
                  byte_report("(*texto_completo) != NULL", kZetostr, kByteSrc),
                  byte_report("(subcadena_a_buscar) != NULL", kZetostr, kByteSrc),
                  byte_report("(subcadena_a_reemplazar) != NULL", kZetostr, kByteSrc)});
  zt_wchar *w = widestr_fun_copia(ZT_W("abc"));
  zt_wchar *wnulo = nullptr;
  EXPECT_EQ(widestr_nousar_reemplaza_texto(nullptr, ZT_W("a"), ZT_W("b"), nullptr, "T", 1),
            nullptr);
  EXPECT_EQ(widestr_nousar_reemplaza_texto(&wnulo, ZT_W("a"), ZT_W("b"), nullptr, "T", 2), nullptr);
  EXPECT_EQ(widestr_nousar_reemplaza_texto(&w, nullptr, ZT_W("b"), nullptr, "T", 3), nullptr);
  EXPECT_EQ(widestr_nousar_reemplaza_texto(&w, ZT_W("a"), nullptr, nullptr, "T", 4), nullptr);
  expect_reports({caller_report("(texto_completo) != NULL", kWideSrc, "T", 1),
                  caller_report("(*texto_completo) != NULL", kWideSrc, "T", 2),
                  caller_report("(subcadena_a_buscar) != NULL", kWideSrc, "T", 3),
                  caller_report("(subcadena_a_reemplazar) != NULL", kWideSrc, "T", 4)});
  EXPECT_STREQ(s, "abc");
  EXPECT_EQ(text_of(w), "abc");
  zetostr_destruye(&s);
  widestr_fun_destruye(&w);
}

struct AllCase {
  const char *texto;
  const char *buscada;
  const char *sustituta;
  const char *resultado;
};

const AllCase kAllCases[] = {
    {"banana", "a", "aa", "baanaanaa"},  // the inserted text is not searched again
    {"abb", "ab", "a", "ab"},            // nor an occurrence beginning inside it
    {"axbxc", "x", "", "abc"},
    {"aaaaa", "aa", "b", "bba"},  // occurrences do not overlap
    {"aaaaa", "aa", "aaa", "aaaaaaa"},
    {"aaaaa", "aa", "xy", "xyxya"},  // same length: no reallocation
    {"xyx", "x", "xx", "xxyxx"},     // the replacement holds the search text
    {"abc", "abc", "Z", "Z"},        // the whole string
    {"abc", "abc", "", ""},
    {"abc", "abcd", "Z", "abc"},  // longer than the string
    {"abc", "x", "yy", "abc"},    // not found: no reallocation
    {"", "x", "yy", ""},
    {"\t\r\n", "\r\n", "\n", "\t\n"},
    {"ca\xF1\xF3n ca\xF1\xF3n", "\xF1\xF3", "\xF1", "ca\xF1n ca\xF1n"},
};

template <class Ch>
void check_replace_all(const AllCase &k) {
  Ch *s = Width<Ch>::copy(k.texto);
  const Ch *antes = s;
  const auto buscada = Width<Ch>::text(k.buscada);
  const auto sustituta = Width<Ch>::text(k.sustituta);
  const std::string texto(k.texto), resultado(k.resultado);
  {
    MemoryLog log;
    reemplaza_todas(&s, buscada.c_str(), sustituta.c_str());
    // One reallocation, to exactly the final length + 1, when the length
    // changes; none otherwise.
    const bool changes = resultado.size() != texto.size();
    EXPECT_EQ(log.ops, changes ? Ops{realloc_to<Ch>(resultado.size())} : Ops{})
        << k.texto << " / " << k.buscada << " / " << k.sustituta;
    if (!changes) {
      EXPECT_EQ(s, antes);
    }
  }
  EXPECT_EQ(text_of(s), text_of(Width<Ch>::text(k.resultado).c_str()))
      << k.texto << " / " << k.buscada << " / " << k.sustituta;
  Width<Ch>::destroy(&s);
}

TEST_F(Reemplazo, ReplaceEveryOccurrenceInOnePass) {
  for (const AllCase &k : kAllCases) {
    EXPECT_EQ(reference_replace_all(k.texto, k.buscada, k.sustituta), k.resultado);
    check_replace_all<char>(k);
    check_replace_all<zt_wchar>(k);
  }
  expect_no_reports();
}

// Texts of a small alphabet, so that occurrences crowd and overlap, against
// the loop of single replacements.
template <class Ch>
void check_replace_all_against_the_loop(std::mt19937 &azar) {
  const auto pieza = [&azar](size_t max) {
    std::string s(std::uniform_int_distribution<size_t>(0, max)(azar), 'a');
    for (char &c : s) c = "ab"[azar() % 2];
    return s;
  };
  for (int i = 0; i < 300; ++i) {
    const std::string texto = pieza(40);
    std::string buscada = pieza(3);
    if (buscada.empty()) buscada = "a";
    const std::string sustituta = pieza(5);
    const std::string esperado = reference_replace_all(texto, buscada, sustituta);
    Ch *s = Width<Ch>::copy(texto);
    reemplaza_todas(&s, Width<Ch>::text(buscada).c_str(), Width<Ch>::text(sustituta).c_str());
    ASSERT_EQ(text_of(s), esperado) << texto << " / " << buscada << " / " << sustituta;
    Width<Ch>::destroy(&s);
  }
}

// Longer texts, mostly "a", and patterns of 1 to 20 characters: runs of
// occurrences that overlap, cross the sixteen-byte steps of the scan and
// reach its last positions, for patterns on either side of the longest
// that the filtered scan takes.
template <class Ch>
void check_long_patterns_against_the_loop(std::mt19937 &azar) {
  const auto pieza = [&azar](size_t min, size_t max) {
    std::string s(std::uniform_int_distribution<size_t>(min, max)(azar), 'a');
    for (char &c : s)
      if (azar() % 8 == 0) c = 'b';
    return s;
  };
  for (int i = 0; i < 300; ++i) {
    const std::string texto = pieza(0, 200);
    const std::string buscada = pieza(1, 20);
    const std::string sustituta = pieza(0, 24);
    const std::string esperado = reference_replace_all(texto, buscada, sustituta);
    Ch *s = Width<Ch>::copy(texto);
    reemplaza_todas(&s, Width<Ch>::text(buscada).c_str(), Width<Ch>::text(sustituta).c_str());
    ASSERT_EQ(text_of(s), esperado) << texto << " / " << buscada << " / " << sustituta;
    Width<Ch>::destroy(&s);
  }
}

TEST_F(Reemplazo, ReplaceEveryOccurrenceAsTheLoopOfSingleReplacements) {
  std::mt19937 azar(20261224);
  check_replace_all_against_the_loop<char>(azar);
  check_replace_all_against_the_loop<zt_wchar>(azar);
  check_long_patterns_against_the_loop<char>(azar);
  check_long_patterns_against_the_loop<zt_wchar>(azar);
  expect_no_reports();
}

// The search and replacement texts may be pieces of the string itself;
// they count as they were on entry.
template <class Ch>
void check_replace_all_from_itself() {
  Ch *s = Width<Ch>::copy("abab");
  reemplaza_todas(&s, s + 2, s);  // "ab" by "abab"
  EXPECT_EQ(text_of(s), "abababab");
  reemplaza_todas(&s, s + 6, s + 7);  // "ab" by "b"
  EXPECT_EQ(text_of(s), "bbbb");
  reemplaza_todas(&s, s + 3, s + 2);  // "b" by "bb"
  EXPECT_EQ(text_of(s), "bbbbbbbb");
  Width<Ch>::destroy(&s);
}

// Pieces longer than the filtered scan takes go to the runtime's search,
// which reads the copy of the piece up to its terminator. The pieces are
// 32, 40, 64 and 80 characters long: in one width or the other, a copy
// that filled its block to the end without a terminator would be read past
// its block (and past the memory service's rounding of small blocks).
template <class Ch>
void check_replace_all_from_long_pieces_of_itself() {
  const std::string mitad = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!#";
  const std::string texto = mitad + "+" + mitad;  // 129 characters
  const struct {
    size_t buscada, sustituta;  // where in the string each piece starts
  } cases[] = {{97, 0}, {89, 65}, {65, 64}, {49, 97}, {65, 128}, {97, 89}};
  for (const auto &k : cases) {
    SCOPED_TRACE(std::to_string(k.buscada) + " " + std::to_string(k.sustituta));
    Ch *s = Width<Ch>::copy(texto);
    reemplaza_todas(&s, s + k.buscada, s + k.sustituta);
    EXPECT_EQ(text_of(s),
              reference_replace_all(texto, texto.substr(k.buscada), texto.substr(k.sustituta)));
    Width<Ch>::destroy(&s);
  }
}

TEST_F(Reemplazo, ReplaceEveryOccurrenceOfAPieceOfTheStringItself) {
  check_replace_all_from_itself<char>();
  check_replace_all_from_itself<zt_wchar>();
  check_replace_all_from_long_pieces_of_itself<char>();
  check_replace_all_from_long_pieces_of_itself<zt_wchar>();
  expect_no_reports();
}

TEST_F(Reemplazo, ReplaceEveryOccurrenceChecks) {
  char *s = cad_copia_cadena("abc");
  char *nulo = nullptr;
  cad_reemplaza_todas_cadenas(nullptr, "a", "b");
  cad_reemplaza_todas_cadenas(&nulo, "a", "b");
  cad_reemplaza_todas_cadenas(&s, nullptr, "b");
  cad_reemplaza_todas_cadenas(&s, "a", nullptr);
  // An empty search text would match without end: refused, the string
  // and its block untouched.
  {
    MemoryLog log;
    cad_reemplaza_todas_cadenas(&s, "", "b");
    EXPECT_EQ(log.ops, Ops{});
  }
  expect_reports({byte_report("(cadena) != NULL", kZetostr, kByteSrc),
                  byte_report("(texto) != NULL", kZetostr, kByteSrc),
                  byte_report("(subcadena_a_buscar) != NULL", kZetostr, kByteSrc),
                  byte_report("(subcadena_a_reemplazar) != NULL", kZetostr, kByteSrc),
                  byte_report("*subcadena_a_buscar != '\\0'", kZetostr, kByteSrc)});
  EXPECT_STREQ(s, "abc");

  zt_wchar *w = widestr_fun_copia(ZT_W("abc"));
  zt_wchar *wnulo = nullptr;
  widestr_nousar_reemplaza_todas_cadenas(nullptr, ZT_W("a"), ZT_W("b"), "T", 1);
  widestr_nousar_reemplaza_todas_cadenas(&wnulo, ZT_W("a"), ZT_W("b"), "T", 2);
  widestr_nousar_reemplaza_todas_cadenas(&w, nullptr, ZT_W("b"), "T", 3);
  widestr_nousar_reemplaza_todas_cadenas(&w, ZT_W("a"), nullptr, "T", 4);
  widestr_nousar_reemplaza_todas_cadenas(&w, ZT_W(""), ZT_W("b"), "T", 5);
  widestr_fun_reemplaza_todas_cadenas(&w, ZT_W(""), ZT_W(""));
  expect_reports({caller_report("(cadena) != NULL", kWideSrc, "T", 1),
                  caller_report("(*cadena) != NULL", kWideSrc, "T", 2),
                  caller_report("(subcadena_a_buscar) != NULL", kWideSrc, "T", 3),
                  caller_report("(subcadena_a_reemplazar) != NULL", kWideSrc, "T", 4),
                  caller_report("*subcadena_a_buscar != L'\\0'", kWideSrc, "T", 5),
                  caller_report("*subcadena_a_buscar != L'\\0'", kWideSrc, kWidestr,
                                forwarder_line(kWideSrc, "widestr_fun_reemplaza_todas_cadenas"))});
  EXPECT_EQ(text_of(w), "abc");
  zetostr_destruye(&s);
  widestr_fun_destruye(&w);
}

// Past the 16-bit counts: a replacement of 70,000 characters is skipped as
// a whole, and texts of 200,000 characters come out whole.
template <class Ch>
void check_long_texts() {
  const std::string larga(70000, 'a');
  Ch *s = Width<Ch>::copy("xax");
  {
    MemoryLog log;
    reemplaza_todas(&s, Width<Ch>::text("a").c_str(), Width<Ch>::text(larga).c_str());
    EXPECT_EQ(log.ops, Ops{realloc_to<Ch>(larga.size() + 2)});
  }
  EXPECT_EQ(text_of(s), "x" + larga + "x");
  Width<Ch>::destroy(&s);

  std::string texto;
  for (int i = 0; i < 20000; ++i) texto += "%1 dato ";
  for (const char *sustituta : {"valor largo", "v"}) {
    s = Width<Ch>::copy(texto);
    reemplaza_todas(&s, Width<Ch>::text("%1").c_str(), Width<Ch>::text(sustituta).c_str());
    EXPECT_EQ(text_of(s), reference_replace_all(texto, "%1", sustituta));
    Width<Ch>::destroy(&s);
  }
  s = Width<Ch>::copy(texto);
  sustituye_subcadena(&s, 150000, 3, Width<Ch>::text("!").c_str());
  EXPECT_EQ(text_of(s), texto.substr(0, 150000) + "!" + texto.substr(150003));
  Width<Ch>::destroy(&s);
}

TEST_F(Reemplazo, TextsLongerThanSixteenBitCounts) {
  check_long_texts<char>();
  check_long_texts<zt_wchar>();
  expect_no_reports();
}

void saltos(char *c) { cad_reemplaza_saltos_linea_por_espacios(c); }
void saltos(zt_wchar *c) { widestr_fun_reemplaza_saltos_linea_por_espacios(c); }
void sustituye(char *c, char a, char b) { zetostr_sustituye_caracter(c, a, b); }
void sustituye(zt_wchar *c, zt_wchar a, zt_wchar b) { widestr_fun_sustituye_caracter(c, a, b); }
void elimina(char *c, char a) { zetostr_elimina_caracter(c, a); }
void elimina(zt_wchar *c, zt_wchar a) { widestr_fun_elimina_caracter(c, a); }

// The character rewrites work in any writable buffer (here a string's)
// and never touch the memory service.
template <class Ch>
void check_characters() {
  MemoryLog log;
  auto buffer = Width<Ch>::text("uno\r\ndos\n");
  saltos(buffer.data());
  EXPECT_EQ(buffer, Width<Ch>::text("uno  dos "));

  buffer = Width<Ch>::text("1.234.5");
  sustituye(buffer.data(), Ch('.'), Ch(','));
  EXPECT_EQ(buffer, Width<Ch>::text("1,234,5"));
  buffer = Width<Ch>::text("1.234.5");
  sustituye(buffer.data(), Ch('.'), Ch(0));
  // Every occurrence up to the old terminator became a terminator.
  const std::string cortada{'1', '\0', '2', '3', '4', '\0', '5'};
  EXPECT_EQ(buffer, Width<Ch>::text(cortada));
  sustituye(buffer.data(), Ch(0), Ch('x'));  // a zero matches nothing
  EXPECT_EQ(buffer, Width<Ch>::text(cortada));

  buffer = Width<Ch>::text("--a-b--");
  elimina(buffer.data(), Ch('-'));
  EXPECT_EQ(text_of(buffer.c_str()), "ab");
  buffer = Width<Ch>::text("a b");
  elimina(buffer.data(), Ch('-'));
  elimina(buffer.data(), Ch(0));
  EXPECT_EQ(buffer, Width<Ch>::text("a b"));
  buffer = Width<Ch>::text("---");
  elimina(buffer.data(), Ch('-'));
  EXPECT_EQ(text_of(buffer.c_str()), "");
  EXPECT_EQ(log.ops, Ops{});
}

TEST_F(Reemplazo, CharacterRewritesInPlace) {
  check_characters<char>();
  check_characters<zt_wchar>();
  expect_no_reports();
}

TEST_F(Reemplazo, CharacterRewriteChecks) {
  cad_reemplaza_saltos_linea_por_espacios(nullptr);
  zetostr_sustituye_caracter(nullptr, 'a', 'b');
  zetostr_elimina_caracter(nullptr, 'a');
  expect_reports({byte_report("(cadena) != NULL", kZetostr, kByteSrc),
                  byte_report("(cadena_existente) != NULL", kZetostr, kByteSrc),
                  byte_report("(cadena_existente) != NULL", kZetostr, kByteSrc)});
  widestr_nousar_reemplaza_saltos_linea_por_espacios(nullptr, "T", 1);
  widestr_nousar_sustituye_caracter(nullptr, ZT_W('a'), ZT_W('b'), "T", 2);
  widestr_nousar_elimina_caracter(nullptr, ZT_W('a'), "T", 3);
  widestr_fun_elimina_caracter(nullptr, ZT_W('a'));
  expect_reports({caller_report("(cadena) != NULL", kWideSrc, "T", 1),
                  caller_report("(cadena_existente) != NULL", kWideSrc, "T", 2),
                  caller_report("(cadena_existente) != NULL", kWideSrc, "T", 3),
                  caller_report("(cadena_existente) != NULL", kWideSrc, kWidestr,
                                forwarder_line(kWideSrc, "widestr_fun_elimina_caracter"))});
}

// The start point of the text replacement is an index into the caller-held
// text: the null token for none, and one past the end stops at the
// terminator.
TEST_F(Reemplazo, FrontEndRows) {
  struct Case {
    const char *entry;
    std::vector<std::string> args;
    const char *printed;
  };
  const Case cases[] = {
      {"cad_reemplaza_texto", {"uno y uno", "uno", "dos", "--null"}, "dos y uno\ndos y uno\n"},
      {"cad_reemplaza_texto", {"uno y uno", "uno", "dos", "1"}, "dos\nuno y dos\n"},
      {"widestr_fun_reemplaza_texto", {"uno", "", "+", "99"}, "+\nuno+\n"},
      {"cad_reemplaza_todas_cadenas", {"banana", "a", "aa"}, "baanaanaa\n"},
      {"widestr_fun_reemplaza_todas_cadenas", {"a\xC3\xB1o", "\xC3\xB1", "nn"}, "anno\n"},
      {"cad_sustituye_subcadena", {"abcdef", "2", "2", "XYZ"}, "abXYZef\n"},
      {"zetostr_elimina_caracter", {"--a-b--", "-"}, "ab\n"},
      {"widestr_fun_sustituye_caracter", {"1.234.5", ".", ","}, "1,234,5\n"},
  };
  for (const Case &k : cases) EXPECT_EQ(front_end(k.entry, k.args), k.printed) << k.entry;
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test

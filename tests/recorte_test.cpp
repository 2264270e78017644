// Trimming, squeezing, padding, centring, abbreviation and underlining,
// both widths.
#include <cstdint>
#include <string>
#include <vector>

#include "fixture.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

// Reports name the file that holds the check: some entries check in their own source, others in
// the header shared by both widths, so the expected path differs from test to test.
const std::string kByteSrc = "zetostr/recorte.cpp";
const std::string kWideSrc = "widestr/recorte.cpp";
const std::string kShared = "comun/recorte.h";

using Ops = std::vector<MemoryLog::Op>;

// What the tests need of each width, so that one table checks both.
template <class Ch>
struct Width;

// Both specializations must offer the same member names, because the templates below choose the
// entry through them.
template <>
struct Width<char> {
  static std::string text(const std::string &s) { return s; }
  static void destroy(char **s) { zetostr_destruye(s); }
  static void rtrim(char *s) { RTrim(s); }
  static void ltrim(char *s) { cad_LTrim(s); }
  static char *rtrim_copy(const char *s) { return cad_RTrim_cadena(s); }
  static void squeeze(char *s) { cad_elimina_espacios_no_necesarios(s); }
  static char *pad(const char *s, size_t n) { return cad_pad_cadena(s, n); }
  static char *pad_left(const char *s, size_t n) { return cad_pad_cadena_izq(s, n); }
  static char *centre(const char *s, size_t n, zt_bool f) {
    return cad_pad_cadena_centrada(s, n, f);
  }
  // The width is 16 bits here, unlike the size_t of the padding entries, so 65,535 is the widest
  // field.
  static char *abbreviate(const char *s, uint16_t n, zt_bool f) {
    return cad_abrevia_cadena_con_puntos(s, n, f);
  }
  static char *underline(const char *s) { return cad_genera_subrayado(s); }
};

// These call the widestr_fun_ forms, which take no location. Their reports therefore carry the
// forwarder's own line, and the tests look it up with forwarder_line.
template <>
struct Width<zt_wchar> {
  static WideString text(const std::string &s) { return wide(s); }
  static void destroy(zt_wchar **s) { widestr_fun_destruye(s); }
  static void rtrim(zt_wchar *s) { widestr_fun_RTrim(s); }
  static void ltrim(zt_wchar *s) { widestr_fun_LTrim(s); }
  static zt_wchar *rtrim_copy(const zt_wchar *s) { return widestr_fun_RTrim_cadena(s); }
  static void squeeze(zt_wchar *s) { widestr_fun_elimina_espacios_no_necesarios(s); }
  static zt_wchar *pad(const zt_wchar *s, size_t n) { return widestr_fun_pad_cadena(s, n); }
  static zt_wchar *pad_left(const zt_wchar *s, size_t n) {
    return widestr_fun_pad_cadena_izq(s, n);
  }
  static zt_wchar *centre(const zt_wchar *s, size_t n, zt_bool f) {
    return widestr_fun_pad_cadena_centrada(s, n, f);
  }
  static zt_wchar *abbreviate(const zt_wchar *s, uint16_t n, zt_bool f) {
    return widestr_fun_abrevia_cadena_con_puntos(s, n, f);
  }
  static zt_wchar *underline(const zt_wchar *s) { return widestr_fun_genera_subrayado(s); }
};

// The wide form of an ASCII text, for comparisons of results.
template <class Ch>
std::string expected_text(const std::string &ascii) {
  // Passes the expected text through the same conversion as the result, so both sides of a
  // comparison have the same form.
  return text_of(Width<Ch>::text(ascii).c_str());
}

using Recorte = ZtTest;

struct InPlaceCase {
  const char *texto;
  const char *resultado;
};

// The in-place entries on a buffer of the caller's own (a string's), which
// never reaches the memory service. Trimmed characters become terminators.
template <class Ch, class Entry>
void check_in_place(const std::vector<InPlaceCase> &cases, Entry entry, bool zeroes_the_tail) {
  // Starts before the first call, so any allocation or release by an entry would show up in the
  // comparison at the end.
  MemoryLog log;
  for (const InPlaceCase &k : cases) {
    // A fresh copy for each case, since the entry writes into it and the table must stay as it is.
    auto buffer = Width<Ch>::text(k.texto);
    entry(buffer.data());
    EXPECT_EQ(text_of(buffer.c_str()), expected_text<Ch>(k.resultado)) << "«" << k.texto << "»";
    if (zeroes_the_tail) {
      // The string object keeps its first length whatever the entry writes: for "abc  " size() is
      // still 5, so positions 3 and 4 must both hold a terminator.
      for (size_t i = std::string(k.resultado).size(); i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], 0) << "«" << k.texto << "» at " << i;
    }
  }
  EXPECT_EQ(log.ops, Ops{});
}

TEST_F(Recorte, TrimTrailingSpaces) {
  // Only the space is trimmed. "abc\t " loses its last character and stops at the tab, and "a \r"
  // stays whole because it ends in a carriage return.
  const std::vector<InPlaceCase> cases = {{"abc  ", "abc"}, {"abc\t ", "abc\t"}, {"   ", ""},
                                          {"", ""},         {"a b", "a b"},      {" a ", " a"},
                                          {"a\n ", "a\n"},  {"a \r", "a \r"}};
  check_in_place<char>(cases, Width<char>::rtrim, true);
  check_in_place<zt_wchar>(cases, Width<zt_wchar>::rtrim, true);
  expect_no_reports();
}

TEST_F(Recorte, TrimLeadingSpaces) {
  // The same rule on the other side: "\t abc" starts with a tab and keeps the space behind it.
  const std::vector<InPlaceCase> cases = {{"  abc ", "abc "}, {"\t abc", "\t abc"},
                                          {"   ", ""},        {"", ""},
                                          {"abc", "abc"},     {" \ta", "\ta"}};
  // The false flag limits the check to the text before the first terminator; what follows it in
  // the buffer is not examined.
  check_in_place<char>(cases, Width<char>::ltrim, false);
  check_in_place<zt_wchar>(cases, Width<zt_wchar>::ltrim, false);
  expect_no_reports();
}

TEST_F(Recorte, SqueezeWhiteSpace) {
  // Two rules are at work: white space of every kind listed here goes from both ends, but inside
  // the text only runs of spaces shrink to one. The two tabs in "dos\t\ttres" stay, while the
  // final "\r\n" goes.
  const std::vector<InPlaceCase> cases = {
      {"  uno    dos\t\ttres  \r\n", "uno dos\t\ttres"},
      {"a    \tb", "a \tb"},  // a run of spaces before a tab: one space, then the tab
      {"a\t   b", "a\t b"},
      {" a \n b ", "a \n b"},
      {"\t\n \r", ""},  // white space alone
      {"", ""},
      {"a", "a"},
      {"uno dos", "uno dos"},
  };
  check_in_place<char>(cases, Width<char>::squeeze, false);
  check_in_place<zt_wchar>(cases, Width<zt_wchar>::squeeze, false);
  expect_no_reports();
}

TEST_F(Recorte, InPlaceChecks) {
  RTrim(nullptr);
  cad_LTrim(nullptr);
  cad_elimina_espacios_no_necesarios(nullptr);
  // The text of each condition is compared as written in the source, so the parentheses matter:
  // RTrim's report has none and the other two do.
  expect_reports({byte_report("linea != NULL", kZetostr, kByteSrc),
                  byte_report("(cad) != NULL", kZetostr, kByteSrc),
                  byte_report("(cadena) != NULL", kZetostr, kByteSrc)});
  widestr_nousar_RTrim(nullptr, "T", 1);
  widestr_nousar_LTrim(nullptr, "T", 2);
  widestr_nousar_elimina_espacios_no_necesarios(nullptr, "T", 3);
  // The same check through the forwarder, to show that the report then names the library's own
  // line instead of "T".
  widestr_fun_RTrim(nullptr);
  expect_reports({caller_report("(linea) != NULL", kWideSrc, "T", 1),
                  caller_report("(cad) != NULL", kWideSrc, "T", 2),
                  caller_report("(cadena) != NULL", kWideSrc, "T", 3),
                  caller_report("(linea) != NULL", kWideSrc, kWidestr,
                                forwarder_line(kWideSrc, "widestr_fun_RTrim"))});
}

TEST_F(Recorte, CopyWithoutTrailingSpaces) {
  // The byte copy is shrunk to fit; the wide one keeps the full copy's block.
  {
    const char texto[] = "abc  ";
    MemoryLog log;
    char *r = cad_RTrim_cadena(texto);
    // Five characters and a terminator make 6 bytes; the three kept and a terminator make 4.
    EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 6}, {ZETOMEM_REALLOC, 4}}));
    EXPECT_STREQ(r, "abc");
    EXPECT_STREQ(texto, "abc  ");
    zetostr_destruye(&r);
  }
  {
    const zt_wchar texto[] = ZT_W("abc  ");
    MemoryLog log;
    zt_wchar *r = widestr_fun_RTrim_cadena(texto);
    // The same 6 units at two bytes each make 12, and no second operation follows.
    EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 12}}));
    EXPECT_EQ(text_of(r), "abc");
    EXPECT_EQ(WideString(texto), ZT_W("abc  "));
    widestr_fun_destruye(&r);
  }
  char *r = cad_RTrim_cadena("   ");
  zt_wchar *w = widestr_fun_RTrim_cadena(ZT_W("\t "));
  EXPECT_STREQ(r, "");
  // The tab ends the trimming here too, so the copy is not empty.
  EXPECT_EQ(text_of(w), "\t");
  zetostr_destruye(&r);
  widestr_fun_destruye(&w);
  expect_no_reports();

  // The last character kept at every place of a run of spaces long enough
  // to be passed in whole words: the cut falls exactly after it, and the
  // byte copy is asked for the whole text and shrunk to what it keeps.
  for (size_t x = 0; x < 72; ++x) {
    // One letter in 72 spaces: at x = 0 the other 71 are cut, at x = 71 none is.
    std::string texto(72, ' ');
    texto[x] = 'x';
    const std::string kept = texto.substr(0, x + 1);
    MemoryLog log;
    char *b = cad_RTrim_cadena(texto.c_str());
    // The resize happens even when nothing is cut: at x = 71 both requests are for 73 bytes. At x
    // = 0 the second is for 2.
    EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 73}, {ZETOMEM_REALLOC, kept.size() + 1}})) << x;
    EXPECT_EQ(std::string(b), kept) << x;
    // The variable hides the function `wide` from its own initializer on, so the conversion goes
    // through Width instead.
    const WideString wide = Width<zt_wchar>::text(texto);
    zt_wchar *w = widestr_fun_RTrim_cadena(wide.c_str());
    EXPECT_EQ(text_of(w), kept) << x;
    zetostr_destruye(&b);
    widestr_fun_destruye(&w);
  }
  expect_no_reports();

  // No check of its own: the copy reports a null text.
  EXPECT_EQ(cad_RTrim_cadena(nullptr), nullptr);
  // The location given by the caller reaches the report of the copy underneath, which is why "T"
  // and 4 are expected with the path of another source.
  EXPECT_EQ(widestr_nousar_RTrim_cadena(nullptr, "T", 4), nullptr);
  expect_reports({byte_report("cadena != NULL", kZetostr, "zetostr/creacion.cpp"),
                  caller_report("(cadena) != NULL", "widestr/creacion.cpp", "T", 4)});
}

struct PadCase {
  const char *texto;  // null: no text
  size_t size;
  const char *resultado;
  // Set when the text is longer than the width; a text that fills it exactly is not reported.
  bool reported;  // "size >= len"
};

// `entry` is one of the Width members, so the call has the same shape in both widths. The result
// belongs to the caller and is released in the same pass.
template <class Ch, class Entry>
void check_pad(const std::vector<PadCase> &cases, Entry entry) {
  for (const PadCase &k : cases) {
    const auto texto = Width<Ch>::text(k.texto ? k.texto : "");
    // A null text is handed on as null, not as the empty string converted above, because the
    // entries may treat the two differently.
    Ch *r = entry(k.texto ? texto.c_str() : nullptr, k.size);
    EXPECT_EQ(text_of(r), expected_text<Ch>(k.resultado)) << text_of(k.texto) << " to " << k.size;
    Width<Ch>::destroy(&r);
  }
}

// `report` once for each case of the table that is reported, in order.
std::vector<Expected> reports_of(const std::vector<PadCase> &cases, const Expected &report) {
  std::vector<Expected> all;
  for (const PadCase &k : cases)
    if (k.reported) all.push_back(report);
  return all;
}

TEST_F(Recorte, PadOnTheRight) {
  // A text that is too long is cut on the right as well as reported: "ab" in 1 gives "a", and
  // "abc" in 0 gives an empty string, not null.
  const std::vector<PadCase> cases = {
      {"ab", 5, "ab   ", false},  {"ab", 2, "ab", false},  {"ab", 1, "a", true},  // cut
      {nullptr, 3, "   ", false}, {nullptr, 0, "", false}, {"", 0, "", false},
      {"abc", 0, "", true},
  };
  check_pad<char>(cases, Width<char>::pad);
  // Compared before the wide run starts, so that the reports of the two widths do not mix.
  expect_reports(reports_of(cases, byte_report("size >= len", kZetostr, kShared)));
  check_pad<zt_wchar>(cases, Width<zt_wchar>::pad);
  expect_reports(
      reports_of(cases, caller_report("size >= len", kShared, kWidestr,
                                      forwarder_line(kWideSrc, "widestr_fun_pad_cadena"))));

  // The copy's block is resized to the width: a null text is a new block.
  MemoryLog log;
  char *r = cad_pad_cadena("ab", 5);
  char *n = cad_pad_cadena(nullptr, 3);
  zt_wchar *w = widestr_fun_pad_cadena(ZT_W("ab"), 5);
  // "ab" is copied in 3 bytes and grown to 6 for five characters and a terminator. The null text
  // has no copy, only a resize to 4. The wide copy takes twice as much: 6, then 12.
  EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 3},
                          {ZETOMEM_REALLOC, 6},
                          {ZETOMEM_REALLOC, 4},
                          {ZETOMEM_CALLOC, 6},
                          {ZETOMEM_REALLOC, 12}}));
  zetostr_destruye(&r);
  zetostr_destruye(&n);
  widestr_fun_destruye(&w);
}

TEST_F(Recorte, PadOnTheLeft) {
  // Unlike padding on the right, this does not cut: "abc" in 2 is reported but comes back whole.
  const std::vector<PadCase> cases = {
      {"ab", 5, "   ab", false}, {"ab", 2, "ab", false},  {nullptr, 3, "   ", false},
      {nullptr, 0, "", false},   {"abc", 2, "abc", true},  // too long: an unpadded copy
  };
  check_pad<char>(cases, Width<char>::pad_left);
  expect_reports(reports_of(cases, byte_report("size >= len", kZetostr, kShared)));
  check_pad<zt_wchar>(cases, Width<zt_wchar>::pad_left);
  expect_reports(
      reports_of(cases, caller_report("size >= len", kShared, kWidestr,
                                      forwarder_line(kWideSrc, "widestr_fun_pad_cadena_izq"))));
  MemoryLog log;
  char *r = cad_pad_cadena_izq("ab", 5);
  zt_wchar *w = widestr_fun_pad_cadena_izq(ZT_W("ab"), 5);
  // The result is built in a single block of its final size, 5 + 1 units, with no resize as on the
  // right.
  EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 6}, {ZETOMEM_CALLOC, 12}}));
  zetostr_destruye(&r);
  widestr_fun_destruye(&w);
}

TEST_F(Recorte, Centre) {
  struct Case {
    const char *texto;
    size_t size;
    zt_bool rellenar_derecha;
    const char *resultado;
  };
  // The left side gets half the spare width, rounded down, and the right side the rest: "ab" in 7
  // has 5 to spare, so 2 go left and 3 right. Without the flag the right part is left out. An
  // empty text in 3 then gives one space, but a null text gives the full width whatever the flag.
  const std::vector<Case> cases = {
      {"ab", 7, 1, "  ab   "}, {"ab", 7, 0, "  ab"},    {"abc", 7, 1, "  abc  "},
      {"abc", 7, 0, "  abc"},  {"ab", 2, 1, "ab"},      {"", 3, 1, "   "},
      {"", 3, 0, " "},         {nullptr, 4, 0, "    "}, {nullptr, 4, 1, "    "},
      {"ab", 3, 2, "ab "},  // any value other than 0 sets the flag
  };
  for (const Case &k : cases) {
    const std::string texto = k.texto ? k.texto : "";
    char *r =
        cad_pad_cadena_centrada(k.texto ? texto.c_str() : nullptr, k.size, k.rellenar_derecha);
    const WideString wtexto = wide(texto);
    zt_wchar *w = widestr_fun_pad_cadena_centrada(k.texto ? wtexto.c_str() : nullptr, k.size,
                                                  k.rellenar_derecha);
    EXPECT_EQ(text_of(r), k.resultado) << texto << " in " << k.size;
    EXPECT_EQ(text_of(w), k.resultado) << texto << " in " << k.size;
    zetostr_destruye(&r);
    widestr_fun_destruye(&w);
  }
  // Compared here so that the reports of the calls that follow stand alone.
  expect_no_reports();

  // Too long: reported, the wide entry under its own tag without the
  // caller's location; an unpadded copy comes back.
  char *r = cad_pad_cadena_centrada("abc", 2, 1);
  zt_wchar *w = widestr_nousar_pad_cadena_centrada(ZT_W("abc"), 2, 1, "T", 9);
  EXPECT_STREQ(r, "abc");
  EXPECT_EQ(text_of(w), "abc");
  // The wide report is built with byte_report and the wide tag because this check carries no
  // caller's location; "T" and 9 appear nowhere in it.
  expect_reports({byte_report("size >= len", kZetostr, kShared),
                  byte_report("size >= len", kWidestr, kShared)});
  zetostr_destruye(&r);
  widestr_fun_destruye(&w);

  // Blocks of exactly the result: a null text goes through the run of one
  // character.
  MemoryLog log;
  r = cad_pad_cadena_centrada("ab", 7, 0);
  w = widestr_fun_pad_cadena_centrada(nullptr, 4, 0);
  // "  ab" is 4 characters, so 5 bytes: without right padding the block does not take the full
  // width of 7. The null text needs 4 + 1 units of two bytes, 10 in all.
  EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 5}, {ZETOMEM_CALLOC, 10}}));
  zetostr_destruye(&r);
  widestr_fun_destruye(&w);
}

TEST_F(Recorte, Abbreviate) {
  struct Case {
    const char *texto;
    uint16_t ancho;
    zt_bool rellenar;
    const char *resultado;  // null: none
    bool narrow;            // "tamMaxCad_destino >= 4" reported
  };
  // A text that does not fit keeps width - 4 characters and gets three dots, one short of the
  // width, and the flag adds the missing space: in 8, "abcd..." or "abcd... ". A text of exactly 8
  // is left alone. Below a width of 4 there is no room for that, so a text that fits is still
  // returned, as "abc" in 3, and a longer one gives null.
  const std::vector<Case> cases = {
      {"abcdefghij", 8, 0, "abcd...", false},
      {"abcdefghij", 8, 1, "abcd... ", false},
      {"abcdefgh", 8, 0, "abcdefgh", false},
      {"abcdefgh", 8, 1, "abcdefgh", false},
      {"abcde", 8, 1, "abcde   ", false},
      {"abcde", 8, 0, "abcde", false},
      {"abcdef", 4, 0, "...", false},
      {"abcdef", 4, 1, "... ", false},
      {"", 4, 1, "    ", false},
      {"abc", 65535, 0, "abc", false},
      {"abc", 3, 0, "abc", true},
      {"ab", 3, 1, "ab ", true},
      {"abcd", 3, 0, nullptr, true},
      {"", 0, 1, "", true},
      {"a", 0, 0, nullptr, true},
  };
  for (const Case &k : cases) {
    char *r = Width<char>::abbreviate(k.texto, k.ancho, k.rellenar);
    // The converted text lives until the end of this statement, which is enough because the result
    // does not point into it.
    zt_wchar *w = Width<zt_wchar>::abbreviate(wide(k.texto).c_str(), k.ancho, k.rellenar);
    const std::string esperado = k.resultado ? k.resultado : "(null)";
    EXPECT_EQ(text_of(r), esperado) << k.texto << " to " << k.ancho;
    EXPECT_EQ(text_of(w), esperado) << k.texto << " to " << k.ancho;
    // Stays empty for a normal width, so the comparison below also proves that those cases report
    // nothing.
    std::vector<Expected> reports;
    if (k.narrow) {
      // The byte entry ran first, so its report comes first.
      reports = {byte_report("tamMaxCad_destino >= 4", kZetostr, kShared),
                 caller_report("tamMaxCad_destino >= 4", kShared, kWidestr,
                               forwarder_line(kWideSrc, "widestr_fun_abrevia_cadena_con_puntos"))};
    }
    expect_reports(reports);
    zetostr_destruye(&r);
    if (w) widestr_fun_destruye(&w);
  }

  // The widest field, 65,535 characters, on a text longer than that.
  const std::string larga(70000, 'x');
  char *r = cad_abrevia_cadena_con_puntos(larga.c_str(), 65535, 1);
  // 65,531 letters, three dots and one space add up to 65,535.
  EXPECT_EQ(text_of(r), std::string(65531, 'x') + "... ");
  zetostr_destruye(&r);

  // Copy, cut and append, then the padded copy; the intermediate string
  // is released.
  {
    MemoryLog log;
    r = cad_abrevia_cadena_con_puntos("abcdefghij", 8, 1);
    // For width 8: a copy of 10 + 1 bytes, cut and resized to 4 + 3 + 1 = 8 for the dots, copied
    // again in 8 and resized to 8 + 1 = 9 for the padding.
    EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 11},
                            {ZETOMEM_REALLOC, 8},
                            {ZETOMEM_CALLOC, 8},
                            {ZETOMEM_REALLOC, 9},
                            {ZETOMEM_FREE, 1}}));
  }
  zetostr_destruye(&r);
  expect_no_reports();

  EXPECT_EQ(cad_abrevia_cadena_con_puntos(nullptr, 8, 0), nullptr);
  // Null text and narrow width together: both are reported, the text first, so the null check does
  // not keep the width check from running.
  EXPECT_EQ(widestr_nousar_abrevia_cadena_con_puntos(nullptr, 2, 0, "T", 5), nullptr);
  expect_reports({byte_report("cad_a_abreviar", kZetostr, kShared),
                  caller_report("cad_a_abreviar", kShared, "T", 5),
                  caller_report("tamMaxCad_destino >= 4", kShared, "T", 5)});
}

TEST_F(Recorte, Underline) {
  const std::string raya(1, '\x97');
  struct Case {
    const char *texto;
    std::string resultado;
  };
  // Only the spaces at the ends stay spaces; everything from the first to the last other character
  // is drawn, including inner spaces, which makes 17 marks for "Datos de la lista". A tab counts
  // as text, so "\ta " gets two marks and a space.
  const std::vector<Case> cases = {
      {"  Datos de la lista  ", "  " + std::string(17, '\x97') + "  "},
      {"", ""},
      {"   ", "   "},
      {"a", raya},
      {"a b", raya + raya + raya},
      {"\ta ", raya + raya + " "},
  };
  for (const Case &k : cases) {
    char *r = cad_genera_subrayado(k.texto);
    zt_wchar *w = widestr_fun_genera_subrayado(wide(k.texto).c_str());
    EXPECT_EQ(text_of(r), k.resultado) << "«" << k.texto << "»";
    WideString esperado;
    // Built unit by unit because a plain conversion of the byte could go wrong: where char is
    // signed, 0x97 is negative and would become 0xFF97 instead of 0x0097.
    for (char c : k.resultado) esperado += c == '\x97' ? ZT_W('\u0097') : zt_wchar(c);
    EXPECT_EQ(WideString(w), esperado) << "«" << k.texto << "»";
    zetostr_destruye(&r);
    widestr_fun_destruye(&w);
  }
  expect_no_reports();
  EXPECT_EQ(cad_genera_subrayado(nullptr), nullptr);
  EXPECT_EQ(widestr_nousar_genera_subrayado(nullptr, "T", 6), nullptr);
  // Here the wide condition has parentheses and the byte one has none.
  expect_reports({byte_report("org != NULL", kZetostr, kByteSrc),
                  caller_report("(org) != NULL", kWideSrc, "T", 6)});
}

// A width past what memory can hold is refused by the memory service
// itself: the process ends rather than receive a wrapped, tiny block.
using RecorteDeathTest = Recorte;

// GoogleTest runs suites whose names end in DeathTest before the others.
TEST_F(RecorteDeathTest, WidthsPastTheAddressSpaceAreRefused) {
  // In this style the test program is started again for each expected death, instead of going on
  // from a forked copy of the running process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The memory service's message, or the sanitizer's, which stands in for
  // the allocator it replaces. (GoogleTest's simple expressions on Windows
  // have no alternation; no sanitizer runs there.)
  const char *refused =
      kWindows ? "zetomem" : "zetomem|allocation-size-too-big|requested allocation size";
  // Room for the terminator is what overflows: SIZE_MAX + 1 wraps to 0.
  EXPECT_DEATH(cad_pad_cadena("ab", SIZE_MAX), refused);
  EXPECT_DEATH(cad_pad_cadena_izq(nullptr, SIZE_MAX), refused);
  EXPECT_DEATH(cad_pad_cadena_centrada(nullptr, SIZE_MAX, 1), refused);
  EXPECT_DEATH(cad_pad_cadena_centrada("a", SIZE_MAX, 1), refused);
  // Here it is the two bytes per unit that overflow. With a 64-bit size_t, SIZE_MAX / 2 + 1 units
  // are 2^63, and doubled they wrap to 0. One unit more, as in the next call, would wrap to a
  // block of 2 bytes.
  EXPECT_DEATH(widestr_fun_pad_cadena(ZT_W("ab"), SIZE_MAX / 2), refused);
  EXPECT_DEATH(widestr_fun_pad_cadena_izq(ZT_W("ab"), SIZE_MAX / 2 + 1), refused);
  EXPECT_DEATH(widestr_fun_pad_cadena_centrada(ZT_W("ab"), SIZE_MAX, 0), refused);
}

}  // namespace
}  // namespace zt::test

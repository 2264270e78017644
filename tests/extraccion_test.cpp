// Substring extraction, both widths: initial and final pieces, the text
// before and after a separator (exact and ignoring case), fields by index.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "fixture.h"
#include "widestr.h"
#include "zetomsgs.h"
#include "zetostr.h"

namespace zt::test {
namespace {

// Source paths that the expected reports carry. A check in kShared serves both widths, so its path
// alone does not tell which one reported; the kZetostr or kWidestr passed beside it does.
const std::string kByteSrc = "zetostr/extraccion.cpp";
const std::string kWideSrc = "widestr/extraccion.cpp";
const std::string kShared = "comun/extraccion.h";

using Extraccion = ZtTest;

// One text and count with the piece that comes back. The two flags are independent: an empty text
// cut at 1 raises both reports, and the piece is still a text, not null.
struct InitialCase {
  const char *org;
  // Rows must stay at or below 65535, because the first entry tested takes this value cast to
  // uint16_t; 65536 would reach it as 0 while the other two entries saw the full count.
  uint32_t num;
  const char *piece;
  bool empty_report;  // "longitud > 0"
  bool count_report;  // the count is past the end
};

// A count past the end gives the whole text plus a report, while a count equal to the length gives
// no report. The "añ" row holds only if ansi makes one byte of the ñ: the count of 2 then covers
// the text exactly.
const InitialCase kInitialCases[] = {
    {"abc", 3, "abc", false, false}, {"abc", 2, "ab", false, false}, {"abc", 0, "", false, false},
    {"abc", 5, "abc", false, true},  {"", 0, "", true, false},       {"", 1, "", true, true},
    {"a", 65535, "a", false, true},  {"añ", 2, "añ", false, false},
};

TEST_F(Extraccion, InitialPieceInBothWidthsAndItsBlock) {
  for (const InitialCase &k : kInitialCases) {
    SCOPED_TRACE(std::string(k.org) + " / " + std::to_string(k.num));
    const std::string org = ansi(k.org);
    const WideString w = wide(k.org);
    const size_t block = k.num == org.size() ? org.size() + 1 : k.num + 1;
    {
      MemoryLog log;
      EXPECT_EQ(taken(cad_subcadena_inicial(org.c_str(), static_cast<uint16_t>(k.num))), k.piece);
      // The block follows the count and not the text: "abc" cut at 5 asks for 6 bytes although 4
      // would hold the piece, and "a" cut at 65535 asks for 65536. The one-element vector also
      // pins that the entry makes a single calloc request.
      EXPECT_EQ(log.calloc_bytes(), std::vector<size_t>{block});
    }
    // The expected list is built in the order emptiness, then count. With neither flag set it
    // stays empty, so an unexpected report fails the row too.
    std::vector<Expected> byte;
    if (k.empty_report) byte.push_back(byte_report("longitud > 0", kZetostr, kShared));
    if (k.count_report)
      byte.push_back(byte_report("(unsigned long)num_caracteres < longitud", kZetostr, kByteSrc));
    expect_reports(byte);

    EXPECT_EQ(taken(cad_subcadena_inicial_size_t(org.c_str(), k.num)), k.piece);
    // The list is rebuilt instead of reused because the count condition is worded differently
    // here: the 16-bit entry's text has a cast in front of num_caracteres and this one has none.
    byte.clear();
    if (k.empty_report) byte.push_back(byte_report("longitud > 0", kZetostr, kShared));
    if (k.count_report)
      byte.push_back(byte_report("num_caracteres < longitud", kZetostr, kByteSrc));
    expect_reports(byte);

    {
      MemoryLog log;
      EXPECT_EQ(taken(widestr_nousar_subcadena_inicial(w.c_str(), k.num, "ejemplo", 120)), k.piece);
      // The wide entry asks for the same number of characters at two bytes each: "abc" cut at 2
      // needs 3 units, 6 bytes.
      EXPECT_EQ(log.calloc_bytes(), std::vector<size_t>{2 * block});
    }
    std::vector<Expected> wide_reports;
    if (k.empty_report) wide_reports.push_back(byte_report("longitud > 0", kWidestr, kShared));
    if (k.count_report)
      wide_reports.push_back(byte_report("num_caracteres < longitud", kWidestr, kWideSrc));
    expect_reports(wide_reports);
  }
}

TEST_F(Extraccion, InitialPieceCountsWhoseBlockWouldWrapGetTheTextsBlock) {
  // count + 1 has no value in the count's type: the piece holds the text in
  // a block of its length + 1.
  {
    MemoryLog log;
    EXPECT_EQ(taken(cad_subcadena_inicial_size_t("abc", SIZE_MAX)), "abc");
    EXPECT_EQ(taken(widestr_nousar_subcadena_inicial(ZT_W("abc"), UINT32_MAX, "ejemplo", 120)),
              "abc");
    // Three characters and a terminator make 4 bytes, or 8 in two-byte units. Adding 1 to either
    // count in its own type would give 0, a block with no room for the text.
    EXPECT_EQ(log.calloc_bytes(), (std::vector<size_t>{4, 8}));
  }
  // The 16-bit count's largest value and the first counts past 16 bits are
  // blocks like any other.
  {
    MemoryLog log;
    EXPECT_EQ(taken(cad_subcadena_inicial_size_t("abc", 65536)), "abc");
    EXPECT_EQ(taken(widestr_nousar_subcadena_inicial(ZT_W("abc"), 65536, "ejemplo", 121)), "abc");
    EXPECT_EQ(log.calloc_bytes(), (std::vector<size_t>{65537, 2 * 65537}));
  }
  // Both blocks above are checked here together, as the inner scopes bound only the memory log.
  // The order is that of the calls: byte, wide, byte, wide.
  expect_reports({byte_report("num_caracteres < longitud", kZetostr, kByteSrc),
                  byte_report("num_caracteres < longitud", kWidestr, kWideSrc),
                  byte_report("num_caracteres < longitud", kZetostr, kByteSrc),
                  byte_report("num_caracteres < longitud", kWidestr, kWideSrc)});
}

// With no terminator in the arrays, a measure that ignored the count would run off their end. A
// count of 3 may look at index 3 at most, the last element, which is enough to know that the text
// does not end before the count; hence no report is expected.
TEST_F(Extraccion, InitialPieceReadsNoFurtherThanOnePastItsCount) {
  // Only the characters the piece needs are there: no terminator follows.
  const char bytes[4] = {'a', 'b', 'c', 'd'};
  const zt_wchar units[4] = {ZT_W('a'), ZT_W('b'), ZT_W('c'), ZT_W('d')};
  EXPECT_EQ(taken(cad_subcadena_inicial(bytes, 2)), "ab");
  EXPECT_EQ(taken(cad_subcadena_inicial_size_t(bytes, 3)), "abc");
  EXPECT_EQ(taken(widestr_fun_subcadena_inicial(units, 3)), "abc");
  expect_no_reports();
}

TEST_F(Extraccion, InitialPieceMeasuresAcrossEveryAlignment) {
  // Texts at every offset within an aligned block, of lengths on both sides
  // of the 16- and 64-byte steps of the measure, cut at counts around their
  // end, in both widths.
  alignas(64) char bytes[512];
  alignas(64) zt_wchar units[512];
  // Sixteen starts step one character at a time, so the byte texts begin at offsets 0 to 15 and
  // the wide ones at the even offsets 0 to 30.
  for (size_t inicio = 0; inicio < 16; ++inicio) {
    // Lengths go 0, 3, 6 up to 42 and then 71, 100 up to 274: dense around the short steps, sparse
    // beyond. The furthest text ends at 15 + 274 = 289, so zeros always follow it within the 512
    // elements.
    for (size_t largo = 0; largo <= 300; largo += largo < 40 ? 3 : 29) {
      // Both buffers are refilled whole for each length, which clears what a longer text of the
      // previous start left behind. The characters before the start are x as well, so the first
      // zero is at inicio + largo: a start of 5 and a length of 3 put it at index 8.
      for (size_t i = 0; i < 512; ++i) {
        bytes[i] = i < inicio + largo ? 'x' : '\0';
        units[i] = i < inicio + largo ? ZT_W('x') : ZT_W('\0');
      }
      // For a length of 42 the counts are 0, 21, 41, 42, 43 and 112. The test for zero keeps largo
      // - 1 from wrapping to the largest size_t when the text is empty.
      for (size_t num :
           {size_t{0}, largo / 2, largo > 0 ? largo - 1 : 0, largo, largo + 1, largo + 70}) {
        SCOPED_TRACE(std::to_string(inicio) + "+" + std::to_string(largo) + " / " +
                     std::to_string(num));
        const std::string piece(std::min(num, largo), 'x');
        EXPECT_EQ(taken(cad_subcadena_inicial_size_t(bytes + inicio, num)), piece);
        EXPECT_EQ(taken(widestr_nousar_subcadena_inicial(units + inicio, static_cast<uint32_t>(num),
                                                         "ejemplo", 120)),
                  piece);
        // One list covers both calls, the byte pair ahead of the wide pair because the byte entry
        // ran first. The comparison is strict: a count equal to the length reports nothing.
        std::vector<Expected> reports;
        if (largo == 0) reports.push_back(byte_report("longitud > 0", kZetostr, kShared));
        if (num > largo)
          reports.push_back(byte_report("num_caracteres < longitud", kZetostr, kByteSrc));
        if (largo == 0) reports.push_back(byte_report("longitud > 0", kWidestr, kShared));
        if (num > largo)
          reports.push_back(byte_report("num_caracteres < longitud", kWidestr, kWideSrc));
        expect_reports(reports);
      }
    }
  }
}

#if defined(__linux__)
// No expectation names the overrun itself: a read beyond the terminator touches the protected page
// and the process dies on a signal.
TEST_F(Extraccion, TheMeasureNeverReadsIntoTheNextPageOfAText) {
  // Texts whose terminator is the last character of a page followed by one
  // that cannot be read.
  const size_t pagina = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  char *zona = static_cast<char *>(
      mmap(nullptr, 2 * pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  // These are assertions that leave the test, not expectations, because the pointers below are
  // computed from the mapping and depend on its second page being closed.
  ASSERT_NE(zona, MAP_FAILED);
  ASSERT_EQ(mprotect(zona + pagina, pagina, PROT_NONE), 0);
  for (size_t largo : {size_t{0}, size_t{1}, size_t{15}, size_t{63}, size_t{64}, size_t{200}}) {
    SCOPED_TRACE(largo);
    // The text is placed backwards from the page end so that its terminator is the page's last
    // byte. With a page of 4096 and a length of 15 it starts at offset 4080 and ends with the zero
    // at 4095.
    char *texto = zona + pagina - 1 - largo;
    std::memset(texto, 'x', largo);
    texto[largo] = '\0';
    // The count lies 100 past the end, so the terminator has to stop the measure; a count within
    // the text would stop it earlier and prove nothing about the page.
    EXPECT_EQ(taken(cad_subcadena_inicial_size_t(texto, largo + 100)), std::string(largo, 'x'));
    // The subtraction is in units after the cast, which puts the wide terminator in the page's
    // last two bytes. This text overwrites the byte text, so the byte entry must have been checked
    // before it is written.
    zt_wchar *wtexto = reinterpret_cast<zt_wchar *>(zona + pagina) - 1 - largo;
    for (size_t i = 0; i < largo; ++i) wtexto[i] = ZT_W('x');
    wtexto[largo] = 0;
    EXPECT_EQ(taken(widestr_nousar_subcadena_inicial(wtexto, static_cast<uint32_t>(largo + 100),
                                                     "ejemplo", 120)),
              std::string(largo, 'x'));
    take_reports();  // the count and emptiness reports, as in the test above
  }
  munmap(zona, 2 * pagina);
}
#endif

// Unlike the initial piece, a count past the end gives null here and not the whole text.
struct FinalCase {
  const char *org;
  uint32_t num;
  const char *piece;  // kNull after the count report
};

// An empty text cut at 0 is a valid empty piece with no emptiness report, which also differs from
// the initial piece. 65535 is the largest count that the cast to uint16_t keeps.
const FinalCase kFinalCases[] = {
    {"abcdef", 2, "ef"}, {"abcdef", 6, "abcdef"}, {"abc", 0, ""},       {"", 0, ""},
    {"abc", 4, kNull},   {"", 1, kNull},          {"ab", 65535, kNull}, {"añ", 1, "ñ"},
};

TEST_F(Extraccion, FinalPieceInBothWidths) {
  for (const FinalCase &k : kFinalCases) {
    SCOPED_TRACE(std::string(k.org) + " / " + std::to_string(k.num));
    const std::string org = ansi(k.org);
    const WideString w = wide(k.org);
    // One side is made a std::string so that the contents are compared and not the addresses of
    // two literals.
    const bool past = k.piece == std::string(kNull);
    {
      MemoryLog log;
      EXPECT_EQ(taken(cad_subcadena_final(org.c_str(), static_cast<uint16_t>(k.num))), k.piece);
      EXPECT_EQ(taken(widestr_nousar_subcadena_final(w.c_str(), k.num, "ejemplo", 120)), k.piece);
      // Sizes are pinned only where a piece is cut: for "abcdef" and 2, the byte call asks for 3
      // bytes and the wide one for 6, logged in call order.
      if (!past) {
        EXPECT_EQ(log.calloc_bytes(), (std::vector<size_t>{k.num + 1, 2 * (k.num + 1)}));
      }
    }
    if (past)
      expect_reports({byte_report("num_caracteres <= ztstdc_strlen(org)", kZetostr, kByteSrc),
                      byte_report("num_caracteres <= longitud", kWidestr, kWideSrc)});
    else
      expect_no_reports();
  }
  // The largest 32-bit count is refused like other counts past the end, so adding 1 to it never
  // matters for a block.
  EXPECT_EQ(taken(widestr_fun_subcadena_final(ZT_W("abc"), UINT32_MAX)), kNull);
  expect_reports({byte_report("num_caracteres <= longitud", kWidestr, kWideSrc)});
}

// The four separator entries of one width on one text; kNull where the
// separator is not found (and reported).
struct SeparatorCase {
  const char *str;
  const char *subc;
  // The first pair is for the exact search and the _ci pair for the search ignoring case. Both
  // halves of a pair are null together, since they depend on the same occurrence.
  const char *before, *after, *before_ci, *after_ci;
};

// In "aaaa" the separator "aaa" matches at 0, so the text behind it starts at 3 and is "a"; the
// overlapping match at 1 plays no part. An empty separator matches at 0, which leaves nothing
// before it and the whole text after it.
const SeparatorCase kSeparatorCases[] = {
    // The first occurrence decides; the separator belongs to neither side.
    {"clave=valor=x", "=", "clave", "valor=x", "clave", "valor=x"},
    {"a-b-a-b", "a-b", "", "-a-b", "", "-a-b"},
    {"=abc", "=", "", "abc", "", "abc"},
    {"abc=", "=", "abc", "", "abc", ""},
    {"abc", "", "", "abc", "", "abc"},
    {"abc", "abc", "", "", "", ""},
    {"aaaa", "aaa", "", "a", "", "a"},
    {"abc", "x", kNull, kNull, kNull, kNull},
    {"abc", "abcd", kNull, kNull, kNull, kNull},
    {"", "a", kNull, kNull, kNull, kNull},
    // Ignoring case, the pieces keep the case of `str`.
    {"Nombre de pila", "DE", kNull, kNull, "Nombre ", " pila"},
    {"CLAVE=Valor", "clave=", kNull, kNull, "", "Valor"},
};

TEST_F(Extraccion, BeforeAndAfterASeparatorInBothWidths) {
  const auto is_null = [](const char *s) { return std::string(s) == kNull; };
  for (const SeparatorCase &k : kSeparatorCases) {
    SCOPED_TRACE(std::string(k.str) + " / " + k.subc);
    const std::string str = ansi(k.str);
    const std::string subc = ansi(k.subc);
    EXPECT_EQ(taken(cad_subcadena_anterior(str.c_str(), subc.c_str())), k.before);
    EXPECT_EQ(taken(cad_subcadena_posterior(str.c_str(), subc.c_str())), k.after);
    EXPECT_EQ(taken(cad_subcadena_anterior_may_o_min(str.c_str(), subc.c_str())), k.before_ci);
    EXPECT_EQ(taken(cad_subcadena_posterior_may_o_min(str.c_str(), subc.c_str())), k.after_ci);
    // The pushes follow the order of the four calls. Only the exact search for the text before
    // reports with a message, the separator itself; the other three report the bare condition.
    std::vector<Expected> byte;
    if (is_null(k.before))
      byte.push_back(message_report("final", kZetostr, kByteSrc, subc.c_str()));
    if (is_null(k.after)) byte.push_back(byte_report("(final) != NULL", kZetostr, kByteSrc));
    if (is_null(k.before_ci)) byte.push_back(byte_report("(final) != NULL", kZetostr, kByteSrc));
    if (is_null(k.after_ci)) byte.push_back(byte_report("(final) != NULL", kZetostr, kByteSrc));
    expect_reports(byte);

    const WideString w = wide(k.str);
    const WideString ws = wide(k.subc);
    // Each wide call passes its own line, 120 to 123, so that an expected report belongs to one
    // entry even where two share the same condition text.
    EXPECT_EQ(taken(widestr_nousar_subcadena_anterior(w.c_str(), ws.c_str(), "ejemplo", 120)),
              k.before);
    EXPECT_EQ(taken(widestr_nousar_subcadena_posterior(w.c_str(), ws.c_str(), "ejemplo", 121)),
              k.after);
    EXPECT_EQ(
        taken(widestr_nousar_subcadena_anterior_may_o_min(w.c_str(), ws.c_str(), "ejemplo", 122)),
        k.before_ci);
    EXPECT_EQ(
        taken(widestr_nousar_subcadena_posterior_may_o_min(w.c_str(), ws.c_str(), "ejemplo", 123)),
        k.after_ci);
    std::vector<Expected> wide_reports;
    if (is_null(k.before)) wide_reports.push_back(caller_report("final", kWideSrc, "ejemplo", 120));
    if (is_null(k.after))
      wide_reports.push_back(caller_report("(final) != NULL", kWideSrc, "ejemplo", 121));
    if (is_null(k.before_ci))
      wide_reports.push_back(caller_report("final", kWideSrc, "ejemplo", 122));
    if (is_null(k.after_ci))
      wide_reports.push_back(caller_report("(final) != NULL", kWideSrc, "ejemplo", 123));
    expect_reports(wide_reports);
  }
}

// The empty separator is found at 0, so the text before it is an initial piece of count 0 from an
// empty text. That inner cut raises the emptiness report, and the result is still an empty text.
TEST_F(Extraccion, AnEmptyTextBeforeAnEmptySeparatorIsReportedByTheInitialPiece) {
  EXPECT_EQ(taken(cad_subcadena_anterior("", "")), "");
  EXPECT_EQ(taken(cad_subcadena_anterior_may_o_min("", "")), "");
  EXPECT_EQ(taken(widestr_nousar_subcadena_anterior(ZT_W(""), ZT_W(""), "ejemplo", 120)), "");
  EXPECT_EQ(taken(widestr_nousar_subcadena_anterior_may_o_min(ZT_W(""), ZT_W(""), "ejemplo", 121)),
            "");
  // The text behind it is cut without an initial piece.
  EXPECT_EQ(taken(cad_subcadena_posterior("", "")), "");
  EXPECT_EQ(taken(widestr_fun_subcadena_posterior_may_o_min(ZT_W(""), ZT_W(""))), "");
  // Four reports answer the four calls for the text before, two per width. The wide ones are
  // expected without "ejemplo" or its line, unlike a separator that is not found.
  expect_reports({byte_report("longitud > 0", kZetostr, kShared),
                  byte_report("longitud > 0", kZetostr, kShared),
                  byte_report("longitud > 0", kWidestr, kShared),
                  byte_report("longitud > 0", kWidestr, kShared)});
}

TEST_F(Extraccion, IgnoringCaseTheWidthsFoldTheirOwnWayAndLeaveTheArgumentsAlone) {
  // Byte copies are upper-cased by the C library's "C" locale (ASCII only),
  // wide ones lower-cased by the system's mapping.
  const std::string str = ansi("el SEÑOR mayor");
  const std::string subc = ansi("señor");
  // Upper-casing only ASCII turns the two arguments into "SEÑOR" and "SEñOR", which do not match,
  // so the byte search fails. Lower-cased by the wide mapping both read "señor", found at 3, which
  // leaves "el " before it.
  EXPECT_EQ(taken(cad_subcadena_anterior_may_o_min(str.c_str(), subc.c_str())), kNull);
  EXPECT_EQ(taken(widestr_fun_subcadena_anterior_may_o_min(ZT_W("el SEÑOR mayor"), ZT_W("señor"))),
            "el ");
  EXPECT_EQ(taken(widestr_fun_subcadena_posterior_may_o_min(ZT_W("el SEÑOR mayor"), ZT_W("señor"))),
            " mayor");
  EXPECT_EQ(str, ansi("el SEÑOR mayor"));
  EXPECT_EQ(subc, ansi("señor"));
  expect_reports({byte_report("(final) != NULL", kZetostr, kByteSrc)});

  // The copies, then the piece; the copies are released before it is cut.
  MemoryLog log;
  EXPECT_EQ(taken(cad_subcadena_posterior_may_o_min("Clave=Valor", "=")), "Valor");
  // The requests are 11 + 1 bytes for the copy of the text, 1 + 1 for the copy of the separator
  // and 5 + 1 for the piece.
  EXPECT_EQ(log.calloc_bytes(), (std::vector<size_t>{12, 2, 6}));
}

TEST_F(Extraccion, TheLanguageServicesReportsReachTheCaller) {
  // Under an unknown language code nothing is lower-cased, so only an exact
  // occurrence is found; each conversion says so.
  msidioma_pon_idioma(42);
  EXPECT_EQ(
      taken(widestr_nousar_subcadena_anterior_may_o_min(ZT_W("aXb"), ZT_W("X"), "ejemplo", 120)),
      "a");
  EXPECT_EQ(
      taken(widestr_nousar_subcadena_posterior_may_o_min(ZT_W("aXb"), ZT_W("x"), "ejemplo", 121)),
      kNull);
  // The language code is state that outlives the two calls, so it is put back before anything is
  // checked.
  msidioma_pon_idioma(0);
  const Expected conversion =
      default_report("error_interno_default_error", kWidestr, "widestr/mayusculas.cpp");
  // Two calls convert two texts each, which gives four conversion reports. The fifth is the search
  // for "x" in an "aXb" left as it was; the first call succeeds because its "X" already matches
  // exactly.
  expect_reports({conversion, conversion, conversion, conversion,
                  caller_report("(final) != NULL", kWideSrc, "ejemplo", 121)});
}

// Fields count from 0. An index past the last field gives the last field and a report, not null.
struct FieldCase {
  const char *texto;
  char separador;
  uint32_t num;
  const char *field;
  bool index_report;  // "num == 0": fewer fields than num + 1
};

// Adjacent separators enclose an empty field and a trailing one opens an empty last field, so "a;"
// has a field 1 and reports nothing. The largest index must end at the terminator like index 4
// does.
const FieldCase kFieldCases[] = {
    {"a;b;;d", ';', 0, "a", false},
    {"a;b;;d", ';', 1, "b", false},
    {"a;b;;d", ';', 2, "", false},
    {"a;b;;d", ';', 3, "d", false},
    {"a;b;;d", ';', 4, "d", true},
    {"a;b;;d", ';', UINT32_MAX, "d", true},
    {"abc", ';', 0, "abc", false},
    {"", ';', 0, "", false},
    {"", ';', 1, "", true},
    {";a", ';', 0, "", false},
    {"a;", ';', 1, "", false},
    {";", ';', 1, "", false},
    // The zero character separates nothing: the scan stops at the end.
    {"a;b", '\0', 0, "a;b", false},
    {"a;b", '\0', 1, "a;b", true},
};

TEST_F(Extraccion, FieldByIndexInBothWidths) {
  for (const FieldCase &k : kFieldCases) {
    SCOPED_TRACE(std::string(k.texto) + " / " + std::to_string(k.num));
    const WideString w = wide(k.texto);
    // The literal goes in without ansi, and the separator is simply cast for the wide call, so the
    // rows have to stay plain ASCII.
    EXPECT_EQ(taken(cad_subcadena(k.texto, k.separador, k.num)), k.field);
    EXPECT_EQ(taken(widestr_nousar_subcadena(w.c_str(), static_cast<zt_wchar>(k.separador), k.num,
                                             "ejemplo", 120)),
              k.field);
    // The same shared check is expected in two forms: the wide entry passes on its caller's name
    // and line, the byte entry has none to pass.
    if (k.index_report)
      expect_reports({byte_report("num == 0", kZetostr, kShared),
                      caller_report("num == 0", kShared, "ejemplo", 120)});
    else
      expect_no_reports();
  }
}

TEST_F(Extraccion, ByteTextsPastSixteenBitsAreCutExactly) {
  // 70000 does not fit in 16 bits: a position or length cut to that width would become 4464, and
  // the pieces below would come out short. The separators sit at 70000 and 70004.
  const std::string largo(70000, 'a');
  const std::string texto = largo + "=xyz;" + largo;
  const WideString w(texto.begin(), texto.end());
  EXPECT_EQ(taken(cad_subcadena_anterior(texto.c_str(), "=")), largo);
  // The separator is given in the other case so that the match depends on folding a text this
  // long; it is found at 70000.
  EXPECT_EQ(taken(cad_subcadena_anterior_may_o_min(texto.c_str(), "=X")), largo);
  EXPECT_EQ(taken(cad_subcadena_posterior(texto.c_str(), ";")), largo);
  EXPECT_EQ(taken(cad_subcadena_posterior_may_o_min(texto.c_str(), "Z;")), largo);
  EXPECT_EQ(taken(cad_subcadena(texto.c_str(), ';', 0)), largo + "=xyz");
  EXPECT_EQ(taken(cad_subcadena(texto.c_str(), '=', 1)), "xyz;" + largo);
  EXPECT_EQ(taken(cad_subcadena_inicial(texto.c_str(), 65535)), std::string(65535, 'a'));
  EXPECT_EQ(taken(cad_subcadena_final(texto.c_str(), 65535)), std::string(65535, 'a'));
  EXPECT_EQ(taken(widestr_fun_subcadena_anterior(w.c_str(), ZT_W("="))), largo);
  EXPECT_EQ(taken(widestr_fun_subcadena_posterior_may_o_min(w.c_str(), ZT_W("Z;"))), largo);
  EXPECT_EQ(taken(widestr_fun_subcadena(w.c_str(), ZT_W(';'), 1)), largo);
  // The last 70001 characters are the final run and the semicolon ahead of it, a count that only a
  // type wider than 16 bits can hold.
  EXPECT_EQ(taken(widestr_fun_subcadena_final(w.c_str(), 70001)), ";" + largo);
  expect_no_reports();
}

TEST_F(Extraccion, NullArgumentsAreReportedOnEachEntrysPath) {
  EXPECT_EQ(cad_subcadena_inicial(nullptr, 1), nullptr);
  EXPECT_EQ(cad_subcadena_inicial_size_t(nullptr, 1), nullptr);
  EXPECT_EQ(cad_subcadena_final(nullptr, 1), nullptr);
  EXPECT_EQ(cad_subcadena(nullptr, ';', 0), nullptr);
  // One report per call: after the null check fails, no length or count check follows. The wording
  // differs between entries, with and without parentheses around org.
  expect_reports({byte_report("(org) != NULL", kZetostr, kByteSrc),
                  byte_report("(org) != NULL", kZetostr, kByteSrc),
                  byte_report("org != NULL", kZetostr, kByteSrc),
                  byte_report("(texto) != NULL", kZetostr, kShared)});

  using Separator = char *(*)(const char *, const char *);
  // The case-ignoring search for the text before is left out of this loop because its null reports
  // come from elsewhere; it is checked on its own below.
  for (Separator entry :
       {cad_subcadena_anterior, cad_subcadena_posterior, cad_subcadena_posterior_may_o_min}) {
    EXPECT_EQ(entry(nullptr, "b"), nullptr);
    EXPECT_EQ(entry("a", nullptr), nullptr);
    EXPECT_EQ(entry(nullptr, nullptr), nullptr);
    // Three calls give four reports, because with both arguments null each is reported, str first.
    // The message is the other argument: "b" when str is null, "a" when subc is, and null when
    // both are.
    expect_reports({message_report("str != NULL", kZetostr, kByteSrc, "b"),
                    message_report("subc != NULL", kZetostr, kByteSrc, "a"),
                    message_report("str != NULL", kZetostr, kByteSrc, nullptr),
                    message_report("subc != NULL", kZetostr, kByteSrc, nullptr)});
  }
  // The case-ignoring before leaves its nulls to the copies.
  EXPECT_EQ(cad_subcadena_anterior_may_o_min(nullptr, "b"), nullptr);
  EXPECT_EQ(cad_subcadena_anterior_may_o_min(nullptr, nullptr), nullptr);
  const Expected copy = byte_report("cadena != NULL", kZetostr, "zetostr/creacion.cpp");
  // The first call has one null to copy and the second has two, which makes three identical
  // reports.
  expect_reports({copy, copy, copy});

  using WideSeparator = zt_wchar *(*)(const zt_wchar *, const zt_wchar *, const char *, int32_t);
  for (WideSeparator entry :
       {widestr_nousar_subcadena_anterior, widestr_nousar_subcadena_anterior_may_o_min,
        widestr_nousar_subcadena_posterior, widestr_nousar_subcadena_posterior_may_o_min}) {
    EXPECT_EQ(entry(nullptr, ZT_W("b"), "ejemplo", 120), nullptr);
    EXPECT_EQ(entry(ZT_W("a"), nullptr, "ejemplo", 121), nullptr);
    // The line passed ties each report to its call: 120 to the null text and 121 to the null
    // separator.
    expect_reports({caller_report("(str) != NULL", kWideSrc, "ejemplo", 120),
                    caller_report("(subc) != NULL", kWideSrc, "ejemplo", 121)});
  }
  EXPECT_EQ(widestr_nousar_subcadena_inicial(nullptr, 1, "ejemplo", 122), nullptr);
  EXPECT_EQ(widestr_nousar_subcadena_final(nullptr, 1, "ejemplo", 123), nullptr);
  EXPECT_EQ(widestr_nousar_subcadena(nullptr, ZT_W(';'), 0, "ejemplo", 124), nullptr);
  expect_reports({caller_report("(org) != NULL", kWideSrc, "ejemplo", 122),
                  caller_report("(org) != NULL", kWideSrc, "ejemplo", 123),
                  caller_report("(texto) != NULL", kShared, "ejemplo", 124)});
}

TEST_F(Extraccion, ForwardersNameThemselvesAsTheCaller) {
  // The caller is visible only in a report, so each forwarder is given arguments that must raise
  // one: a null text, a separator that is absent, or an index past the last field. The last case
  // still returns the field "a".
  EXPECT_EQ(widestr_fun_subcadena_inicial(nullptr, 0), nullptr);
  EXPECT_EQ(widestr_fun_subcadena_final(nullptr, 0), nullptr);
  EXPECT_EQ(widestr_fun_subcadena_anterior(ZT_W("a"), ZT_W("b")), nullptr);
  EXPECT_EQ(widestr_fun_subcadena_anterior_may_o_min(ZT_W("a"), ZT_W("b")), nullptr);
  EXPECT_EQ(widestr_fun_subcadena_posterior(ZT_W("a"), ZT_W("b")), nullptr);
  EXPECT_EQ(widestr_fun_subcadena_posterior_may_o_min(ZT_W("a"), ZT_W("b")), nullptr);
  EXPECT_EQ(taken(widestr_fun_subcadena(ZT_W("a"), ZT_W(';'), 1)), "a");
  // The expected line is looked up by the forwarder's name, since here the caller is the forwarder
  // itself and not a line that the test passes in.
  auto at = [](const char *forwarder) { return forwarder_line(kWideSrc, forwarder); };
  expect_reports({
      caller_report("(org) != NULL", kWideSrc, kWidestr, at("widestr_fun_subcadena_inicial")),
      caller_report("(org) != NULL", kWideSrc, kWidestr, at("widestr_fun_subcadena_final")),
      caller_report("final", kWideSrc, kWidestr, at("widestr_fun_subcadena_anterior")),
      caller_report("final", kWideSrc, kWidestr, at("widestr_fun_subcadena_anterior_may_o_min")),
      caller_report("(final) != NULL", kWideSrc, kWidestr, at("widestr_fun_subcadena_posterior")),
      caller_report("(final) != NULL", kWideSrc, kWidestr,
                    at("widestr_fun_subcadena_posterior_may_o_min")),
      caller_report("num == 0", kShared, kWidestr, at("widestr_fun_subcadena")),
  });
}

}  // namespace
}  // namespace zt::test

// Marks of stored texts: marking both ends, reading the end marks back,
// escaping, and the line-break test, both widths.
#include <random>
#include <vector>

#include "fixture.h"
#include "tratatxt.h"
#include "tratatxt_test.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

const std::string kSrc = "tratatxt/marcas.cpp";
const std::string kShared = "comun/marcas.h";

using Marcas = ZtTest;

// Texts in UTF-8; ¬ is the not sign 0xAC / U+00AC.
struct MarkCase {
  // The convert table below uses this pair the other way round: there text is the marked form and
  // marked is the text expected back.
  const char *text;
  const char *marked;
};

// Only the two ends count: "#a " becomes \#a¬, while "a#b" keeps its number sign and "a  " has
// just its last space marked. A single character is both ends at once, and backslashes already in
// the text are not doubled.
const MarkCase kPrepareCases[] = {
    {"", ""},
    {"#titulo", "\\#titulo"},
    {"a#b", "a#b"},
    {"#", "\\#"},
    {"##", "\\##"},
    {"valor ", "valor¬"},
    {"linea\n", "linea@"},
    {"a  ", "a ¬"},
    {" ", "¬"},
    {"\n", "@"},
    {"a\n\n", "a\n@"},
    {"a@b", "a@b"},
    {"#a ", "\\#a¬"},
    {"#\n", "\\#@"},
    {" #", " #"},
    {"a¬", "a¬"},
    {"\\@\\\\", "\\@\\\\"},
    {"a \tb", "a \tb"},
};

TEST_F(Marcas, PrepareMarksOnlyTheFirstAndTheLastCharacter) {
  for (const MarkCase &k : kPrepareCases) {
    SCOPED_TRACE(k.text);
    // In the table ¬ takes two UTF-8 bytes, but the byte entries write the single byte 0xAC, so
    // both the input and the expected text go through ansi.
    const std::string byte = ansi(k.text);
    EXPECT_EQ(take(tratatxt_prepara_almohadilla_espacios_y_salto_linea(byte.c_str())),
              ansi(k.marked));
    const WideString w = wide(k.text);
    EXPECT_EQ(take(tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(w.c_str())),
              wide(k.marked));
  }
  expect_no_reports();
}

// FFFF2300 at the start of a byte text is replaced by \#. When a hexadecimal digit follows, FFFF
// is written after the escape: FFFF23004100 leaves 4100 and gives \#FFFF4100, while FFFF2300g
// gives \#g. The form must be complete and in capitals, and the end marks still apply after it.
TEST_F(Marcas, PrepareWritesAByteHexadecimalNumberSignAsEscaped) {
  const MarkCase cases[] = {
      {"FFFF23004100", "\\#FFFF4100"}, {"FFFF2300", "\\#"},          {"FFFF2300X", "\\#X"},
      {"FFFF2300a ", "\\#FFFFa¬"},     {"FFFF2300f", "\\#FFFFf"},    {"FFFF2300g", "\\#g"},
      {"FFFF2300A", "\\#A"},  // only lower-case letters count as hexadecimal
      {"FFFF2300 ", "\\#¬"},           {"FFFF2300\n", "\\#@"},       {"ffff2300", "ffff2300"},
      {"FFFF230", "FFFF230"},          {"#FFFF2300", "\\#FFFF2300"}, {"xFFFF2300", "xFFFF2300"},
  };
  for (const MarkCase &k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(take(tratatxt_prepara_almohadilla_espacios_y_salto_linea(k.text)), ansi(k.marked));
  }
  // Wide texts have no such form.
  EXPECT_EQ(take(tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(ZT_W("FFFF23004100"))),
            ZT_W("FFFF23004100"));
  EXPECT_EQ(take(tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(ZT_W("FFFF2300 "))),
            ZT_W("FFFF2300\u00AC"));
  expect_no_reports();
}

// Reading back covers the whole text, not just its end: a@b¬ gets a line feed in the middle and a
// space at the end. An at sign right after one backslash stays, and so does the backslash, since
// this step undoes no escapes.
const MarkCase kConvertCases[] = {
    {"", ""},
    {"a@b¬", "a\nb "},
    {"@x", "\nx"},
    {"@", "\n"},
    {"@@", "\n\n"},
    {"a\\@b", "a\\@b"},
    {"\\@", "\\@"},
    {"¬¬", "  "},
    {"texto¬", "texto "},
    {"\\#a\\@b\\\\¬", "\\#a\\@b\\\\ "},
    {"\\\\#", "\\\\#"},
    {"a\\b@", "a\\b\n"},
};

TEST_F(Marcas, ConvertReadsNotSignsAndUnescapedAtSigns) {
  for (const MarkCase &k : kConvertCases) {
    SCOPED_TRACE(k.marked);
    const std::string byte = ansi(k.text);
    EXPECT_EQ(take(tratatxt_convierte_espacio_y_salto_linea(byte.c_str())), ansi(k.marked));
    const WideString w = wide(k.text);
    EXPECT_EQ(take(tratatxt_convierte_espacio_y_salto_linea_u(w.c_str())), wide(k.marked));
  }
  expect_no_reports();
}

// The check looks two places before an escaped at sign. In a\\@b a backslash stands there, so one
// report is expected; x\\@\\@ holds two such at signs and gets two. The text still comes back as
// it went in.
TEST_F(Marcas, ConvertReportsAnAtSignAfterTwoBackslashesAndLeavesIt) {
  const char *texts[] = {"a\\\\@b", "\\\\@", "x\\\\@\\\\@"};
  const int reports[] = {1, 1, 2};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(texts[i]);
    EXPECT_EQ(take(tratatxt_convierte_espacio_y_salto_linea(texts[i])), texts[i]);
    expect_reports(std::vector<Expected>(reports[i],
                                         byte_report("buffer[i-2] != '\\\\'", kTratatxt, kShared)));
    const WideString w = wide(texts[i]);
    EXPECT_EQ(take(tratatxt_convierte_espacio_y_salto_linea_u(w.c_str())), w);
    expect_reports(std::vector<Expected>(
        reports[i], byte_report("buffer[i-2] != L'\\\\'", kTratatxt, kShared)));
  }
}

TEST_F(Marcas, LineBreakTest) {
  EXPECT_EQ(tratatxt_texto_posee_salto_linea(ZT_W("a\nb")), CIERTO);
  EXPECT_EQ(tratatxt_texto_posee_salto_linea(ZT_W("\n")), CIERTO);
  EXPECT_EQ(tratatxt_texto_posee_salto_linea(ZT_W("a b")), 0);
  EXPECT_EQ(tratatxt_texto_posee_salto_linea(ZT_W("a\rb@")), 0);
  EXPECT_EQ(tratatxt_texto_posee_salto_linea(ZT_W("")), 0);
  expect_no_reports();
}

// Reports are expected in the order of the calls. The wide ones carry the line in kSrc that made
// the call, so a change to those calls in marcas.cpp must keep the text given to line_of here.
TEST_F(Marcas, NullTextsAreReportedByTheEntriesTheyReachFirst) {
  EXPECT_EQ(tratatxt_prepara_almohadilla_espacios_y_salto_linea(nullptr), nullptr);
  EXPECT_EQ(tratatxt_convierte_espacio_y_salto_linea(nullptr), nullptr);
  expect_reports({byte_report("(cadena) != NULL", kZetostr, "comun/creacion.h"),
                  byte_report("cadena != NULL", kZetostr, "zetostr/creacion.cpp")});
  EXPECT_EQ(tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(nullptr), nullptr);
  EXPECT_EQ(tratatxt_convierte_espacio_y_salto_linea_u(nullptr), nullptr);
  EXPECT_EQ(tratatxt_texto_posee_salto_linea(nullptr), 0);
  expect_reports({caller_report("(cadena) != NULL", "comun/creacion.h", kTratatxt,
                                line_of(kSrc, "prepare_for_storage(WideFamily")),
                  caller_report("(cadena) != NULL", "widestr/creacion.cpp", kTratatxt,
                                line_of(kSrc, "read_end_marks(WideFamily")),
                  caller_report("(str) != NULL", "widestr/busqueda.cpp", kTratatxt,
                                line_of(kSrc, "widestr_nousar_es_subcadena(texto"))});
}

// Comparing the whole list of calloc sizes with a single element rules out further calloc blocks
// as well as spare room. For "#abc\n" the marked text \#abc@ has 6 characters, so one block of 7
// bytes is expected, or 14 in the wide form.
TEST_F(Marcas, EachResultIsOneBlockOfItsExactSize) {
  const char *texts[] = {"", "abc ", "#abc\n", "a@\\b¬"};
  for (const char *t : texts) {
    SCOPED_TRACE(t);
    const WideString w = wide(t);
    {
      MemoryLog log;
      const std::string r = take(tratatxt_prepara_almohadilla_espacios_y_salto_linea(t));
      EXPECT_EQ(log.calloc_bytes(), std::vector<size_t>{r.size() + 1});
    }
    {
      MemoryLog log;
      const WideString r = take(tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(w.c_str()));
      EXPECT_EQ(log.calloc_bytes(), std::vector<size_t>{2 * (r.size() + 1)});
    }
    {
      MemoryLog log;
      const std::string r = take(tratatxt_convierte_espacio_y_salto_linea(t));
      EXPECT_EQ(log.calloc_bytes(), std::vector<size_t>{r.size() + 1});
    }
    {
      MemoryLog log;
      const WideString r = take(tratatxt_convierte_espacio_y_salto_linea_u(w.c_str()));
      EXPECT_EQ(log.calloc_bytes(), std::vector<size_t>{2 * (r.size() + 1)});
    }
  }
  // The byte hexadecimal form too.
  MemoryLog log;
  EXPECT_EQ(take(tratatxt_prepara_almohadilla_espacios_y_salto_linea("FFFF2300ab")), "\\#FFFFab");
  // \#FFFFab has 8 characters, plus the terminator: the block is sized for the result, not for the
  // 10 characters of the input.
  EXPECT_EQ(log.calloc_bytes(), std::vector<size_t>{9});
  expect_no_reports();
}

// Texts of bytes; the wide cases are the same code units.
struct EscapeCase {
  std::string text;
  std::string escaped;
  int reports;  // of the colour check
};

const std::vector<EscapeCase> &escape_cases() {
  // Character 3 takes the next one as its colour and writes \c with two decimal digits, so 3 and
  // 0x10 give \c16. Colour 0xFF gives 00 without a report; other values outside 1 to 16 give 00
  // with one. In 3 3 3 the second is the colour of the first, which leaves the third with the
  // terminator: \c03\c00 and one report.
  static const std::vector<EscapeCase> cases = {
      {"", "", 0},
      {"50% @ casa\\x", "50% \\@ casa\\\\x", 0},
      {"a\nb c", "a\nb c", 0},
      {"#a@b\\ ", "#a\\@b\\\\ ", 0},
      {"\xAC#\r\n ", "\xAC#\r\n ", 0},
      {"\x03\x05", "\\c05", 0},
      {"\x03\x01rojo\x03\x10", "\\c01rojo\\c16", 0},
      {"\x03\xFF", "\\c00", 0},
      {"\x03\x0A\x03@", "\\c10\\c00", 1},  // a colour character is no text
      {"\x03\x11", "\\c00", 1},
      {"\x03\x03\x03", "\\c03\\c00", 1},
      {"a\x03", "a\\c00", 1},  // the terminator as the colour
      {"@@\\\\", "\\@\\@\\\\\\\\", 0},
  };
  return cases;
}

TEST_F(Marcas, RestoreEscapesEachCharacter) {
  for (const EscapeCase &k : escape_cases()) {
    SCOPED_TRACE(printable(k.text));
    EXPECT_EQ(take(tratatxt_recupera_espacio_y_salto_linea(k.text.c_str())), k.escaped);
    expect_reports(std::vector<Expected>(
        k.reports,
        byte_report("color >= '\\x01' && color <= '\\x10' || color == 0xFF", kTratatxt, kShared)));
    const WideString w = units<zt_wchar>(k.text);
    EXPECT_EQ(take(tratatxt_recupera_espacio_y_salto_linea_u(w.c_str())),
              units<zt_wchar>(k.escaped));
    expect_reports(std::vector<Expected>(
        k.reports, byte_report("color >= L'\\x01' && color <= L'\\x10' || color == 0x00FF",
                               kTratatxt, kShared)));
  }
}

TEST_F(Marcas, RestoreReadsAWideColourAsItsWholeCodeUnit) {
  // 0xFFFF is not the colour 255, nor 0x0105 the colour 5.
  const zt_wchar texto[] = {3, 0xFFFF, 3, 0x0105, 3, 0x00FF, 0};
  // Cut to its low byte, 0x0105 would give \c05 and 0xFFFF would pass as 0xFF unreported. Taken
  // whole, both are out of range and written as 00 with a report each; 0x00FF gives 00 with none,
  // hence two reports for three colours.
  EXPECT_EQ(take(tratatxt_recupera_espacio_y_salto_linea_u(texto)), ZT_W("\\c00\\c00\\c00"));
  const Expected colour =
      byte_report("color >= L'\\x01' && color <= L'\\x10' || color == 0x00FF", kTratatxt, kShared);
  expect_reports({colour, colour});
}

TEST_F(Marcas, RestoreTakesOneBlockAndFormatsEachColourOnce) {
  const std::string texto = "\x03\x05\x03\x05\x03\x07@";
  {
    MemoryLog log;
    EXPECT_EQ(take(tratatxt_recupera_espacio_y_salto_linea(texto.c_str())), "\\c05\\c05\\c07\\@");
    // The result, then the texts of colours 5 and 7.
    EXPECT_EQ(log.calloc_bytes(), (std::vector<size_t>{15, 5, 5}));
  }
  {
    MemoryLog log;
    const WideString w = units<zt_wchar>(texto);
    EXPECT_EQ(take(tratatxt_recupera_espacio_y_salto_linea_u(w.c_str())),
              ZT_W("\\c05\\c05\\c07\\@"));
    EXPECT_EQ(log.calloc_bytes(), (std::vector<size_t>{30, 10, 10}));
  }
  expect_no_reports();
}

TEST_F(Marcas, RestoreOfNullIsReportedByTheLength) {
  EXPECT_EQ(tratatxt_recupera_espacio_y_salto_linea(nullptr), nullptr);
  EXPECT_EQ(tratatxt_recupera_espacio_y_salto_linea_u(nullptr), nullptr);
  expect_reports({byte_report("(cadena) != NULL", kZetostr, "comun/creacion.h"),
                  caller_report("(cadena) != NULL", "comun/creacion.h", kTratatxt,
                                line_of(kSrc, "escape_for_storage(WideFamily"))});
}

// Converting what preparing marked gives the text back, for texts of every
// character, except those that the marks cannot tell apart from what they
// mark: an at sign or a not sign in the text (read back as a line feed or a
// space), a last line feed after a backslash (its mark reads as an escaped
// at sign), a leading "#" (its escape is read by the colour-code
// translation), and in byte texts a leading «FFFF2300».
template <class Ch>
bool prepare_convert_comes_back(const std::basic_string<Ch> &t) {
  // The leading # gains a backslash that converting does not take away: #x would come back as \#x.
  if (!t.empty() && t[0] == '#') return false;
  const size_t n = t.size();
  if (n >= 2 && t[n - 1] == '\n' && t[n - 2] == '\\') return false;
  // Both signs are converted wherever they stand, so a@b comes back with a line feed in the
  // middle. code_of is compared with 0xAC instead of the character itself because a signed char
  // holding that byte is negative.
  for (Ch c : t)
    if (c == '@' || code_of(c) == 0xAC) return false;
  if (sizeof(Ch) == 1 && t.compare(0, 8, std::basic_string<Ch>(begin_hex, begin_hex + 8)) == 0)
    return false;
  return true;
}

TEST_F(Marcas, ConvertingWhatPrepareMarkedGivesTheTextBack) {
  std::mt19937 random(14);
  int tried = 0;
  for (int k = 0; k < 400; ++k) {
    const std::string b = random_text<char>(random);
    if (prepare_convert_comes_back(b)) {
      ++tried;
      char *marcado = tratatxt_prepara_almohadilla_espacios_y_salto_linea(b.c_str());
      EXPECT_EQ(take(tratatxt_convierte_espacio_y_salto_linea(marcado)), b) << printable(b);
      zetostr_destruye(&marcado);
    }
    const WideString w = random_text<zt_wchar>(random);
    if (prepare_convert_comes_back(w)) {
      ++tried;
      zt_wchar *marcado = tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(w.c_str());
      EXPECT_EQ(take(tratatxt_convierte_espacio_y_salto_linea_u(marcado)), w) << printable(w);
      widestr_fun_destruye(&marcado);
    }
  }
  // Of the 800 texts drawn, more than half must pass the filter; otherwise the loop could succeed
  // having compared next to nothing.
  EXPECT_GT(tried, 400);
  // A text of one character, for every character: exactly the excluded
  // ones fail, and a last space or line feed comes back.
  for (unsigned c = 1; c <= 0xFFFF; ++c) {
    const WideString w = {static_cast<zt_wchar>(c), 'x', static_cast<zt_wchar>(c)};
    zt_wchar *marcado = tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(w.c_str());
    const bool back = take(tratatxt_convierte_espacio_y_salto_linea_u(marcado)) == w;
    widestr_fun_destruye(&marcado);
    // This holds the filter to account in both directions: an excluded character must really fail.
    // For a space, " x " is marked as " x¬" and comes back; for #, the text returns as \#x# and
    // both sides are false.
    EXPECT_EQ(back, prepare_convert_comes_back(w)) << c;
    if (c > 0xFF) continue;
    const std::string b = {static_cast<char>(c), 'x', static_cast<char>(c)};
    char *bmarcado = tratatxt_prepara_almohadilla_espacios_y_salto_linea(b.c_str());
    EXPECT_EQ(take(tratatxt_convierte_espacio_y_salto_linea(bmarcado)) == b,
              prepare_convert_comes_back(b))
        << c;
    zetostr_destruye(&bmarcado);
  }
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test

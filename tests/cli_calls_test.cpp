// The front end's calls: with arguments made in memory (the fuzzers' way),
// every kind of parameter reaches its entry as made; a format argument that
// does not fit its conversion, and a call that cannot be made, say why.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/call.h"
#include "cli/declarations.h"
#include "cli/format_args.h"
#include "cli/search.h"
#include "fixture.h"
#include "process.h"

namespace zt::test {
namespace {

using RawFrontEnd = ZtTest;
using FrontEnd = ZtTest;

cli::RawArg bytes(std::string b) {
  cli::RawArg a;
  a.bytes = std::move(b);
  return a;
}

cli::RawArg wide(WideString w) {
  cli::RawArg a;
  a.wide = std::move(w);
  return a;
}

cli::RawArg number(unsigned long long n) {
  cli::RawArg a;
  a.number = n;
  return a;
}

cli::RawArg location(std::string tag, unsigned long long line) {
  cli::RawArg a = bytes(std::move(tag));
  a.number = line;
  return a;
}

// The text of the earlier parameter `param` (its variable's block, for a
// caller-held one), from unit `from` on.
cli::RawArg same_as(int param, size_t from = 0) {
  cli::RawArg a;
  a.same_as = param;
  a.from = from;
  return a;
}

cli::RawArg format(std::string f, std::vector<std::string> args) {
  cli::RawArg a = bytes(std::move(f));
  a.format_args = std::move(args);
  return a;
}

cli::RawArg wide_format(WideString f, std::vector<std::string> args) {
  cli::RawArg a = wide(std::move(f));
  a.format_args = std::move(args);
  return a;
}

cli::RawArg wide_list(std::vector<WideString> entries) {
  cli::RawArg a;
  a.wide_entries = std::move(entries);
  return a;
}

TEST_F(RawFrontEnd, EveryKindReachesItsEntry) {
  struct Case {
    const char *entry;
    std::vector<cli::RawArg> args;
    const char *printed;
  };
  const Case cases[] = {
      // A wide list grown by the library's append, then the line added.
      {"widestr_fun_anade_linea",
       {wide_list({ZT_W("uno"), ZT_W("dos")}), wide(ZT_W("tres"))},
       "uno\ndos\ntres\n"},
      // The caller location: the copy is made, and no report names it.
      {"widestr_nousar_copia", {wide(ZT_W("abc")), location("mod", 12)}, "abc\n"},
      {"creacadena_con_caracter", {number(3), bytes("x")}, "xxx\n"},
      {"widestr_nousar_creacadena_con_caracter",
       {number(2), wide(ZT_W("\u00f1"))},
       "\xC3\xB1\xC3\xB1\n"},
      // The wide character output starts as made and is overwritten.
      {"zetostrhex_decodifica_caracter_u",
       {wide(ZT_W("4")), wide(ZT_W("1")), wide(ZT_W("z"))},
       "1\nA\n"},
      // A flag output keeps the value it starts with where the entry
      // leaves it alone, and takes the entry's where it sets it.
      {"tratatxt_traducir_codigos_color", {bytes("a"), number(1)}, "a\n1\n"},
      {"tratatxt_traducir_codigos_color", {bytes("a\\c05"), number(0)}, "a\x03\x05\n1\n"},
      {"tratatxt_busca_siguiente_simbolo_especial",
       {wide(ZT_W("a#b")), number(0), number(9)},
       "1\n1\n"},
      {"zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal",
       {bytes(std::string("\x00\xAB\xFF", 3)), number(7)},
       "00abff\n"},
      {"nousar_formatea", {format("%d-%s", {"5", "x"})}, "5-x\n"},
      // A unit of the wide format past ASCII is text, not a conversion.
      {"copiaforu_nousar_formatea",
       {wide_format(ZT_W("%d\u20ac%s"), {"5", "x"})},
       "5\xE2\x82\xAC"
       "x\n"},
      // A text seen twice: another text from its second unit; a text that
      // names itself or a later parameter is its own (empty) text.
      {"cad_cadenas_iguales", {bytes("xab"), same_as(0, 1)}, "0\n"},
      {"cad_cadenas_iguales", {bytes("ab"), same_as(0)}, "1\n"},
      {"cad_concatena", {bytes("ab"), same_as(1)}, "ab\n"},
      {"widestr_fun_cadenas_iguales", {wide(ZT_W("xab")), same_as(0, 1)}, "0\n"},
      {"widestr_fun_cadenas_iguales", {wide(ZT_W("ab")), same_as(0)}, "1\n"},
      // A wide text seen twice: the caller-held block and a piece of it.
      {"widestr_fun_cad_concatena", {wide(ZT_W("ab")), same_as(0, 1)}, "abb\n"},
  };
  for (const Case &k : cases) EXPECT_EQ(raw_front_end(k.entry, k.args), k.printed) << k.entry;
  expect_no_reports();
}

// A text that names an earlier parameter other than a text or a variable
// keeps its own; one that names the variable of a null address is null.
TEST_F(RawFrontEnd, ATextNamesOnlyAnEarlierTextOrVariable) {
  cli::RawArg separadores = same_as(0);
  separadores.bytes = " ";
  EXPECT_EQ(raw_front_end("cad_extrae_token", {number(1), bytes("uno dos"), separadores}), "uno\n");
  expect_no_reports();
  cli::RawArg sin_direccion;
  sin_direccion.null = true;
  EXPECT_EQ(raw_front_end("cad_concatena", {sin_direccion, same_as(0)}), "");
  EXPECT_EQ(raw_front_end("widestr_fun_cad_concatena", {sin_direccion, same_as(0)}), "");
  const std::string wide_source = "widestr/concatenacion.cpp";
  expect_reports({message_report("org != NULL", kZetostr, "zetostr/concatenacion.cpp", nullptr),
                  caller_report("(cadena1) != NULL", wide_source, kWidestr,
                                forwarder_line(wide_source, "widestr_fun_cad_concatena"))});
}

// One variable given as both: the string it holds is appended to itself,
// then released as the appended one, and the variable is left null.
TEST_F(RawFrontEnd, OneVariableGivenTwiceIsOneVariable) {
  EXPECT_EQ(raw_front_end("cad_concatena_original", {bytes("ab"), same_as(0)}), "(null)\n(null)\n");
  expect_no_reports();
}

// A text that names a caller-held variable holding null is a null text.
TEST_F(RawFrontEnd, ATextSeenInAVariableThatHoldsNullIsNull) {
  cli::RawArg vacia;
  vacia.holds_null = true;
  EXPECT_EQ(raw_front_end("cad_concatena", {vacia, same_as(0)}), "(null)\n");
  cli::RawArg ancha;
  ancha.holds_null = true;
  EXPECT_EQ(raw_front_end("widestr_fun_cad_concatena", {ancha, same_as(0)}), "(null)\n");
  const std::string wide_source = "widestr/concatenacion.cpp";
  expect_reports({byte_report("str != NULL", kZetostr, "zetostr/concatenacion.cpp"),
                  caller_report("(cadena2) != NULL", wide_source, kWidestr,
                                forwarder_line(wide_source, "widestr_fun_cad_concatena"))});
}

TEST_F(RawFrontEnd, ACallThatCannotBeMadeSaysWhy) {
  EXPECT_EQ(
      raw_front_end("nousar_formatea", {format("%d", {"x"})}),
      "error: format argument 1: 'x' does not fit: an integer from -2147483648 to 4294967295");
  // A parameter's letter that names no kind: the call is refused before
  // anything is made, by either constructor.
  const cli::Entry unknown{"unknown", "s?", nullptr};
  std::ostringstream out;
  const cli::Call raw(unknown, std::vector<cli::RawArg>{bytes("a"), bytes("b")}, out);
  EXPECT_FALSE(raw.ok());
  EXPECT_EQ(raw.error(), "unknown parameter kind ?");
  const cli::Call parsed(unknown, std::vector<std::string>{"a", "b"}, out);
  EXPECT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.error(), "unknown parameter kind ?");
  EXPECT_EQ(out.str(), "");
  expect_no_reports();
}

// Each argument is read as its conversion reads it; one that the
// conversion cannot take is named by its place.
TEST_F(FrontEnd, AFormatArgumentThatDoesNotFitIsNamed) {
  struct Case {
    std::vector<std::string> args;
    const char *error;
  };
  const Case cases[] = {
      {{"%d %lld", "1", "18446744073709551616"},  // past 64 bits
       "'18446744073709551616' does not fit: an integer from -9223372036854775808 to "
       "18446744073709551615"},
      {{"%d %p", "1", "-1"}, "'-1' does not fit: an integer from 0 to 18446744073709551615"},
      {{"%d %c", "1", "ab"}, "'ab' is more than one character"},
      {{"%d %f", "1", ""}, "'' is no number"},
      {{"%d %f", "1", "2.5x"}, "'2.5x' is no number"},
      {{"%d %Lf", "1", ""}, "'' is no number"},
      {{"%d %Lf", "1", "2.5x"}, "'2.5x' is no number"},
  };
  for (const Case &k : cases)
    EXPECT_EQ(front_end("nousar_formatea", k.args),
              std::string("error: format argument 2: ") + k.error)
        << k.args[0];
  EXPECT_EQ(front_end("nousar_formatea", {"%d %lld", "1", "-9223372036854775808"}),
            "1 -9223372036854775808\n");
  // An empty character argument is a zero, which ends the text made.
  EXPECT_EQ(front_end("nousar_formatea", {"%d %c", "1", "\xC3\xA9"}), "1 \xC3\xA9\n");
  EXPECT_EQ(front_end("nousar_formatea", {"a%c|", ""}), "a\n");
  EXPECT_EQ(front_end("copiaforu_nousar_formatea", {"a%c|", ""}), "a\n");
  expect_no_reports();
  // A null format with no arguments reaches the entry, which reports it.
  EXPECT_EQ(front_end("nousar_formatea", {"--null"}), "(null)\n");
  EXPECT_EQ(front_end("copiaforu_nousar_formatea", {"--null"}), "(null)\n");
  expect_reports({byte_report("(formato) != NULL", "copiafor (ZETOSTR.DLL)", "comun/format.h"),
                  byte_report("(formato) != NULL", "copiaforu (ZETOSTR.DLL)", "comun/format.h")});
}

TEST(FrontEndFormat, ArgumentsAreCountedAsTheyAreTyped) {
  // A * width or precision takes one; %% and the text take none.
  EXPECT_EQ(cli::format_argument_count("%*.*f%%|%s%c", false), 5u);
  EXPECT_EQ(cli::format_argument_count("sin nada", false), 0u);
  // The scan stops at a conversion the runtime refuses.
  EXPECT_EQ(cli::format_argument_count("%d%n%d", true), 1u);
}

// A row whose body reads a parameter as another kind than its signature
// gives is a fault of the front end: the call ends the process rather than
// pass the entry a pointer of the wrong type.
TEST(FrontEndTable, ARowThatReadsTheWrongKindEndsTheProcess) {
  const cli::Entry wrong{"wrong", "s", [](cli::Call &c) { c.wstr(0); }};
  std::ostringstream out;
  cli::Call call(wrong, std::vector<std::string>{"a"}, out);
  ASSERT_TRUE(call.ok()) << call.error();
  EXPECT_DEATH(call.run(), "");
}

// A declaration's parameters: each its type without spaces and its name;
// a parameter with no name is named by its type, and (void) has none.
TEST(FrontEndTable, ParametersAreReadFromTheDeclaration) {
  using P = std::vector<std::pair<std::string, std::string>>;
  const auto read = [](const char *declaration) {
    P out;
    for (const cli::CParameter &p : cli::c_parameters({"f", declaration, "", "", ""}))
      out.emplace_back(p.type, p.name);
    return out;
  };
  EXPECT_EQ(read("int f( const char * s ,  uint32_t n2 )"),
            (P{{"constchar*", "s"}, {"uint32_t", "n2"}}));
  EXPECT_EQ(read("char *f(const char *, ...)"),
            (P{{"constchar*", "const char *"}, {"...", "..."}}));
  EXPECT_EQ(read("int f(int)"), (P{{"int", "int"}}));
  EXPECT_EQ(read("void f(void)"), P{});
  EXPECT_EQ(read("void f( , )"), P{});
  EXPECT_EQ(read("int f"), P{});
}

// A letter the declaration has no parameter for, or an entry no header
// declares, is named by its place.
TEST(FrontEndTable, ALetterWithNoParameterIsNamedByItsPlace) {
  using Names = std::vector<std::vector<std::string>>;
  EXPECT_EQ(cli::parameter_names({"cad_copia_cadena", "su", nullptr}),
            (Names{{"cadena"}, {"parameter 2"}}));
  EXPECT_EQ(cli::parameter_names({"no_declarada", "sm", nullptr}),
            (Names{{"parameter 1"}, {"parameter 2", "parameter 2"}}));
}

// An entry's brief is its comment's first sentence: up to the first full
// stop before a space or the end, one inside `code` not counted; a comment
// with none is its own brief.
TEST(FrontEndTable, TheBriefIsTheFirstSentence) {
  const auto brief = [](const char *comment) {
    return cli::brief_of({"f", "void f(void)", comment, "", ""});
  };
  EXPECT_EQ(brief("Copies `a. b` once. Then\nmore."), "Copies `a. b` once.");
  EXPECT_EQ(brief("Ends\nhere."), "Ends here.");
  EXPECT_EQ(brief("v1.2 has no full stop"), "v1.2 has no full stop");
}

TEST(FrontEndTable, ANameNoHeaderDeclaresHasNoDeclaration) {
  EXPECT_EQ(cli::declaration_of("cad_no_existe"), nullptr);
  EXPECT_NE(cli::declaration_of("cad_copia_cadena"), nullptr);
}

// Each kind reads its argument whole and within its range; what it
// accepts reaches the entry as written.
TEST_F(FrontEnd, EachKindTakesOnlyWhatFitsIt) {
  struct Case {
    const char *entry;
    std::vector<std::string> args;
    const char *printed;  // or the usage error
  };
  const Case cases[] = {
      {"zetostrhex_nousar_buffer_a_cadena_hexadecimal", {"AbCd"}, "abcd\n"},
      {"zetostrhex_nousar_buffer_a_cadena_hexadecimal",
       {"0g"},
       "error: argument 1, buffer (byte buffer in hexadecimal): '0g' does not fit"},
      {"zetostrhex_nousar_buffer_a_cadena_hexadecimal",
       {"g0"},
       "error: argument 1, buffer (byte buffer in hexadecimal): 'g0' does not fit"},
      {"zetostrhex_nousar_buffer_a_cadena_hexadecimal",
       {"ABc"},
       "error: argument 1, buffer (byte buffer in hexadecimal): 'ABc' does not fit"},
      {"zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal",
       {"00", "4294967296"},
       "error: argument 2, buffer_cadena_en_hexadecimal (output buffer of that many bytes): "
       "'4294967296' does not fit: an integer from 0 to 4294967295"},
      {"creacadena_con_caracter", {"+3", "x"}, "xxx\n"},
      {"creacadena_con_caracter",
       {"3x", "x"},
       "error: argument 1, n (size_t): '3x' does not fit: an integer from 0 to "
       "18446744073709551615"},
      {"zetostr_es_digito", {"-5"}, "0\n"},
      {"zetostr_es_digito",
       {"-2147483649"},
       "error: argument 1, caracter (32-bit signed): '-2147483649' does not fit: an integer from "
       "-2147483648 to 2147483647"},
      {"zetostr_es_digito",
       {"2147483648"},
       "error: argument 1, caracter (32-bit signed): '2147483648' does not fit: an integer from "
       "-2147483648 to 2147483647"},
      {"cad_subcadena_inicial",
       {"abc", "65536"},
       "error: argument 2, num_caracteres (16-bit unsigned): '65536' does not fit: an integer from "
       "-32768 to 65535"},
      {"cad_subcadena_inicial",
       {"abc", "-32769"},
       "error: argument 2, num_caracteres (16-bit unsigned): '-32769' does not fit: an integer "
       "from -32768 to 65535"},
      {"zetostrhex_nousar_buffer_a_cadena_hexadecimal",
       {"@0"},
       "error: argument 1, buffer (byte buffer in hexadecimal): '@0' does not fit"},
      {"zetostrhex_nousar_buffer_a_cadena_hexadecimal",
       {"0 "},
       "error: argument 1, buffer (byte buffer in hexadecimal): '0 ' does not fit"},
      {"creacadena_con_caracter",
       {"", "x"},
       "error: argument 1, n (size_t): '' does not fit: an integer from 0 to 18446744073709551615"},
      {"zetostr_es_digito",
       {"-99999999999999999999"},
       "error: argument 1, caracter (32-bit signed): '-99999999999999999999' does not fit: an "
       "integer from -2147483648 to 2147483647"},
      {"zetostr_es_digito",
       {"-5x"},
       "error: argument 1, caracter (32-bit signed): '-5x' does not fit: an integer from "
       "-2147483648 to 2147483647"},
      // An empty wide character is the terminator.
      {"widestr_fun_strchr", {"abc", "b"}, "bc\n"},
      {"widestr_fun_strchr", {"abc", ""}, "\n"},
      // A null module tag still takes its line, which must fit.
      {"widestr_nousar_copia", {"abc", "--null", "-5"}, "abc\n"},
      {"widestr_nousar_copia",
       {"abc", "--null", "2147483648"},
       "error: argument 3, linea_modulo_origen (caller location: module tag, then line): "
       "'2147483648' does not fit: an integer from -2147483648 to 2147483647"},
      // An empty list argument is a list with no entries.
      {"cad_anade_linea", {"", "x"}, "x\n"},
      {"zetostr_destruyeListaCadenas", {""}, ""},
  };
  for (const Case &k : cases)
    EXPECT_EQ(front_end(k.entry, k.args), k.printed) << k.entry << " " << k.args[0];
  expect_no_reports();
}

// The options' usage errors: status 2, the error and the pointer to the
// help on standard error, nothing on standard output.
TEST(FrontEndCommand, OptionsWithoutTheirEntryAreUsageErrors) {
  const std::pair<std::vector<std::string>, const char *> cases[] = {
      {{"--each"}, "--each is followed by an ENTRY"},
      {{"--each", "no_such_entry", "-"}, "unknown entry 'no_such_entry' (see zetostr --list)"},
      {{"--"}, "-- is followed by an ENTRY"},
      {{"-x"}, "unknown option '-x'"},
      {{""}, "unknown entry '' (see zetostr --list)"},
  };
  for (const auto &[args, error] : cases) {
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
    EXPECT_EQ(r.err,
              std::string("zetostr: ") + error + "\nTry 'zetostr --help' for more information.\n")
        << args[0];
  }
}

// A bracket class of --list: '!' or '^' negates it, a-b is a range, and a
// ']' right after the opening belongs to it.
TEST(FrontEndCommand, ListClassesNegateAndTakeRanges) {
  const std::pair<const char *, const char *> cases[] = {
      {"cad_ato[!i]", "cad_atof s\ncad_atol s\n"},
      {"cad_ato[^a-h]*", "cad_atoi s\ncad_atoi64 s\ncad_atol s\n"},
      {"cad_ato[]f]", "cad_atof s\n"},
      {"cad_ato[l-]", "cad_atol s\n"},  // a '-' before the ']' is a member
      {"cad_ato[g-z]", "cad_atoi s\ncad_atol s\n"},
      {"cad_ato[fa-z]", "cad_atof s\ncad_atoi s\ncad_atol s\n"},
  };
  for (const auto &[pattern, listed] : cases) {
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, {"--list", pattern});
    EXPECT_EQ(r.status, 0) << pattern;
    EXPECT_EQ(r.out, listed) << pattern;
    EXPECT_EQ(r.err, "") << pattern;
  }
}

// A search that starts in a caller-held variable holding null starts
// nowhere: the entry reports the null text, with or without a start.
TEST_F(FrontEnd, ASearchInAVariableThatHoldsNullStartsNowhere) {
  EXPECT_EQ(front_end("cad_reemplaza_texto", {"--null", "a", "b", "0"}), "(null)\n(null)\n");
  EXPECT_EQ(front_end("cad_reemplaza_texto", {"--null", "a", "b", "--null"}), "(null)\n(null)\n");
  const Expected report =
      byte_report("(*texto_completo) != NULL", kZetostr, "zetostr/reemplazo.cpp");
  expect_reports({report, report});
}

// What a call loses on the way is said on standard error, once per
// argument, and the call still runs: alone, and under --each with the line
// it came from. Windows' conversion gives a character it lacks its best fit
// (A for U+0100) where this system gives the default character.
TEST(FrontEndCommand, WhatAnArgumentLosesIsSaidOnStandardError) {
  const std::string kGets = kWindows ? "A" : "?";
  const std::string kLost =
      "cad_copia_cadena: argument 1, cadena (byte text): \xC4\x80 is not in the ANSI code page "
      "(Windows-1252); the entry gets " +
      kGets + "\n";
  Streams r;
  // The tests hand a command line to Windows in the ANSI code page, so there
  // only standard input carries these UTF-8 bytes to the program.
  if (!kWindows) {
    r = run_program_apart(ZT_ZETOSTR_CMD, {"cad_copia_cadena", "a\xC4\x80"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "a?\n");
    EXPECT_EQ(r.err, "zetostr: " + kLost);
  }

  namespace fs = std::filesystem;
  const fs::path input = scratch_file("zt_calls_lost_input");
  std::ofstream(input, std::ios::binary) << "b\n\xC4\x80\n";
  r = run_program_apart(ZT_ZETOSTR_CMD, {"--each", "cad_copia_cadena", "-"}, "", input.string());
  fs::remove(input);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "b\n" + kGets + "\n");
  EXPECT_EQ(r.err, "zetostr: line 2: " + kLost);
}

TEST(FrontEndCommand, UsageAndMatchingErrors) {
  // A line of the caller location past 32 bits does not fit.
  Streams r =
      run_program_apart(ZT_ZETOSTR_CMD, {"widestr_nousar_copia", "abc", "mod", "2147483648"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "zetostr: widestr_nousar_copia: argument 3, linea_modulo_origen (caller location: "
            "module tag, then line): '2147483648' does not fit: an integer from -2147483648 to "
            "2147483647\n"
            "Try 'zetostr --help widestr_nousar_copia' for more information.\n");
  // A '[' with no ']' after it is an ordinary character, which no name holds.
  for (const std::string pattern : {"cad_copia_cadena[", "cad_ato[a-"}) {
    r = run_program_apart(ZT_ZETOSTR_CMD, {"--list", pattern});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zetostr: no entry matches '" + pattern + "'\n");
  }
}

}  // namespace
}  // namespace zt::test

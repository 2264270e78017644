// The front end: arguments parsed by signature, results and caller-held
// values printed, usage errors caught before any call.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/call.h"
#include "cli/declarations.h"
#include "fixture.h"
#include "language.h"
#include "process.h"
#include "zetostr.hpp"

namespace zt::test {
namespace {

using FrontEnd = ZtTest;

TEST_F(FrontEnd, TextsNumbersAndCallerHeldValues) {
  struct Case {
    const char *entry;
    std::vector<std::string> args;
    const char *printed;
  };
  const Case cases[] = {
      {"cad_copia_cadena",
       {"A\xC3\xB1o \xC2\xAB"
        "b\xC2\xBB"},
       "A\xC3\xB1o \xC2\xAB"
       "b\xC2\xBB\n"},
      {"widestr_fun_copia", {"\xE2\x82\xAC \xF0\x9F\x98\x80"}, "\xE2\x82\xAC \xF0\x9F\x98\x80\n"},
      {"creacadena_con_caracter", {"3", "x"}, "xxx\n"},
      {"widestr_fun_longitud",
       {"se\xC3\xB1"
        "al"},
       "5\n"},
      {"cad_es_cadena_vacia", {""}, "1\n"},
      {"zetostr_sustituye", {"old", "new"}, "new\n"},
      {"widestr_fun_sustituye_opcional", {"old", "new"}, "new\n"},
      {"zetostr_destruyeListaCadenas", {"a|b|c"}, ""},
      {"zetostrhex_nousar_buffer_a_cadena_Base64", {"4d616e4d"}, "TWFuTQ==\n"},
      {"zetostrhex_nousar_cadena_Base64_a_buffer", {"TWFuTQ=="}, "4d616e4d\n4\n"},
      {"zetostrhex_nousar_buffer_a_cadena_hexadecimal", {"00ABff"}, "00abff\n"},
      {"zetostrhex_nousar_cadena_hex_a_buffer", {"00ABff"}, "1\n3\n00abff\n"},
      {"zetostrhex_nousar_cadena_hexadecimal_a_buffer", {""}, "\n0\n"},
      {"zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal", {"00abff", "7"}, "00abff\n"},
      {"zetostrhex_codifica_caracter_u", {"\xC2\xAB"}, "1\na\nb\n"},
      {"zetostrhex_decodifica_caracter_u", {"4", "1"}, "1\nA\n"},
      {"strgetlasterror_texto_cod_error", {"600000"}, "\n"},
      // The caller's variable is released and printed after the result.
      {"ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede", {"<1>a"}, "<1>a\n(null)\n"},
      {"tratatxt_prepara_almohadilla_espacios_y_salto_linea", {"#a "}, "\\#a\xC2\xAC\n"},
      // An output variable takes no argument, starts at zero and prints
      // after the result.
      {"tratatxt_traducir_codigos_color", {"a\\c05"}, "a\x03\x05\n1\n"},
      {"tratatxt_traducir_codigos_color_u", {"a"}, "a\n0\n"},
      {"tratatxt_busca_siguiente_simbolo_especial", {"ab#", "0"}, "1\n2\n"},
      {"tratatxt_busca_siguiente_simbolo_especial", {"ab", "0"}, "0\n0\n"},
      // A list an entry makes: its count, then one entry a line.
      {"zetostr_lista_de_subcadenas", {"a::b:: ", "::"}, "3\na\nb\n\n"},
      {"cad_lista_de_subcadenas_para_parametros", {"a,,b", ","}, "4\na\n\nb\n(null)\n"},
      {"widestr_fun_lista_de_subcadenas_separadas_por_n_espacios",
       {" \xC3\xB1u  b "},
       "2\n\xC3\xB1u\nb\n"},
      {"cad_numero_de_subcadenas", {"a,b,", ","}, "2\n"},
      {"cad_extrae_token", {"2", "uno, dos", ", "}, "dos\n"},
      {"cad_sustituye_parametros", {"%2-%1", "a b"}, "b-a\n"},
  };
  for (const Case &k : cases) EXPECT_EQ(front_end(k.entry, k.args), k.printed) << k.entry;
  expect_no_reports();
}

// A located wide entry takes its caller's module tag and line as its last
// two arguments, and its reports carry them.
TEST_F(FrontEnd, LocatedWideEntriesTakeTheCallersTagAndLine) {
  EXPECT_EQ(front_end("widestr_nousar_copia", {"abc", "mod", "12"}), "abc\n");
  EXPECT_EQ(front_end("widestr_nousar_subcadena", {"a;b", ";", "5", "mimod", "-7"}), "b\n");
  const std::vector<Report> reports = take_reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].expresion, "num == 0");
  EXPECT_EQ(reports[0].mensaje, "(mimod, -7)");
}

// The arguments a fuzzer makes in memory: units of any value, a block seen
// by two parameters, variables holding null, lists grown by the library's
// own append.
TEST_F(FrontEnd, RawArgumentsReachTheEntryAsMade) {
  cli::RawArg texto, cola;
  texto.bytes = "ab";
  cola.same_as = 0;  // the caller's own block, from its second byte
  cola.from = 1;
  EXPECT_EQ(raw_front_end("cad_concatena", {texto, cola}), "abb\n");
  cola.from = 99;  // past the end: its terminator
  EXPECT_EQ(raw_front_end("cad_concatena", {texto, cola}), "ab\n");

  cli::RawArg suelto;
  suelto.wide = {0xD800, 'x', 0xDFFF};
  EXPECT_EQ(raw_front_end("widestr_fun_longitud", {suelto}), "3\n");

  cli::RawArg vacia;
  vacia.holds_null = true;
  cli::RawArg nueva;
  nueva.bytes = "z";
  EXPECT_EQ(raw_front_end("cad_concatena", {vacia, nueva}), "z\n");

  cli::RawArg lista, linea;
  lista.entries = {std::string("a"), std::nullopt};
  linea.bytes = "c";
  EXPECT_EQ(raw_front_end("cad_anade_linea_sin_interpretar", {lista, linea}), "a\n(null)\nc\n");
  EXPECT_EQ(raw_front_end("cad_copia_cadena", {}), "error: one argument per parameter");
  expect_no_reports();
}

// Each error names the argument by its place on the command line and the
// parameter by its name in the header, with what it takes.
TEST_F(FrontEnd, UsageErrorsNameTheParameter) {
  const std::pair<std::pair<const char *, std::vector<std::string>>, const char *> cases[] = {
      {{"cad_copia_cadena", {}}, "missing argument 1, cadena (byte text)"},
      {{"cad_subcadena", {"a;b", ";"}}, "missing argument 3, num (32-bit unsigned)"},
      {{"widestr_nousar_copia", {"abc", "mod"}},
       "missing argument 3, linea_modulo_origen (caller location: module tag, then line)"},
      {{"cad_copia_cadena", {"a", "b"}}, "too many arguments: it takes 1, not 2"},
      // A number that does not fit names the range of its parameter's type.
      {{"creacadena", {"-1"}},
       "argument 1, n (size_t): '-1' does not fit: an integer from 0 to 18446744073709551615"},
      {{"creacadena", {" 1"}},
       "argument 1, n (size_t): ' 1' does not fit: an integer from 0 to 18446744073709551615"},
      {{"cad_subcadena", {"a;b", ";", "4294967296"}},
       "argument 3, num (32-bit unsigned): '4294967296' does not fit: an integer from 0 to "
       "4294967295"},
      {{"zetostr_es_digito", {"2147483648"}},
       "argument 1, caracter (32-bit signed): '2147483648' does not fit: an integer from "
       "-2147483648 to "
       "2147483647"},
      {{"cad_subcadena_inicial", {"abc", "65536"}},
       "argument 2, num_caracteres (16-bit unsigned): '65536' does not fit: an integer from -32768 "
       "to "
       "65535"},
      {{"creacadena_con_caracter", {"1", "ab"}},
       "argument 2, caracter (byte character): 'ab' does not fit"},
      {{"widestr_nousar_copia", {"abc", "mod", "x"}},
       "argument 3, linea_modulo_origen (caller location: module tag, then line): 'x' does not "
       "fit: an integer from -2147483648 to 2147483647"},
      {{"zetostrhex_nousar_buffer_a_cadena_Base64", {"abc"}},
       "argument 1, buffer (byte buffer in hexadecimal): 'abc' does not fit"},
      // An output variable takes no argument.
      {{"zetostrhex_nousar_cadena_Base64_a_buffer", {"TQ==", "1"}},
       "too many arguments: it takes 1, not 2"},
      {{"cad_reemplaza_texto", {"ab", "a", "b", "-1"}},
       "argument 4, inicio (start: an index into the first byte text): '-1' does not fit: an "
       "integer from 0 to 4294967295"},
  };
  for (const auto &[call, error] : cases)
    EXPECT_EQ(front_end(call.first, call.second), std::string("error: ") + error) << call.first;
  EXPECT_EQ(cli::find_entry("no_such_entry"), nullptr);
  expect_no_reports();
}

// The null token gives a pointer as null (a caller-held text as a variable
// that holds null); after "--" it is a text like any other.
TEST_F(FrontEnd, TheNullTokenGivesANullPointer) {
  EXPECT_EQ(front_end("cad_copia_cadena_opcional", {"--null"}), "(null)\n");
  EXPECT_EQ(front_end("cad_concatena_original", {"--null", "z"}), "z\n(null)\n");
  EXPECT_EQ(front_end("widestr_fun_copia_opcional", {"--null"}), "(null)\n");
  EXPECT_EQ(front_end("nousar_formatea", {"--null", "1"}),
            "error: argument 1, formato (byte format and its arguments): a null format takes no "
            "arguments");
  expect_no_reports();
  EXPECT_EQ(front_end("cad_copia_cadena", {"--null"}), "(null)\n");
  EXPECT_EQ(take_reports().size(), 1u);

  cli::Call::Options literal;
  literal.literal_from = 0;
  std::ostringstream out;
  cli::Call call(*cli::find_entry("cad_copia_cadena"), std::vector<std::string>{"--null"}, out,
                 literal);
  ASSERT_TRUE(call.ok()) << call.error();
  call.run();
  EXPECT_EQ(out.str(), "--null\n");
  expect_no_reports();
}

// A character that the ANSI code page lacks is said once per argument, and
// the entry gets what the conversion gives for it (中 has no best fit on
// Windows either: both give '?').
TEST_F(FrontEnd, ACharacterTheCodePageLacksIsSaidOnce) {
  std::ostringstream out;
  cli::Call call(*cli::find_entry("cad_concatena"),
                 std::vector<std::string>{"\xE4\xB8\xAD\xE2\x82\xAC\xE4\xB8\xAD", "a\xC3\xB1o"},
                 out);
  ASSERT_TRUE(call.ok()) << call.error();
  EXPECT_EQ(call.notes(), std::vector<std::string>{
                              "argument 1, org (caller-held byte text): \xE4\xB8\xAD is not in the "
                              "ANSI code page (Windows-1252); the entry gets ?"});
  call.run();
  EXPECT_EQ(out.str(), "?\xE2\x82\xAC?a\xC3\xB1o\n");
  expect_no_reports();
}

// Bytes that are no UTF-8 (a Windows-1252 «ñ» given as it is) are named by
// their values, so that the note stays UTF-8.
TEST_F(FrontEnd, BytesThatAreNoUtf8AreNamedByTheirValues) {
  std::ostringstream out;
  cli::Call call(*cli::find_entry("cad_copia_cadena"), std::vector<std::string>{"Espa\xF1"}, out);
  ASSERT_TRUE(call.ok()) << call.error();
  EXPECT_EQ(call.notes(),
            std::vector<std::string>{"argument 1, cadena (byte text): malformed UTF-8 "
                                     "(bytes f1); the entry gets ?"});
  call.run();
  EXPECT_EQ(out.str(), "Espa?\n");
  expect_no_reports();
}

// Malformed UTF-8 in a wide argument of any kind (a text, a caller-held
// text, a list, a character, a format and its text arguments) is noted once
// per argument, and the entry gets U+FFFD for each byte.
TEST_F(FrontEnd, MalformedUtf8InAWideArgumentIsNoted) {
  struct Case {
    const char *entry;
    std::vector<std::string> args;
    std::vector<std::string> notes;
    const char *printed;
  };
  const std::string gets = "malformed UTF-8 (bytes ff); the entry gets U+FFFD";
  const Case cases[] = {
      {"widestr_fun_copia",
       {"a\xFF\xFF"
        "b"},
       {"argument 1, cadena (wide text): " + gets},
       "a\xEF\xBF\xBD\xEF\xBF\xBD"
       "b\n"},
      {"widestr_fun_concatena_caracter",
       {"\xC3\xB1\xFF", "\xFE"},
       {"argument 1, cadena1 (caller-held wide text): " + gets,
        "argument 2, caracter (wide character): malformed UTF-8 (bytes fe); the entry gets U+FFFD"},
       "\xC3\xB1\xEF\xBF\xBD\xEF\xBF\xBD\n"},
      {"widestr_fun_destruyeListaCadenas",
       {"a|\xFF"},
       {"argument 1, lista (wide text list, entries separated by |): " + gets},
       ""},
      {"copiaforu_nousar_formatea",
       {"%s|%s", "\xFF", "\xF0\x9F\x98\x80"},
       {"argument 2, formato (wide format and its arguments): " + gets},
       "\xEF\xBF\xBD|\xF0\x9F\x98\x80\n"},
      // Well-formed text beyond the BMP is no loss to a wide entry.
      {"widestr_fun_copia", {"\xF0\x9F\x98\x80"}, {}, "\xF0\x9F\x98\x80\n"},
  };
  for (const Case &k : cases) {
    std::ostringstream out;
    cli::Call call(*cli::find_entry(k.entry), k.args, out);
    ASSERT_TRUE(call.ok()) << call.error();
    EXPECT_EQ(call.notes(), k.notes) << k.entry;
    call.run();
    EXPECT_EQ(out.str(), k.printed) << k.entry;
  }
  expect_no_reports();
}

// A text reaches a byte entry through the front end as it reaches one
// through the C++ layer's from_utf8: one character the page lacks, beyond
// the BMP or not, is one '?', a malformed byte is one '?'. The front end's
// byte texts of a format are read alike.
TEST_F(FrontEnd, ByteTextsAreReadAsTheCppLayerReadsThem) {
  const char *const texts[] = {"\xF0\x9F\x98\x80",
                               "a\xF0\x90\x90\xA8"
                               "b\xE4\xB8\xAD",
                               "\xC3\xB1\xE2\x82\xAC\xFF!", "x\xF0\x9F\x8E\x89\xF0\xA0\x80\x80y"};
  for (const char *t : texts) {
    SCOPED_TRACE(t);
    const std::string cpp = zetostr::to_utf8(zetostr::from_utf8(t).view());
    EXPECT_EQ(front_end("cad_copia_cadena", {t}), cpp + "\n");
    EXPECT_EQ(front_end("nousar_formatea", {"%s", t}), cpp + "\n");
  }
  EXPECT_EQ(front_end("cad_copia_cadena", {"a\xF0\x9F\x98\x80"
                                           "b"}),
            "a?b\n");
  expect_no_reports();
}

// Every letter of every signature stands for a parameter of the entry's
// declaration of its kind's type; what no letter takes is the count of a
// list or buffer, or a format's arguments.
TEST(FrontEndTable, SignaturesMatchTheHeaders) {
  for (const cli::Entry &e : cli::entries()) {
    const cli::Declaration *d = cli::declaration_of(e.name);
    ASSERT_NE(d, nullptr) << e.name;
    std::vector<std::string> named;
    for (const auto &names : cli::parameter_names(e))
      for (const std::string &name : names) {
        EXPECT_EQ(name.rfind("parameter ", 0), std::string::npos) << e.name << ": " << name;
        named.push_back(name);
      }
    for (const cli::CParameter &p : cli::c_parameters(*d)) {
      if (std::find(named.begin(), named.end(), p.name) != named.end()) continue;
      EXPECT_TRUE(p.type == "uint32_t" || p.type == "uint32_t*" || p.type == "...")
          << e.name << ": " << p.name << " takes no letter";
    }
  }
}

// A format's arguments are typed by its conversions, in the width the
// conversion reads them.
TEST_F(FrontEnd, FormatArgumentsAreTypedByTheFormat) {
  struct Case {
    const char *entry;
    std::vector<std::string> args;
    const char *printed;
  };
  const Case cases[] = {
      {"nousar_formatea", {"%5.2f|%s", "3.14159", "abc"}, " 3.14|abc\n"},
      {"nousar_formatea",
       {"%d|%u|%llx|%I64d|%Lf|%c|%p|%%", "-5", "4294967295", "0xFFFFFFFFFF", "-9000000000", "0.5",
        "\xC3\xB1", "0xBEEF"},
       "-5|4294967295|ffffffffff|-9000000000|0.500000|\xC3\xB1|000000000000BEEF|%\n"},
      {"nousar_formatea",
       {"[%*.*s|%S|%C]", "-4", "2", "abc", "\xE2\x82\xAC", "x"},
       "[ab  |\xE2\x82\xAC|x]\n"},
      {"copiaforu_nousar_formatea",
       {"%s|%S|%c|%hs", "\xE2\x82\xAC", "a\xC3\xB1o", "\xCE\xA9", "b"},
       "\xE2\x82\xAC|a\xC3\xB1o|\xCE\xA9|b\n"},
      {"nousar_formatea", {"only text"}, "only text\n"},
      // A format the runtime refuses reaches the entry, which reports it:
      // the arguments up to the refused conversion are its, any after it
      // are not passed.
      {"nousar_formatea", {"%d%n", "1"}, "(null)\n"},
      {"nousar_formatea", {"%s%2147483648d", "a"}, "(null)\n"},
      {"nousar_formatea", {"%5000000000d", "1"}, "(null)\n"},
      {"nousar_formatea", {"%d %s %5000000000d", "1", "x"}, "(null)\n"},
      {"copiaforu_nousar_formatea", {"%d%n", "1", "y", "2"}, "(null)\n"},
  };
  for (const Case &k : cases) EXPECT_EQ(front_end(k.entry, k.args), k.printed) << k.args[0];
  expect_reports({byte_report("longitud >= 0", "copiafor (ZETOSTR.DLL)", "comun/format.h"),
                  byte_report("longitud >= 0", "copiafor (ZETOSTR.DLL)", "comun/format.h"),
                  byte_report("longitud >= 0", "copiafor (ZETOSTR.DLL)", "comun/format.h"),
                  byte_report("longitud >= 0", "copiafor (ZETOSTR.DLL)", "comun/format.h"),
                  byte_report("longitud >= 0", "copiaforu (ZETOSTR.DLL)", "comun/format.h")});
  EXPECT_EQ(front_end("nousar_formatea", {"%d|%s", "1"}),
            "error: too few arguments for the format");
  EXPECT_EQ(front_end("nousar_formatea", {"%d", "1", "2"}),
            "error: too many arguments for the format");
  EXPECT_EQ(front_end("nousar_formatea", {"%d %s %5000000000d", "1"}),
            "error: too few arguments for the format");
  EXPECT_EQ(front_end("nousar_formatea", {"%d%n", "x", "2"}),
            "error: format argument 1: 'x' does not fit: an integer from -2147483648 to "
            "4294967295");
  EXPECT_EQ(front_end("nousar_formatea", {"%d", "x"}),
            "error: format argument 1: 'x' does not fit: an integer from -2147483648 to "
            "4294967295");
  EXPECT_EQ(front_end("nousar_formatea", {"%lld", "18446744073709551616"}),
            "error: format argument 1: '18446744073709551616' does not fit: an integer from "
            "-9223372036854775808 to 18446744073709551615");
  EXPECT_EQ(front_end("nousar_formatea", {"%f", "x"}),
            "error: format argument 1: 'x' is no number");
  EXPECT_EQ(front_end("copiaforu_nousar_formatea", {"%c", "ab"}),
            "error: format argument 1: 'ab' is more than one character");
  expect_no_reports();
}

TEST_F(FrontEnd, TheCommandPrintsResultsAndReports) {
  Outcome r = run_program(ZT_ZETOSTR_CMD, {"widestr_fun_copia_opcional", "x"});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.out, "x\n");

  r = run_program(ZT_ZETOSTR_CMD, {"creacadena_con_caracter", "2", ""});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.out.find("caracter != '\\0'"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("zetostr (ZETOSTR.DLL)"), std::string::npos) << r.out;
}

// A script tells success, a report, a usage error and a refused request
// apart by the status alone.
TEST(FrontEndOptions, TheExitStatusSaysWhatHappened) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char *out;
    const char *err;  // a part of standard error ("" for none at all)
  };
  const Case cases[] = {
      {{"cad_copia_cadena", "x"}, 0, "x\n", ""},
      // The result is still printed; the report goes to stderr.
      {{"cad_subcadena", "a;b", ";", "5"}, 1, "b\n", "report from zetostr (ZETOSTR.DLL) line "},
      {{"nousar_formatea", "%n"}, 1, "(null)\n", ": failed check longitud >= 0"},
      {{"widestr_nousar_subcadena", "a;b", ";", "5", "mimod", "12"},
       1,
       "b\n",
       "failed check num == 0 (mimod, 12)"},
      {{"cad_copia_cadena"}, 2, "", "cad_copia_cadena: missing argument 1, cadena"},
      // A request the memory service refuses ends the command with the
      // request named, not an abort.
      {{"creacadena", "18446744073709551615"},
       3,
       "",
       "zetostr: the memory service refused zetospy_nousar_calloc(18446744073709551615, 1)\n"},
      {{"cad_pad_cadena", "ab", "18446744073709551615"},
       3,
       "",
       "zetostr: the memory service refused zetospy_nousar_realloc("},
  };
  for (const Case &k : cases) {
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, k.args);
    EXPECT_EQ(r.status, k.status) << k.args[0];
    EXPECT_EQ(r.out, k.out) << k.args[0];
    if (*k.err)
      EXPECT_NE(r.err.find(k.err), std::string::npos) << k.args[0] << ": " << r.err;
    else
      EXPECT_EQ(r.err, "") << k.args[0];
  }
}

TEST(FrontEndOptions, HelpAndVersionGoToStdout) {
  const Streams help = run_program_apart(ZT_ZETOSTR_CMD, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: zetostr ENTRY ARG...", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--list [PATTERN]"), std::string::npos);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(run_program_apart(ZT_ZETOSTR_CMD, {"-h"}).out, help.out);

  const Streams version = run_program_apart(ZT_ZETOSTR_CMD, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("zetostr ") + ZT_VERSION + "\n");
  EXPECT_EQ(version.err, "");
}

// --help ENTRY: the public header to include, the entry's declaration and
// comment there, then the command line's arguments by their parameters'
// names.
TEST(FrontEndOptions, HelpOfAnEntryGivesItsDeclarationAndArguments) {
  const Streams byte = run_program_apart(ZT_ZETOSTR_CMD, {"--help", "cad_subcadena"});
  EXPECT_EQ(byte.status, 0);
  EXPECT_EQ(byte.err, "");
  EXPECT_EQ(byte.out,
            "#include <zetostr.h>\n"
            "char *cad_subcadena(const char *texto, char separador, uint32_t num);\n"
            "\n"
            "Field number `num` (from 0) of `texto`, fields separated by `separador`.\n"
            "\n"
            "The field comes without its separator: two separators in a row, or one at\n"
            "the start or the end, give an empty field. A zero `separador` separates\n"
            "nothing: the whole text is field 0.\n"
            "texto: the text, not changed; null is reported.\n"
            "separador: the separator character.\n"
            "num: the field's number, from 0.\n"
            "Returns: the field, the caller's (zetostr_destruye releases it); past the\n"
            "  last field, a copy of the last field; null for a null `texto`.\n"
            "Reports:\n"
            "- \"(texto) != NULL\" for a null `texto`.\n"
            "- \"num == 0\" for a field past the last.\n"
            "See: widestr_nousar_subcadena.\n"
            "\n"
            "zetostr cad_subcadena texto separador num\n"
            "  texto (s)      byte text; --null for null\n"
            "  separador (c)  byte character\n"
            "  num (u)        32-bit unsigned\n");

  // One entry of each other kind, from the other headers: its include line and
  // declaration first, its command line last but for the rows of its
  // arguments.
  struct Case {
    const char *entry;
    const char *header;
    const char *declaration;
    const char *line;
  };
  const Case cases[] = {
      // A wide pair: the twin without the location has the comment too.
      {"widestr_nousar_copia", "widestr.h",
       "zt_wchar *widestr_nousar_copia(const zt_wchar *cadena, const char *modulo_origen, "
       "int32_t linea_modulo_origen);",
       "zetostr widestr_nousar_copia cadena modulo_origen linea_modulo_origen"},
      {"widestr_fun_copia", "widestr.h", "zt_wchar *widestr_fun_copia(const zt_wchar *cadena);",
       "zetostr widestr_fun_copia cadena"},
      {"nousar_formatea", "formatea.h", "char *nousar_formatea(const char *formato, ...);",
       "zetostr nousar_formatea formato ARG..."},
      // Output variables and made lists take no argument.
      {"tratatxt_busca_siguiente_simbolo_especial", "tratatxt.h",
       "zt_bool tratatxt_busca_siguiente_simbolo_especial(const zt_wchar *texto, uint32_t "
       "pos_inicial, uint32_t *pos_simbolo_especial_out);",
       "zetostr tratatxt_busca_siguiente_simbolo_especial texto pos_inicial"},
      {"cad_lista_de_subcadenas", "zetostr.h",
       "uint32_t cad_lista_de_subcadenas(const char *texto, char separador, char ***lista);",
       "zetostr cad_lista_de_subcadenas texto separador"},
      {"zetostrhex_nousar_buffer_a_cadena_Base64", "zetostrhex.h",
       "char *zetostrhex_nousar_buffer_a_cadena_Base64(const void *buffer, uint32_t "
       "num_bytes_buffer);",
       "zetostr zetostrhex_nousar_buffer_a_cadena_Base64 buffer"},
  };
  for (const Case &k : cases) {
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, {"--help", k.entry});
    EXPECT_EQ(r.status, 0) << k.entry;
    EXPECT_EQ(r.out.rfind(std::string("#include <") + k.header + ">\n" + k.declaration + "\n\n", 0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find(std::string("\n\n") + k.line + "\n  "), std::string::npos) << r.out;
  }
  const Streams takes =
      run_program_apart(ZT_ZETOSTR_CMD, {"--help", "tratatxt_busca_siguiente_simbolo_especial"});
  EXPECT_NE(takes.out.find("pos_simbolo_especial_out (U)  32-bit unsigned output variable: takes "
                           "no argument\n"),
            std::string::npos)
      << takes.out;

  const Streams unknown = run_program_apart(ZT_ZETOSTR_CMD, {"--help", "no_such_entry"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("unknown entry 'no_such_entry'"), std::string::npos);
}

// "--" before the entry or among its arguments: what follows is given as
// it reads.
TEST(FrontEndOptions, DoubleDashEndsTheOptions) {
  const std::pair<std::vector<std::string>, const char *> cases[] = {
      {{"--", "cad_copia_cadena", "-x"}, "-x\n"},
      {{"cad_copia_cadena", "--", "--null"}, "--null\n"},
      {{"cad_concatena", "a", "--", "--"}, "a--\n"},
  };
  for (const auto &[args, out] : cases) {
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, args);
    EXPECT_EQ(r.status, 0) << args[0];
    EXPECT_EQ(r.out, out) << args[0];
    EXPECT_EQ(r.err, "") << args[0];
  }
}

// --each: one line of output per line of input, a malformed line said
// with its number while the run goes on, and status 1 if any line did not
// fit or made a report.
TEST(FrontEndOptions, EachRunsTheEntryOncePerLine) {
  namespace fs = std::filesystem;
  const fs::path input = scratch_file("zt_each_input");
  const auto each = [&](const std::string &lines, std::vector<std::string> args) {
    std::ofstream(input, std::ios::binary) << lines;
    args.insert(args.begin(), "--each");
    return run_program_apart(ZT_ZETOSTR_CMD, args, "", input.string());
  };

  Streams r = each("uno  \n  dos\n\ntres \xC3\xB1 \n", {"cad_RTrim_cadena", "-"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "uno\n  dos\n\ntres \xC3\xB1\n");
  EXPECT_EQ(r.err, "");

  // Line 2 is no number: said, an empty line in its place, and the run
  // goes on; line 3 makes a report.
  r = each("2\nzz\n0\n", {"creacadena_con_caracter", "-", "x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "xx\n\n\n");
  EXPECT_NE(r.err.find("zetostr: line 2: creacadena_con_caracter: argument 1, n (size_t): 'zz' "
                       "does not fit: an integer from 0 to 18446744073709551615\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("line 3"), std::string::npos) << r.err;
  r = each("a\n\n", {"creacadena_con_caracter", "1", "-"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "a\n\n");
  EXPECT_NE(r.err.find("zetostr: line 2: report from zetostr (ZETOSTR.DLL) line "),
            std::string::npos)
      << r.err;

  // A list is one line, its entries joined by '|'; several values are
  // tab-separated; every "-" is the line, and after "--" a "-" is a text.
  r = each("a,b,,c\nx\n", {"cad_lista_de_subcadenas", "-", ","});
  EXPECT_EQ(r.out, "4\ta|b||c\n1\tx\n");
  r = each("ab\n", {"cad_concatena", "-", "-"});
  EXPECT_EQ(r.out, "abab\n");
  r = each("ab\n", {"cad_concatena", "-", "--", "-"});
  EXPECT_EQ(r.out, "ab-\n");
  r = each("TWFu\n", {"zetostrhex_nousar_buffer_a_cadena_Base64", "-"});
  EXPECT_EQ(r.status, 1);  // "TWFu" is no hexadecimal buffer
  r = each("4d616e\n", {"zetostrhex_nousar_buffer_a_cadena_Base64", "-"});
  EXPECT_EQ(r.out, "TWFu\n");
  EXPECT_EQ(r.status, 0);
  std::error_code ignored;
  fs::remove(input, ignored);
}

// Arguments too few or too many for the entry fit no line: one usage
// error, before any line is read. A format given by the line says for
// itself how many arguments follow it.
TEST(FrontEndOptions, EachSaysAWrongArgumentCountOnce) {
  namespace fs = std::filesystem;
  const fs::path input = scratch_file("zt_each_count_input");
  std::ofstream(input, std::ios::binary) << "uno\ndos\ntres\n";
  struct Case {
    std::vector<std::string> args;
    const char *entry;
    const char *error;
  };
  const Case cases[] = {
      {{"cad_copia_cadena", "-", "-"}, "cad_copia_cadena", "too many arguments: it takes 1, not 2"},
      {{"cad_concatena", "-"}, "cad_concatena", "missing argument 2, str (byte text)"},
      {{"cad_subcadena", "-", ";"}, "cad_subcadena", "missing argument 3, num (32-bit unsigned)"},
      {{"nousar_formatea", "%s %s", "-"}, "nousar_formatea", "too few arguments for the format"},
      {{"nousar_formatea", "%s", "-", "-"}, "nousar_formatea", "too many arguments for the format"},
  };
  for (const Case &k : cases) {
    std::vector<std::string> args = k.args;
    args.insert(args.begin(), "--each");
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, args, "", input.string());
    EXPECT_EQ(r.status, 2) << k.error;
    EXPECT_EQ(r.out, "") << k.error;
    EXPECT_EQ(r.err, std::string("zetostr: ") + k.entry + ": " + k.error +
                         "\nTry 'zetostr --help " + k.entry + "' for more information.\n");
  }
  std::ofstream(input, std::ios::binary) << "%s\n%s %s\n";
  const Streams r = run_program_apart(ZT_ZETOSTR_CMD, {"--each", "nousar_formatea", "-", "x"}, "",
                                      input.string());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "x\n\n");
  EXPECT_EQ(r.err, "zetostr: line 2: nousar_formatea: too few arguments for the format\n");
  std::error_code ignored;
  fs::remove(input, ignored);
}

// Standard input is read as its bytes on every system: a CR before a line
// feed belongs to the line, and a Ctrl-Z is a character like any other.
TEST(FrontEndOptions, EachReadsTheInputAsItsBytes) {
  namespace fs = std::filesystem;
  const fs::path input = scratch_file("zt_each_bytes_input");
  std::ofstream(input, std::ios::binary) << "a\r\nb\x1A"
                                            "c\n\x1A\nd";
  const Streams r = run_program_apart(ZT_ZETOSTR_CMD, {"--each", "widestr_fun_longitud", "-"}, "",
                                      input.string());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "2\n3\n1\n1\n");
  EXPECT_EQ(r.err, "");
  std::error_code ignored;
  fs::remove(input, ignored);
}

// --strict makes a character lost on its way to the entry fail the command
// (status 1), the call still made and its result printed; without it the
// loss is only said.
TEST(FrontEndOptions, StrictFailsALossyConversion) {
  namespace fs = std::filesystem;
  const fs::path input = scratch_file("zt_strict_input");
  std::ofstream(input, std::ios::binary) << "a\nb\xE4\xB8\xAD\nc\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    const char *out;
    const char *err;  // "" for none
    // A text that none of the ANSI code page's characters gives: a command
    // line on Windows passes through that page, so it arrives only here.
    bool beyond_the_page = false;
  };
  const std::string lacks =
      "\xE4\xB8\xAD is not in the ANSI code page (Windows-1252); the entry gets ?\n";
  const std::string each_note =
      "zetostr: line 2: cad_copia_cadena: argument 1, cadena (byte text): " + lacks;
  const std::string byte_note =
      "zetostr: cad_copia_cadena: argument 1, cadena (byte text): " + lacks;
  const std::string wide_note =
      "zetostr: widestr_fun_copia: argument 1, cadena (wide text): malformed UTF-8 (bytes ff); "
      "the entry gets U+FFFD\n";
  const Case cases[] = {
      {{"--strict", "cad_copia_cadena", "x"}, 0, "x\n", ""},
      {{"cad_copia_cadena", "x\xE4\xB8\xAD"}, 0, "x?\n", byte_note.c_str(), true},
      {{"--strict", "cad_copia_cadena", "x\xE4\xB8\xAD"}, 1, "x?\n", byte_note.c_str(), true},
      {{"--strict", "widestr_fun_copia", "x\xFF"}, 1, "x\xEF\xBF\xBD\n", wide_note.c_str(), true},
      {{"--strict", "widestr_fun_copia", "x\xE4\xB8\xAD"}, 0, "x\xE4\xB8\xAD\n", "", true},
      {{"--each", "cad_copia_cadena", "-"}, 0, "a\nb?\nc\n", each_note.c_str()},
      {{"--strict", "--each", "cad_copia_cadena", "-"}, 1, "a\nb?\nc\n", each_note.c_str()},
  };
  for (const Case &k : cases) {
    if (kWindows && k.beyond_the_page) continue;
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, k.args, "", input.string());
    EXPECT_EQ(r.status, k.status) << k.args[1] << " " << k.args.back();
    EXPECT_EQ(r.out, k.out) << k.args[1];
    EXPECT_EQ(r.err, k.err) << k.args[1];
  }
  std::error_code ignored;
  fs::remove(input, ignored);
}

// --idioma sets the language service's answer for the command, which the
// wide case conversion asks on each call: under 33 it tries the user
// locale's linguistic casing, which the environment gives.
TEST(FrontEndOptions, IdiomaSetsTheLanguageTheTurkishLocaleMeets) {
  LocaleDeUsuario turco("tr_TR.UTF-8");
  if (!turco.vigente()) GTEST_SKIP() << "the user's locale is not Turkish";
  struct Case {
    std::vector<std::string> args;
    int status;
    const char *out;
  };
  // The texts come on standard input: a command line on Windows passes
  // through the ANSI code page, which has no İ.
  namespace fs = std::filesystem;
  const fs::path input = scratch_file("zt_idioma_input");
  std::ofstream(input, std::ios::binary) << "istanbul\nI\xC4\xB0\n\xC4\xB0zmir\n";
  const Case cases[] = {
      {{"widestr_fun_convertir_a_mayusculas", "-"}, 0, "ISTANBUL\nI\xC4\xB0\n\xC4\xB0ZMIR\n"},
      {{"--idioma", "33", "widestr_fun_convertir_a_mayusculas", "-"},
       0,
       "\xC4\xB0STANBUL\nI\xC4\xB0\n\xC4\xB0ZM\xC4\xB0R\n"},
      {{"--idioma", "32", "widestr_fun_convertir_a_mayusculas", "-"},
       0,
       "ISTANBUL\nI\xC4\xB0\n\xC4\xB0ZMIR\n"},
      {{"--idioma", "33", "widestr_fun_convertir_a_minusculas", "-"},
       0,
       "istanbul\n\xC4\xB1i\nizmir\n"},
      // The case-ignoring tests convert copies: under 33, «iz» is found in
      // «İzmir», and «i» in every line but the first's «ı».
      {{"--idioma", "33", "widestr_fun_es_subcadena_may_o_min", "-", "iz"}, 0, "0\n0\n1\n"},
      {{"widestr_fun_es_subcadena_may_o_min", "-", "iz"}, 0, "0\n0\n0\n"},
      // An unknown code is the entry's to report, on every line.
      {{"--idioma", "42", "widestr_fun_convertir_a_mayusculas", "-"},
       1,
       "istanbul\nI\xC4\xB0\n\xC4\xB0zmir\n"},
  };
  for (const Case &k : cases) {
    std::vector<std::string> args = k.args;
    args.insert(std::find(args.begin(), args.end(), "--idioma") == args.end() ? args.begin()
                                                                              : args.begin() + 2,
                "--each");
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, args, "", input.string());
    EXPECT_EQ(r.status, k.status) << args[0] << " " << args[1];
    EXPECT_EQ(r.out, k.out) << args[0] << " " << args[1];
  }
  std::error_code ignored;
  fs::remove(input, ignored);
}

// --locale takes the C runtime's character classes and case from the
// environment, so the wide case-ignoring comparisons fold beyond ASCII.
TEST(FrontEndOptions, LocaleTakesTheCaseOfTheEnvironment) {
  LocaleDeUsuario utf8("C.UTF-8");
  // A command line on Windows passes through the ANSI code page.
  const auto given = [](const std::string &t) { return kWindows ? ansi(t) : t; };
  const std::vector<std::string> igual = {"widestr_fun_cadenas_iguales_may_o_min",
                                          given("\xC3\xB1"), given("\xC3\x91")};
  EXPECT_EQ(run_program_apart(ZT_ZETOSTR_CMD, igual).out, "0\n");
  std::vector<std::string> with_locale = igual;
  with_locale.insert(with_locale.begin(), "--locale");
  EXPECT_EQ(run_program_apart(ZT_ZETOSTR_CMD, with_locale).out, "1\n");
}

// The options that set up the run come before the command; each says what
// is wrong with it.
TEST(FrontEndOptions, SetUpOptionsAreChecked) {
  const std::pair<std::vector<std::string>, const char *> cases[] = {
      {{"--idioma"}, "zetostr: --idioma is followed by a language code\n"},
      {{"--idioma", "x", "cad_copia_cadena", "a"},
       "zetostr: --idioma: 'x' does not fit: an integer from -2147483648 to 2147483647\n"},
      {{"--idioma", "2147483648", "cad_copia_cadena", "a"},
       "zetostr: --idioma: '2147483648' does not fit: an integer from -2147483648 to "
       "2147483647\n"},
  };
  for (const auto &[args, error] : cases) {
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, args);
    EXPECT_EQ(r.status, 2) << error;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(error) + "Try 'zetostr --help' for more information.\n");
  }
  const Streams bare = run_program_apart(ZT_ZETOSTR_CMD, {"--strict", "--idioma", "1"});
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.err.rfind("usage: zetostr", 0), 0u);
  const Streams set = run_program_apart(
      ZT_ZETOSTR_CMD, {"--idioma", "7", "--strict", "--", "cad_copia_cadena", "--strict"});
  EXPECT_EQ(set.status, 0);
  EXPECT_EQ(set.out, "--strict\n");
}

// --each writes a value's backslash, line feed and tab as \\, \n and \t,
// so that a value holding them keeps its line and its field; a single call
// prints the value as it is.
TEST(FrontEndOptions, EachEscapesWhatWouldSplitALineOrAField) {
  namespace fs = std::filesystem;
  const fs::path input = scratch_file("zt_each_escapes");
  struct Case {
    const char *lines;
    std::vector<std::string> args;
    const char *out;
  };
  const Case cases[] = {
      // The at sign becomes a line feed.
      {"a@b\n\n@\n", {"tratatxt_convierte_espacio_y_salto_linea", "-"}, "a\\nb\n\n\\n\n"},
      {"a@b\nc\n", {"tratatxt_convierte_espacio_y_salto_linea_u", "-"}, "a\\nb\nc\n"},
      // A tab of a value is no field separator; a backslash is doubled, so
      // that the text \n and a line feed read apart.
      {"a\tb,c\n", {"cad_lista_de_subcadenas", "-", ","}, "2\ta\\tb|c\n"},
      {"\\n\\\\\n", {"cad_copia_cadena", "-"}, "\\\\n\\\\\\\\\n"},
      {"a\n", {"widestr_fun_concatena", "-", "\\\t"}, "a\\\\\\t\n"},
      // Nothing else is escaped.
      {"a\"b|c\x01'\n", {"cad_copia_cadena", "-"}, "a\"b|c\x01'\n"},
  };
  for (const Case &k : cases) {
    std::ofstream(input, std::ios::binary) << k.lines;
    std::vector<std::string> args = k.args;
    args.insert(args.begin(), "--each");
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, args, "", input.string());
    EXPECT_EQ(r.status, 0) << k.lines;
    EXPECT_EQ(r.out, k.out) << k.lines;
    EXPECT_EQ(r.err, "") << k.lines;
  }
  // A fixed argument holding a line feed; not on Windows, where cmd.exe,
  // which the tests run the command through, ends the command line at one.
  if (!kWindows) {
    std::ofstream(input, std::ios::binary) << "x\ny\n";
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, {"--each", "cad_concatena", "-", "1\n2"},
                                        "", input.string());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "x1\\n2\ny1\\n2\n");
    EXPECT_EQ(r.err, "");
  }
  std::error_code ignored;
  fs::remove(input, ignored);

  const Streams single =
      run_program_apart(ZT_ZETOSTR_CMD, {"tratatxt_convierte_espacio_y_salto_linea", "a@b\\c\td"});
  EXPECT_EQ(single.status, 0);
  EXPECT_EQ(single.out, "a\nb\\c\td\n");
}

TEST(FrontEndOptions, ListGivesEveryEntryOrThoseThatMatch) {
  const auto list = [](std::vector<std::string> args) {
    args.insert(args.begin(), "--list");
    return run_program_apart(ZT_ZETOSTR_CMD, args);
  };
  const Streams all = list({});
  EXPECT_EQ(all.status, 0);
  std::string expected;
  for (const cli::Entry &e : cli::entries())
    expected += std::string(e.name) + ' ' + e.params + '\n';
  EXPECT_EQ(all.out, expected);

  // A plain pattern is a part of the name; one with wildcards the whole name.
  const Streams part = list({"destruyeLista"});
  EXPECT_EQ(part.status, 0);
  EXPECT_EQ(part.out,
            "zetostr_destruyeListaCadenas l\n"
            "widestr_nousar_destruyeListaCadenas Lm\n"
            "widestr_fun_destruyeListaCadenas L\n");
  const Streams glob = list({"cad_es_subcadena_*_may_o_min"});
  EXPECT_EQ(glob.status, 0);
  EXPECT_EQ(glob.out,
            "cad_es_subcadena_inicial_may_o_min ss\n"
            "cad_es_subcadena_final_may_o_min ss\n");
  const std::pair<const char *, const char *> globs[] = {
      {"widestr_fun_at?f", "widestr_fun_atof w\n"},
      {"cad_es_subcadena_[f-i]*_may_o_min",
       "cad_es_subcadena_inicial_may_o_min ss\ncad_es_subcadena_final_may_o_min ss\n"},
      {"[!cw]*destruyeLista*", "zetostr_destruyeListaCadenas l\n"},
      {"cad_es_cadena_vacia", "cad_es_cadena_vacia s\n"},
      {"*_atoi64", "cad_atoi64 s\nwidestr_nousar_atoi64 wm\nwidestr_fun_atoi64 w\n"},
  };
  for (const auto &[pattern, printed] : globs) EXPECT_EQ(list({pattern}).out, printed) << pattern;
  EXPECT_NE(list({"cad_copia"}).out, "");
  EXPECT_EQ(list({"cad_copia"}).out, list({"*cad_copia*"}).out);

  const Streams none = list({"no_such_entry"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "zetostr: no entry matches 'no_such_entry'\n");
}

TEST(FrontEndOptions, UsageErrorsGoToStderrWithStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {{},
                                                       {"--bogus"},
                                                       {"-x"},
                                                       {"--version", "1"},
                                                       {"--help", "a", "b"},
                                                       {"--list", "a", "b"},
                                                       {"no_such_entry"},
                                                       {"cad_copia_cadena", "a", "b"}};
  for (const std::vector<std::string> &args : cases) {
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, args);
    const std::string shown = args.empty() ? "(none)" : args[0];
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    EXPECT_NE(r.err.find("zetostr"), std::string::npos) << shown << ": " << r.err;
  }
  EXPECT_EQ(run_program_apart(ZT_ZETOSTR_CMD, {}).err.rfind("usage: zetostr", 0), 0u);
  EXPECT_NE(run_program_apart(ZT_ZETOSTR_CMD, {"--bogus"}).err.find("unknown option '--bogus'"),
            std::string::npos);
  EXPECT_NE(run_program_apart(ZT_ZETOSTR_CMD, {"no_such_entry"})
                .err.find("unknown entry 'no_such_entry'"),
            std::string::npos);
}

// The first word of each line of `out`.
std::vector<std::string> first_words(const std::string &out) {
  std::vector<std::string> names;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    names.push_back(line.substr(0, line.find(' ')));
  return names;
}

bool holds(const std::vector<std::string> &names, const std::string &name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// --search WORD...: the entries whose descriptions say every word, as a user
// would type it, each with its comment's first sentence; the byte entry a
// word names most closely comes first.
TEST(FrontEndOptions, SearchFindsEntriesByTheirDescriptions) {
  struct Case {
    std::vector<std::string> words;
    std::vector<const char *> found;    // among the results
    std::vector<const char *> missing;  // not among them
  };
  const Case cases[] = {
      {{"split"},
       {"zetostr_lista_de_subcadenas", "cad_lista_de_subcadenas",
        "widestr_fun_lista_de_subcadenas_un_separador"},
       {"cad_copia_cadena", "cad_subcadena_inicial"}},
      {{"Uppercase"},
       {"cad_convertir_a_mayusculas", "widestr_fun_convertir_a_mayusculas"},
       {"cad_atoi"}},
      {{"replace", "every"},
       {"cad_reemplaza_todas_cadenas", "widestr_nousar_reemplaza_todas_cadenas"},
       {"cad_reemplaza_texto"}},
      {{"length"}, {"cad_longitud_cadena", "widestr_fun_longitud"}, {"cad_atof"}},
      {{"decode", "base64"},
       {"zetostrhex_nousar_cadena_Base64_a_buffer"},
       {"zetostrhex_nousar_buffer_a_cadena_Base64", "zetostrhex_nousar_cadena_hex_a_buffer"}},
      {{"trim"}, {"RTrim", "cad_LTrim", "widestr_fun_RTrim_cadena"}, {"cad_concatena"}},
      {{"hex"}, {"zetostrhex_nousar_buffer_a_cadena_hexadecimal"}, {"cad_atoi"}},
  };
  for (const Case &k : cases) {
    std::vector<std::string> args{"--search"};
    args.insert(args.end(), k.words.begin(), k.words.end());
    const Streams r = run_program_apart(ZT_ZETOSTR_CMD, args);
    EXPECT_EQ(r.status, 0) << k.words[0];
    EXPECT_EQ(r.err, "") << k.words[0];
    const std::vector<std::string> names = first_words(r.out);
    for (const char *name : k.found) EXPECT_TRUE(holds(names, name)) << k.words[0] << ": " << name;
    for (const char *name : k.missing)
      EXPECT_FALSE(holds(names, name)) << k.words[0] << ": " << name;
  }

  // Each line is an entry and its brief, the byte splitters first.
  const Streams split = run_program_apart(ZT_ZETOSTR_CMD, {"--search", "split"});
  EXPECT_EQ(
      split.out.rfind("zetostr_lista_de_subcadenas  Splits `texto` at the separator string", 0), 0u)
      << split.out;
  EXPECT_NE(split.out.find("\ncad_lista_de_subcadenas  Splits `texto` at the one-character"),
            std::string::npos);

  const Streams none = run_program_apart(ZT_ZETOSTR_CMD, {"--search", "split", "zebra"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "zetostr: no entry's description says 'split zebra'\n");
  const Streams bare = run_program_apart(ZT_ZETOSTR_CMD, {"--search"});
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.err.rfind("zetostr: --search takes at least one WORD\n", 0), 0u) << bare.err;
}

// A name that is no entry's: the error names the nearest entries, when a
// name is near enough to be what was meant, in running an entry and in
// asking for its help alike.
TEST(FrontEndOptions, AMisspeltEntryGetsTheNearestNames) {
  const std::pair<const char *, const char *> cases[] = {
      {"cad_copia_cadna", "(did you mean cad_copia_cadena?)"},
      {"RTRIM", "(did you mean RTrim?)"},
      {"cad_atoi6", "(did you mean cad_atoi, cad_atoi64 or cad_atof?)"},
      {"widestr_fun_longitd", "(did you mean widestr_fun_longitud?)"},
      {"qqqqqqqq", "(see zetostr --list)"},
  };
  for (const auto &[name, hint] : cases) {
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{name, "a"}, std::vector<std::string>{"--help", name}}) {
      const Streams r = run_program_apart(ZT_ZETOSTR_CMD, args);
      EXPECT_EQ(r.status, 2) << name;
      EXPECT_EQ(r.out, "") << name;
      EXPECT_EQ(r.err, std::string("zetostr: unknown entry '") + name + "' " + hint +
                           "\nTry 'zetostr --help' for more information.\n")
          << name;
    }
  }
}

#if defined(ZT_MAN_PAGE)
// `text` with the escapes of the manual page's literal blocks read back.
std::string unroff(std::string text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[++i];
      if (next == 'e') out += '\\';
      if (next == '-') out += '-';
      continue;  // "\&" stands for nothing
    }
    out += text[i];
  }
  return out;
}

// The literal block of the manual page right after the line `title`.
std::string block_after(const std::string &page, const std::string &title) {
  const size_t at = page.find("\n" + title + "\n.nf\n");
  if (at == std::string::npos) return "(no " + title + ")";
  const size_t start = at + ("\n" + title + "\n.nf\n").size();
  return unroff(page.substr(start, page.find("\n.fi\n", start) + 1 - start));
}

// The manual page says what --help says: the usage and the tables of the
// help, and each entry's help in a section of its own, in the order of
// --list, its backslashes and minus signs escaped.
TEST(FrontEndOptions, TheManualPageIsTheHelpInRoff) {
  std::ifstream file(ZT_MAN_PAGE);
  std::stringstream read;
  read << file.rdbuf();
  const std::string page = read.str();
  EXPECT_EQ(page.rfind("'\\\" -*- coding: utf-8 -*-\n.TH ZETOSTR 1 \"\" \"zetostr " +
                           std::string(ZT_VERSION) + "\"",
                       0),
            0u)
      << page.substr(0, 200);

  const std::string help = run_program_apart(ZT_ZETOSTR_CMD, {"--help"}).out;
  const size_t exit_status = help.find("Exit status:\n");
  ASSERT_NE(exit_status, std::string::npos);
  const size_t table = exit_status + std::strlen("Exit status:\n");
  EXPECT_EQ(block_after(page, ".SH \"EXIT STATUS\""),
            help.substr(table, help.find("\n\n", table) + 1 - table));
  EXPECT_NE(page.find("\n.SH SYNOPSIS\n.nf\nzetostr ENTRY ARG...  "), std::string::npos);
  EXPECT_NE(page.find("\nzetostr \\-\\-search WORD...  "), std::string::npos);

  // Every entry once, in order, with its help as it stands.
  size_t from = 0;
  for (const std::string &name : first_words(run_program_apart(ZT_ZETOSTR_CMD, {"--list"}).out)) {
    const size_t at = page.find("\n.SS " + name + "\n", from);
    EXPECT_NE(at, std::string::npos) << name;
    if (at != std::string::npos) from = at + 1;
  }
  for (const char *entry : {"cad_concatena_caracter", "widestr_fun_subcadena", "nousar_formatea"})
    EXPECT_EQ(block_after(page, std::string(".SS ") + entry),
              run_program_apart(ZT_ZETOSTR_CMD, {"--help", entry}).out)
        << entry;
}
#endif

#if defined(ZT_COMPLETION)
// The bash completion offers the options and the entry names where an
// entry may stand, and nothing for an entry's own arguments.
TEST(FrontEndOptions, BashCompletesTheEntryNames) {
  struct Case {
    std::vector<std::string> words;  // after the command, the last being completed
    const char *offered;
  };
  const Case cases[] = {
      {{"--he"}, "--help\n"},
      {{"cad_copia_ca"}, "cad_copia_cadena\ncad_copia_cadena_opcional\n"},
      {{"--help", "widestr_fun_lon"}, "widestr_fun_longitud\n"},
      {{"--each", "cad_atoi6"}, "cad_atoi64\n"},
      {{"--", "RTr"}, "RTrim\n"},
      {{"cad_copia_cadena", "cad_"}, ""},
      {{"--list", "cad_"}, ""},
      {{"--help", "RTrim", "cad_"}, ""},
      // The options that set up the run come before the command.
      {{"--st"}, "--strict\n"},
      {{"--strict", "--l"}, "--locale\n--list\n"},
      {{"--idioma", "3"}, ""},
      {{"--idioma", "33", "--locale", "--each", "cad_atoi6"}, "cad_atoi64\n"},
      {{"--strict", "RTr"}, "RTrim\n"},
      {{"--strict", "RTrim", "cad_"}, ""},
  };
  const std::string script =
      "source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); _zetostr;"
      " [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\\n' \"${COMPREPLY[@]}\"";
  for (const Case &k : cases) {
    std::vector<std::string> args{"-c", script, "bash", ZT_COMPLETION, ZT_ZETOSTR_CMD};
    args.insert(args.end(), k.words.begin(), k.words.end());
    const Streams r = run_program_apart("bash", args);
    EXPECT_EQ(r.status, 0) << k.words.back() << ": " << r.err;
    EXPECT_EQ(r.out, k.offered) << k.words.back();
    EXPECT_EQ(r.err, "") << k.words.back();
  }
}
#endif

TEST(FrontEndOptions, OutputThatCannotBeWrittenFails) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  const Streams r = run_program_apart(ZT_ZETOSTR_CMD, {"--list"}, "/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "zetostr: cannot write the output\n");
}

}  // namespace
}  // namespace zt::test

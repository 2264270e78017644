// The front end: arguments parsed by signature, results and caller-held
// values printed, usage errors caught before any call.
#include <filesystem>

#include "fixture.h"
#include "llamada.h"
#include "sistema.h"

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
      {"zetostrhex_nousar_cadena_Base64_a_buffer", {"TWFuTQ==", "0"}, "4d616e4d\n4\n"},
      {"zetostrhex_nousar_buffer_a_cadena_hexadecimal", {"00ABff"}, "00abff\n"},
      {"zetostrhex_nousar_cadena_hex_a_buffer", {"00ABff", "9"}, "1\n3\n00abff\n"},
      {"zetostrhex_nousar_cadena_hexadecimal_a_buffer", {"", "9"}, "\n0\n"},
      {"zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal", {"00abff", "7"}, "00abff\n"},
      {"zetostrhex_codifica_caracter_u", {"\xC2\xAB", "", ""}, "1\na\nb\n"},
      {"zetostrhex_decodifica_caracter_u", {"4", "1", "x"}, "1\nA\n"},
      {"strgetlasterror_texto_cod_error", {"600000"}, "\n"},
      // The caller's variable is released and printed after the result.
      {"ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede", {"<1>a"}, "<1>a\n(null)\n"},
      {"tratatxt_prepara_almohadilla_espacios_y_salto_linea", {"#a "}, "\\#a\xC2\xAC\n"},
      // An output variable starts at its argument and prints after the result.
      {"tratatxt_traducir_codigos_color", {"a\\c05", "7"}, "a\x03\x05\n1\n"},
      {"tratatxt_traducir_codigos_color_u", {"a", "7"}, "a\n7\n"},
      {"tratatxt_busca_siguiente_simbolo_especial", {"ab#", "0", "9"}, "1\n2\n"},
      {"tratatxt_busca_siguiente_simbolo_especial", {"ab", "0", "9"}, "0\n9\n"},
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
  EXPECT_EQ(front_end("widestr_nousar_copia", {"abc", "mod"}), "error: too few arguments");
  EXPECT_EQ(front_end("widestr_nousar_copia", {"abc", "mod", "x"}),
            "error: argument 2 does not fit parameter kind m");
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

TEST_F(FrontEnd, UsageErrorsAreCaughtBeforeTheCall) {
  EXPECT_EQ(front_end("cad_copia_cadena", {}), "error: too few arguments");
  EXPECT_EQ(front_end("cad_copia_cadena", {"a", "b"}), "error: too many arguments");
  EXPECT_EQ(front_end("creacadena", {"-1"}), "error: argument 1 does not fit parameter kind z");
  EXPECT_EQ(front_end("creacadena_con_caracter", {"1", "ab"}),
            "error: argument 2 does not fit parameter kind c");
  EXPECT_EQ(front_end("zetostrhex_nousar_buffer_a_cadena_Base64", {"abc"}),
            "error: argument 1 does not fit parameter kind x");
  EXPECT_EQ(front_end("zetostrhex_nousar_cadena_Base64_a_buffer", {"TQ==", "1", "2"}),
            "error: too many arguments");
  EXPECT_EQ(cli::find_entry("no_such_entry"), nullptr);
  expect_no_reports();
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
      // The arguments end at a refused conversion; the entry reports it.
      {"nousar_formatea", {"%d%n", "1"}, "(null)\n"},
      {"nousar_formatea", {"%s%2147483648d", "a"}, "(null)\n"},
  };
  for (const Case &k : cases) EXPECT_EQ(front_end(k.entry, k.args), k.printed) << k.args[0];
  expect_reports({byte_report("longitud >= 0", "copiafor (ZETOSTR.DLL)", "comun/formato.h"),
                  byte_report("longitud >= 0", "copiafor (ZETOSTR.DLL)", "comun/formato.h")});
  EXPECT_EQ(front_end("nousar_formatea", {"%d|%s", "1"}),
            "error: too few arguments for the format");
  EXPECT_EQ(front_end("nousar_formatea", {"%d", "1", "2"}),
            "error: too many arguments for the format");
  EXPECT_EQ(front_end("nousar_formatea", {"%d", "x"}),
            "error: format argument 1 does not fit its conversion");
  EXPECT_EQ(front_end("copiaforu_nousar_formatea", {"%c", "ab"}),
            "error: format argument 1 does not fit its conversion");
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
      {{"cad_copia_cadena"}, 2, "", "cad_copia_cadena s: "},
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
                                                       {"--help", "me"},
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

TEST(FrontEndOptions, OutputThatCannotBeWrittenFails) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  const Streams r = run_program_apart(ZT_ZETOSTR_CMD, {"--list"}, "/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "zetostr: cannot write the output\n");
}

}  // namespace
}  // namespace zt::test

// The front end: arguments parsed by signature, results and caller-held
// values printed, usage errors caught before any call.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>

#include "fixture.h"
#include "llamada.h"

namespace zt::test {
namespace {

using FrontEnd = ZtTest;

std::string call(const std::string &name, const std::vector<std::string> &args) {
  const cli::Entry *entry = cli::find_entry(name);
  EXPECT_NE(entry, nullptr) << name;
  if (!entry) return "";
  std::ostringstream out;
  cli::Call c(*entry, args, out);
  if (!c.ok()) return "error: " + c.error();
  c.run();
  return out.str();
}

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
  };
  for (const Case &k : cases) EXPECT_EQ(call(k.entry, k.args), k.printed) << k.entry;
  expect_no_reports();
}

TEST_F(FrontEnd, UsageErrorsAreCaughtBeforeTheCall) {
  EXPECT_EQ(call("cad_copia_cadena", {}), "error: too few arguments");
  EXPECT_EQ(call("cad_copia_cadena", {"a", "b"}), "error: too many arguments");
  EXPECT_EQ(call("creacadena", {"-1"}), "error: argument 1 does not fit parameter kind z");
  EXPECT_EQ(call("creacadena_con_caracter", {"1", "ab"}),
            "error: argument 2 does not fit parameter kind c");
  EXPECT_EQ(cli::find_entry("no_such_entry"), nullptr);
  expect_no_reports();
}

TEST_F(FrontEnd, TheCommandPrintsResultsAndReports) {
  const std::string command = std::string(ZT_ZETOSTR_CMD) + " widestr_fun_copia_opcional x 2>&1";
  FILE *pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::array<char, 256> buf;
  std::string out;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(out, "x\n");

  pipe = popen((std::string(ZT_ZETOSTR_CMD) + " creacadena_con_caracter 2 '' 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  out.clear();
  while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_NE(out.find("caracter != '\\0'"), std::string::npos) << out;
  EXPECT_NE(out.find("zetostr (ZETOSTR.DLL)"), std::string::npos) << out;
}

}  // namespace
}  // namespace zt::test

// Calls that meet a memory request the host's service gives no block for,
// one run each of the failure sweep's program (tests/failure_sweep/): where the byte
// copy meets the null block, it makes its report and gives null, and the
// entry that called it leaves the caller's data as it was; everywhere else
// the process ends with the binding's message.
#include <string>
#include <vector>

#include "fixture.h"
#include "process.h"

namespace zt::test {
namespace {

#if defined(ZT_FAILURE_SWEEP)
// A run's record, as the program prints it.
std::string record(bool met, const std::vector<std::string> &reports, const std::string &output) {
  std::string texto = std::string("met: ") + (met ? "yes" : "no") + "\nblocks left: 0\n";
  for (const std::string &r : reports) texto += "report: " + r + "\n";
  return texto + "output:\n" + output;
}

std::string copy_report() {
  return "error_interno \"nueva != NULL\" zetostr (ZETOSTR.DLL):" +
         std::to_string(line_of("zetostr/creacion.cpp", "nueva != NULL"));
}

struct Returns {
  std::vector<std::string> call;  // the call, the failing request, its arguments
  bool met;
  std::string output;  // what it prints: its result, then the caller's values
};

TEST(FailureSweep, WhereTheCopyMeetsTheNullTheCallersDataStaysAsItWas) {
  const std::string copia = copy_report();
  const Returns kCases[] = {
      // The join is stored whole, or the destination keeps its old value.
      {{"zetostr_union_si_no_null", "0", "viejo", "uno", "dos"}, false, "uno - dos\n"},
      {{"zetostr_union_si_no_null", "1", "viejo", "uno", "dos"}, true, "viejo\n"},
      // The list keeps its entries and count (the first request grows it,
      // the second copies the line); an empty one stays empty.
      {{"cad_anade_linea", "0", "a|b", "c"}, false, "a\nb\nc\n"},
      {{"cad_anade_linea", "2", "a|b", "c"}, true, "a\nb\n"},
      {{"cad_anade_linea", "2", "", "c"}, true, ""},
      {{"cad_anade_linea_sin_interpretar", "2", "a|b", "c"}, true, "a\nb\n"},
      {{"cad_anade_linea_sin_interpretar", "2", "", "c"}, true, ""},
      // The front end passes on no null it was not given.
      {{"ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede", "1", "<1>hola"},
       true,
       "(null)\n"},
      // The C++ layer's owners over the same entries.
      {{"zetostr::join_with_dash", "1"}, true, "(null)\n"},
      {{"zetostr::add_line", "2"}, true, "0:\n"},
      {{"zetostr::add_line to two", "2"}, true, "2:|a|b\n"},
      {{"zetostr::replace_if_different", "1"}, true, "uno kept\n"},
  };
  for (const Returns &k : kCases) {
    SCOPED_TRACE(k.call[0] + " " + k.call[1]);
    const Streams r = run_program_apart(ZT_FAILURE_SWEEP, k.call);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              record(k.met, k.met ? std::vector<std::string>{copia} : std::vector<std::string>{},
                     k.output));
    EXPECT_EQ(r.err, "");
  }
}

struct Ends {
  std::vector<std::string> call;
  const char *peticion;  // the request named in the message
};

TEST(FailureSweep, AnyOtherMissingBlockEndsTheProcessWithTheBindingsMessage) {
  const Ends kCases[] = {
      // The union's first append, and the list's growth.
      {{"zetostr_union_si_no_null", "2", "viejo", "uno", "dos"},
       "zetospy_nousar_realloc\\(0x[0-9a-f]+, 7\\)"},
      {{"cad_anade_linea", "1", "a|b", "c"}, "zetospy_nousar_realloc\\(0x[0-9a-f]+, 24\\)"},
      {{"cad_anade_linea", "1", "", "c"}, "zetospy_nousar_realloc\\(\\(nil\\), 8\\)"},
      // The C++ layer's text goes over to the library at take().
      {{"zetostr::Builder::take", "1"}, "zetospy_nousar_calloc\\(8, 1\\)"},
      {{"zetostr::WideBuilder::take", "1"}, "zetospy_nousar_calloc\\(8, 2\\)"},
  };
  for (const Ends &k : kCases) {
    SCOPED_TRACE(k.call[0] + " " + k.call[1]);
    const Streams r = run_program_apart(ZT_FAILURE_SWEEP, k.call);
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, "");
    // The message first (the shell may say after it that the program
    // aborted).
    EXPECT_TRUE(::testing::internal::RE::PartialMatch(
        r.err,
        ::testing::internal::RE(std::string("^zetostr: the memory service gave no block for ") +
                                k.peticion + "\n")))
        << r.err;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
  }
}
#endif

}  // namespace
}  // namespace zt::test

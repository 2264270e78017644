#include "cli/command.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "text/utf8.h"
#include "zetomem.h"
#include "ztassert.h"

#if defined(ZT_COVERAGE)
// gcc's runtime: writes the counts of a coverage build, which _Exit skips.
extern "C" void __gcov_dump(void);
#endif

namespace zt::cli {
namespace {

std::atomic<uint64_t> reports{0};
uint64_t input_line = 0;

// One line per report: where the check is, what failed and the texts it
// carries (the caller's location for a wide entry), after the input line
// that made it.
void show(const ztassert_informe *informe, void *) {
  ++reports;
  std::string line = "zetostr: ";
  if (input_line) line += "line " + std::to_string(input_line) + ": ";
  line += "report from ";
  line += informe->modulo ? informe->modulo : "(null)";
  line += " line " + std::to_string(informe->linea) + ": ";
  if (informe->entrada == ZTASSERT_ERROR_INTERNO_DEFAULT_ERROR)
    line += "unexpected value";
  else if (informe->expresion_u)
    line += "failed check " + text::utf8_of_utf16(informe->expresion_u);
  else
    line += "failed check " + std::string(informe->expresion ? informe->expresion : "");
  if (informe->mensaje_u) line += ' ' + text::utf8_of_utf16(informe->mensaje_u);
  if (informe->mensaje) line += " [" + std::string(informe->mensaje) + ']';
  std::fprintf(stderr, "%s\n", line.c_str());
}

[[noreturn]] void refused(const char *peticion, void *) {
  std::cout.flush();
  std::fprintf(stderr, "zetostr: the memory service refused %s\n", peticion);
  std::fflush(stderr);
  // Nothing else runs: the blocks in use go with the process.
#if defined(ZT_COVERAGE)
  __gcov_dump();
#endif
  std::_Exit(kRefused);  // GCOVR_EXCL_LINE: the counts are written just before
}

}  // namespace

void watch_the_library() {
  ztassert_pon_receptor(&show, nullptr);
  zetomem_pon_rechazo(&refused, nullptr);
}

uint64_t reports_made() { return reports; }

void set_input_line(uint64_t line) { input_line = line; }

}  // namespace zt::cli

// Linked into the test programs of a coverage build (scripts/coverage):
// the library ends the process with abort() where a service or a block is
// missing, which skips the writing of the coverage counts at exit, and
// each shared library keeps its counts to itself. The handler ends the
// process through exit() instead, whose run of every library's
// destructors writes them all, with the status a shell gives an abort.
#if defined(ZT_COVERAGE)
#include <csignal>
#include <cstdlib>

namespace {

void write_counts(int senal) { std::exit(128 + senal); }

const bool instalado = [] {
  std::signal(SIGABRT, write_counts);
  return true;
}();

}  // namespace
#endif

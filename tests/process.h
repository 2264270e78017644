// What the tests ask of the system they run on, by the system's own means:
// running a command and reading a library's exports.
#ifndef ZT_TESTS_PROCESS_H
#define ZT_TESTS_PROCESS_H

#include <set>
#include <string>
#include <vector>

#include "base/systems.h"

namespace zt::test {

struct Outcome {
  std::string out;  // standard output and standard error, in order
  bool ok;          // ended normally with exit code 0
};

// Runs `program` with `args` (each passed as one argument, quoted for the
// system's shell) and gathers what it prints.
Outcome run_program(const std::string &program, const std::vector<std::string> &args);

// A run with its standard output and standard error apart, and its exit
// code (-1 when it did not end normally).
struct Streams {
  std::string out;
  std::string err;
  int status;
};

// Runs `program` with `args` as run_program does; with `stdout_to` its
// standard output goes to that file instead of being gathered, and with
// `stdin_from` its standard input comes from that file.
Streams run_program_apart(const std::string &program, const std::vector<std::string> &args,
                          const std::string &stdout_to = "", const std::string &stdin_from = "");

// Whether the user's locale that the system's calls read has the language
// of the POSIX locale name `nombre` ("tr_TR.UTF-8"). On Linux the tests set
// it through the environment; on Windows it is a setting of the system,
// fixed when the process starts.
bool user_locale_is(const std::string &nombre);

// A path in the temporary folder that holds this process's id, so that two
// runs of the suite at once never share a file.
std::string scratch_file(const std::string &name);

// The names a shared library exports, read from the library's own table.
std::set<std::string> exported_names(const std::string &library);

}  // namespace zt::test

#endif

// The zetostr command around the call layer: its exit statuses, and the
// library's reports and the memory service's refusals as the command shows
// them.
#ifndef ZT_CLI_COMMAND_H
#define ZT_CLI_COMMAND_H

#include <cstdint>

namespace zt::cli {

// The exit statuses, each one thing a script can act on.
enum Status : int {
  kOk = 0,
  // An entry made a report (its results are still printed), a text lost a
  // character under --strict, --list matched nothing, or the output could
  // not be written.
  kFailed = 1,
  kUsage = 2,    // an unknown option or entry, arguments that do not fit
  kRefused = 3,  // the memory service refused a request
};

// From here on every report of the library is printed on stderr and
// counted, and a request the memory service refuses ends the command with
// kRefused and a message naming it (the results printed so far are
// written out first).
void watch_the_library();

// Reports made since watch_the_library().
uint64_t reports_made();

// The input line that later reports are made on (0 for none), to name it
// in their text.
void set_input_line(uint64_t line);

}  // namespace zt::cli

#endif

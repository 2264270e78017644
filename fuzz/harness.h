// The libFuzzer harnesses: one per table of the front end (cli/tables.def),
// all sharing one decoder (decoder.cpp). Each is built from harness.cpp with
// ZT_FUZZ_TABLE naming its table.
#ifndef ZT_FUZZ_HARNESS_H
#define ZT_FUZZ_HARNESS_H

#include <vector>

#include "cli/call.h"

namespace zt::fuzz {

// The entries this harness drives.
const std::vector<cli::Entry> &table();

}  // namespace zt::fuzz

#endif

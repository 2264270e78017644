// The libFuzzer harnesses: one per table of the front end (cli/tablas.def),
// all sharing one decoder (entrada.cpp). Each is built from tabla.cpp with
// ZT_FUZZ_TABLE naming its table.
#ifndef ZT_FUZZ_ARNES_H
#define ZT_FUZZ_ARNES_H

#include <vector>

#include "llamada.h"

namespace zt::fuzz {

// The entries this harness drives.
const std::vector<cli::Entry> &table();

}  // namespace zt::fuzz

#endif

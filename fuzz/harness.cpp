// The table of one harness, named when it is built (ZT_FUZZ_TABLE).
#include "harness.h"
#include "cli/table.h"

#define ZT_FUZZ_JOIN(a, b) a##b
#define ZT_FUZZ_ENTRIES(t) ZT_FUZZ_JOIN(t, _entries)

namespace zt::fuzz {

const std::vector<cli::Entry> &table() { return cli::ZT_FUZZ_ENTRIES(ZT_FUZZ_TABLE)(); }

}  // namespace zt::fuzz

// Every entry the front end can call: the family and subject tables joined
// in the order tables.def gives. A wide entry has two rows (ZT_CLI_WIDE in
// table.h): the widestr_nousar_ form, with the module tag and line given on
// the command line as its caller location, and its widestr_fun_ twin, as a
// host calls it.
#include "cli/table.h"

namespace zt::cli {

const std::vector<Entry> &entries() {
  static const std::vector<Entry> kAll = [] {
    std::vector<Entry> all;
    for (const std::vector<Entry> *table : {
#define ZT_CLI_TABLE(name) &name##_entries(),
#include "cli/tables.def"
#undef ZT_CLI_TABLE
         })
      all.insert(all.end(), table->begin(), table->end());
    return all;
  }();
  return kAll;
}

}  // namespace zt::cli

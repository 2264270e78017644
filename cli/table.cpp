// Every entry the front end can call: the family and subject tables joined
// in the order tables.def gives. Wide entries are called through their
// widestr_fun_ twins, which is how a host calls them; the front end has no
// caller location of its own.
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

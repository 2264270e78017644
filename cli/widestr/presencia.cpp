// Front-end rows of the wide entries: text presence and replace-if-different.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_presencia_entries() {
  static const std::vector<Entry> kEntries = {
      ZT_CLI_WIDE(hay_texto, "w", c.put_number(F(c.wstr(0)))),
  };
  return kEntries;
}

}  // namespace zt::cli

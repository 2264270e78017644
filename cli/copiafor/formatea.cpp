// Front-end rows of the byte formatting entry.
#include "formatea.h"
#include "cli/table.h"

namespace zt::cli {

const std::vector<Entry> &copiafor_formatea_entries() {
  static const std::vector<Entry> kEntries = {
      {"nousar_formatea", "f", [](Call &c) { c.put_owned(c.formatted(0, nousar_formatea)); }},
  };
  return kEntries;
}

}  // namespace zt::cli

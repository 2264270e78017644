// Front-end rows of the wide entries: text presence and replace-if-different.
#include "tabla.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_presencia_entries() {
  static const std::vector<Entry> kEntries = {
      {"widestr_fun_hay_texto", "w",
       [](Call &c) { c.put_number(widestr_fun_hay_texto(c.wstr(0))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

// Front-end rows of the byte entries: text presence and replace-if-different.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

const std::vector<Entry> &zetostr_presencia_entries() {
  static const std::vector<Entry> kEntries = {
      {"zetostr_hay_texto", "s", [](Call &c) { c.put_number(zetostr_hay_texto(c.str(0))); }},
      {"zetostr_sustituye_cadena", "Ssb",
       [](Call &c) {
         zt_bool hay_cambios = c.boolean(2);
         zetostr_sustituye_cadena(c.var(0), c.str(1), &hay_cambios);
         c.put_number(hay_cambios);
       }},
  };
  return kEntries;
}

}  // namespace zt::cli

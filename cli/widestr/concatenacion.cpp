// Front-end rows of the wide entries: concatenation, insertion and line lists.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_concatenacion_entries() {
  static const std::vector<Entry> kEntries = {
      ZT_CLI_WIDE(concatena, "ww", c.put_owned(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(cad_concatena, "Ww", F(c.wvar(0), c.wstr(1))),
      ZT_CLI_WIDE(concatena_caracter, "WC", F(c.wvar(0), c.wchr(1))),
      ZT_CLI_WIDE(inserta_al_principio, "Ww", F(c.wvar(0), c.wstr(1))),
      ZT_CLI_WIDE(anade_linea, "Lw", F(c.wlist(0), c.wstr(1), c.count_var(0))),
  };
  return kEntries;
}

}  // namespace zt::cli

// Front-end rows of the wide entries: prefix, suffix and substring removal.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_supresion_entries() {
  static const std::vector<Entry> kEntries = {
      ZT_CLI_WIDE(suprime_subcadena_inicial, "Ww", F(c.wvar(0), c.wstr(1))),
      ZT_CLI_WIDE(suprime_subcadena_inicial_may_o_min, "Ww", F(c.wvar(0), c.wstr(1))),
      ZT_CLI_WIDE(suprime_subcadena_final, "Ww", F(c.wvar(0), c.wstr(1))),
      ZT_CLI_WIDE(suprime_subcadena_final_may_o_min, "Ww", F(c.wvar(0), c.wstr(1))),
      ZT_CLI_WIDE(suprime_subcadena, "ww", c.put_owned(F(c.wstr(0), c.wstr(1)))),
  };
  return kEntries;
}

}  // namespace zt::cli

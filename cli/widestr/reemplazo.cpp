// Front-end rows of the wide entries: replacement.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

// Builds the replacement rows. Entries that take the variable's address can give it another block;
// the rest edit the present one.
const std::vector<Entry> &widestr_reemplazo_entries() {
  // For reemplaza_texto, start_point_w turns an index into a pointer before the call: in "abcd", 2
  // gives c and 9 stops at the terminator.
  static const std::vector<Entry> kEntries = {
      ZT_CLI_WIDE(sustituye_subcadena, "Wuuw", F(c.wvar(0), c.u32(1), c.u32(2), c.wstr(3))),
      ZT_CLI_WIDE(reemplaza_texto, "WwwP",
                  c.put_view(F(c.wvar(0), c.wstr(1), c.wstr(2), start_point_w(c, 0, 3)))),
      ZT_CLI_WIDE(reemplaza_todas_cadenas, "Www", F(c.wvar(0), c.wstr(1), c.wstr(2))),
      ZT_CLI_WIDE(reemplaza_saltos_linea_por_espacios, "W", F(in_place_w(c, 0))),
      ZT_CLI_WIDE(sustituye_caracter, "WCC", F(in_place_w(c, 0), c.wchr(1), c.wchr(2))),
      ZT_CLI_WIDE(elimina_caracter, "WC", F(in_place_w(c, 0), c.wchr(1))),
  };
  return kEntries;
}

}  // namespace zt::cli

// Front-end rows of the byte entries: replacement.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

// Rows that replace text in a variable. Those passing c.var let the entry store another pointer,
// since a replacement may be longer than what it replaces; those passing in_place keep the block.
const std::vector<Entry> &zetostr_reemplazo_entries() {
  static const std::vector<Entry> kEntries = {
      {"cad_sustituye_subcadena", "Suus",
       [](Call &c) { cad_sustituye_subcadena(c.var(0), c.u32(1), c.u32(2), c.str(3)); }},
      {"cad_reemplaza_texto", "Sssp",
       [](Call &c) {
         // start_point is evaluated before the entry runs, so it sees the variable as it was
         // before the replacement. The result goes out as a view, not as a block to release.
         c.put_view(cad_reemplaza_texto(c.var(0), c.str(1), c.str(2), start_point(c, 0, 3)));
       }},
      {"cad_reemplaza_todas_cadenas", "Sss",
       [](Call &c) { cad_reemplaza_todas_cadenas(c.var(0), c.str(1), c.str(2)); }},
      {"cad_reemplaza_saltos_linea_por_espacios", "S",
       [](Call &c) { cad_reemplaza_saltos_linea_por_espacios(in_place(c, 0)); }},
      {"zetostr_sustituye_caracter", "Scc",
       [](Call &c) { zetostr_sustituye_caracter(in_place(c, 0), c.chr(1), c.chr(2)); }},
      {"zetostr_elimina_caracter", "Sc",
       [](Call &c) { zetostr_elimina_caracter(in_place(c, 0), c.chr(1)); }},
  };
  return kEntries;
}

}  // namespace zt::cli

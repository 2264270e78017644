// Front-end rows of the byte entries: comparison and equality.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

// Lists the rows that take two byte strings and report one number, whether they order the texts or
// test them for equality. The lambdas capture nothing: operands and result both travel through the
// Call. Keep c.str(0) ahead of c.str(1), because an ordering depends on which text comes first.
const std::vector<Entry> &zetostr_comparacion_entries() {
  static const std::vector<Entry> kEntries = {
      {"cad_cadenas_compara", "ss",
       [](Call &c) { c.put_number(cad_cadenas_compara(c.str(0), c.str(1))); }},
      {"cad_cadenas_compara_distinguiendo_may_y_min", "ss",
       [](Call &c) {
         c.put_number(cad_cadenas_compara_distinguiendo_may_y_min(c.str(0), c.str(1)));
       }},
      {"cad_cadenas_compara_lexico_graficamente", "ss",
       [](Call &c) { c.put_number(cad_cadenas_compara_lexico_graficamente(c.str(0), c.str(1))); }},
      {"cad_cadenas_iguales", "ss",
       [](Call &c) { c.put_number(cad_cadenas_iguales(c.str(0), c.str(1))); }},
      {"cad_cadenas_iguales_may_o_min", "ss",
       [](Call &c) { c.put_number(cad_cadenas_iguales_may_o_min(c.str(0), c.str(1))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

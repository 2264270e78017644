// Front-end rows of the byte entries: prefix, suffix and substring removal.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

// Rows for removing pieces of a text, in two styles that must not be mixed up. The "S" rows hand
// over the variable's address and report nothing, so their effect is seen in the variable itself.
// The last row reads both arguments as plain strings and delivers its result as a new owned
// string, leaving the input as it was.
const std::vector<Entry> &zetostr_supresion_entries() {
  static const std::vector<Entry> kEntries = {
      {"cad_suprime_subcadena_inicial", "Ss",
       [](Call &c) { cad_suprime_subcadena_inicial(c.var(0), c.str(1)); }},
      {"cad_suprime_subcadena_inicial_may_o_min", "Ss",
       [](Call &c) { cad_suprime_subcadena_inicial_may_o_min(c.var(0), c.str(1)); }},
      {"cad_suprime_subcadena_final", "Ss",
       [](Call &c) { cad_suprime_subcadena_final(c.var(0), c.str(1)); }},
      {"cad_suprime_subcadena_final_may_o_min", "Ss",
       [](Call &c) { cad_suprime_subcadena_final_may_o_min(c.var(0), c.str(1)); }},
      {"cad_suprime_subcadenas_inicial_y_final", "Sss",
       [](Call &c) { cad_suprime_subcadenas_inicial_y_final(c.var(0), c.str(1), c.str(2)); }},
      {"cad_suprime_subcadena", "ss",
       [](Call &c) { c.put_owned(cad_suprime_subcadena(c.str(0), c.str(1))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

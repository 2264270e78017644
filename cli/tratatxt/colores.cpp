// Front-end rows of the colour-code translation. The colour flag is an
// argument (its value before the call) and prints after the result.
#include "cli/table.h"
#include "tratatxt.h"

namespace zt::cli {

const std::vector<Entry> &tratatxt_colores_entries() {
  static const std::vector<Entry> kEntries = {
      {"tratatxt_traducir_codigos_color", "sB",
       [](Call &c) { c.put_owned(tratatxt_traducir_codigos_color(c.str(0), c.boolean_var(1))); }},
      {"tratatxt_traducir_codigos_color_u", "wB",
       [](Call &c) {
         c.put_owned(tratatxt_traducir_codigos_color_u(c.wstr(0), c.boolean_var(1)));
       }},
  };
  return kEntries;
}

}  // namespace zt::cli

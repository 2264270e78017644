// Front-end rows of the difference strings and the special-symbol search.
// The position found is an argument (its value before the call) and prints
// after the result.
#include "cli/table.h"
#include "tratatxt.h"

namespace zt::cli {

const std::vector<Entry> &tratatxt_diferencias_entries() {
  static const std::vector<Entry> kEntries = {
      {"tratatxt_cadena_diferencias", "ww",
       [](Call &c) { c.put_owned(tratatxt_cadena_diferencias(c.wstr(0), c.wstr(1))); }},
      {"tratatxt_cadena_diferencias_ansi", "ss",
       [](Call &c) { c.put_owned(tratatxt_cadena_diferencias_ansi(c.str(0), c.str(1))); }},
      {"tratatxt_busca_siguiente_simbolo_especial", "wuU",
       [](Call &c) {
         c.put_number(tratatxt_busca_siguiente_simbolo_especial(c.wstr(0), c.u32(1), c.u32_var(2)));
       }},
  };
  return kEntries;
}

}  // namespace zt::cli

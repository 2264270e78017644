// Front-end rows of the wide entries: prefix, suffix and substring removal.
#include "tabla.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_supresion_entries() {
  static const std::vector<Entry> kEntries = {
      {"widestr_fun_suprime_subcadena_inicial", "Ww",
       [](Call &c) { widestr_fun_suprime_subcadena_inicial(c.wvar(0), c.wstr(1)); }},
      {"widestr_fun_suprime_subcadena_inicial_may_o_min", "Ww",
       [](Call &c) { widestr_fun_suprime_subcadena_inicial_may_o_min(c.wvar(0), c.wstr(1)); }},
      {"widestr_fun_suprime_subcadena_final", "Ww",
       [](Call &c) { widestr_fun_suprime_subcadena_final(c.wvar(0), c.wstr(1)); }},
      {"widestr_fun_suprime_subcadena_final_may_o_min", "Ww",
       [](Call &c) { widestr_fun_suprime_subcadena_final_may_o_min(c.wvar(0), c.wstr(1)); }},
      {"widestr_fun_suprime_subcadena", "ww",
       [](Call &c) { c.put_owned(widestr_fun_suprime_subcadena(c.wstr(0), c.wstr(1))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

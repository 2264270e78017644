// Front-end rows of the wide entries: concatenation, insertion and line lists.
#include "tabla.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_concatenacion_entries() {
  static const std::vector<Entry> kEntries = {
      {"widestr_fun_concatena", "ww",
       [](Call &c) { c.put_owned(widestr_fun_concatena(c.wstr(0), c.wstr(1))); }},
      {"widestr_fun_cad_concatena", "Ww",
       [](Call &c) { widestr_fun_cad_concatena(c.wvar(0), c.wstr(1)); }},
      {"widestr_fun_concatena_caracter", "WC",
       [](Call &c) { widestr_fun_concatena_caracter(c.wvar(0), c.wchr(1)); }},
      {"widestr_fun_inserta_al_principio", "Ww",
       [](Call &c) { widestr_fun_inserta_al_principio(c.wvar(0), c.wstr(1)); }},
      {"widestr_fun_anade_linea", "Lw",
       [](Call &c) { widestr_fun_anade_linea(c.wlist(0), c.wstr(1), c.count_var(0)); }},
  };
  return kEntries;
}

}  // namespace zt::cli

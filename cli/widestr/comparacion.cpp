// Front-end rows of the wide entries: comparison and equality.
#include "tabla.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_comparacion_entries() {
  static const std::vector<Entry> kEntries = {
      {"widestr_fun_compara", "ww",
       [](Call &c) { c.put_number(widestr_fun_compara(c.wstr(0), c.wstr(1))); }},
      {"widestr_fun_compara_distinguiendo_may_y_min", "ww",
       [](Call &c) {
         c.put_number(widestr_fun_compara_distinguiendo_may_y_min(c.wstr(0), c.wstr(1)));
       }},
      {"widestr_fun_compara_sin_locale_distinguiendo_may_y_min", "ww",
       [](Call &c) {
         c.put_number(widestr_fun_compara_sin_locale_distinguiendo_may_y_min(c.wstr(0), c.wstr(1)));
       }},
      {"widestr_fun_cadenas_compara_lexico_graficamente", "ww",
       [](Call &c) {
         c.put_number(widestr_fun_cadenas_compara_lexico_graficamente(c.wstr(0), c.wstr(1)));
       }},
      {"widestr_fun_cadenas_iguales", "ww",
       [](Call &c) { c.put_number(widestr_fun_cadenas_iguales(c.wstr(0), c.wstr(1))); }},
      {"widestr_fun_cadenas_iguales_may_o_min", "ww",
       [](Call &c) { c.put_number(widestr_fun_cadenas_iguales_may_o_min(c.wstr(0), c.wstr(1))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

// Front-end rows of the wide entries: replacement.
#include "tabla.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_reemplazo_entries() {
  static const std::vector<Entry> kEntries = {
      {"widestr_fun_sustituye_subcadena", "Wuuw",
       [](Call &c) { widestr_fun_sustituye_subcadena(c.wvar(0), c.u32(1), c.u32(2), c.wstr(3)); }},
      {"widestr_fun_reemplaza_texto", "Wwwi",
       [](Call &c) {
         zt_wchar **texto = c.wvar(0);
         c.put_view(
             widestr_fun_reemplaza_texto(texto, c.wstr(1), c.wstr(2), start_point_w(c, 0, 3)));
       }},
      {"widestr_fun_reemplaza_todas_cadenas", "Www",
       [](Call &c) { widestr_fun_reemplaza_todas_cadenas(c.wvar(0), c.wstr(1), c.wstr(2)); }},
      {"widestr_fun_reemplaza_saltos_linea_por_espacios", "W",
       [](Call &c) { widestr_fun_reemplaza_saltos_linea_por_espacios(in_place_w(c, 0)); }},
      {"widestr_fun_sustituye_caracter", "WCC",
       [](Call &c) { widestr_fun_sustituye_caracter(in_place_w(c, 0), c.wchr(1), c.wchr(2)); }},
      {"widestr_fun_elimina_caracter", "WC",
       [](Call &c) { widestr_fun_elimina_caracter(in_place_w(c, 0), c.wchr(1)); }},
  };
  return kEntries;
}

}  // namespace zt::cli

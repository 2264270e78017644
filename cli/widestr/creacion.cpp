// Front-end rows of the wide entries: creation, copies and destruction.
#include "tabla.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_creacion_entries() {
  static const std::vector<Entry> kEntries = {
      {"widestr_set_estamos_en_wine", "b",
       [](Call &c) { widestr_set_estamos_en_wine(c.boolean(0)); }},
      {"widestr_nousar_creacadena", "z",
       [](Call &c) { c.put_owned(widestr_nousar_creacadena(c.size(0))); }},
      {"widestr_nousar_creacadena_con_caracter", "zC",
       [](Call &c) { c.put_owned(widestr_nousar_creacadena_con_caracter(c.size(0), c.wchr(1))); }},
      {"widestr_fun_copia", "w", [](Call &c) { c.put_owned(widestr_fun_copia(c.wstr(0))); }},
      {"widestr_fun_copia_opcional", "w",
       [](Call &c) { c.put_owned(widestr_fun_copia_opcional(c.wstr(0))); }},
      {"widestr_fun_copia_si_no_null", "Ww",
       [](Call &c) {
         zt_wchar **destino = c.wvar(0);
         zt_wchar *antes = destino ? *destino : nullptr;
         widestr_fun_copia_si_no_null(destino, c.wstr(1));
         if (destino && *destino != antes && antes) widestr_fun_destruye(&antes);
       }},
      {"widestr_fun_destruye", "W", [](Call &c) { widestr_fun_destruye(c.wvar(0)); }},
      {"widestr_fun_destruye_opcional", "W",
       [](Call &c) { widestr_fun_destruye_opcional(c.wvar(0)); }},
      {"widestr_fun_destruyeListaCadenas", "L",
       [](Call &c) { widestr_fun_destruyeListaCadenas(c.count(0), c.wlist(0)); }},
      {"widestr_fun_sustituye", "Ww", [](Call &c) { widestr_fun_sustituye(c.wvar(0), c.wstr(1)); }},
      {"widestr_fun_sustituye_opcional", "Ww",
       [](Call &c) { widestr_fun_sustituye_opcional(c.wvar(0), c.wstr(1)); }},
      {"widestr_fun_longitud", "w",
       [](Call &c) { c.put_unsigned(widestr_fun_longitud(c.wstr(0))); }},
      {"widestr_fun_es_cadena_vacia", "w",
       [](Call &c) { c.put_number(widestr_fun_es_cadena_vacia(c.wstr(0))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

// Front-end rows of the wide entries: splitting into string lists.
#include "tabla.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_division_entries() {
  static const std::vector<Entry> kEntries = {
      {"widestr_fun_lista_de_subcadenas", "wwR",
       [](Call &c) {
         c.put_list_count(2,
                          widestr_fun_lista_de_subcadenas(c.wstr(0), c.wstr(1), c.made_wlist(2)));
       }},
      {"widestr_fun_lista_de_subcadenas_sin_eliminar_blancos", "wwR",
       [](Call &c) {
         c.put_list_count(2, widestr_fun_lista_de_subcadenas_sin_eliminar_blancos(
                                 c.wstr(0), c.wstr(1), c.made_wlist(2)));
       }},
      {"widestr_fun_lista_de_subcadenas_un_separador", "wCR",
       [](Call &c) {
         c.put_list_count(2, widestr_fun_lista_de_subcadenas_un_separador(c.wstr(0), c.wchr(1),
                                                                          c.made_wlist(2)));
       }},
      {"widestr_fun_lista_de_subcadenas_para_parametros", "wCR",
       [](Call &c) {
         c.put_list_count(2, widestr_fun_lista_de_subcadenas_para_parametros(c.wstr(0), c.wchr(1),
                                                                             c.made_wlist(2)));
       }},
      {"widestr_fun_lista_de_subcadenas_separadas_por_n_espacios", "wR",
       [](Call &c) {
         c.put_list_count(1, widestr_fun_lista_de_subcadenas_separadas_por_n_espacios(
                                 c.wstr(0), c.made_wlist(1)));
       }},
      {"widestr_fun_numero_de_subcadenas", "wC",
       [](Call &c) { c.put_unsigned(widestr_fun_numero_de_subcadenas(c.wstr(0), c.wchr(1))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

// Front-end rows of the byte entries: splitting into string lists.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

// Runs the splitting entries, which fill a list through c.made_list and return how many pieces it
// holds. The entry is an argument of put_list_count, so the list is made before its count is
// recorded. Both calls must name the same index, that of the letter r. The last row only counts,
// and makes no list.
const std::vector<Entry> &zetostr_division_entries() {
  static const std::vector<Entry> kEntries = {
      {"zetostr_lista_de_subcadenas", "ssr",
       [](Call &c) {
         c.put_list_count(2, zetostr_lista_de_subcadenas(c.str(0), c.str(1), c.made_list(2)));
       }},
      {"cad_lista_de_subcadenas", "scr",
       [](Call &c) {
         c.put_list_count(2, cad_lista_de_subcadenas(c.str(0), c.chr(1), c.made_list(2)));
       }},
      {"cad_lista_de_subcadenas_para_parametros", "scr",
       [](Call &c) {
         c.put_list_count(
             2, cad_lista_de_subcadenas_para_parametros(c.str(0), c.chr(1), c.made_list(2)));
       }},
      {"cad_lista_de_subcadenas_separadas_por_n_espacios", "sr",
       [](Call &c) {
         // There is no separator argument here, so the list is argument 1 and not 2 as in the rows
         // above.
         c.put_list_count(
             1, cad_lista_de_subcadenas_separadas_por_n_espacios(c.str(0), c.made_list(1)));
       }},
      {"cad_numero_de_subcadenas", "sc",
       [](Call &c) { c.put_unsigned(cad_numero_de_subcadenas(c.str(0), c.chr(1))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

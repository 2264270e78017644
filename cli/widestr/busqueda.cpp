// Front-end rows of the wide entries: substring tests, word search, blank test, first character and
// character search.
#include "tabla.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_busqueda_entries() {
  static const std::vector<Entry> kEntries = {
      {"widestr_fun_es_subcadena", "ww",
       [](Call &c) { c.put_number(widestr_fun_es_subcadena(c.wstr(0), c.wstr(1))); }},
      {"widestr_fun_es_subcadena_may_o_min", "ww",
       [](Call &c) { c.put_number(widestr_fun_es_subcadena_may_o_min(c.wstr(0), c.wstr(1))); }},
      {"widestr_fun_es_subcadena_inicial", "ww",
       [](Call &c) { c.put_number(widestr_fun_es_subcadena_inicial(c.wstr(0), c.wstr(1))); }},
      {"widestr_fun_es_subcadena_inicial_may_o_min", "ww",
       [](Call &c) {
         c.put_number(widestr_fun_es_subcadena_inicial_may_o_min(c.wstr(0), c.wstr(1)));
       }},
      {"widestr_fun_es_subcadena_final", "ww",
       [](Call &c) { c.put_number(widestr_fun_es_subcadena_final(c.wstr(0), c.wstr(1))); }},
      {"widestr_fun_es_subcadena_final_may_o_min", "ww",
       [](Call &c) {
         c.put_number(widestr_fun_es_subcadena_final_may_o_min(c.wstr(0), c.wstr(1)));
       }},
      {"widestr_fun_busca_palabra", "ww",
       [](Call &c) { c.put_view(widestr_fun_busca_palabra(c.wstr(0), c.wstr(1))); }},
      {"widestr_fun_es_cadena_en_blanco", "w",
       [](Call &c) { c.put_number(widestr_fun_es_cadena_en_blanco(c.wstr(0))); }},
      {"widestr_fun_obten_primer_char_cadena", "w",
       [](Call &c) { put_character(c, widestr_fun_obten_primer_char_cadena(c.wstr(0))); }},
      {"widestr_fun_strchr", "wC",
       [](Call &c) { c.put_view(widestr_fun_strchr(c.wstr(0), c.wchr(1))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

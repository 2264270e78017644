// Front-end rows of the byte entries: substring tests, word search, blank test, first character and
// character search.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

// Builds, on the first call, a constant table that ties an entry's name to its argument letters
// and to a lambda that runs it, and returns the same table by reference afterwards. The letter at
// position n describes the argument that the lambda reads with index n, so "ss" goes with c.str(0)
// and c.str(1). Tests report a number, while the word search and the first character report text
// as a view.
const std::vector<Entry> &zetostr_busqueda_entries() {
  static const std::vector<Entry> kEntries = {
      {"cad_es_subcadena", "ss",
       [](Call &c) { c.put_number(cad_es_subcadena(c.str(0), c.str(1))); }},
      {"cad_es_subcadena_may_min", "ss",
       [](Call &c) { c.put_number(cad_es_subcadena_may_min(c.str(0), c.str(1))); }},
      {"cad_es_subcadena_inicial", "ss",
       [](Call &c) { c.put_number(cad_es_subcadena_inicial(c.str(0), c.str(1))); }},
      {"cad_es_subcadena_inicial_may_o_min", "ss",
       [](Call &c) { c.put_number(cad_es_subcadena_inicial_may_o_min(c.str(0), c.str(1))); }},
      {"cad_es_subcadena_final", "ss",
       [](Call &c) { c.put_number(cad_es_subcadena_final(c.str(0), c.str(1))); }},
      {"cad_es_subcadena_final_may_o_min", "ss",
       [](Call &c) { c.put_number(cad_es_subcadena_final_may_o_min(c.str(0), c.str(1))); }},
      {"cad_busca_palabra", "ss",
       [](Call &c) { c.put_view(cad_busca_palabra(c.str(0), c.str(1))); }},
      {"cad_es_palabra_inicial", "ss",
       [](Call &c) { c.put_number(cad_es_palabra_inicial(c.str(0), c.str(1))); }},
      {"cad_es_cadena_en_blanco", "s",
       [](Call &c) { c.put_number(cad_es_cadena_en_blanco(c.str(0))); }},
      {"cad_obten_primer_char_cadena", "s",
       [](Call &c) {
         // The entry yields a bare char, so a second element of 0 ends it as a C string; a zero
         // character gives an empty text. The array lives only until the lambda returns.
         const char texto[2] = {cad_obten_primer_char_cadena(c.str(0)), 0};
         c.put_view(texto);
       }},
  };
  return kEntries;
}

}  // namespace zt::cli

// Front-end rows of the byte entries: concatenation, insertion and line lists.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

// Maps the joining entries to rows that change a caller's variable or list instead of reporting a
// result. The entries get the variable's address, so they can store a different pointer in it. In
// the "ls" rows the one letter l supplies both the list and its counter, which is why c.list and
// c.count_var share index 0.
const std::vector<Entry> &zetostr_concatenacion_entries() {
  static const std::vector<Entry> kEntries = {
      {"cad_concatena", "Ss", [](Call &c) { cad_concatena(c.var(0), c.str(1)); }},
      {"cad_concatena_caracter", "Sc", [](Call &c) { cad_concatena_caracter(c.var(0), c.chr(1)); }},
      {"cad_concatena_original", "SS", [](Call &c) { cad_concatena_original(c.var(0), c.var(1)); }},
      {"zetostr_inserta_al_principio", "Ss",
       [](Call &c) { zetostr_inserta_al_principio(c.var(0), c.str(1)); }},
      {"zetostr_union_si_no_null", "Sss",
       [](Call &c) {
         // The variable's old value is overwritten, not released.
         char **destino = c.var(0);
         char *antes = destino ? *destino : nullptr;
         zetostr_union_si_no_null(destino, c.str(1), c.str(2));
         // Pointers are compared, not texts: an unchanged pointer is still held by the variable
         // and must not be released here. A null destino leaves antes null and skips the release.
         if (destino && *destino != antes) zetostr_destruye(&antes);
       }},
      {"cad_anade_linea", "ls",
       [](Call &c) { cad_anade_linea(c.list(0), c.str(1), c.count_var(0)); }},
      {"cad_anade_linea_sin_interpretar", "ls",
       [](Call &c) { cad_anade_linea_sin_interpretar(c.list(0), c.str(1), c.count_var(0)); }},
  };
  return kEntries;
}

}  // namespace zt::cli

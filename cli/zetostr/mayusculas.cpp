// Front-end rows of the byte entries: case conversion.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

const std::vector<Entry> &zetostr_mayusculas_entries() {
  static const std::vector<Entry> kEntries = {
      {"cad_convertir_a_mayusculas", "S",
       [](Call &c) { cad_convertir_a_mayusculas(in_place(c, 0)); }},
      {"cad_convertir_a_minusculas", "S",
       [](Call &c) { cad_convertir_a_minusculas(in_place(c, 0)); }},
  };
  return kEntries;
}

}  // namespace zt::cli

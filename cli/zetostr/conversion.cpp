// Front-end rows of the byte entries: code-page conversion and transliteration.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

const std::vector<Entry> &zetostr_conversion_entries() {
  static const std::vector<Entry> kEntries = {
      {"cad_convertir_ansi_cadena", "Si",
       [](Call &c) { cad_convertir_ansi_cadena(in_place(c, 0), c.i32(1)); }},
      {"cad_convertir_cadena_ansi_ascii", "S",
       [](Call &c) { cad_convertir_cadena_ansi_ascii(in_place(c, 0)); }},
      {"cad_convertir_cadena_ascii_ansi", "S",
       [](Call &c) { cad_convertir_cadena_ascii_ansi(in_place(c, 0)); }},
  };
  return kEntries;
}

}  // namespace zt::cli

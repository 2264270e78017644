// Front-end rows of the wide entries: case conversion.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

// Builds the case-conversion rows. Whole strings are converted inside the variable's block, while
// single characters are returned by value and printed as one-character strings.
const std::vector<Entry> &widestr_mayusculas_entries() {
  // The character entries have one form only, so they are written without the macro.
  static const std::vector<Entry> kEntries = {
      ZT_CLI_WIDE(convertir_a_mayusculas, "W", F(in_place_w(c, 0))),
      ZT_CLI_WIDE(convertir_a_minusculas, "W", F(in_place_w(c, 0))),
      {"widestr_convertir_caracter_a_mayusculas", "C",
       [](Call &c) { put_character(c, widestr_convertir_caracter_a_mayusculas(c.wchr(0))); }},
      {"widestr_convertir_caracter_a_minusculas", "C",
       [](Call &c) { put_character(c, widestr_convertir_caracter_a_minusculas(c.wchr(0))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

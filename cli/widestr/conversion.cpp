// Front-end rows of the wide entries: code-page conversion and transliteration.
#include "tabla.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_conversion_entries() {
  static const std::vector<Entry> kEntries = {
      {"widestr_fun_convertir_cadena_sin_acentos", "W",
       [](Call &c) { widestr_fun_convertir_cadena_sin_acentos(in_place_w(c, 0)); }},
  };
  return kEntries;
}

}  // namespace zt::cli

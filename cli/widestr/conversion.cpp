// Front-end rows of the wide entries: code-page conversion and transliteration.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_conversion_entries() {
  static const std::vector<Entry> kEntries = {
      ZT_CLI_WIDE(convertir_cadena_sin_acentos, "W", F(in_place_w(c, 0))),
  };
  return kEntries;
}

}  // namespace zt::cli

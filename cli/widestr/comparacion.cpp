// Front-end rows of the wide entries: comparison and equality.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

// Builds the rows that compare two wide strings and print the number returned. Six macro lines
// make 12 rows, and all of them share one body.
const std::vector<Entry> &widestr_comparacion_entries() {
  // With "ww", sizeof(params) - 1 is 2, so the located form reads its caller location from index
  // 2.
  static const std::vector<Entry> kEntries = {
      ZT_CLI_WIDE(compara, "ww", c.put_number(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(compara_distinguiendo_may_y_min, "ww", c.put_number(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(compara_sin_locale_distinguiendo_may_y_min, "ww",
                  c.put_number(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(cadenas_compara_lexico_graficamente, "ww", c.put_number(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(cadenas_iguales, "ww", c.put_number(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(cadenas_iguales_may_o_min, "ww", c.put_number(F(c.wstr(0), c.wstr(1)))),
  };
  return kEntries;
}

}  // namespace zt::cli

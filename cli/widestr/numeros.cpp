// Front-end rows of the wide entries: number parsing and character classes.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

// Builds the rows that parse numbers from wide strings and classify single characters.
const std::vector<Entry> &widestr_numeros_entries() {
  // The put call follows the result type: put_double for atof, put_unsigned for atoul, and
  // put_number for the signed integers and the class tests. A new row needs the matching one.
  static const std::vector<Entry> kEntries = {
      ZT_CLI_WIDE(atof, "w", c.put_double(F(c.wstr(0)))),
      ZT_CLI_WIDE(atoi, "w", c.put_number(F(c.wstr(0)))),
      ZT_CLI_WIDE(atoi64, "w", c.put_number(F(c.wstr(0)))),
      ZT_CLI_WIDE(atol, "w", c.put_number(F(c.wstr(0)))),
      ZT_CLI_WIDE(atoul, "w", c.put_unsigned(F(c.wstr(0)))),
      {"widestr_es_digito", "C", [](Call &c) { c.put_number(widestr_es_digito(c.wchr(0))); }},
      {"widestr_es_caracter_alfabetico", "C",
       [](Call &c) { c.put_number(widestr_es_caracter_alfabetico(c.wchr(0))); }},
      {"widestr_es_caracter_alfa_numerico", "C",
       [](Call &c) { c.put_number(widestr_es_caracter_alfa_numerico(c.wchr(0))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

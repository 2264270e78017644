// Front-end rows of the wide entries: substring tests, word search, blank test, first character and
// character search.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

// Builds the rows that search inside wide strings. Each macro line yields a located row and a
// plain one, both running the same body, so ten lines make 20 rows. Tests print a number, while
// the word and character searches print the returned pointer as a view, with no block handed over.
const std::vector<Entry> &widestr_busqueda_entries() {
  static const std::vector<Entry> kEntries = {
      ZT_CLI_WIDE(es_subcadena, "ww", c.put_number(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(es_subcadena_may_o_min, "ww", c.put_number(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(es_subcadena_inicial, "ww", c.put_number(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(es_subcadena_inicial_may_o_min, "ww", c.put_number(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(es_subcadena_final, "ww", c.put_number(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(es_subcadena_final_may_o_min, "ww", c.put_number(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(busca_palabra, "ww", c.put_view(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(es_cadena_en_blanco, "w", c.put_number(F(c.wstr(0)))),
      ZT_CLI_WIDE(obten_primer_char_cadena, "w", put_character(c, F(c.wstr(0)))),
      ZT_CLI_WIDE(strchr, "wC", c.put_view(F(c.wstr(0), c.wchr(1)))),
  };
  // Hands out the static table itself; entries() copies its rows into the joined one.
  return kEntries;
}

}  // namespace zt::cli

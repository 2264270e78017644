// Front-end rows of the wide entries: substring extraction.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

// Builds the rows that cut a piece out of a wide string, chosen by a number, a substring or a
// character. The source is only read, and the piece prints through put_owned.
const std::vector<Entry> &widestr_extraccion_entries() {
  // In "wCu" the number is index 2, which puts the caller location at 3.
  static const std::vector<Entry> kEntries = {
      ZT_CLI_WIDE(subcadena_inicial, "wu", c.put_owned(F(c.wstr(0), c.u32(1)))),
      ZT_CLI_WIDE(subcadena_final, "wu", c.put_owned(F(c.wstr(0), c.u32(1)))),
      ZT_CLI_WIDE(subcadena_anterior, "ww", c.put_owned(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(subcadena_anterior_may_o_min, "ww", c.put_owned(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(subcadena_posterior, "ww", c.put_owned(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(subcadena_posterior_may_o_min, "ww", c.put_owned(F(c.wstr(0), c.wstr(1)))),
      ZT_CLI_WIDE(subcadena, "wCu", c.put_owned(F(c.wstr(0), c.wchr(1), c.u32(2)))),
  };
  return kEntries;
}

}  // namespace zt::cli

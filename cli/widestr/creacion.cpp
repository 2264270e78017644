// Front-end rows of the wide entries: creation, copies and destruction.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

// Builds the rows that create, copy, replace, measure and release wide strings. New strings print
// through put_owned, while the rows that work on a variable change it through its address. The
// copy that overwrites a variable goes through overwrite, which releases the old block afterwards.
const std::vector<Entry> &widestr_creacion_entries() {
  // The first three rows are written out because they have no twin. Both forms of copia_si_no_null
  // release with widestr_fun_destruye.
  static const std::vector<Entry> kEntries = {
      {"widestr_set_estamos_en_wine", "b",
       [](Call &c) { widestr_set_estamos_en_wine(c.boolean(0)); }},
      {"widestr_nousar_creacadena", "z",
       [](Call &c) { c.put_owned(widestr_nousar_creacadena(c.size(0))); }},
      {"widestr_nousar_creacadena_con_caracter", "zC",
       [](Call &c) { c.put_owned(widestr_nousar_creacadena_con_caracter(c.size(0), c.wchr(1))); }},
      ZT_CLI_WIDE(copia, "w", c.put_owned(F(c.wstr(0)))),
      ZT_CLI_WIDE(copia_opcional, "w", c.put_owned(F(c.wstr(0)))),
      ZT_CLI_WIDE(copia_si_no_null, "Ww", overwrite(c.wvar(0), c.wstr(1), F, widestr_fun_destruye)),
      ZT_CLI_WIDE(destruye, "W", F(c.wvar(0))),
      ZT_CLI_WIDE(destruye_opcional, "W", F(c.wvar(0))),
      ZT_CLI_WIDE(destruyeListaCadenas, "L", F(c.count(0), c.wlist(0))),
      ZT_CLI_WIDE(sustituye, "Ww", F(c.wvar(0), c.wstr(1))),
      ZT_CLI_WIDE(sustituye_opcional, "Ww", F(c.wvar(0), c.wstr(1))),
      ZT_CLI_WIDE(longitud, "w", c.put_unsigned(F(c.wstr(0)))),
      ZT_CLI_WIDE(es_cadena_vacia, "w", c.put_number(F(c.wstr(0)))),
  };
  return kEntries;
}

}  // namespace zt::cli

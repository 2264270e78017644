// Front-end rows of the wide entries: splitting into string lists.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

// Builds the rows that split a wide string into a list, plus one that only counts the pieces.
const std::vector<Entry> &widestr_division_entries() {
  // The number given to put_list_count must be the index of the R parameter: 2 in "wwR" and "wCR",
  // but 1 in "wR". F is an argument of that call, so the list is filled before its count is
  // recorded.
  static const std::vector<Entry> kEntries = {
      ZT_CLI_WIDE(lista_de_subcadenas, "wwR",
                  c.put_list_count(2, F(c.wstr(0), c.wstr(1), c.made_wlist(2)))),
      ZT_CLI_WIDE(lista_de_subcadenas_sin_eliminar_blancos, "wwR",
                  c.put_list_count(2, F(c.wstr(0), c.wstr(1), c.made_wlist(2)))),
      ZT_CLI_WIDE(lista_de_subcadenas_un_separador, "wCR",
                  c.put_list_count(2, F(c.wstr(0), c.wchr(1), c.made_wlist(2)))),
      ZT_CLI_WIDE(lista_de_subcadenas_para_parametros, "wCR",
                  c.put_list_count(2, F(c.wstr(0), c.wchr(1), c.made_wlist(2)))),
      ZT_CLI_WIDE(lista_de_subcadenas_separadas_por_n_espacios, "wR",
                  c.put_list_count(1, F(c.wstr(0), c.made_wlist(1)))),
      ZT_CLI_WIDE(numero_de_subcadenas, "wC", c.put_unsigned(F(c.wstr(0), c.wchr(1)))),
  };
  return kEntries;
}

}  // namespace zt::cli

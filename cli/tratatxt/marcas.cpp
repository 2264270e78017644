// Front-end rows of the marks of stored texts: marking both ends, reading
// the end marks back, escaping, and the line-break test.
#include "cli/table.h"
#include "tratatxt.h"

namespace zt::cli {

// Builds the rows that run the stored-text functions and print what they return. Three operations
// come as a narrow and a wide row, the latter ending in _u, and each returns a new string printed
// through put_owned. The line-break test has a wide row only and prints a number.
const std::vector<Entry> &tratatxt_marcas_entries() {
  // Built on the first call and kept until the program ends, so the reference returned stays
  // valid.
  static const std::vector<Entry> kEntries = {
      {"tratatxt_prepara_almohadilla_espacios_y_salto_linea", "s",
       [](Call &c) { c.put_owned(tratatxt_prepara_almohadilla_espacios_y_salto_linea(c.str(0))); }},
      {"tratatxt_prepara_almohadilla_espacios_y_salto_linea_u", "w",
       [](Call &c) {
         // The wide row must read its argument with wstr, to match the "w" of its signature.
         c.put_owned(tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(c.wstr(0)));
       }},
      {"tratatxt_convierte_espacio_y_salto_linea", "s",
       [](Call &c) { c.put_owned(tratatxt_convierte_espacio_y_salto_linea(c.str(0))); }},
      {"tratatxt_convierte_espacio_y_salto_linea_u", "w",
       [](Call &c) { c.put_owned(tratatxt_convierte_espacio_y_salto_linea_u(c.wstr(0))); }},
      {"tratatxt_recupera_espacio_y_salto_linea", "s",
       [](Call &c) { c.put_owned(tratatxt_recupera_espacio_y_salto_linea(c.str(0))); }},
      {"tratatxt_recupera_espacio_y_salto_linea_u", "w",
       [](Call &c) { c.put_owned(tratatxt_recupera_espacio_y_salto_linea_u(c.wstr(0))); }},
      {"tratatxt_texto_posee_salto_linea", "w",
       [](Call &c) { c.put_number(tratatxt_texto_posee_salto_linea(c.wstr(0))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

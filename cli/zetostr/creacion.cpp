// Front-end rows of the byte entries: creation, copies and destruction.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

// Offers creation, copying, replacement, release and length of byte strings to the front end. New
// strings go to put_owned; the release and replace entries take the variable's address from var,
// so they can change the pointer itself.
const std::vector<Entry> &zetostr_creacion_entries() {
  // The zetostr_copia_si_no_null row goes through overwrite, which releases the old block only
  // when the pointer has changed, while zetostr_sustituye is called directly. The "l" row reads
  // count and list from the same parameter, 0.
  static const std::vector<Entry> kEntries = {
      {"creacadena", "z", [](Call &c) { c.put_owned(creacadena(c.size(0))); }},
      {"creacadena_con_caracter", "zc",
       [](Call &c) { c.put_owned(creacadena_con_caracter(c.size(0), c.chr(1))); }},
      {"cad_copia_cadena", "s", [](Call &c) { c.put_owned(cad_copia_cadena(c.str(0))); }},
      {"cad_copia_cadena_opcional", "s",
       [](Call &c) { c.put_owned(cad_copia_cadena_opcional(c.str(0))); }},
      {"zetostr_copia_si_no_null", "Ss",
       [](Call &c) { overwrite(c.var(0), c.str(1), zetostr_copia_si_no_null, zetostr_destruye); }},
      {"zetostr_destruye", "S", [](Call &c) { zetostr_destruye(c.var(0)); }},
      {"zetostr_destruye_opcional", "S", [](Call &c) { zetostr_destruye_opcional(c.var(0)); }},
      {"zetostr_destruyeListaCadenas", "l",
       [](Call &c) { zetostr_destruyeListaCadenas(c.count(0), c.list(0)); }},
      {"zetostr_sustituye", "Ss", [](Call &c) { zetostr_sustituye(c.var(0), c.str(1)); }},
      {"cad_longitud_cadena", "s", [](Call &c) { c.put_unsigned(cad_longitud_cadena(c.str(0))); }},
      {"cad_es_cadena_vacia", "s", [](Call &c) { c.put_number(cad_es_cadena_vacia(c.str(0))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

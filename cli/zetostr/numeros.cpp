// Front-end rows of the byte entries: number parsing and character classes.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

const std::vector<Entry> &zetostr_numeros_entries() {
  static const std::vector<Entry> kEntries = {
      {"cad_atof", "s", [](Call &c) { c.put_double(cad_atof(c.str(0))); }},
      {"cad_atoi", "s", [](Call &c) { c.put_number(cad_atoi(c.str(0))); }},
      {"cad_atoi64", "s", [](Call &c) { c.put_number(cad_atoi64(c.str(0))); }},
      {"cad_atol", "s", [](Call &c) { c.put_number(cad_atol(c.str(0))); }},
      {"zetostr_es_digito", "i", [](Call &c) { c.put_number(zetostr_es_digito(c.i32(0))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

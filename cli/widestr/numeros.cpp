// Front-end rows of the wide entries: number parsing and character classes.
#include "tabla.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_numeros_entries() {
  static const std::vector<Entry> kEntries = {
      {"widestr_fun_atof", "w", [](Call &c) { c.put_double(widestr_fun_atof(c.wstr(0))); }},
      {"widestr_fun_atoi", "w", [](Call &c) { c.put_number(widestr_fun_atoi(c.wstr(0))); }},
      {"widestr_fun_atoi64", "w", [](Call &c) { c.put_number(widestr_fun_atoi64(c.wstr(0))); }},
      {"widestr_fun_atol", "w", [](Call &c) { c.put_number(widestr_fun_atol(c.wstr(0))); }},
      {"widestr_fun_atoul", "w", [](Call &c) { c.put_unsigned(widestr_fun_atoul(c.wstr(0))); }},
      {"widestr_es_digito", "C", [](Call &c) { c.put_number(widestr_es_digito(c.wchr(0))); }},
      {"widestr_es_caracter_alfabetico", "C",
       [](Call &c) { c.put_number(widestr_es_caracter_alfabetico(c.wchr(0))); }},
      {"widestr_es_caracter_alfa_numerico", "C",
       [](Call &c) { c.put_number(widestr_es_caracter_alfa_numerico(c.wchr(0))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

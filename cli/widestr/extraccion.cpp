// Front-end rows of the wide entries: substring extraction.
#include "tabla.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_extraccion_entries() {
  static const std::vector<Entry> kEntries = {
      {"widestr_fun_subcadena_inicial", "wu",
       [](Call &c) { c.put_owned(widestr_fun_subcadena_inicial(c.wstr(0), c.u32(1))); }},
      {"widestr_fun_subcadena_final", "wu",
       [](Call &c) { c.put_owned(widestr_fun_subcadena_final(c.wstr(0), c.u32(1))); }},
      {"widestr_fun_subcadena_anterior", "ww",
       [](Call &c) { c.put_owned(widestr_fun_subcadena_anterior(c.wstr(0), c.wstr(1))); }},
      {"widestr_fun_subcadena_anterior_may_o_min", "ww",
       [](Call &c) {
         c.put_owned(widestr_fun_subcadena_anterior_may_o_min(c.wstr(0), c.wstr(1)));
       }},
      {"widestr_fun_subcadena_posterior", "ww",
       [](Call &c) { c.put_owned(widestr_fun_subcadena_posterior(c.wstr(0), c.wstr(1))); }},
      {"widestr_fun_subcadena_posterior_may_o_min", "ww",
       [](Call &c) {
         c.put_owned(widestr_fun_subcadena_posterior_may_o_min(c.wstr(0), c.wstr(1)));
       }},
      {"widestr_fun_subcadena", "wCu",
       [](Call &c) { c.put_owned(widestr_fun_subcadena(c.wstr(0), c.wchr(1), c.u32(2))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

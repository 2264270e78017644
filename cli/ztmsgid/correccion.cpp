// Front-end rows of the message-id corrections.
#include "cli/table.h"
#include "widestr.h"
#include "zetostr.h"
#include "ztmsgid.h"

namespace zt::cli {

const std::vector<Entry> &ztmsgid_correccion_entries() {
  static const std::vector<Entry> kEntries = {
      {"ztmsgid_corrige_texto_ansi_de_msg_si_procede", "s",
       [](Call &c) { c.put_owned(ztmsgid_corrige_texto_ansi_de_msg_si_procede(c.str(0))); }},
      {"ztmsgid_corrige_texto_de_msg_si_procede", "w",
       [](Call &c) { c.put_owned(ztmsgid_corrige_texto_de_msg_si_procede(c.wstr(0))); }},
      // The by-value forms release what they are given: an owned copy.
      {"ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede", "s",
       [](Call &c) {
         // A copy that the memory service gave no block for (the copy
         // reports it) is not passed on as if the text were null.
         const char *texto = c.str(0);
         char *copia = cad_copia_cadena_opcional(texto);
         c.put_owned(texto && !copia
                         ? nullptr
                         : ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede(copia));
       }},
      {"ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede", "w",
       [](Call &c) {
         c.put_owned(ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede(
             widestr_fun_copia_opcional(c.wstr(0))));
       }},
      {"ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede", "S",
       [](Call &c) {
         c.put_owned(ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede(c.var(0)));
       }},
      {"ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede", "W",
       [](Call &c) {
         c.put_owned(ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede(c.wvar(0)));
       }},
  };
  return kEntries;
}

}  // namespace zt::cli

// Front-end rows of the byte entries: token extraction and parameter
// substitution.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

const std::vector<Entry> &zetostr_tokens_entries() {
  static const std::vector<Entry> kEntries = {
      // The 16-bit token number takes either reading of the argument: 65535
      // and -1 are the same number.
      {"cad_extrae_token", "hss",
       [](Call &c) {
         c.put_owned(cad_extrae_token(static_cast<uint16_t>(c.i16(0)), c.str(1), c.str(2)));
       }},
      {"cad_sustituye_parametros", "ss",
       [](Call &c) { c.put_owned(cad_sustituye_parametros(c.str(0), c.str(1))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

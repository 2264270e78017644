// Front-end row of the system's text for an error code.
#include "cli/table.h"
#include "strgetlasterror.h"

namespace zt::cli {

const std::vector<Entry> &strgetlasterror_texto_entries() {
  static const std::vector<Entry> kEntries = {
      {"strgetlasterror_texto_cod_error", "u",
       [](Call &c) { c.put_owned(strgetlasterror_texto_cod_error(c.u32(0))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

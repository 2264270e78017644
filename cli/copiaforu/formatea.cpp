// Front-end rows of the wide formatting entry.
#include "formatea.h"
#include "cli/table.h"

namespace zt::cli {

const std::vector<Entry> &copiaforu_formatea_entries() {
  static const std::vector<Entry> kEntries = {
      {"copiaforu_nousar_formatea", "F",
       [](Call &c) { c.put_owned(c.wformatted(0, copiaforu_nousar_formatea)); }},
  };
  return kEntries;
}

}  // namespace zt::cli

// Front-end rows of the wide entries: token extraction.
#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_tokens_entries() {
  static const std::vector<Entry> kEntries = {
      // The 16-bit token number takes either reading of the argument.
      ZT_CLI_WIDE(extrae_token, "hww",
                  c.put_owned(F(static_cast<uint16_t>(c.i16(0)), c.wstr(1), c.wstr(2)))),
  };
  return kEntries;
}

}  // namespace zt::cli

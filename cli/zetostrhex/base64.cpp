// Front-end rows of the Base64 entries.
#include "cli/table.h"
#include "zetostrhex.h"

namespace zt::cli {

// Rows that turn bytes into Base64 text and back, with the length always carried beside the bytes.
const std::vector<Entry> &zetostrhex_base64_entries() {
  static const std::vector<Entry> kEntries = {
      {"zetostrhex_nousar_buffer_a_cadena_Base64", "x",
       [](Call &c) {
         c.put_owned(zetostrhex_nousar_buffer_a_cadena_Base64(c.bytes(0), c.count(0)));
       }},
      {"zetostrhex_nousar_cadena_Base64_a_buffer", "sU",
       [](Call &c) {
         uint32_t *num_bytes = c.u32_var(1);
         char *buffer = zetostrhex_nousar_cadena_Base64_a_buffer(c.str(0), num_bytes);
         // The length is read in a later statement than the decoding that sets it; a null counter
         // gives size 0.
         c.put_owned_buffer(buffer, num_bytes ? *num_bytes : 0);
       }},
  };
  return kEntries;
}

}  // namespace zt::cli

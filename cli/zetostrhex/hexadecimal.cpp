// Front-end rows of the hexadecimal entries.
#include "cli/table.h"
#include "zetostrhex.h"

namespace zt::cli {

// Rows that encode to and decode from hexadecimal, for single characters and for whole buffers. An
// "x" argument gives both the bytes and their count, from the same index. Results leave by three
// routes: a reported number, the caller's variables or buffer, or a new block handed over as
// owned.
const std::vector<Entry> &zetostrhex_hexadecimal_entries() {
  static const std::vector<Entry> kEntries = {
      {"zetostrhex_codifica_caracter_u", "CKK",
       [](Call &c) {
         c.put_number(zetostrhex_codifica_caracter_u(c.wchr(0), c.wchr_var(1), c.wchr_var(2)));
       }},
      {"zetostrhex_decodifica_caracter_u", "CCK",
       [](Call &c) {
         c.put_number(zetostrhex_decodifica_caracter_u(c.wchr(0), c.wchr(1), c.wchr_var(2)));
       }},
      {"zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal", "xo",
       [](Call &c) {
         // c.count(1) passes the size of the output buffer along with it.
         zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal(c.bytes(0), c.count(0),
                                                              c.out_buffer(1), c.count(1));
       }},
      {"zetostrhex_nousar_buffer_a_cadena_hexadecimal", "x",
       [](Call &c) {
         c.put_owned(zetostrhex_nousar_buffer_a_cadena_hexadecimal(c.bytes(0), c.count(0)));
       }},
      {"zetostrhex_nousar_cadena_hex_a_buffer", "sUY",
       [](Call &c) {
         // The reported number is the entry's return value; length and block come back through
         // variables 1 and 2.
         c.put_number(
             zetostrhex_nousar_cadena_hex_a_buffer(c.str(0), c.u32_var(1), c.buffer_var(2)));
       }},
      {"zetostrhex_nousar_cadena_hexadecimal_a_buffer", "sU",
       [](Call &c) {
         uint32_t *num_bytes = c.u32_var(1);
         char *buffer = zetostrhex_nousar_cadena_hexadecimal_a_buffer(c.str(0), num_bytes);
         // Decoded data may contain zero bytes, so the size comes from the counter and not from a
         // terminator.
         c.put_owned_buffer(buffer, num_bytes ? *num_bytes : 0);
       }},
  };
  return kEntries;
}

}  // namespace zt::cli

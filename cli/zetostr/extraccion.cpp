// Front-end rows of the byte entries: substring extraction.
#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

namespace {

// The 16-bit counts take either reading of the argument: 65535 and -1 are
// the same count.
uint16_t count16(Call &c, int i) { return static_cast<uint16_t>(c.i16(i)); }

}  // namespace

// Makes the byte substring entries callable by name, with each result passed to put_owned. The
// widths of the counts differ between rows: "h" goes through count16, "z" is read with size and
// "u" with u32, so the letter and the accessor have to change together.
const std::vector<Entry> &zetostr_extraccion_entries() {
  // An i16 of -2 reaches cad_subcadena_inicial as 65534, whereas the size_t row passes its count
  // without narrowing it to 16 bits.
  static const std::vector<Entry> kEntries = {
      {"cad_subcadena_inicial", "sh",
       [](Call &c) { c.put_owned(cad_subcadena_inicial(c.str(0), count16(c, 1))); }},
      {"cad_subcadena_inicial_size_t", "sz",
       [](Call &c) { c.put_owned(cad_subcadena_inicial_size_t(c.str(0), c.size(1))); }},
      {"cad_subcadena_final", "sh",
       [](Call &c) { c.put_owned(cad_subcadena_final(c.str(0), count16(c, 1))); }},
      {"cad_subcadena_anterior", "ss",
       [](Call &c) { c.put_owned(cad_subcadena_anterior(c.str(0), c.str(1))); }},
      {"cad_subcadena_anterior_may_o_min", "ss",
       [](Call &c) { c.put_owned(cad_subcadena_anterior_may_o_min(c.str(0), c.str(1))); }},
      {"cad_subcadena_posterior", "ss",
       [](Call &c) { c.put_owned(cad_subcadena_posterior(c.str(0), c.str(1))); }},
      {"cad_subcadena_posterior_may_o_min", "ss",
       [](Call &c) { c.put_owned(cad_subcadena_posterior_may_o_min(c.str(0), c.str(1))); }},
      {"cad_subcadena", "scu",
       [](Call &c) { c.put_owned(cad_subcadena(c.str(0), c.chr(1), c.u32(2))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

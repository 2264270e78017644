// Front-end rows of the wide entries: trimming, padding and layout.
#include <cstdint>

#include "cli/table.h"
#include "widestr.h"

namespace zt::cli {

// Builds the trimming, padding and layout rows. Those with "W" edit the variable's block in place;
// those with "w" leave the source alone and print a new string.
const std::vector<Entry> &widestr_recorte_entries() {
  // The cast to uint16_t wraps modulo 65,536, so an i16 value of -25,536 reaches the entry as
  // 40,000.
  static const std::vector<Entry> kEntries = {
      ZT_CLI_WIDE(RTrim, "W", F(in_place_w(c, 0))),
      ZT_CLI_WIDE(LTrim, "W", F(in_place_w(c, 0))),
      ZT_CLI_WIDE(RTrim_cadena, "w", c.put_owned(F(c.wstr(0)))),
      ZT_CLI_WIDE(elimina_espacios_no_necesarios, "W", F(in_place_w(c, 0))),
      ZT_CLI_WIDE(pad_cadena, "wz", c.put_owned(F(c.wstr(0), c.size(1)))),
      ZT_CLI_WIDE(pad_cadena_izq, "wz", c.put_owned(F(c.wstr(0), c.size(1)))),
      ZT_CLI_WIDE(pad_cadena_centrada, "wzb", c.put_owned(F(c.wstr(0), c.size(1), c.boolean(2)))),
      // The width is 16-bit unsigned: 0 to 65,535.
      ZT_CLI_WIDE(abrevia_cadena_con_puntos, "whb",
                  c.put_owned(F(c.wstr(0), static_cast<uint16_t>(c.i16(1)), c.boolean(2)))),
      ZT_CLI_WIDE(genera_subrayado, "w", c.put_owned(F(c.wstr(0)))),
  };
  return kEntries;
}

}  // namespace zt::cli

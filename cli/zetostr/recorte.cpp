// Front-end rows of the byte entries: trimming, padding and layout.
#include <cstdint>

#include "cli/table.h"
#include "zetostr.h"

namespace zt::cli {

// Pairs each layout entry with a row in one of two styles. The "S" rows edit the caller's text
// inside its own block through in_place, with no way to hand back another pointer, so the result
// has to fit there. The "s" rows leave the argument alone and give a new string to put_owned, as
// padding needs when the text grows.
const std::vector<Entry> &zetostr_recorte_entries() {
  static const std::vector<Entry> kEntries = {
      {"RTrim", "S", [](Call &c) { RTrim(in_place(c, 0)); }},
      {"cad_LTrim", "S", [](Call &c) { cad_LTrim(in_place(c, 0)); }},
      {"cad_RTrim_cadena", "s", [](Call &c) { c.put_owned(cad_RTrim_cadena(c.str(0))); }},
      {"cad_elimina_espacios_no_necesarios", "S",
       [](Call &c) { cad_elimina_espacios_no_necesarios(in_place(c, 0)); }},
      {"cad_pad_cadena", "sz", [](Call &c) { c.put_owned(cad_pad_cadena(c.str(0), c.size(1))); }},
      {"cad_pad_cadena_izq", "sz",
       [](Call &c) { c.put_owned(cad_pad_cadena_izq(c.str(0), c.size(1))); }},
      {"cad_pad_cadena_centrada", "szb",
       [](Call &c) { c.put_owned(cad_pad_cadena_centrada(c.str(0), c.size(1), c.boolean(2))); }},
      // The width is 16-bit unsigned: 0 to 65,535.
      {"cad_abrevia_cadena_con_puntos", "shb",
       [](Call &c) {
         // The cast turns a negative reading into the unsigned width with the same bits: -536
         // becomes 65000.
         c.put_owned(cad_abrevia_cadena_con_puntos(c.str(0), static_cast<uint16_t>(c.i16(1)),
                                                   c.boolean(2)));
       }},
      {"cad_genera_subrayado", "s", [](Call &c) { c.put_owned(cad_genera_subrayado(c.str(0))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

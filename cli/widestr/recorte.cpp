// Front-end rows of the wide entries: trimming, padding and layout.
#include <cstdint>

#include "tabla.h"
#include "widestr.h"

namespace zt::cli {

const std::vector<Entry> &widestr_recorte_entries() {
  static const std::vector<Entry> kEntries = {
      {"widestr_fun_RTrim", "W", [](Call &c) { widestr_fun_RTrim(in_place_w(c, 0)); }},
      {"widestr_fun_LTrim", "W", [](Call &c) { widestr_fun_LTrim(in_place_w(c, 0)); }},
      {"widestr_fun_RTrim_cadena", "w",
       [](Call &c) { c.put_owned(widestr_fun_RTrim_cadena(c.wstr(0))); }},
      {"widestr_fun_elimina_espacios_no_necesarios", "W",
       [](Call &c) { widestr_fun_elimina_espacios_no_necesarios(in_place_w(c, 0)); }},
      {"widestr_fun_pad_cadena", "wz",
       [](Call &c) { c.put_owned(widestr_fun_pad_cadena(c.wstr(0), c.size(1))); }},
      {"widestr_fun_pad_cadena_izq", "wz",
       [](Call &c) { c.put_owned(widestr_fun_pad_cadena_izq(c.wstr(0), c.size(1))); }},
      {"widestr_fun_pad_cadena_centrada", "wzb",
       [](Call &c) {
         c.put_owned(widestr_fun_pad_cadena_centrada(c.wstr(0), c.size(1), c.boolean(2)));
       }},
      // The width is 16-bit unsigned: 0 to 65,535.
      {"widestr_fun_abrevia_cadena_con_puntos", "whb",
       [](Call &c) {
         c.put_owned(widestr_fun_abrevia_cadena_con_puntos(
             c.wstr(0), static_cast<uint16_t>(c.i16(1)), c.boolean(2)));
       }},
      {"widestr_fun_genera_subrayado", "w",
       [](Call &c) { c.put_owned(widestr_fun_genera_subrayado(c.wstr(0))); }},
  };
  return kEntries;
}

}  // namespace zt::cli

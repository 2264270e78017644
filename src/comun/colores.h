// Translation of the text form of stored texts (escapes and colour codes)
// into their internal form, shared by the two widths.
#ifndef ZT_COMUN_COLORES_H
#define ZT_COMUN_COLORES_H

#include "comun/family.h"
#include "comun/marcas.h"
#include "comun/text.h"
#include "frame/check.h"

namespace zt {

inline void store_colour_flag(zt_bool *con_color, zt_bool valor) {
  if (con_color) *con_color = valor;
}

// A copy of `cadena` translated in place: the write position never passes
// the read position. «\c» without two digits after it ends the translation:
// the copy is released and the result is null.
template <class F, class Ch = typename F::Char>
Ch *translate_colour_codes(const F &familia, const Ch *cadena, zt_bool *con_color) {
  Ch *buffer = familia.copy(cadena);
  if (!buffer) return nullptr;  // reported by the copy
  const size_t n = Text<Ch>::length(buffer);
  size_t w = 0;
  for (size_t i = 0; i < n;) {
    const Ch c = buffer[i];
    if (c == '\r') {
      // Dropped; the character after it is taken as it is.
      buffer[w++] = buffer[i + 1];
      i += 2;
      continue;
    }
    if (c != '\\') {
      buffer[w++] = c;
      ++i;
      continue;
    }
    const Ch siguiente = buffer[i + 1];
    if (siguiente != 'c' && siguiente != 'C') {
      // «\#», «\\» and a backslash before any other character (the
      // terminator included) all stand for the character after it.
      buffer[w++] = siguiente;
      i += 2;
      continue;
    }
    const Ch decenas = buffer[i + 2];
    const bool hay_decenas =
        ZT_CHECK_AS(kTratatxtVia, "ztstdc_isdigit(buffer[i+2])", is_decimal_digit(decenas));
    // A code cut short by the terminator has no fourth character to look at.
    const bool hay_unidades =
        decenas != 0 &&
        ZT_CHECK_AS(kTratatxtVia, "ztstdc_isdigit(buffer[i+3])", is_decimal_digit(buffer[i + 3]));
    if (!hay_decenas || !hay_unidades) {
      release(buffer);
      return nullptr;
    }
    const unsigned color = 10 * (code_of(decenas) - '0') + (code_of(buffer[i + 3]) - '0');
    buffer[w++] = static_cast<Ch>(kColourCode);
    if (color == 0) {
      buffer[w++] = static_cast<Ch>(kColourDefault);
      store_colour_flag(con_color, 0);
    } else {
      ZT_CHECK(kTratatxtVia, color <= 16);
      buffer[w++] = static_cast<Ch>(color);
      store_colour_flag(con_color, CIERTO);
    }
    i += 4;
  }
  buffer[w] = 0;
  return buffer;
}

}  // namespace zt

#endif

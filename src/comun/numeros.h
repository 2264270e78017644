// The number readers and digit test that the byte and wide entries share.
// The widths differ only in the C function that reads the text, which each
// entry names, and in the report path of their check.
#ifndef ZT_COMUN_NUMEROS_H
#define ZT_COMUN_NUMEROS_H

#include "frame/check.h"

namespace zt {

// The number that `lee` reads from `str`, or 0 after reporting a null `str`.
template <class Ch, class Via, class Reader>
auto read_number(const Via &via, const Ch *str, Reader lee) -> decltype(lee(str)) {
  if (!ZT_GIVEN(via, str)) return 0;
  return lee(str);
}

// '0' to '9' only: a digit of another script, or a value outside the
// character's range, is none.
template <class T>
constexpr zt_bool is_ascii_digit(T caracter) {
  return caracter >= 0x30 && caracter <= 0x39 ? CIERTO : 0;
}

}  // namespace zt

#endif

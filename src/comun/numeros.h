// The number readers and digit test that the byte and wide entries share.
// The widths differ only in the C function that reads the text (byte: the
// wrappers' atof, atoi, _atoi64, atol; wide: wcstod, _wtoi, _wtoi64, wcstol,
// wcstoul) and in the report path of their check.
#ifndef ZT_COMUN_NUMEROS_H
#define ZT_COMUN_NUMEROS_H

#include "check.h"

namespace zt {

// The number that `lee` reads from `str`, or 0 after reporting a null `str`.
template <class Ch, class Via, class Lee>
auto read_number(const Via &via, const Ch *str, Lee lee) -> decltype(lee(str)) {
  if (!ZT_CHECK(via, (str) != NULL)) return 0;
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

// The number readers and digit test that the byte and wide entries share.
// The widths differ only in the C function that reads the text, named in
// the family's number readers, and in the report path of their check.
#ifndef ZT_COMUN_NUMEROS_H
#define ZT_COMUN_NUMEROS_H

#include "check.h"
#include "familia.h"

namespace zt {

// The number that the family's reader `lee` reads from `str`, or 0 after
// reporting a null `str`.
template <class F, class T>
T read_number(const F &familia, const typename F::Char *str,
              T (F::*lee)(const typename F::Char *) const) {
  if (!ZT_GIVEN(familia.via(), str)) return 0;
  return (familia.*lee)(str);
}

// '0' to '9' only: a digit of another script, or a value outside the
// character's range, is none.
template <class T>
constexpr zt_bool is_ascii_digit(T caracter) {
  return caracter >= 0x30 && caracter <= 0x39 ? CIERTO : 0;
}

}  // namespace zt

#endif

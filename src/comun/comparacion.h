// Order and equality of two strings of one width. The C library's
// comparisons may answer with any magnitude; callers of the order entries
// get exactly -1, 0 or 1.
//
// The lexicographic order is not here: the two widths reach the same order
// by different means (the byte one folds two owned copies and compares them
// whole, the wide one folds one character pair at a time without
// allocating), each in its own family's source.
#ifndef ZT_COMUN_COMPARACION_H
#define ZT_COMUN_COMPARACION_H

#include <cstdint>

#include "comun/text.h"

namespace zt {

inline int32_t order_of(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }

template <class Ch>
int32_t order(const Ch *a, const Ch *b) {
  return order_of(Text<Ch>::compare(a, b));
}

template <class Ch>
int32_t order_ignoring_case(const Ch *a, const Ch *b) {
  return order_of(Text<Ch>::compare_ignoring_case(a, b));
}

template <class Ch>
zt_bool equal(const Ch *a, const Ch *b) {
  return Text<Ch>::compare(a, b) == 0 ? CIERTO : 0;
}

template <class Ch>
zt_bool equal_ignoring_case(const Ch *a, const Ch *b) {
  return Text<Ch>::compare_ignoring_case(a, b) == 0 ? CIERTO : 0;
}

}  // namespace zt

#endif

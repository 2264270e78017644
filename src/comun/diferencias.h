// Difference strings, shared by the two widths.
#ifndef ZT_COMUN_DIFERENCIAS_H
#define ZT_COMUN_DIFERENCIAS_H

#include <algorithm>

#include "comun/family.h"
#include "comun/text.h"

namespace zt {

// A copy of the longer text (the second at equal lengths) with an at sign
// wherever the code units differ and wherever only the longer one has any.
template <class F, class Ch = typename F::Char>
Ch *mark_differences(const F &familia, const Ch *cadena1, const Ch *cadena2) {
  const size_t n1 = familia.length(cadena1);
  const size_t n2 = familia.length(cadena2);
  if (!cadena1 || !cadena2) return nullptr;  // reported by the lengths
  // One pass over both texts; past the shorter one every unit is marked, so
  // the longer text's tail is never copied.
  const size_t corta = std::min(n1, n2);
  const size_t total = std::max(n1, n2);
  Ch *resultado = new_block<Ch>(total + 1);
  for (size_t i = 0; i < corta; ++i)
    resultado[i] = cadena1[i] == cadena2[i] ? cadena1[i] : static_cast<Ch>('@');
  std::fill(resultado + corta, resultado + total, static_cast<Ch>('@'));
  return resultado;
}

}  // namespace zt

#endif

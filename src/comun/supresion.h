// Removal of a known prefix or suffix from a caller-held string, and of the
// first occurrence of a substring, shared by the two widths. The entries
// state their checks and the prefix or suffix tests that guard them; the
// steps below take the characters off, through the width's copy, destroy
// and new block.
#ifndef ZT_COMUN_SUPRESION_H
#define ZT_COMUN_SUPRESION_H

#include "comun/extraccion.h"
#include "comun/family.h"
#include "comun/text.h"

namespace zt {

// Takes as many characters off the front of *org as `inicial` has, whatever
// they are: a new string of the text behind them replaces *org, and the old
// block is returned for the caller to release, so the variable always
// receives a new block. A null string (reported by the test) or one shorter
// than `inicial` is left as it is, and null is returned.
template <class F, class Ch = typename F::Char>
Ch *detach_prefix(const F &familia, Ch **org, const Ch *inicial) {
  if (!*org || !inicial) return nullptr;
  // Measured before anything changes: `inicial` may be *org itself.
  const size_t n = Text<Ch>::length(inicial);
  if (length_up_to(*org, n) < n) return nullptr;
  Ch *antigua = *org;
  *org = familia.copy(antigua + n);
  return antigua;
}

// The same, with the old block released at once.
template <class F, class Ch = typename F::Char>
void remove_prefix(const F &familia, Ch **org, const Ch *inicial) {
  Ch *antigua = detach_prefix(familia, org, inicial);
  if (antigua) familia.destroy(&antigua);
}

// Takes as many characters off the end of *org as `final` has, in place: a
// terminator where they start, and the block shrunk to the new length + 1
// (it may move). A null string or one shorter than `final` is left as it is.
template <class Ch>
void remove_suffix(Ch **org, const Ch *final) {
  if (!*org || !final) return;
  // Both measured before the terminator goes in: `final` may be a tail of
  // *org.
  const size_t n = Text<Ch>::length(final);
  const size_t longitud = Text<Ch>::length(*org);
  if (longitud < n) return;
  const size_t resto = longitud - n;
  (*org)[resto] = 0;
  *org = resize_block(*org, resto);
}

// A new string of `cad_origen` without the first occurrence of
// `cad_a_suprimir`, built in one block of its final length + 1; null when it
// does not occur.
template <class F, class Ch = typename F::Char>
Ch *without_first(const F &familia, const Ch *cad_origen, const Ch *cad_a_suprimir) {
  const Ch *hallado = Text<Ch>::find(cad_origen, cad_a_suprimir);
  if (!hallado) return nullptr;
  const size_t delante = static_cast<size_t>(hallado - cad_origen);
  const Ch *detras = hallado + Text<Ch>::length(cad_a_suprimir);
  const size_t cola = Text<Ch>::length(detras);
  Ch *nueva = familia.new_string(delante + cola + 1);
  svc::ztstdc_memcpy(nueva, cad_origen, delante * sizeof(Ch));
  svc::ztstdc_memcpy(nueva + delante, detras, cola * sizeof(Ch));
  return nueva;
}

}  // namespace zt

#endif

// The lifecycle steps that the byte and wide entries share. Each takes the
// report path of its entry (`via`) and, where the widths release or copy
// differently, the entry's own destroy or copy as a callable.
#ifndef ZT_COMUN_CREACION_H
#define ZT_COMUN_CREACION_H

#include <cstdint>
#include <functional>

#include "check.h"
#include "texto.h"

namespace zt {

template <class Ch, class Via>
size_t length(const Via &via, const Ch *cadena) {
  if (!ZT_CHECK(via, (cadena) != NULL)) return 0;
  return Text<Ch>::length(cadena);
}

template <class Ch, class Via>
zt_bool is_empty(const Via &via, const Ch *cadena) {
  if (!ZT_CHECK(via, (cadena) != NULL)) return 0;
  return cadena[0] == 0 ? CIERTO : 0;
}

// Copies `cadena` into *destino when there is a destination. The copy's own
// check reports a null `cadena` a second time, as callers expect.
template <class Ch, class Via, class Copy>
void copy_if_given(const Via &via, Ch **destino, const Ch *cadena, Copy copy) {
  ZT_CHECK(via, (cadena) != NULL);
  if (destino) *destino = copy(cadena);
}

// Entries first, in order, then the array (element size 8). `destroy_entry`
// is the destroy of the list's width: the byte one ignores a null entry,
// the wide one reports it.
template <class Ch, class Via, class Destroy>
void destroy_list(const Via &via, uint32_t nlineas, Ch ***lista, Destroy destroy_entry) {
  if (!ZT_CHECK(via, (lista) != NULL)) return;
  if (nlineas == 0) {
    // An array with no count is the caller's to keep: releasing it could
    // leak or free entries the count does not cover.
    ZT_CHECK(via, *lista == NULL);
    return;
  }
  if (!ZT_CHECK(via, (*lista) != NULL)) return;
  for (uint32_t i = 0; i < nlineas; ++i) destroy_entry(&(*lista)[i]);
  svc::zetospy_nousar_free_pp(lista, sizeof(Ch *));
}

// Whether `p` points into the text `s` (its terminator included).
template <class Ch>
bool points_into(const Ch *p, const Ch *s) {
  return s && p && std::less_equal<const Ch *>()(s, p) &&
         std::less_equal<const Ch *>()(p, s + Text<Ch>::length(s));
}

template <class Ch, class Via, class Destroy, class Copy>
void replace(const Via &via, Ch **org, const Ch *nueva, Destroy destroy, Copy copy) {
  const bool have_org = ZT_CHECK(via, (org) != NULL);
  // A new string that is a piece of the old one is copied before the old
  // one goes. Both are then valid strings, so neither step reports and the
  // order of the reports is the same either way.
  Ch *copia = have_org && points_into(nueva, *org) ? copy(nueva) : nullptr;
  // The wide destroy checks the address again and reports it; its own check
  // then keeps it from touching the null address.
  destroy(org);
  if (!have_org) return;
  *org = copia ? copia : copy(nueva);
}

}  // namespace zt

#endif

// The lifecycle steps that the byte and wide entries share. Each takes the
// family of its entry, which gives the report path and, where the widths
// release or copy differently, the entry's own destroy or copy.
#ifndef ZT_COMUN_CREACION_H
#define ZT_COMUN_CREACION_H

#include <cstdint>
#include <functional>

#include "comun/family.h"
#include "comun/text.h"
#include "frame/check.h"

namespace zt {

template <class Ch, class Via>
size_t length(const Via &via, const Ch *cadena) {
  if (!ZT_GIVEN(via, cadena)) return 0;
  return Text<Ch>::length(cadena);
}

template <class Ch, class Via>
zt_bool is_empty(const Via &via, const Ch *cadena) {
  if (!ZT_GIVEN(via, cadena)) return 0;
  return cadena[0] == 0 ? CIERTO : 0;
}

// Copies `cadena` into *destino when there is a destination. The copy's own
// check reports a null `cadena` a second time, as callers expect.
template <class F, class Ch = typename F::Char>
void copy_if_given(const F &familia, Ch **destino, const Ch *cadena) {
  ZT_GIVEN(familia.via(), cadena);
  if (destino) *destino = familia.copy(cadena);
}

// Entries first, in order, through the destroy of the list's width, then
// the array (element size 8).
template <class F, class Ch = typename F::Char>
void destroy_list(const F &familia, uint32_t nlineas, Ch ***lista) {
  const auto via = familia.via();
  if (!ZT_GIVEN(via, lista)) return;
  if (nlineas == 0) {
    // An array with no count is the caller's to keep: releasing it could
    // leak or free entries the count does not cover.
    ZT_CHECK(via, *lista == NULL);
    return;
  }
  if (!ZT_GIVEN(via, *lista)) return;
  for (uint32_t i = 0; i < nlineas; ++i) familia.destroy(&(*lista)[i]);
  svc::zetospy_nousar_free_pp(lista, sizeof(Ch *));
}

// Whether `p` points into the text `s` (its terminator included).
template <class Ch>
bool points_into(const Ch *p, const Ch *s) {
  return s && p && std::less_equal<const Ch *>()(s, p) &&
         std::less_equal<const Ch *>()(p, s + Text<Ch>::length(s));
}

// The optional copy and destroy of each width, for which a null string is
// no fault: the replacement's optional mode and the line lists' append.
template <class Ch>
struct Optional;

template <>
struct Optional<char> {
  static char *copy(const ByteFamily &, const char *s) { return cad_copia_cadena_opcional(s); }
  // GCOVR_EXCL_START: no byte entry replaces in the optional mode; replace()
  // names this for either width
  static void destroy(const ByteFamily &, char **s) { zetostr_destruye_opcional(s); }
  // GCOVR_EXCL_STOP
};

template <>
struct Optional<zt_wchar> {
  static zt_wchar *copy(const WideFamily &familia, const zt_wchar *s) {
    return widestr_nousar_copia_opcional(s, familia.modulo_origen, familia.linea_modulo_origen);
  }
  static void destroy(const WideFamily &familia, zt_wchar **s) {
    widestr_nousar_destruye_opcional(s, familia.modulo_origen, familia.linea_modulo_origen);
  }
};

// Which copy and destroy a replacement goes through: the plain ones, or the
// optional ones.
enum class ReplaceMode { kPlain, kOptional };

template <class F, class Ch = typename F::Char>
void replace(const F &familia, Ch **org, const Ch *nueva, ReplaceMode mode = ReplaceMode::kPlain) {
  const bool opcional = mode == ReplaceMode::kOptional;
  const bool have_org = ZT_GIVEN(familia.via(), org);
  // A new string that is a piece of the old one is copied before the old
  // one goes. Both are then valid strings, so neither step reports and the
  // order of the reports is the same either way.
  Ch *copia = have_org && points_into(nueva, *org) ? familia.copy(nueva) : nullptr;
  // The wide destroy checks the address again and reports it; its own check
  // then keeps it from touching the null address.
  if (opcional)
    Optional<Ch>::destroy(familia, org);
  else
    familia.destroy(org);
  if (!have_org) return;
  if (!copia) copia = opcional ? Optional<Ch>::copy(familia, nueva) : familia.copy(nueva);
  *org = copia;
}

}  // namespace zt

#endif

// Extraction of pieces, shared by the two widths. Each entry states its own
// checks; the steps below cut the pieces, find the occurrences and walk the
// fields, calling the width's copy, fold and new block through its family.
//
// The exact steps read their text once and copy the piece once; the
// case-ignoring ones add the two copies they fold, as the entries' callers
// expect (the conversions' reports reach them). The initial
// piece measures `org` only as far as one past the count it cuts: whether
// the text is empty, shorter than, as long as or longer than the count is
// all its checks and its result depend on, and a caller cutting field after
// field from a long text (the splitting) then pays for each field alone.
#ifndef ZT_COMUN_EXTRACCION_H
#define ZT_COMUN_EXTRACCION_H

#include <algorithm>
#include <cstdint>

#include "comun/family.h"
#include "comun/text.h"
#include "frame/check.h"

namespace zt {

// How many characters of `org` (already checked) the initial piece of
// `num_caracteres` finds: `longitud`, counted no further than one past the
// count. The first `conocidos` are known to be there (a position found in
// `org`) and are not read again. An empty `org` is reported and the piece
// goes on.
template <class F, class Ch = typename F::Char>
size_t initial_length(const F &familia, const Ch *org, size_t num_caracteres,
                      size_t conocidos = 0) {
  const size_t longitud =
      conocidos + length_up_to(org + conocidos, with_terminator(num_caracteres) - conocidos);
  ZT_CHECK(familia.own_via(), longitud > 0);
  return longitud;
}

// The block of a piece of `num` characters: num + 1. A count whose successor
// wraps in its own type (SIZE_MAX, or UINT32_MAX among the wide counts) is
// not taken: the block then holds the `longitud` characters there are.
template <class Count>
size_t piece_block(Count num, size_t longitud) {
  return num + 1 == 0 ? longitud + 1 : static_cast<size_t>(num) + 1;
}

// A new string in a zero-filled block of `bloque` characters holding the
// first min(n, bloque - 1) characters at `inicio`.
template <class F, class Ch = typename F::Char>
Ch *new_piece(const F &familia, const Ch *inicio, size_t n, size_t bloque) {
  Ch *pieza = familia.new_string(bloque);
  const size_t copiados = std::min(n, bloque - 1);
  if (copiados > 0) svc::ztstdc_memcpy(pieza, inicio, copiados * sizeof(Ch));
  pieza[bloque - 1] = 0;
  return pieza;
}

// The initial piece of `num_caracteres` characters of `org`, of which
// `longitud` exist (from initial_length), after the entry's count check.
// Past the end of `org` the piece holds all of it.
template <class F, class Count, class Ch = typename F::Char>
Ch *initial_piece(const F &familia, const Ch *org, Count num_caracteres, size_t longitud) {
  return new_piece(familia, org, longitud, piece_block(num_caracteres, longitud));
}

// The initial piece of `org` up to `posicion`, a position found in `org`
// itself: what the width's initial piece gives, with its reports, without
// measuring again what the search has read. Its count check holds by
// construction.
template <class F, class Ch = typename F::Char>
Ch *piece_before(const F &familia, const Ch *org, size_t posicion) {
  const size_t longitud = initial_length(familia, org, posicion, posicion);
  if (posicion == longitud) return familia.copy(org);
  return initial_piece(familia, org, posicion, longitud);
}

// The last `num_caracteres` characters of the `longitud` of `org`, after the
// entry's checks.
template <class F, class Ch = typename F::Char>
Ch *final_piece(const F &familia, const Ch *org, size_t num_caracteres, size_t longitud) {
  return new_piece(familia, org + (longitud - num_caracteres), num_caracteres, num_caracteres + 1);
}

// The text behind the occurrence `final` of `subc`. It is the final piece of
// the string searched whose count is what follows the occurrence; that
// piece's checks hold by construction, so it is cut here from the
// occurrence on, without measuring the whole string again.
template <class F, class Ch = typename F::Char>
Ch *piece_behind(const F &familia, const Ch *final, const Ch *subc) {
  const Ch *resto = final + Text<Ch>::length(subc);
  const size_t n = Text<Ch>::length(resto);
  return new_piece(familia, resto, n, n + 1);
}

// An occurrence found ignoring case: where it starts in the folded text and
// how many characters follow it there.
struct FoldedMatch {
  bool copied;  // both copies were made; else their copy has reported
  bool found;
  size_t posicion;
  size_t detras;
};

// The first occurrence of `subc` in `str`, looked for in copies of both
// folded by the width's case (the copies report a null argument). The
// copies are released before the caller cuts its piece from `str` itself,
// which keeps its case. A fold that changed a copy's length could leave the
// position or count off in `str`, never past it: the pieces measure `str`
// and check the count against it.
template <class F, class Ch = typename F::Char>
FoldedMatch find_folded(const F &familia, const Ch *str, const Ch *subc) {
  Ch *texto = familia.copy(str);
  Ch *buscada = familia.copy(subc);
  FoldedMatch match{texto && buscada, false, 0, 0};
  if (match.copied) {
    familia.fold(texto);
    familia.fold(buscada);
    if (const Ch *final = Text<Ch>::find(texto, buscada)) {
      match.found = true;
      match.posicion = static_cast<size_t>(final - texto);
      // The occurrence is `buscada` itself: only the text behind it is
      // measured, not the occurrence a second time.
      match.detras = Text<Ch>::length(final + Text<Ch>::length(buscada));
    }
  }
  familia.destroy(&texto);
  familia.destroy(&buscada);
  return match;
}

// Field number `num` of `texto`, counted from 0, fields separated by
// `separador`: the field without its separator, cut as the width's initial
// piece cuts it, or a copy of the last field. Asking for a field past the last one
// is reported and gives the last field. A zero separator would be found at
// the terminator: such a text has no separator, and the scan never passes
// its end.
template <class F, class Ch = typename F::Char>
Ch *field(const F &familia, const Ch *texto, Ch separador, uint32_t num) {
  const auto via = familia.via();
  if (!ZT_GIVEN(via, texto)) return nullptr;
  const Ch *campo = texto;
  if (separador != 0) {
    for (const Ch *fin = Text<Ch>::find(campo, separador); fin;
         fin = Text<Ch>::find(campo, separador)) {
      if (num == 0) return piece_before(familia, campo, static_cast<size_t>(fin - campo));
      --num;
      campo = fin + 1;
    }
  }
  ZT_CHECK(via, num == 0);
  return familia.copy(campo);
}

}  // namespace zt

#endif

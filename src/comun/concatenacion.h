// The joining steps that the byte and wide entries share.
//
// Where the widths part ways is the append of text to a caller-held string:
// the byte append grows the caller's block by reallocation to exactly the
// joined length plus one (the block may move), while the wide append never
// reallocates: it joins into a new block and releases the old one, so the
// caller's variable always receives a new block. Each width's append is
// written in its own file; the steps below call it, and the width's copy and
// destroy, through the width's family.
#ifndef ZT_COMUN_CONCATENACION_H
#define ZT_COMUN_CONCATENACION_H

#include <cstdint>

#include "comun/creacion.h"
#include "comun/family.h"
#include "comun/text.h"
#include "frame/check.h"

namespace zt {

// Puts the text `texto` in front of the string in *org (already checked):
// `texto` is copied first, the old string appended to the copy and then
// released, and the copy stored. The variable always receives a new block.
// A null `texto` is reported by the copy and leaves *org as it was.
template <class F, class Ch = typename F::Char>
void insert_in_front(const F &familia, Ch **org, const Ch *texto) {
  Ch *copia = familia.copy(texto);
  if (!copia) return;
  if (*org) {
    familia.append(&copia, *org);
    familia.destroy(org);
  }
  *org = copia;
}

// Grows the array *texto of `numlineas` entries by exactly one 8-byte entry,
// for entry number `numlineas`. There is never spare room, so a list of n
// lines costs n reallocations.
template <class Ch>
void grow_by_one(Ch ***texto, uint32_t numlineas) {
  // The size is counted in size_t so that the block always holds the entry
  // written at index numlineas.
  const size_t entradas = static_cast<size_t>(numlineas) + 1;
  *texto = static_cast<Ch **>(svc::zetospy_nousar_realloc(*texto, entradas * sizeof(Ch *)));
}

// Grows the list by one entry and stores a copy of `str` (or null, for a
// null `str`) in it as entry number *numlineas, then counts it. A copy that
// the memory service gave no block for (the byte copy reports it and gives
// null) adds nothing: the list keeps its entries and its count, and an
// array made for this line alone is released.
template <class F, class Ch = typename F::Char>
void push_line(const F &familia, Ch ***texto, uint32_t *numlineas, const Ch *str) {
  const bool nueva = *texto == nullptr;
  grow_by_one(texto, *numlineas);
  Ch *copia = Optional<Ch>::copy(familia, str);
  if (str && !copia) {
    if (nueva) svc::zetospy_nousar_free_pp(texto, sizeof(Ch *));
    return;
  }
  (*texto)[*numlineas] = copia;
  ++*numlineas;
}

// Appends a copy of `str` to the list (*texto, *numlineas) with the checks
// both widths make. An array that is present with a count of 0 is reported
// and treated as empty: it becomes a one-entry array.
template <class F, class Ch = typename F::Char>
void append_line(const F &familia, Ch ***texto, const Ch *str, uint32_t *numlineas) {
  const auto via = familia.via();
  if (!ZT_CHECK(via, texto && str && numlineas)) return;
  if (*texto == nullptr) {
    // Entries the count claims but the array lacks cannot be made up.
    if (!ZT_CHECK(via, *numlineas == 0)) return;
  } else {
    ZT_CHECK(via, *numlineas > 0);
  }
  push_line(familia, texto, numlineas, str);
}

}  // namespace zt

#endif

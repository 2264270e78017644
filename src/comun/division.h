// Splitting a text into a new string list, shared by the two widths.
//
// Every split reads its text once, left to right, with a moving position,
// and cuts each piece straight from the text: one copy into a block of the
// piece's length + 1. The text is never copied whole, changed or moved, so
// a text of n characters in k pieces costs O(n + k) work. The array grows by
// exactly one entry per piece, as every line-list append grows it.
//
// The caller's list pointer is set to null as soon as its address is known
// to be given, so that after any failed check the caller holds the empty
// list (a null array, count 0) that the result 0 describes.
#ifndef ZT_COMUN_DIVISION_H
#define ZT_COMUN_DIVISION_H

#include <cstdint>

#include "comun/concatenacion.h"
#include "comun/extraccion.h"
#include "comun/family.h"
#include "comun/text.h"
#include "frame/check.h"

namespace zt {

// Appends the `n` characters at `inicio` as a new string, entry number
// `cuenta`, and counts it.
template <class F, class Ch = typename F::Char>
void append_piece(const F &familia, Ch ***lista, uint32_t &cuenta, const Ch *inicio, size_t n) {
  grow_by_one(lista, cuenta);
  (*lista)[cuenta] = new_piece(familia, inicio, n, n + 1);
  ++cuenta;
}

// The length of the first `longitud` characters of `texto` without the
// spaces at their end. Blank is the space alone: tabs and line breaks stay.
template <class Ch>
size_t without_trailing_spaces(const Ch *texto, size_t longitud) {
  while (longitud > 0 && texto[longitud - 1] == ' ') --longitud;
  return longitud;
}

// Whether the `n` characters at `p` are those of `s`.
template <class Ch>
bool same_run(const Ch *p, const Ch *s, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (p[i] != s[i]) return false;
  return true;
}

// The first `c` (not the terminator) at or after `p`, or null, as the
// text's search gives it. The unit at `p` is looked at first: in a text
// dense with separators the next one is mostly right there, and a search
// called for each piece would cost more than the piece's own work.
template <class Ch>
const Ch *next_separator(const Ch *p, Ch c) {
  return *p == c ? p : Text<Ch>::find(p, c);
}

// Whether the spaces at the end of the text go before it is split.
enum class Blanks { kTrimmed, kKept };

// The pieces of `texto` between the occurrences of `cad_separador`, found
// left to right without overlapping, empty pieces kept; with kTrimmed the
// spaces at the end of the text go first, so a separator has to occur
// within what is left. An empty separator never occurs: the text is the
// only piece. Every list holds at least one entry.
template <class F, class Ch = typename F::Char>
uint32_t split_at(const F &familia, const Ch *texto, const Ch *cad_separador, Ch ***lista,
                  Blanks blancos) {
  const auto via = familia.via();
  if (!ZT_GIVEN(via, lista)) return 0;
  *lista = nullptr;
  if (!ZT_GIVEN(via, texto)) return 0;
  if (!ZT_GIVEN(via, cad_separador)) return 0;
  size_t longitud = Text<Ch>::length(texto);
  if (blancos == Blanks::kTrimmed) longitud = without_trailing_spaces(texto, longitud);
  const size_t m = Text<Ch>::length(cad_separador);
  uint32_t cuenta = 0;
  const Ch *pieza = texto;
  if (m > 0 && m <= longitud) {
    // The last place where the whole separator still fits before the end.
    const Ch *const ultimo = texto + (longitud - m);
    const Ch primero = cad_separador[0];
    for (const Ch *p = next_separator(pieza, primero); p && p <= ultimo;
         p = next_separator(p, primero)) {
      if (!same_run(p, cad_separador, m)) {
        ++p;
        continue;
      }
      append_piece(familia, lista, cuenta, pieza, static_cast<size_t>(p - pieza));
      p += m;
      pieza = p;
    }
  }
  append_piece(familia, lista, cuenta, pieza, static_cast<size_t>(texto + longitud - pieza));
  return cuenta;
}

// The argument list of `texto`: the pieces between the occurrences of the
// character `separador`, empty ones kept but for an empty last piece, and a
// null entry at the end that the count includes. A zero separator would be
// found at the terminator and the scan carried past it: it is reported and
// separates nothing.
template <class F, class Ch = typename F::Char>
uint32_t split_arguments(const F &familia, const Ch *texto, Ch separador, Ch ***lista) {
  const auto via = familia.via();
  if (!ZT_GIVEN(via, lista)) return 0;
  *lista = nullptr;
  // The text is read in place; a null one is reported by the copy, whose
  // check it is.
  if (!texto) {
    familia.copy(texto);
    return 0;
  }
  const bool separa = ZT_CHECK(via, separador != 0);
  uint32_t cuenta = 0;
  const Ch *pieza = texto;
  if (separa) {
    for (const Ch *p = next_separator(pieza, separador); p; p = next_separator(pieza, separador)) {
      append_piece(familia, lista, cuenta, pieza, static_cast<size_t>(p - pieza));
      pieza = p + 1;
    }
  }
  const size_t resto = Text<Ch>::length(pieza);
  if (resto > 0) append_piece(familia, lista, cuenta, pieza, resto);
  grow_by_one(lista, cuenta);
  (*lista)[cuenta++] = nullptr;
  return cuenta;
}

// How many non-null entries the argument list of `txt` (already checked)
// has: the occurrences of `separador`, and one more when text follows the
// last. A zero separator is reported and separates nothing.
template <class F, class Ch = typename F::Char>
uint32_t count_arguments(const F &familia, const Ch *txt, Ch separador) {
  if (!ZT_CHECK(familia.via(), separador != 0)) return txt[0] != 0 ? 1 : 0;
  // Counted in vectors over the measured text, so that a text dense with
  // separators costs no more than one without.
  const size_t longitud = Text<Ch>::length(txt);
  const auto cuenta = static_cast<uint32_t>(scan::count_unit(txt, longitud, separador));
  return longitud > 0 && txt[longitud - 1] != separador ? cuenta + 1 : cuenta;
}

// The words of a text, maximal runs of characters other than the space, in
// the order of the text: tabs and line breaks belong to the words.
template <class Ch>
class Words {
 public:
  // The text from `inicio`, which is not a space, to `fin`, the end of its
  // last word.
  Words(const Ch *inicio, const Ch *fin) : p_(inicio), fin_(fin) {}

  // The next word, at `inicio` and `n` characters long; false after the last.
  bool next(const Ch *&inicio, size_t &n) {
    while (p_ < fin_ && *p_ == ' ') ++p_;
    if (p_ == fin_) return false;
    inicio = p_;
    while (p_ < fin_ && *p_ != ' ') ++p_;
    n = static_cast<size_t>(p_ - inicio);
    return true;
  }

 private:
  const Ch *p_;
  const Ch *fin_;
};

// The words of `txt` (already checked), trimmed at both ends. A blank text
// is reported ("len > 0"), and so is one of 1,000 characters or more after
// trimming ("len < 1000"), which is still read in full.
template <class F, class Ch = typename F::Char>
Words<Ch> words_of(const F &familia, const Ch *txt) {
  const auto via = familia.via();
  const Ch *inicio = txt;
  while (*inicio == ' ') ++inicio;
  const size_t len = without_trailing_spaces(inicio, Text<Ch>::length(inicio));
  ZT_CHECK(via, len > 0);
  ZT_CHECK(via, len < 1000);
  return Words<Ch>(inicio, inicio + len);
}

// The list of the words of `txt`; a blank text gives one empty string.
template <class F, class Ch = typename F::Char>
uint32_t split_words(const F &familia, const Ch *txt, Ch ***lista) {
  const bool dados = ZT_CHECK(familia.via(), txt && lista);
  if (lista) *lista = nullptr;
  if (!dados) return 0;
  Words<Ch> palabras = words_of(familia, txt);
  uint32_t cuenta = 0;
  const Ch *palabra;
  size_t n;
  while (palabras.next(palabra, n)) append_piece(familia, lista, cuenta, palabra, n);
  if (cuenta == 0) append_piece(familia, lista, cuenta, txt, 0);
  return cuenta;
}

}  // namespace zt

#endif

// The replacement steps that the byte and wide entries share: the range
// replacement that the others are built on, the replacement of one
// occurrence, the replacement of every occurrence in one pass, and the
// character rewrites. Both widths resize the caller's block in place
// through the memory service, so the steps differ only in the report path
// their entry gives them.
#ifndef ZT_COMUN_REEMPLAZO_H
#define ZT_COMUN_REEMPLAZO_H

#include <algorithm>
#include <cstdint>
#include <functional>

#include "comun/text.h"
#include "frame/check.h"

namespace zt {

// Whether `p` points into the text of `len` characters at `s`, its
// terminator included.
template <class Ch>
bool points_inside(const Ch *p, const Ch *s, size_t len) {
  return std::less_equal<const Ch *>()(s, p) && std::less_equal<const Ch *>()(p, s + len);
}

// A text argument that the step reads while it rewrites the caller's
// string. When the text is a piece of that string it is copied first, so
// that it still reads as it did on entry once the block moves or changes.
template <class Ch>
class StableText {
 public:
  StableText(const Ch *texto, size_t len, const Ch *cadena, size_t len_cadena)
      : texto_(texto), len_(len) {
    if (!points_inside(texto, cadena, len_cadena)) return;
    copia_ = new_block<Ch>(len + 1);
    move_chars(copia_, texto, len);
    texto_ = copia_;
  }
  ~StableText() {
    if (copia_) release(copia_);
  }
  StableText(const StableText &) = delete;
  StableText &operator=(const StableText &) = delete;

  const Ch *get() const { return texto_; }
  size_t size() const { return len_; }

 private:
  const Ch *texto_;
  size_t len_;
  Ch *copia_ = nullptr;
};

// Replaces the `num` characters of *org (of length `len1`) that start at
// `comienzo` by the `len2` characters of `sustituto`; the range lies
// within the string. The block grows before the tail moves and shrinks
// after it; with equal lengths it is neither moved nor reallocated.
template <class Ch>
void splice(Ch **org, size_t len1, size_t comienzo, size_t num, const Ch *sustituto, size_t len2) {
  if (len2 == num) {
    // Nothing moves, so a piece of the string itself reads as it was.
    move_chars(*org + comienzo, sustituto, len2);
    return;
  }
  const StableText<Ch> texto(sustituto, len2, *org, len1);
  const size_t nueva = len1 - num + len2;
  if (len2 > num) *org = resize_block(*org, nueva);
  Ch *s = *org;
  // The tail, terminator included, moves behind the new text.
  move_chars(s + comienzo + len2, s + comienzo + num, len1 + 1 - comienzo - num);
  move_chars(s + comienzo, texto.get(), len2);
  if (len2 < num) *org = resize_block(*org, nueva);
}

// The range check: the `num_caracteres` characters from `comienzo` lie
// within a text of `len1` characters. The sum is taken in full width: a
// 32-bit sum that wraps would pass the check.
template <class Via>
bool range_inside(const Via &via, size_t comienzo, size_t num_caracteres, size_t len1) {
  return ZT_CHECK_AS(via, "comienzo + num_caracteres <= len1",
                     num_caracteres <= len1 && comienzo <= len1 - num_caracteres);
}

// The range replacement with its range check.
template <class Ch, class Via>
bool replace_range(const Via &via, Ch **org, size_t comienzo, size_t num_caracteres,
                   const Ch *sustituto) {
  const size_t len1 = Text<Ch>::length(*org);
  if (!range_inside(via, comienzo, num_caracteres, len1)) return false;
  splice(org, len1, comienzo, num_caracteres, sustituto, Text<Ch>::length(sustituto));
  return true;
}

// Replaces the first occurrence of `buscada` found from `inicio` (null:
// the beginning) and returns where the inserted text begins in the updated
// string, or null when there is none. The start is the range check's
// before anything is read from it, as an empty range: counted on
// addresses, a pointer that is not into the string (before it, past its
// terminator, into another block) gives a position the check refuses, and
// the string is left as it was. An occurrence found from a start inside
// lies inside, so its range needs no second check.
template <class Ch, class Via>
Ch *replace_first(const Via &via, Ch **texto_completo, const Ch *buscada, const Ch *sustituta,
                  const Ch *inicio) {
  const Ch *texto = *texto_completo;
  const size_t len1 = Text<Ch>::length(texto);
  const size_t desde =
      inicio
          ? (reinterpret_cast<uintptr_t>(inicio) - reinterpret_cast<uintptr_t>(texto)) / sizeof(Ch)
          : 0;
  if (!range_inside(via, desde, 0, len1)) return nullptr;
  const Ch *encontrada = Text<Ch>::find(texto + desde, buscada);
  if (!encontrada) return nullptr;
  const size_t posicion = static_cast<size_t>(encontrada - texto);
  splice(texto_completo, len1, posicion, Text<Ch>::length(buscada), sustituta,
         Text<Ch>::length(sustituta));
  return *texto_completo + posicion;
}

// n * m + extra, saturated at SIZE_MAX so that the memory service refuses
// a length past the address space.
inline size_t saturated(size_t n, size_t m, size_t extra) {
  size_t product, sum;
  if (__builtin_mul_overflow(n, m, &product) || __builtin_add_overflow(product, extra, &sum))
    return SIZE_MAX;  // GCOVR_EXCL_LINE: texts of 2^32 characters and more, which no test holds
  return sum;
}

// The longest pattern the filtered scan below takes: its check of a
// candidate costs up to this many comparisons, so the scan stays linear.
// Longer patterns go to the runtime's linear search.
inline constexpr size_t kFilteredPattern = 16;

// Calls `visit(posicion)` for each occurrence of the `m` characters (1 to
// kFilteredPattern) at `patron` in the `len` characters at `texto`, leftmost
// first, each search going on behind the occurrence found, as a strstr loop
// would find them; nothing past `len` is read (base/scan). The occurrences
// are found a batch at a time and then visited, so that the scan keeps its
// registers across the visits' calls. `visit` may rewrite the text before
// the end of the occurrence it is given, never behind it.
template <class Ch, class Visit>
void for_each_short_occurrence(const Ch *texto, size_t len, const Ch *patron, size_t m,
                               Visit visit) {
  if (m > len) return;
  constexpr size_t kLote = 64;
  size_t lote[kLote];
  for (size_t desde = 0;;) {
    const scan::Batch hallados = scan::occurrences(texto, len, patron, m, desde, lote, kLote);
    for (size_t j = 0; j < hallados.count; ++j) visit(lote[j]);
    if (hallados.count < kLote) return;
    desde = hallados.resume;
  }
}

// Calls `visit(posicion)` for each occurrence of `patron` (m characters, not
// empty) in the `len` characters at `texto`, as for_each_short_occurrence
// does, any length of pattern.
template <class Ch, class Visit>
void for_each_occurrence(const Ch *texto, size_t len, const Ch *patron, size_t m, Visit visit) {
  if (m <= kFilteredPattern) return for_each_short_occurrence(texto, len, patron, m, visit);
  for (const Ch *p = Text<Ch>::find(texto, patron); p; p = Text<Ch>::find(p + m, patron))
    visit(static_cast<size_t>(p - texto));
}

// Copies n characters to `destino`, which lies before `origen` when the
// two overlap: the pieces and replacements of the replace-all, short and
// many, copied here rather than through a call of the wrapper each (nor of
// this function: declared inline so that the compiler takes it in).
template <class Ch>
inline void copy_down(Ch *destino, const Ch *origen, size_t n) {
  if (n > 8) return static_cast<void>(std::copy(origen, origen + n, destino));
  for (size_t i = 0; i < n; ++i) destino[i] = origen[i];
}

// Replaces every occurrence of `buscada` (not empty) in *cadena by
// `sustituta`, left to right: each search goes on right behind the text
// just inserted, which is never searched again. Linear: one pass over the
// text (a counting pass first when it grows) and at most one reallocation,
// to exactly the final length + 1; nothing found, or texts of equal
// length, leave the block where it is.
template <class Ch>
void replace_all(Ch **cadena, const Ch *buscada, const Ch *sustituta) {
  Ch *s = *cadena;
  const size_t len1 = Text<Ch>::length(s);
  const StableText<Ch> patron(buscada, Text<Ch>::length(buscada), s, len1);
  const StableText<Ch> texto(sustituta, Text<Ch>::length(sustituta), s, len1);
  const size_t m = patron.size();
  const size_t r = texto.size();

  // Each piece between occurrences moves down to `escribe`, followed by the
  // replacement; the text is read from `lee` on, which the writes never
  // pass.
  size_t lee = 0;
  Ch *escribe = s;
  if (r <= m) {
    // Shrinking or equal: the result fits where the text was.
    bool found = false;
    for_each_occurrence(s, len1, patron.get(), m, [&](size_t ocurrencia) {
      const size_t pieza = ocurrencia - lee;
      if (escribe != s + lee) copy_down(escribe, s + lee, pieza);
      copy_down(escribe + pieza, texto.get(), r);
      escribe += pieza + r;
      lee = ocurrencia + m;
      found = true;
    });
    // With texts of equal length the rest is already in place.
    if (!found || r == m) return;
    const size_t resto = len1 - lee;
    move_chars(escribe, s + lee, resto + 1);
    *cadena = resize_block(s, static_cast<size_t>(escribe - s) + resto);
    return;
  }

  // Growing: count the occurrences, resize once, move the text to the end
  // of the block and build the result from the front. The gap between
  // `escribe` and `lee` starts at the growth and loses r - m per occurrence.
  // One character's occurrences cannot overlap: each equal character is one,
  // and the result is built from the back without the move.
  size_t k = 0;
  if (m == 1)
    k = static_cast<size_t>(std::count(s, s + len1, patron.get()[0]));
  else
    for_each_occurrence(s, len1, patron.get(), m, [&k](size_t) { ++k; });
  if (k == 0) return;
  const size_t nueva = saturated(k, r - m, len1);
  s = *cadena = resize_block(s, nueva);
  if (m == 1) return scan::expand_unit(s, len1, patron.get()[0], texto.get(), r, nueva);
  const size_t crecimiento = saturated(k, r - m, 0);
  Ch *movido = s + crecimiento;
  move_chars(movido, s, len1 + 1);
  escribe = s;
  for_each_occurrence(movido, len1, patron.get(), m, [&](size_t ocurrencia) {
    const size_t pieza = ocurrencia - lee;
    copy_down(escribe, movido + lee, pieza);
    copy_down(escribe + pieza, texto.get(), r);
    escribe += pieza + r;
    lee = ocurrencia + m;
  });
  // The rest of the text, behind the last occurrence, is already in place.
}

// Every line feed and carriage return becomes a space; the length stays.
template <class Ch>
void breaks_to_spaces(Ch *cadena) {
  for (Ch *p = cadena; *p; ++p)
    if (*p == '\n' || *p == '\r') *p = ' ';
}

// Every `buscado` up to the terminator found on entry becomes `nuevo`: with
// a zero `nuevo` the string ends at the first of them. A zero `buscado`
// matches nothing.
template <class Ch>
void replace_char(Ch *cadena, Ch buscado, Ch nuevo) {
  if (buscado == 0) return;
  for (Ch *p = cadena; *p; ++p)
    if (*p == buscado) *p = nuevo;
}

// Compacts the string without `borrado`, keeping the order of the rest. A
// zero `borrado` removes nothing.
template <class Ch>
void delete_char(Ch *cadena, Ch borrado) {
  if (borrado == 0) return;
  Ch *escribe = cadena;
  for (const Ch *p = cadena; *p; ++p)
    if (*p != borrado) *escribe++ = *p;
  *escribe = 0;
}

}  // namespace zt

#endif

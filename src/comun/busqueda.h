// Substring tests and the word search, shared by the two widths. What the
// widths do differently is stated here once: the blank set of the blank
// test, and how the exact prefix and suffix tests compare. Where a step
// goes through an entry of the width (a copy, the upper-casing, a
// release), it calls it through the width's family.
#ifndef ZT_COMUN_BUSQUEDA_H
#define ZT_COMUN_BUSQUEDA_H

#include <type_traits>

#include "comun/family.h"
#include "comun/text.h"
#include "crt/ztcrt.h"
#include "frame/check.h"

namespace zt {

// Word characters of the word search: ASCII letters, digits and the
// underscore. Everything else is a boundary: punctuation, blanks, the
// terminator, bytes 0x80-0xFF and code units above 0x7F (so accented
// letters separate words).
template <class Ch>
bool is_word_char(Ch c) {
  const unsigned v = static_cast<std::make_unsigned_t<Ch>>(c);
  return (v >= 'A' && v <= 'Z') || (v >= 'a' && v <= 'z') || (v >= '0' && v <= '9') || v == '_';
}

// The run of blanks of the blank-string test at the start of `s`. Carriage
// return is blank in byte strings only; tab is blank in neither. The byte
// run is the C library's strspn, which reads the text a vector at a time.
inline size_t blank_run(const char *s) { return svc::ztstdc_strspn(s, " \n\r"); }
inline size_t blank_run(const zt_wchar *s) {
  size_t n = 0;
  while (s[n] == ZT_W(' ') || s[n] == ZT_W('\n')) ++n;
  return n;
}

// Exact comparisons of the prefix and suffix tests. Byte strings compare
// through strncmp; wide ones compare n units of known length, a block of
// units at a time with no exit inside a block (a loop the compiler turns
// into vector compares), unit by unit past the last whole block. A prefix
// is compared only as far as it is long: strncmp stops at a shorter text's
// terminator (which differs from the prefix's unit there); a wide text is
// first measured up to the prefix's length.
inline bool same_start(const char *org, const char *inicial, size_t n) {
  return svc::ztstdc_strncmp(org, inicial, n) == 0;
}
inline bool same_wide_units(const zt_wchar *a, const zt_wchar *b, size_t n) {
  constexpr size_t kBlock = 32;
  size_t i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    unsigned differ = 0;
    for (size_t k = 0; k < kBlock; ++k) differ |= static_cast<unsigned>(a[i + k] ^ b[i + k]);
    if (differ) return false;
  }
  for (; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}
inline bool same_start(const zt_wchar *org, const zt_wchar *inicial, size_t n) {
  return length_up_to(org, n) == n && same_wide_units(org, inicial, n);
}
inline bool same_end(const char *cola, const char *final, size_t n) {
  return svc::ztstdc_strncmp(cola, final, n) == 0;
}
inline bool same_end(const zt_wchar *cola, const zt_wchar *final, size_t n) {
  return same_wide_units(cola, final, n);
}

inline zt_bool answer(bool yes) { return yes ? CIERTO : 0; }

template <class Ch>
zt_bool contains(const Ch *str, const Ch *subc) {
  return answer(Text<Ch>::find(str, subc) != nullptr);
}

// The case-ignoring substring test upper-cases its copies in both widths,
// through the width's upper-casing entry.
template <class Ch>
struct SearchCase;

template <>
struct SearchCase<char> {
  static void to_upper(const ByteFamily &, char *s) { cad_convertir_a_mayusculas(s); }
};

template <>
struct SearchCase<zt_wchar> {
  static void to_upper(const WideFamily &familia, zt_wchar *s) {
    widestr_nousar_convertir_a_mayusculas(s, familia.modulo_origen, familia.linea_modulo_origen);
  }
};

// Both strings are copied and upper-cased, and the one is looked for in the
// other. A null argument is reported by its copy; the answer is then no.
template <class F, class Ch = typename F::Char>
zt_bool contains_ignoring_case(const F &familia, const Ch *str, const Ch *subc) {
  Ch *texto = familia.copy(str);
  Ch *buscada = familia.copy(subc);
  bool found = false;
  if (texto && buscada) {
    SearchCase<Ch>::to_upper(familia, texto);
    SearchCase<Ch>::to_upper(familia, buscada);
    found = Text<Ch>::find(texto, buscada) != nullptr;
  }
  release(texto);
  release(buscada);
  return answer(found);
}

template <class Ch>
zt_bool begins_with(const Ch *org, const Ch *inicial) {
  return answer(same_start(org, inicial, Text<Ch>::length(inicial)));
}

// Only an `org` longer than `inicial` is copied, to cut it to the length of
// `inicial` for the case-ignoring comparison.
template <class F, class Ch = typename F::Char>
zt_bool begins_with_ignoring_case(const F &familia, const Ch *org, const Ch *inicial) {
  const size_t n = Text<Ch>::length(inicial);
  const size_t m = Text<Ch>::length(org);
  if (n > m) return 0;
  if (n == m) return answer(Text<Ch>::compare_ignoring_case(org, inicial) == 0);
  Ch *inicio = familia.copy(org);
  inicio[n] = 0;
  const bool same = Text<Ch>::compare_ignoring_case(inicio, inicial) == 0;
  familia.destroy(&inicio);
  return answer(same);
}

template <class Ch>
zt_bool ends_with(const Ch *org, const Ch *final) {
  const size_t n = Text<Ch>::length(final);
  const size_t m = Text<Ch>::length(org);
  if (n > m) return 0;
  return answer(same_end(org + (m - n), final, n));
}

template <class Ch>
zt_bool ends_with_ignoring_case(const Ch *org, const Ch *final) {
  const size_t n = Text<Ch>::length(final);
  const size_t m = Text<Ch>::length(org);
  if (n > m) return 0;
  return answer(Text<Ch>::compare_ignoring_case(org + (m - n), final) == 0);
}

// Whether the occurrence of `palabra` (n characters) at `comienzo_palabra`
// stands as a whole word of `cadena`: no word character just before or just
// after it.
template <class Ch, class Via>
bool is_whole_word(const Via &via, const Ch *cadena, const Ch *palabra, const Ch *comienzo_palabra,
                   size_t n) {
  if (!ZT_GIVEN(via, cadena)) return false;
  if (!ZT_GIVEN(via, palabra)) return false;
  if (!ZT_GIVEN(via, comienzo_palabra)) return false;
  const bool starts = comienzo_palabra == cadena || !is_word_char(comienzo_palabra[-1]);
  return starts && !is_word_char(comienzo_palabra[n]);
}

// The search of the word search: the occurrences it turns down are passed
// over inside one scan of the text, which is not begun again for each.
inline const char *find_kept(const char *s, const char *sub, crt::Keep<char> keep,
                             const void *context) {
  return crt::strstr_kept(s, sub, keep, context);
}
inline const zt_wchar *find_kept(const zt_wchar *s, const zt_wchar *sub, crt::Keep<zt_wchar> keep,
                                 const void *context) {
  return crt::wcsstr_kept(s, sub, keep, context);
}

template <class Ch, class Via>
struct WordSearch {
  Via via;
  const Ch *cadena;
  const Ch *palabra;
  size_t n;

  static bool stands_whole(const Ch *at, const void *context) {
    const auto &w = *static_cast<const WordSearch *>(context);
    return is_whole_word(w.via, w.cadena, w.palabra, at, w.n);
  }
};

// The first whole-word occurrence of `palabra` in `cadena`, exact
// characters. The scan only moves forward: a rejected occurrence is skipped
// whole, so an occurrence overlapping it is never examined.
template <class F, class Ch = typename F::Char>
const Ch *find_word(const F &familia, const Ch *cadena, const Ch *palabra) {
  const auto via = familia.via();
  if (!ZT_GIVEN_BOTH(via, cadena, palabra)) return nullptr;
  if (palabra[0] == 0) return nullptr;
  using Search = WordSearch<Ch, decltype(via)>;
  const Search busqueda{via, cadena, palabra, Text<Ch>::length(palabra)};
  return find_kept(cadena, palabra, Search::stands_whole, &busqueda);
}

template <class Ch, class Via>
zt_bool is_blank_string(const Via &via, const Ch *cadena) {
  if (!ZT_GIVEN(via, cadena)) return 0;
  return cadena[blank_run(cadena)] == 0 ? CIERTO : 0;
}

}  // namespace zt

#endif

// Trimming, squeezing, padding, abbreviation and underlining, shared by the
// two widths. The blank of trimming, padding and the underline is the space
// alone; the squeeze also takes tabs and line breaks as white space at the
// ends of the text. Where the widths part ways (the byte copy without
// trailing spaces is shrunk to fit, the wide centring reports on the own
// wide path) TrimWidth and the family say so; the copies, appends and runs of one character
// go through the width's entries.
#ifndef ZT_COMUN_RECORTE_H
#define ZT_COMUN_RECORTE_H

#include <cstdint>
#include <cstring>

#include "comun/family.h"
#include "comun/text.h"
#include "frame/check.h"

namespace zt {

// What trimming and padding do differently per width.
template <class Ch>
struct TrimWidth;

template <>
struct TrimWidth<char> {
  static char *run_of(const ByteFamily &, size_t n, char caracter) {
    return creacadena_con_caracter(n, caracter);
  }
  // The byte copy without trailing spaces is shrunk to its new length + 1.
  static char *fit_trimmed_copy(char *copia, size_t longitud) {
    return resize_block(copia, longitud);
  }
};

template <>
struct TrimWidth<zt_wchar> {
  static zt_wchar *run_of(const WideFamily &, size_t n, zt_wchar caracter) {
    return widestr_nousar_creacadena_con_caracter(n, caracter);
  }
  // The wide copy without trailing spaces keeps the block of the full copy.
  static zt_wchar *fit_trimmed_copy(zt_wchar *copia, size_t) { return copia; }
};

// White space of the squeeze at the ends of the text.
template <class Ch>
bool is_white_space(Ch c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Overwrites each trailing space of the `n` characters at `linea` with a
// terminator, from the end back to the first other character. Returns the
// length left.
template <class Ch>
size_t trim_end(Ch *linea, size_t n) {
  while (n > 0 && linea[n - 1] == ' ') linea[--n] = 0;
  return n;
}

template <class Ch>
void trim_right(Ch *linea) {
  trim_end(linea, Text<Ch>::length(linea));
}

// The run of spaces at the start of `s`; the byte run is the C library's
// strspn, which reads the text a vector at a time.
inline size_t space_run(const char *s) { return svc::ztstdc_strspn(s, " "); }
inline size_t space_run(const zt_wchar *s) {
  size_t n = 0;
  while (s[n] == ZT_W(' ')) ++n;
  return n;
}

// Moves the text behind the leading spaces of `cad`, terminator included,
// to its front.
template <class Ch>
void trim_left(Ch *cad) {
  const size_t n = space_run(cad);
  if (n == 0) return;
  move_chars(cad, cad + n, Text<Ch>::length(cad + n) + 1);
}

// A copy of the `n` characters of `cadena` in a new zero-filled block of
// n + 1, as the width's copy makes it. The steps below make it themselves
// because they need n afterwards: the copy entry would measure the text
// again.
template <class Ch>
Ch *copy_of(const Ch *cadena, size_t n) {
  Ch *copia = new_block<Ch>(n + 1);
  move_chars(copia, cadena, n);
  return copia;
}

// The length of the `n` characters at `s` without their trailing spaces.
// Runs of spaces are passed eight bytes at a time, as whole words, before
// the last characters are looked at one by one.
template <class Ch>
size_t trimmed_length(const Ch *s, size_t n) {
  constexpr size_t kWord = sizeof(uint64_t) / sizeof(Ch);
  constexpr uint64_t kSpaces = ~uint64_t{0} / ((uint64_t{1} << (8 * sizeof(Ch))) - 1) * ' ';
  const auto spaces_at = [s](size_t i) {
    uint64_t w;
    std::memcpy(&w, s + i, sizeof w);
    return w == kSpaces;
  };
  while (n >= 4 * kWord && spaces_at(n - kWord) && spaces_at(n - 2 * kWord) &&
         spaces_at(n - 3 * kWord) && spaces_at(n - 4 * kWord))
    n -= 4 * kWord;
  while (n >= kWord && spaces_at(n - kWord)) n -= kWord;
  while (n > 0 && s[n - 1] == ' ') --n;
  return n;
}

// A copy of `cadena` without its trailing spaces, in a zero-filled block of
// its whole length + 1 (which the byte width then shrinks): only the
// characters kept are copied, the spaces' places keep the zero fill. A
// null `cadena` goes to the width's copy, which reports it.
template <class F, class Ch = typename F::Char>
Ch *trimmed_copy(const F &familia, const Ch *cadena) {
  if (!cadena) return familia.copy(cadena);
  const size_t n = Text<Ch>::length(cadena);
  const size_t kept = trimmed_length(cadena, n);
  Ch *copia = new_block<Ch>(n + 1);
  move_chars(copia, cadena, kept);
  return TrimWidth<Ch>::fit_trimmed_copy(copia, kept);
}

// Drops the white space at both ends of `cadena` and turns each run of
// spaces inside it into one space, in place; tabs and line breaks inside
// are kept as they come.
template <class F, class Ch = typename F::Char>
void squeeze(const F &familia, Ch *cadena) {
  const size_t len = familia.length(cadena);
  size_t lee = 0;
  while (lee < len && is_white_space(cadena[lee])) ++lee;
  size_t escribe = 0;
  while (lee < len) {
    const Ch c = cadena[lee++];
    cadena[escribe++] = c;
    if (c == ' ')
      while (lee < len && cadena[lee] == ' ') ++lee;
  }
  while (escribe > 0 && is_white_space(cadena[escribe - 1])) --escribe;
  cadena[escribe] = 0;
}

// `cadena` (null: the empty string, `len` 0) followed by spaces up to
// `size` characters, in the copy's block resized to size + 1. A text longer
// than `size` is reported and cut to its first `size` characters.
template <class F, class Ch = typename F::Char>
Ch *pad_right(const F &familia, const Ch *cadena, size_t len, size_t size) {
  Ch *copia = cadena ? copy_of(cadena, len) : nullptr;
  ZT_CHECK(familia.via(), size >= len);
  copia = resize_block(copia, size);
  if (size > len) fill_chars(copia + len, Ch(' '), size - len);
  copia[size] = 0;
  return copia;
}

template <class F, class Ch = typename F::Char>
Ch *pad_right(const F &familia, const Ch *cadena, size_t size) {
  return pad_right(familia, cadena, cadena ? Text<Ch>::length(cadena) : 0, size);
}

// `cadena` (null: the empty string) behind spaces, right-aligned in a new
// block of `size` + 1. A text longer than `size` is reported and copied as
// it is.
template <class F, class Ch = typename F::Char>
Ch *pad_left(const F &familia, const Ch *cadena, size_t size) {
  const size_t len = cadena ? Text<Ch>::length(cadena) : 0;
  if (!ZT_CHECK(familia.via(), size >= len)) return familia.copy(cadena);
  Ch *bloque = new_block<Ch>(with_terminator(size));
  fill_chars(bloque, Ch(' '), size - len);
  move_chars(bloque + (size - len), cadena, len);
  bloque[size] = 0;
  return bloque;
}

// `cadena` centred in `size` characters, the odd spare space on the right;
// without `rellenar_derecha` the result ends right after the text. A null
// `cadena` gives `size` spaces; a text longer than `size` is reported and
// copied as it is.
template <class F, class Ch = typename F::Char>
Ch *pad_centre(const F &familia, const Ch *cadena, size_t size, zt_bool rellenar_derecha) {
  if (!cadena) return TrimWidth<Ch>::run_of(familia, size, Ch(' '));
  const size_t len = Text<Ch>::length(cadena);
  if (!ZT_CHECK(familia.own_via(), size >= len)) return familia.copy(cadena);
  const size_t izquierda = (size - len) / 2;
  const size_t derecha = rellenar_derecha ? size - len - izquierda : 0;
  const size_t total = izquierda + len + derecha;
  Ch *bloque = new_block<Ch>(with_terminator(total));
  fill_chars(bloque, Ch(' '), izquierda);
  move_chars(bloque + izquierda, cadena, len);
  fill_chars(bloque + izquierda + len, Ch(' '), derecha);
  bloque[total] = 0;
  return bloque;
}

// A copy of `cad_a_abreviar`, or, when it is longer than the width, its
// first tamMaxCad_destino - 4 characters and "..."; padded to the width on
// request. A width below 4 is reported: a text that fits is still copied
// (and padded), a longer one has no room for the dots and gives null.
template <class F, class Ch = typename F::Char>
Ch *abbreviate(const F &familia, const Ch *cad_a_abreviar, uint16_t tamMaxCad_destino,
               zt_bool rellenar) {
  const auto via = familia.via();
  const bool hay_cadena = ZT_CHECK(via, cad_a_abreviar);
  const bool cabe_puntos = ZT_CHECK(via, tamMaxCad_destino >= 4);
  if (!hay_cadena) return nullptr;
  const size_t ancho = tamMaxCad_destino;
  Ch *resultado;
  size_t len = Text<Ch>::length(cad_a_abreviar);
  if (len > ancho) {
    if (!cabe_puntos) return nullptr;
    static constexpr Ch kPuntos[] = {'.', '.', '.', 0};
    // The copy's block holds the whole text, but only the characters kept
    // are written into it: the cut falls on its zero fill.
    resultado = new_block<Ch>(with_terminator(len));
    move_chars(resultado, cad_a_abreviar, ancho - 4);
    familia.append(&resultado, kPuntos);
    len = ancho - 1;
  } else {
    resultado = copy_of(cad_a_abreviar, len);
  }
  if (rellenar) {
    Ch *relleno = pad_right(familia, resultado, len, ancho);
    familia.destroy(&resultado);
    resultado = relleno;
  }
  return resultado;
}

// The underline character: the em dash of code page 1252 for byte strings,
// and the same value, U+0097, for wide ones.
inline constexpr unsigned kSubrayado = 0x97;

// A run of underline characters as long as `org`, with spaces where `org`
// has its leading and trailing spaces.
template <class F, class Ch = typename F::Char>
Ch *underline(const F &familia, const Ch *org) {
  const size_t n = Text<Ch>::length(org);
  Ch *subrayado = TrimWidth<Ch>::run_of(familia, n, static_cast<Ch>(kSubrayado));
  size_t inicio = 0;
  while (inicio < n && org[inicio] == ' ') subrayado[inicio++] = ' ';
  size_t fin = n;
  while (fin > inicio && org[fin - 1] == ' ') subrayado[--fin] = ' ';
  return subrayado;
}

}  // namespace zt

#endif

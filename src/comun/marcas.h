// The marks of stored texts, shared by the two widths: marking both ends of
// a text, reading the end marks back, and escaping a text character by
// character. The steps measure, copy and search through the width's family;
// where the widths' check texts differ (they name each width's character
// literal), the check is an overload per character type.
#ifndef ZT_COMUN_MARCAS_H
#define ZT_COMUN_MARCAS_H

#include <algorithm>
#include <type_traits>

#include "comun/family.h"
#include "comun/text.h"
#include "formatea.h"
#include "frame/check.h"

namespace zt {

inline constexpr unsigned kNotSign = 0xAC;        // ¬, the mark of a last space
inline constexpr unsigned kColourCode = 3;        // followed by its colour character
inline constexpr unsigned kColourDefault = 0xFF;  // the colour character of code 00

// What the marks do differently per width.
template <class Ch>
struct MarkWidth;

template <>
struct MarkWidth<char> {
  // Byte texts may carry their leading number sign in hexadecimal, as
  // «FFFF2300»; the preparing step writes it as «\#».
  static bool begins_with_hex_number_sign(const char *s) {
    return cad_es_subcadena_inicial(s, "FFFF2300") != 0;
  }
  // The text form of colour code `color`, «\cNN», as a new string.
  static char *format_colour_code(unsigned color) {
    return nousar_formatea("\\c%02d", static_cast<int>(color));
  }
};

template <>
struct MarkWidth<zt_wchar> {
  // Wide texts have no hexadecimal number sign: one that begins «FFFF2300»
  // is taken as it is.
  static bool begins_with_hex_number_sign(const zt_wchar *) { return false; }
  // The wide formatting takes no caller location.
  static zt_wchar *format_colour_code(unsigned color) {
    return copiaforu_nousar_formatea(ZT_W("\\c%02d"), static_cast<int>(color));
  }
};

// A character's code, whatever the signedness of `char`: byte 0xFF is 255.
template <class Ch>
unsigned code_of(Ch c) {
  return static_cast<std::make_unsigned_t<Ch>>(c);
}

template <class Ch>
bool is_decimal_digit(Ch c) {
  return code_of(c) >= '0' && code_of(c) <= '9';
}

// A colour character the escaping step writes as a number: 1 to 16.
inline bool is_numbered_colour(unsigned color) { return color >= 1 && color <= 16; }

// The checks made on the way, one text per width.
inline bool at_sign_escape_is_single(char antes) {
  return ZT_CHECK_AS(kTratatxtVia, "buffer[i-2] != '\\\\'", antes != '\\');
}
inline bool at_sign_escape_is_single(zt_wchar antes) {
  return ZT_CHECK_AS(kTratatxtVia, "buffer[i-2] != L'\\\\'", antes != ZT_W('\\'));
}
inline bool colour_is_known(char color) {
  const unsigned c = code_of(color);
  return ZT_CHECK_AS(kTratatxtVia, "color >= '\\x01' && color <= '\\x10' || color == 0xFF",
                     is_numbered_colour(c) || c == kColourDefault);
}
inline bool colour_is_known(zt_wchar color) {
  const unsigned c = code_of(color);
  return ZT_CHECK_AS(kTratatxtVia, "color >= L'\\x01' && color <= L'\\x10' || color == 0x00FF",
                     is_numbered_colour(c) || c == kColourDefault);
}

// The last character of a marked text: a space becomes the not sign, a line
// feed an at sign.
template <class Ch>
void mark_last_character(Ch *texto, size_t n) {
  if (n == 0) return;
  Ch &ultimo = texto[n - 1];
  if (ultimo == ' ')
    ultimo = static_cast<Ch>(kNotSign);
  else if (ultimo == '\n')
    ultimo = '@';
}

// A new string: `cadena` with a leading "#" written «\#» and its last
// character marked. Only the first and the last character are looked at.
template <class F, class Ch = typename F::Char>
Ch *prepare_for_storage(const F &familia, const Ch *cadena) {
  const size_t n = familia.length(cadena);
  if (!cadena) return nullptr;  // reported by the length
  Ch *resultado;
  size_t m;
  if (n > 0 && cadena[0] == '#') {
    m = n + 1;
    resultado = new_block<Ch>(m + 1);
    resultado[0] = '\\';
    std::copy_n(cadena, n, resultado + 1);
  } else if (MarkWidth<Ch>::begins_with_hex_number_sign(cadena)) {
    // «\#», then «FFFF» when a hexadecimal digit follows, then the rest.
    const Ch *resto = cadena + 8;
    const bool hex = is_decimal_digit(*resto) || (*resto >= 'a' && *resto <= 'f');
    const size_t cola = n - 8;
    m = 2 + (hex ? 4 : 0) + cola;
    resultado = new_block<Ch>(m + 1);
    Ch *w = resultado;
    *w++ = '\\';
    *w++ = '#';
    if (hex) w = std::fill_n(w, 4, static_cast<Ch>('F'));
    std::copy_n(resto, cola, w);
  } else {
    // The length is known: one copy, terminator included, no second scan.
    m = n;
    resultado = new_block<Ch>(m + 1);
    std::copy_n(cadena, n + 1, resultado);
  }
  mark_last_character(resultado, m);
  return resultado;
}

// A copy of `cadena` with the not signs read as spaces and the at signs
// without a backslash before them as line feeds. Backslashes stay.
template <class F, class Ch = typename F::Char>
Ch *read_end_marks(const F &familia, const Ch *cadena) {
  Ch *buffer = familia.copy(cadena);
  if (!buffer) return nullptr;  // reported by the copy
  const size_t n = Text<Ch>::length(buffer);
  for (size_t i = 0; i < n; ++i) {
    const Ch c = buffer[i];
    if (c == '@') {
      if (i == 0 || buffer[i - 1] != '\\')
        buffer[i] = '\n';
      else if (i >= 2)
        at_sign_escape_is_single(buffer[i - 2]);
    } else if (code_of(c) == kNotSign) {
      buffer[i] = ' ';
    }
  }
  return buffer;
}

// The text forms of the colour codes for one escaping call: «\c01» to
// «\c16» as the family's formatting makes them, each made the first time
// its colour comes up and released at the end, and «\c00».
template <class F, class Ch = typename F::Char>
class ColourCodeTexts {
 public:
  explicit ColourCodeTexts(const F &familia) : familia_(familia) {}
  ~ColourCodeTexts() {
    for (Ch *&texto : textos_)
      if (texto) familia_.destroy(&texto);
  }
  ColourCodeTexts(const ColourCodeTexts &) = delete;
  ColourCodeTexts &operator=(const ColourCodeTexts &) = delete;

  // Writes the four characters of colour `color` (1 to 16, or 0 for «\c00»)
  // at `w`, and returns the position after them.
  Ch *write(Ch *w, unsigned color) {
    static constexpr Ch kDefault[] = {'\\', 'c', '0', '0'};
    const Ch *texto = kDefault;
    if (color != 0) {
      Ch *&hecho = textos_[color - 1];
      if (!hecho) hecho = MarkWidth<Ch>::format_colour_code(color);
      texto = hecho;
    }
    // Four characters, fewer if the formatted text were shorter: the block
    // is zero-filled, so the result then ends there.
    for (int k = 0; k < 4 && texto && texto[k]; ++k) w[k] = texto[k];
    return w + 4;
  }

 private:
  const F &familia_;
  Ch *textos_[16] = {};
};

// How many of the n characters at `s` come before the first that needs an
// escape (n when none does): the escaping step writes a colour code, an at
// sign or a backslash other than as it is. With `w`, they are copied there too; `w` must
// then have room for n characters, as the escaped form of the rest always
// has.
template <class Ch>
size_t plain_run(const Ch *s, size_t n, Ch *w) {
  static constexpr Ch kMarks[3] = {Ch('@'), Ch('\\'), static_cast<Ch>(kColourCode)};
  return scan::span_without(s, n, kMarks, w);
}

// How many characters the escaped form of `cadena` (n characters) takes: an
// at sign or a backslash two, a colour code with its colour four, any other
// character one. A code 3 last in the text takes the terminator as its
// colour and still writes four.
template <class Ch>
size_t escaped_length(const Ch *cadena, size_t n) {
  size_t m = n;
  for (size_t i = 0;; ++i) {
    i += plain_run(cadena + i, n - i, static_cast<Ch *>(nullptr));
    if (i == n) return m;
    if (code_of(cadena[i]) != kColourCode) {
      ++m;
    } else if (i + 1 < n) {
      m += 2;  // the code and its colour, which is not looked at again
      ++i;
    } else {
      m += 3;
    }
  }
}

// A new string: `cadena` escaped character by character, in one block of its
// escaped length; the runs between marks are copied whole. Colours 1 to 16
// are written in the text form the family formats; every other colour as
// «\c00», reported unless it is 255.
template <class F, class Ch = typename F::Char>
Ch *escape_for_storage(const F &familia, const Ch *cadena) {
  const size_t n = familia.length(cadena);
  if (!cadena) return nullptr;  // reported by the length
  Ch *resultado = new_block<Ch>(with_terminator(escaped_length(cadena, n)));
  ColourCodeTexts<F> colores(familia);
  Ch *w = resultado;
  for (size_t i = 0;;) {
    const size_t run = plain_run(cadena + i, n - i, w);
    i += run;
    w += run;
    if (i == n) return resultado;
    const Ch c = cadena[i++];
    if (code_of(c) == kColourCode) {
      const Ch color = cadena[i];  // the terminator when the code is last
      const bool numbered = colour_is_known(color) && is_numbered_colour(code_of(color));
      w = colores.write(w, numbered ? code_of(color) : 0);
      if (i < n) ++i;
    } else {
      *w++ = '\\';
      *w++ = c;
    }
  }
}

}  // namespace zt

#endif

// Extraction against what a user would otherwise write: std::string_view
// find and substr into a std::string (strcasestr for the case-ignoring
// search). Every piece is half the text, so each entry's work grows with
// it: the separator stands in the middle, the field asked for is the middle
// one, and every result is released inside the loop, as the peer's string
// is.
#include <string.h>

#include <string>
#include <string_view>

#include "bench.h"
#include "widestr.h"
#include "zetostr.h"

namespace {

using zt::bench::kLongSizes;

// n bytes of words with `separador` between their halves.
std::string with_separator(int64_t n, std::string_view separador) {
  // The second half is whatever the first half and the separator leave, so the total stays n: for
  // n = 1000 and "=", 500 + 1 + 499. n must be large enough to hold the first half and the
  // separator, or the unsigned subtraction below wraps.
  const size_t mitad = static_cast<size_t>(n) / 2;
  std::string texto = zt::bench::ascii_text(mitad) + std::string(separador);
  return texto + zt::bench::ascii_text(static_cast<size_t>(n) - texto.size(), 2);
}

// The words of n bytes of text as fields: every blank turned into ';'.
std::string fields(int64_t n) {
  // Blanks are replaced one for one, so the length does not change and k blanks give k + 1 fields.
  std::string texto = zt::bench::ascii_text(static_cast<size_t>(n));
  for (char &c : texto)
    if (c == ' ') c = ';';
  return texto;
}

// Fields are numbered from 0, so half the separator count is the middle one: 5 separators make
// fields 0 to 5 and give 2. A text without separators gives 0, its only field.
uint32_t middle_field(std::string_view texto) {
  uint32_t separadores = 0;
  for (char c : texto) separadores += c == ';';
  return separadores / 2;
}

template <class Ch>
std::basic_string<Ch> field_of(std::basic_string_view<Ch> texto, Ch separador, uint32_t num) {
  // Each round moves inicio just past the next separator. In "a;b;c" field 1 starts at 2 and the
  // next ';' is at 3, so the piece is 1 long. num must not exceed the number of separators, since
  // a failed find plus 1 wraps to 0 and restarts at the front; middle_field keeps to that.
  size_t inicio = 0;
  for (; num > 0; --num) inicio = texto.find(separador, inicio) + 1;
  // For the last field find gives npos, and substr cuts the oversized count at the end of the
  // text.
  return std::basic_string<Ch>(texto.substr(inicio, texto.find(separador, inicio) - inicio));
}

// Pairs each character type with the release function of its own interface. The general form has
// no body, so only the two types specialised below can be used.
template <class Ch>
void drop(Ch *s);
template <>
void drop(char *s) {
  zetostr_destruye(&s);
}
template <>
void drop(zt_wchar *s) {
  widestr_fun_destruye(&s);
}

// Our entry's piece, kept and released.
template <class Ch>
void take(Ch *s) {
  // The order matters: the piece must be handed to keep while its block is still held. drop gets a
  // copy of the pointer, so s must not be used after it.
  zt::bench::keep(s);
  drop(s);
}

ZT_CASE(
    "cad_subcadena_inicial_size_t", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(state.range(0));
      for (auto _ : state) take(cad_subcadena_inicial_size_t(texto.c_str(), texto.size() / 2));
    },
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(state.range(0));
      for (auto _ : state) {
        // The view is made from the bare pointer inside the loop, so the peer finds the terminator
        // on every pass instead of using the length std::string already knows.
        const std::string_view v(texto.c_str());
        zt::bench::keep(std::string(v.substr(0, v.size() / 2)));
      }
    });

ZT_CASE(
    "cad_subcadena_final", kLongSizes,
    [](benchmark::State &state) {
      // The count is 16-bit: the piece is half the text up to that limit.
      const std::string texto = zt::bench::ascii_text(state.range(0));
      // The cap comes before the narrowing: a half of 65536 would otherwise become 0 as a
      // uint16_t. A text of 200000 bytes asks for 65535.
      const auto n = static_cast<uint16_t>(std::min<size_t>(texto.size() / 2, 65535));
      for (auto _ : state) take(cad_subcadena_final(texto.c_str(), n));
    },
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(state.range(0));
      // The same cap as above, so that both sides copy a piece of equal length.
      const size_t n = std::min<size_t>(texto.size() / 2, 65535);
      for (auto _ : state) {
        const std::string_view v(texto.c_str());
        zt::bench::keep(std::string(v.substr(v.size() - n)));
      }
    });

ZT_CASE(
    "widestr_fun_subcadena_final", kLongSizes,
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(zt::bench::ascii_text(state.range(0)));
      // The count is in UTF-16 units, not bytes.
      const auto n = static_cast<uint32_t>(texto.size() / 2);
      for (auto _ : state) take(widestr_fun_subcadena_final(texto.c_str(), n));
    },
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(zt::bench::ascii_text(state.range(0)));
      const size_t n = texto.size() / 2;
      for (auto _ : state) {
        const std::u16string_view v(texto.c_str());
        // n is at most half the length, so the start position cannot go below zero.
        zt::bench::keep(std::u16string(v.substr(v.size() - n)));
      }
    });

ZT_CASE(
    "cad_subcadena_anterior", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = with_separator(state.range(0), "=");
      for (auto _ : state) take(cad_subcadena_anterior(texto.c_str(), "="));
    },
    [](benchmark::State &state) {
      const std::string texto = with_separator(state.range(0), "=");
      for (auto _ : state) {
        const std::string_view v(texto.c_str());
        // The position of the separator is also the length of the piece before it.
        zt::bench::keep(std::string(v.substr(0, v.find("="))));
      }
    });

ZT_CASE(
    "cad_subcadena_posterior", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = with_separator(state.range(0), "=");
      for (auto _ : state) take(cad_subcadena_posterior(texto.c_str(), "="));
    },
    [](benchmark::State &state) {
      const std::string texto = with_separator(state.range(0), "=");
      for (auto _ : state) {
        const std::string_view v(texto.c_str());
        // The 1 is the length of "=", so the copy starts at the second half.
        zt::bench::keep(std::string(v.substr(v.find("=") + 1)));
      }
    });

ZT_CASE(
    "cad_subcadena_anterior_may_o_min", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = with_separator(state.range(0), "=Clave=");
      // The separator searched for differs in case from the one in the text, so only a
      // case-ignoring search finds it.
      for (auto _ : state) take(cad_subcadena_anterior_may_o_min(texto.c_str(), "=CLAVE="));
    },
    [](benchmark::State &state) {
      const std::string texto = with_separator(state.range(0), "=Clave=");
      for (auto _ : state) {
        const char *final = strcasestr(texto.c_str(), "=CLAVE=");
        // The distance from the start to the match is the length of the piece. The match is not
        // tested for null because with_separator has put the separator in the text.
        zt::bench::keep(std::string(texto.c_str(), static_cast<size_t>(final - texto.c_str())));
      }
    });

ZT_CASE(
    "cad_subcadena_posterior_may_o_min", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = with_separator(state.range(0), "=Clave=");
      for (auto _ : state) take(cad_subcadena_posterior_may_o_min(texto.c_str(), "=CLAVE="));
    },
    [](benchmark::State &state) {
      const std::string texto = with_separator(state.range(0), "=Clave=");
      for (auto _ : state) {
        const char *final = strcasestr(texto.c_str(), "=CLAVE=");
        // 7 is the length of "=CLAVE="; it must change together with the separator.
        zt::bench::keep(std::string(final + 7));
      }
    });

ZT_CASE(
    "cad_subcadena", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = fields(state.range(0));
      // Counted before the loop, so that finding the field number is not part of the timed work.
      const uint32_t num = middle_field(texto);
      for (auto _ : state) take(cad_subcadena(texto.c_str(), ';', num));
    },
    [](benchmark::State &state) {
      const std::string texto = fields(state.range(0));
      const uint32_t num = middle_field(texto);
      // The peer searches separator by separator from the start on each pass, then copies the one
      // field.
      for (auto _ : state) zt::bench::keep(field_of(std::string_view(texto.c_str()), ';', num));
    });

ZT_CASE(
    "widestr_fun_subcadena_anterior", kLongSizes,
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(with_separator(state.range(0), "="));
      for (auto _ : state) take(widestr_fun_subcadena_anterior(texto.c_str(), u"="));
    },
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(with_separator(state.range(0), "="));
      for (auto _ : state) {
        // As in the byte cases, the view measures the text anew on each pass, here in 16-bit
        // units.
        const std::u16string_view v(texto.c_str());
        zt::bench::keep(std::u16string(v.substr(0, v.find(u"="))));
      }
    });

ZT_CASE(
    "widestr_fun_subcadena", kLongSizes,
    [](benchmark::State &state) {
      const std::string bytes = fields(state.range(0));
      const std::u16string texto = zt::bench::widen(bytes);
      // The field number is counted on the bytes, as middle_field takes a byte view, and then used
      // on the widened text, whose fields are the same.
      const uint32_t num = middle_field(bytes);
      for (auto _ : state) take(widestr_fun_subcadena(texto.c_str(), u';', num));
    },
    [](benchmark::State &state) {
      const std::string bytes = fields(state.range(0));
      const std::u16string texto = zt::bench::widen(bytes);
      const uint32_t num = middle_field(bytes);
      for (auto _ : state) zt::bench::keep(field_of(std::u16string_view(texto.c_str()), u';', num));
    });

}  // namespace

// Escaping a text for storage and translating a stored text back, against
// the plain copy loop that any pass over the text owes: the length, a block
// and each character copied. The texts are words with one character in
// twenty a mark: for the escaping, at signs, backslashes and colour codes
// (code 3 and a colour); for the translation, their text forms «\@», «\\»
// and «\c05».
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench.h"
#include "tratatxt.h"
#include "widestr.h"
#include "zetostr.h"

namespace {

using zt::bench::kLongSizes;

// A text of n characters in which every twentieth character starts a mark
// (`marks` is the list of marks taken in turn, each replacing as many
// characters as it has).
std::string with_marks(int64_t n, const std::vector<std::string> &marks) {
  std::string texto = zt::bench::ascii_text(static_cast<size_t>(n));
  size_t k = 0;
  for (size_t i = 10; i + 4 < texto.size(); i += 20, ++k) {
    const std::string &marca = marks[k % marks.size()];
    texto.replace(i, marca.size(), marca);
  }
  return texto;
}

std::string internal_form(int64_t n) { return with_marks(n, {"@", "\\", "\x03\x05"}); }
std::string text_form(int64_t n) { return with_marks(n, {"\\@", "\\\\", "\\c05"}); }

// The peer: measure, take a block, copy character by character.
template <class Ch>
Ch *copied(const Ch *s) {
  size_t n = 0;
  while (s[n]) ++n;
  Ch *copia = static_cast<Ch *>(std::malloc((n + 1) * sizeof(Ch)));
  if (!copia) std::abort();
  Ch *w = copia;
  while ((*w++ = *s++)) {
  }
  return copia;
}

template <class Ch>
void copy_loop(benchmark::State &state, const std::basic_string<Ch> &texto) {
  for (auto _ : state) {
    Ch *copia = copied(texto.c_str());
    zt::bench::keep(copia);
    std::free(copia);
  }
}

ZT_CASE(
    "tratatxt_recupera_espacio_y_salto_linea", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = internal_form(state.range(0));
      for (auto _ : state) {
        char *escapado = tratatxt_recupera_espacio_y_salto_linea(texto.c_str());
        zt::bench::keep(escapado);
        zetostr_destruye(&escapado);
      }
    },
    [](benchmark::State &state) { copy_loop(state, internal_form(state.range(0))); });

ZT_CASE(
    "tratatxt_recupera_espacio_y_salto_linea_u", kLongSizes,
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(internal_form(state.range(0)));
      for (auto _ : state) {
        zt_wchar *escapado = tratatxt_recupera_espacio_y_salto_linea_u(texto.c_str());
        zt::bench::keep(escapado);
        widestr_fun_destruye(&escapado);
      }
    },
    [](benchmark::State &state) {
      copy_loop(state, zt::bench::widen(internal_form(state.range(0))));
    });

ZT_CASE(
    "tratatxt_traducir_codigos_color", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = text_form(state.range(0));
      zt_bool con_color = 0;
      for (auto _ : state) {
        char *traducido = tratatxt_traducir_codigos_color(texto.c_str(), &con_color);
        zt::bench::keep(traducido);
        zetostr_destruye(&traducido);
      }
    },
    [](benchmark::State &state) { copy_loop(state, text_form(state.range(0))); });

ZT_CASE(
    "tratatxt_traducir_codigos_color_u", kLongSizes,
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(text_form(state.range(0)));
      zt_bool con_color = 0;
      for (auto _ : state) {
        zt_wchar *traducido = tratatxt_traducir_codigos_color_u(texto.c_str(), &con_color);
        zt::bench::keep(traducido);
        widestr_fun_destruye(&traducido);
      }
    },
    [](benchmark::State &state) { copy_loop(state, zt::bench::widen(text_form(state.range(0)))); });

// A text without a line break: the whole text is read.
ZT_CASE(
    "tratatxt_texto_posee_salto_linea", kLongSizes,
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(zt::bench::ascii_text(state.range(0)));
      for (auto _ : state)
        benchmark::DoNotOptimize(tratatxt_texto_posee_salto_linea(texto.c_str()));
    },
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(zt::bench::ascii_text(state.range(0)));
      for (auto _ : state) benchmark::DoNotOptimize(texto.find(u'\n'));
    });

}  // namespace

// Transliteration of accented letters in place against a 256-entry table
// loop.
#include <array>
#include <string>

#include "bench.h"
#include "widestr.h"
#include "zetostr.h"

namespace {

using zt::bench::kLongSizes;

// The base letter of each Latin-1 accented letter, every other unit itself.
const std::array<char16_t, 256> &base_letters() {
  static const std::array<char16_t, 256> tabla = [] {
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<char16_t>(i);
    // U+00C0..U+00DF and U+00E0..U+00FF; "." keeps the letter.
    const char *mayusculas = "AAAAAA.CEEEEIIII.NOOOOO..UUUUY..";
    const char *minusculas = "aaaaaa.ceeeeiiii.nooooo..uuuuy.y";
    for (int i = 0; i < 32; ++i) {
      if (mayusculas[i] != '.') t[0xC0 + i] = static_cast<char16_t>(mayusculas[i]);
      if (minusculas[i] != '.') t[0xE0 + i] = static_cast<char16_t>(minusculas[i]);
    }
    return t;
  }();
  return tabla;
}

ZT_CASE(
    "widestr_fun_convertir_cadena_sin_acentos", kLongSizes,
    [](benchmark::State &state) {
      std::u16string texto = zt::bench::widen(zt::bench::accented_text(state.range(0)));
      for (auto _ : state) {
        widestr_fun_convertir_cadena_sin_acentos(texto.data());
        benchmark::ClobberMemory();
      }
    },
    [](benchmark::State &state) {
      std::u16string texto = zt::bench::widen(zt::bench::accented_text(state.range(0)));
      const auto &tabla = base_letters();
      for (auto _ : state) {
        for (char16_t &c : texto)
          if (c < 256) c = tabla[c];
        benchmark::ClobberMemory();
      }
    });

// Mode 1 changes nothing: the entry has only its check to make, whatever
// the text's length. The peer is the call that does nothing.
ZT_CASE(
    "cad_convertir_ansi_cadena_sin_cambio", kLongSizes,
    [](benchmark::State &state) {
      std::string texto = zt::bench::accented_text(state.range(0));
      for (auto _ : state) {
        cad_convertir_ansi_cadena(texto.data(), 1);
        benchmark::ClobberMemory();
      }
    },
    [](benchmark::State &state) {
      std::string texto = zt::bench::accented_text(state.range(0));
      for (auto _ : state) {
        zt::bench::keep(texto.data());
        benchmark::ClobberMemory();
      }
    });

}  // namespace

// Case conversion in place against a toupper loop and ICU's full upper
// casing (root locale). Each iteration converts the same buffer again: the
// work per character is the same whether it is already upper case or not.
#include <unicode/ustring.h>

#include <cctype>
#include <string>

#include "bench.h"
#include "widestr.h"
#include "zetostr.h"

namespace {

using zt::bench::kLongSizes;

ZT_CASE(
    "cad_convertir_a_mayusculas", kLongSizes,
    [](benchmark::State &state) {
      std::string texto = zt::bench::ascii_text(state.range(0));
      for (auto _ : state) {
        cad_convertir_a_mayusculas(texto.data());
        benchmark::ClobberMemory();
      }
    },
    [](benchmark::State &state) {
      std::string texto = zt::bench::ascii_text(state.range(0));
      for (auto _ : state) {
        for (char &c : texto) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        benchmark::ClobberMemory();
      }
    });

ZT_CASE(
    "widestr_fun_convertir_a_mayusculas", kLongSizes,
    [](benchmark::State &state) {
      std::u16string texto = zt::bench::widen(zt::bench::accented_text(state.range(0)));
      for (auto _ : state) {
        widestr_fun_convertir_a_mayusculas(texto.data());
        benchmark::ClobberMemory();
      }
    },
    [](benchmark::State &state) {
      // ICU does not convert in place: it writes the upper case of the text
      // into a second buffer of the same length.
      std::u16string texto = zt::bench::widen(zt::bench::accented_text(state.range(0)));
      std::u16string destino(texto.size() + 1, u'\0');
      for (auto _ : state) {
        UErrorCode error = U_ZERO_ERROR;
        benchmark::DoNotOptimize(u_strToUpper(destino.data(), static_cast<int32_t>(destino.size()),
                                              texto.data(), static_cast<int32_t>(texto.size()), "",
                                              &error));
        benchmark::ClobberMemory();
      }
    });

}  // namespace

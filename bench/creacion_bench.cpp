// Copies and their release, where the fixed cost per call is what counts:
// a 16-character copy and its release against strdup + free and
// std::u16string.
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench.h"
#include "widestr.h"
#include "zetostr.h"

namespace {

const std::vector<int64_t> k16 = {16};

ZT_CASE(
    "cad_copia_cadena_destruye", k16,
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(state.range(0));
      for (auto _ : state) {
        char *copia = cad_copia_cadena(texto.c_str());
        zt::bench::keep(copia);
        zetostr_destruye(&copia);
      }
    },
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(state.range(0));
      for (auto _ : state) {
        char *copia = strdup(texto.c_str());
        zt::bench::keep(copia);
        std::free(copia);
      }
    });

// A long copy: the length, the block and the copy, beside the same in C.
ZT_CASE(
    "cad_copia_cadena_destruye_1MiB", std::vector<int64_t>{zt::bench::kMiB},
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(state.range(0));
      for (auto _ : state) {
        char *copia = cad_copia_cadena(texto.c_str());
        zt::bench::keep(copia);
        zetostr_destruye(&copia);
      }
    },
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(state.range(0));
      for (auto _ : state) {
        char *copia = strdup(texto.c_str());
        zt::bench::keep(copia);
        std::free(copia);
      }
    });

ZT_CASE(
    "widestr_fun_copia_destruye", k16,
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(zt::bench::ascii_text(state.range(0)));
      for (auto _ : state) {
        zt_wchar *copia = widestr_fun_copia(texto.c_str());
        zt::bench::keep(copia);
        widestr_fun_destruye(&copia);
      }
    },
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(zt::bench::ascii_text(state.range(0)));
      for (auto _ : state) {
        // Past the small-string buffer: 16 units take a block, as ours do.
        std::u16string copia(texto.c_str());
        benchmark::DoNotOptimize(copia.data());
      }
    });

}  // namespace

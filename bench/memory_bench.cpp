// The machine's own figures. For the linearity column: reading (memchr for
// a byte that is not there) and copying (memcpy) n bytes, at 1 and 16 MiB,
// and at two and four times those: the footprint of one text of two-byte
// units, or of two wide texts read side by side. A linear entry whose work
// is one pass over its texts grows as these do when they leave the caches;
// scripts/bench holds an entry's linearity to the largest of them as well
// as to the goal. For the recorded baseline: the copy and the strlen of the
// sizes the cases run at, by which each case's time then and now is scaled.
#include <cstring>
#include <string>

#include "bench.h"

namespace {

using zt::bench::kMiB;

const std::vector<int64_t> kVolumes = {kMiB, 2 * kMiB, 4 * kMiB, 16 * kMiB, 32 * kMiB, 64 * kMiB};

ZT_CASE(
    "memoria_referencia", kVolumes,
    [](benchmark::State &state) {
      const std::string texto(static_cast<size_t>(state.range(0)), 'a');
      for (auto _ : state) benchmark::DoNotOptimize(std::memchr(texto.data(), 'b', texto.size()));
    },
    [](benchmark::State &state) {
      const std::string texto(static_cast<size_t>(state.range(0)), 'a');
      std::string destino(texto.size(), ' ');
      for (auto _ : state) {
        std::memcpy(destino.data(), texto.data(), texto.size());
        benchmark::ClobberMemory();
      }
    });

// memcpy and strlen of n bytes, at the sizes the cases run at.
ZT_CASE(
    "memoria_referencia_copia", (std::vector<int64_t>{16, 4096, 64 * 1024, kMiB, 16 * kMiB}),
    [](benchmark::State &state) {
      const std::string texto(static_cast<size_t>(state.range(0)), 'a');
      std::string destino(texto.size() + zt::bench::kPageBytes, ' ');
      char *copia = zt::bench::apart(destino.data(), texto.data());
      for (auto _ : state) {
        std::memcpy(copia, texto.data(), texto.size());
        benchmark::ClobberMemory();
      }
    },
    [](benchmark::State &state) {
      const std::string texto(static_cast<size_t>(state.range(0)), 'a');
      for (auto _ : state) benchmark::DoNotOptimize(std::strlen(texto.c_str()));
    });

// Two texts read side by side, as a comparison reads them: memcmp of
// equal texts, against one text read twice as long.
ZT_CASE(
    "memoria_referencia_dos_textos", kVolumes,
    [](benchmark::State &state) {
      const std::string uno(static_cast<size_t>(state.range(0)), 'a'), otro = uno;
      for (auto _ : state)
        benchmark::DoNotOptimize(std::memcmp(uno.data(), otro.data(), uno.size()));
    },
    [](benchmark::State &state) {
      const std::string texto(2 * static_cast<size_t>(state.range(0)), 'a');
      for (auto _ : state) benchmark::DoNotOptimize(std::memchr(texto.data(), 'b', texto.size()));
    });

}  // namespace

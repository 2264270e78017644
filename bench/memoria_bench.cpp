// The machine's own figures for the linearity column: reading (memchr for a
// byte that is not there) and copying (memcpy) n bytes, at 1 and 16 MiB
// and at twice those for texts of two-byte units. A linear entry whose
// work is one pass over its text grows as these do when its text leaves
// the caches; scripts/bench holds an entry's linearity to the larger of
// them as well as to the goal.
#include <cstring>
#include <string>

#include "bench.h"

namespace {

using zt::bench::kMiB;

const std::vector<int64_t> kVolumes = {kMiB, 2 * kMiB, 16 * kMiB, 32 * kMiB};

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

}  // namespace

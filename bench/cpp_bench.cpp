// The linear forms of the C++ layer against what a C++ programmer would
// otherwise write: a text built by appends in a zetostr::Builder (handed
// over as one block of the memory service) against std::string::append,
// and every field of a text walked by zetostr::fields against
// absl::StrSplit's views.
#include <string>
#include <string_view>

#include "absl/strings/str_split.h"
#include "bench.h"
#include "zetostr.hpp"

namespace {

using zt::bench::kMiB;

// The size is the number of appends, each of 64 bytes.
const std::vector<int64_t> k10000 = {10000};

ZT_CASE(
    "zetostr::Builder_64", k10000,
    [](benchmark::State &state) {
      const std::string pieza = zt::bench::ascii_text(64);
      for (auto _ : state) {
        zetostr::Builder b;
        for (int64_t i = 0; i < state.range(0); ++i) b.append(pieza);
        const zetostr::String texto = b.take();
        zt::bench::keep(texto.get());
      }
    },
    [](benchmark::State &state) {
      const std::string pieza = zt::bench::ascii_text(64);
      for (auto _ : state) {
        std::string texto;
        for (int64_t i = 0; i < state.range(0); ++i) texto.append(pieza);
        zt::bench::keep(texto.data());
      }
    });

// n bytes of 25-byte fields: 24 characters of words and a ';'.
std::string fields(int64_t n) {
  std::string texto = zt::bench::ascii_text(static_cast<size_t>(n));
  for (size_t i = 24; i < texto.size(); i += 25) texto[i] = ';';
  return texto;
}

ZT_CASE(
    "zetostr::fields", (std::vector<int64_t>{kMiB, 16 * kMiB}),
    [](benchmark::State &state) {
      const std::string texto = fields(state.range(0));
      for (auto _ : state) {
        size_t total = 0;
        for (std::string_view campo : zetostr::fields(texto, ';')) total += campo.size();
        zt::bench::keep(total);
      }
    },
    [](benchmark::State &state) {
      const std::string texto = fields(state.range(0));
      for (auto _ : state) {
        size_t total = 0;
        for (absl::string_view campo : absl::StrSplit(texto, ';')) total += campo.size();
        zt::bench::keep(total);
      }
    });

}  // namespace

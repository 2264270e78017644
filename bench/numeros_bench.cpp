// Number readers against the C library's strtol and a plain digit loop.
// The size counts the blanks before the number, or the digits of it.
#include <cstdlib>
#include <string>

#include "bench.h"
#include "widestr.h"
#include "zetostr.h"

namespace {

using zt::bench::kLongSizes;

// n spaces, then a number.
std::string after_blanks(int64_t n) { return std::string(static_cast<size_t>(n), ' ') + "12345"; }

ZT_CASE(
    "cad_atoi_espacios", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = after_blanks(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(cad_atoi(texto.c_str()));
    },
    [](benchmark::State &state) {
      const std::string texto = after_blanks(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(std::strtol(texto.c_str(), nullptr, 10));
    });

// The value, clamped at its type's top as the reader clamps it.
unsigned long digit_loop(const char16_t *s) {
  unsigned long v = 0;
  bool over = false;
  for (; *s >= u'0' && *s <= u'9'; ++s) {
    const unsigned d = *s - u'0';
    if (v > (0xFFFFFFFFul - d) / 10)
      over = true;
    else
      v = v * 10 + d;
  }
  return over ? 0xFFFFFFFFul : v;
}

ZT_CASE(
    "widestr_fun_atoul", kLongSizes,
    [](benchmark::State &state) {
      const std::u16string texto(static_cast<size_t>(state.range(0)), u'7');
      for (auto _ : state) benchmark::DoNotOptimize(widestr_fun_atoul(texto.c_str()));
    },
    [](benchmark::State &state) {
      const std::u16string texto(static_cast<size_t>(state.range(0)), u'7');
      for (auto _ : state) benchmark::DoNotOptimize(digit_loop(texto.c_str()));
    });

}  // namespace

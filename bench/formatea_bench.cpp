// Formatting into a new string of any length against the C way of doing it:
// snprintf measures, malloc gives the block, snprintf formats into it. The
// size is the length of the result: a text field and a number, so that the
// engine's literal runs, a %s and a conversion all take part.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench.h"
#include "formatea.h"
#include "widestr.h"
#include "zetostr.h"

namespace {

constexpr const char kFormato[] = "%s|%d";
constexpr const zt_wchar kFormatoAncho[] = ZT_W("%s|%d");
constexpr int kNumero = 12345;  // "|12345": 6 characters

// The %s text that makes a result of n characters.
std::string field(int64_t n) { return zt::bench::ascii_text(static_cast<size_t>(n) - 6); }

void snprintf_malloc(benchmark::State &state) {
  const std::string texto = field(state.range(0));
  for (auto _ : state) {
    const int n = std::snprintf(nullptr, 0, kFormato, texto.c_str(), kNumero);
    char *s = static_cast<char *>(std::malloc(static_cast<size_t>(n) + 1));
    if (!s) std::abort();
    std::snprintf(s, static_cast<size_t>(n) + 1, kFormato, texto.c_str(), kNumero);
    zt::bench::keep(s);
    std::free(s);
  }
}

void nousar_formatea_case(benchmark::State &state) {
  const std::string texto = field(state.range(0));
  for (auto _ : state) {
    char *s = nousar_formatea(kFormato, texto.c_str(), kNumero);
    zt::bench::keep(s);
    zetostr_destruye(&s);
  }
}

// The fixed cost of a call, judged on its own.
ZT_CASE("nousar_formatea_16", std::vector<int64_t>{16}, nousar_formatea_case, snprintf_malloc);
ZT_CASE("nousar_formatea", (std::vector<int64_t>{zt::bench::kMiB, 16 * zt::bench::kMiB}),
        nousar_formatea_case, snprintf_malloc);

// The wide entry makes the same text in UTF-16; the peer is still the byte
// snprintf, the nearest a C user has (swprintf is 32-bit here).
ZT_CASE(
    "copiaforu_nousar_formatea", (std::vector<int64_t>{16, zt::bench::kMiB, 16 * zt::bench::kMiB}),
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(field(state.range(0)));
      for (auto _ : state) {
        zt_wchar *s = copiaforu_nousar_formatea(kFormatoAncho, texto.c_str(), kNumero);
        zt::bench::keep(s);
        widestr_fun_destruye(&s);
      }
    },
    snprintf_malloc);

// A wide %s alone: the result is a copy of the argument, so the peer is a
// u16string copy.
ZT_CASE(
    "copiaforu_nousar_formatea_s",
    (std::vector<int64_t>{64 * 1024, zt::bench::kMiB, 16 * zt::bench::kMiB}),
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(field(state.range(0)));
      for (auto _ : state) {
        zt_wchar *s = copiaforu_nousar_formatea(ZT_W("%s"), texto.c_str());
        zt::bench::keep(s);
        widestr_fun_destruye(&s);
      }
    },
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(field(state.range(0)));
      for (auto _ : state) {
        std::u16string copia(texto.c_str());
        zt::bench::keep(copia);
      }
    });

}  // namespace

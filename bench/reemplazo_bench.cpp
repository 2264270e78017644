// Replacing every occurrence of a text against absl::StrReplaceAll. The
// texts are words with a three-byte placeholder "<v>" spread through them,
// its bytes 1% or 10% of the text, replaced by a longer text (the block
// grows) or a shorter one (it shrinks). Our entry works on the caller's
// string in place, so each iteration starts from a fresh copy made with the
// timer paused; the peer builds a new std::string from the same text.
#include <absl/strings/str_replace.h>

#include <string>
#include <string_view>

#include "bench.h"
#include "widestr.h"
#include "zetostr.h"

namespace {

using zt::bench::kMiB;

const std::vector<int64_t> kSizes = {kMiB, 16 * kMiB};
const std::vector<int64_t> kAllSizes = {64 * zt::bench::kKiB, kMiB, 16 * kMiB};

constexpr const char kPlaceholder[] = "<v>";

// A text of n bytes with "<v>" every `every` bytes.
std::string with_placeholders(int64_t n, size_t every) {
  std::string texto = zt::bench::ascii_text(static_cast<size_t>(n));
  for (size_t at = every / 2; at + 3 <= texto.size(); at += every)
    texto.replace(at, 3, kPlaceholder);
  return texto;
}

// Ours: the byte entry on a fresh copy of the text.
void ours(benchmark::State &state, size_t every, const char *sustituta) {
  const std::string texto = with_placeholders(state.range(0), every);
  for (auto _ : state) {
    state.PauseTiming();
    char *s = cad_copia_cadena(texto.c_str());
    state.ResumeTiming();
    cad_reemplaza_todas_cadenas(&s, kPlaceholder, sustituta);
    zt::bench::keep(s);
    state.PauseTiming();
    zetostr_destruye(&s);
    state.ResumeTiming();
  }
}

void peer(benchmark::State &state, size_t every, const char *sustituta) {
  const std::string texto = with_placeholders(state.range(0), every);
  for (auto _ : state) {
    std::string r = absl::StrReplaceAll(texto, {{kPlaceholder, sustituta}});
    zt::bench::keep(r);
    state.PauseTiming();
    r = std::string();
    state.ResumeTiming();
  }
}

ZT_CASE(
    "cad_reemplaza_todas_cadenas_1pct", kSizes,
    [](benchmark::State &state) { ours(state, 300, "valor"); },
    [](benchmark::State &state) { peer(state, 300, "valor"); });

ZT_CASE(
    "cad_reemplaza_todas_cadenas_10pct", kAllSizes,
    [](benchmark::State &state) { ours(state, 30, "valor"); },
    [](benchmark::State &state) { peer(state, 30, "valor"); });

ZT_CASE(
    "cad_reemplaza_todas_cadenas_10pct_menor", kSizes,
    [](benchmark::State &state) { ours(state, 30, "v"); },
    [](benchmark::State &state) { peer(state, 30, "v"); });

// The growing replacement against the loop a user would write: find,
// append the piece and the replacement, go on behind the occurrence.
std::string replaced_by_string(const std::string &texto, std::string_view buscada,
                               std::string_view sustituta) {
  std::string r;
  size_t desde = 0;
  for (size_t at = texto.find(buscada); at != std::string::npos; at = texto.find(buscada, desde)) {
    r.append(texto, desde, at - desde);
    r.append(sustituta);
    desde = at + buscada.size();
  }
  r.append(texto, desde, std::string::npos);
  return r;
}

ZT_CASE(
    "cad_reemplaza_todas_cadenas_10pct_string", kAllSizes,
    [](benchmark::State &state) { ours(state, 30, "valor"); },
    [](benchmark::State &state) {
      const std::string texto = with_placeholders(state.range(0), 30);
      for (auto _ : state) {
        std::string r = replaced_by_string(texto, kPlaceholder, "valor");
        zt::bench::keep(r);
        state.PauseTiming();
        r = std::string();
        state.ResumeTiming();
      }
    });

// The wide entry held to its byte twin on the same text.
ZT_CASE(
    "widestr_fun_reemplaza_todas_cadenas_10pct", kSizes,
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(with_placeholders(state.range(0), 30));
      const std::u16string buscada = zt::bench::widen(kPlaceholder);
      const std::u16string sustituta = zt::bench::widen("valor");
      for (auto _ : state) {
        state.PauseTiming();
        zt_wchar *s = widestr_fun_copia(texto.c_str());
        state.ResumeTiming();
        widestr_fun_reemplaza_todas_cadenas(&s, buscada.c_str(), sustituta.c_str());
        zt::bench::keep(s);
        state.PauseTiming();
        widestr_fun_destruye(&s);
        state.ResumeTiming();
      }
    },
    [](benchmark::State &state) { ours(state, 30, "valor"); });

// Every unit of the text is the one-unit pattern: one search a unit, each
// finding its occurrence at once. The peer is the find-and-append loop.
ZT_CASE(
    "widestr_fun_reemplaza_todas_cadenas_1unidad", kSizes,
    [](benchmark::State &state) {
      const std::u16string texto(static_cast<size_t>(state.range(0)), u'a');
      for (auto _ : state) {
        state.PauseTiming();
        zt_wchar *s = widestr_fun_copia(texto.c_str());
        state.ResumeTiming();
        widestr_fun_reemplaza_todas_cadenas(&s, ZT_W("a"), ZT_W("bb"));
        zt::bench::keep(s);
        state.PauseTiming();
        widestr_fun_destruye(&s);
        state.ResumeTiming();
      }
    },
    [](benchmark::State &state) {
      const std::u16string texto(static_cast<size_t>(state.range(0)), u'a');
      for (auto _ : state) {
        std::u16string r;
        size_t from = 0;
        for (size_t at; (at = texto.find(u'a', from)) != std::u16string::npos; from = at + 1) {
          r.append(texto, from, at - from);
          r.append(u"bb");
        }
        r.append(texto, from);
        zt::bench::keep(r);
        state.PauseTiming();
        r = std::u16string();
        state.ResumeTiming();
      }
    });

}  // namespace

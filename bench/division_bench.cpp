// Splitting against absl::StrSplit into a std::vector<std::string>, what a
// user would otherwise write: a text of 25-byte fields split at ';' (each
// of our pieces a block of the memory service, the list released in the
// loop as the peer's vector is), the words of a 999-character text, and
// the substitution of a message's numbered parameters against
// absl::Substitute.
#include <string>
#include <vector>

#include "absl/strings/str_split.h"
#include "absl/strings/substitute.h"
#include "bench.h"
#include "widestr.h"
#include "zetostr.h"

namespace {

using zt::bench::kMiB;

const std::vector<int64_t> kSplitSizes = {kMiB, 16 * kMiB};

// n bytes of 25-byte fields: 24 characters of words and a ';'.
std::string fields(int64_t n) {
  const std::string palabras = zt::bench::ascii_text(static_cast<size_t>(n));
  std::string texto = palabras;
  for (size_t i = 24; i < texto.size(); i += 25) texto[i] = ';';
  return texto;
}

void peer_split(benchmark::State &state, const std::string &texto, char separador) {
  for (auto _ : state) {
    std::vector<std::string> piezas = absl::StrSplit(texto, absl::ByChar(separador));
    zt::bench::keep(piezas.data());
  }
}

ZT_CASE(
    "cad_lista_de_subcadenas", kSplitSizes,
    [](benchmark::State &state) {
      const std::string texto = fields(state.range(0));
      for (auto _ : state) {
        char **lista = nullptr;
        const uint32_t n = cad_lista_de_subcadenas(texto.c_str(), ';', &lista);
        zt::bench::keep(lista);
        zetostr_destruyeListaCadenas(n, &lista);
      }
    },
    [](benchmark::State &state) { peer_split(state, fields(state.range(0)), ';'); });

ZT_CASE(
    "widestr_fun_lista_de_subcadenas_un_separador", kSplitSizes,
    [](benchmark::State &state) {
      const auto texto = zt::bench::widen(fields(state.range(0)));
      for (auto _ : state) {
        zt_wchar **lista = nullptr;
        const uint32_t n =
            widestr_fun_lista_de_subcadenas_un_separador(texto.c_str(), ZT_W(';'), &lista);
        zt::bench::keep(lista);
        widestr_fun_destruyeListaCadenas(n, &lista);
      }
    },
    [](benchmark::State &state) { peer_split(state, fields(state.range(0)), ';'); });

ZT_CASE(
    "cad_lista_de_subcadenas_para_parametros", kSplitSizes,
    [](benchmark::State &state) {
      const std::string texto = fields(state.range(0));
      for (auto _ : state) {
        char **lista = nullptr;
        const uint32_t n = cad_lista_de_subcadenas_para_parametros(texto.c_str(), ';', &lista);
        zt::bench::keep(lista);
        zetostr_destruyeListaCadenas(n, &lista);
      }
    },
    [](benchmark::State &state) { peer_split(state, fields(state.range(0)), ';'); });

// The size is the text's, 999 characters: the longest the word split takes
// without its length report. Its words are short enough for std::string to
// hold them without a block, while each of ours is a block of the memory
// service, as the list's array growing by one entry a word is: those calls
// alone cost about twice the peer's whole split, hence a goal of 3.
ZT_CASE(
    "cad_lista_de_subcadenas_separadas_por_n_espacios", {999},
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(static_cast<size_t>(state.range(0)));
      for (auto _ : state) {
        char **lista = nullptr;
        const uint32_t n = cad_lista_de_subcadenas_separadas_por_n_espacios(texto.c_str(), &lista);
        zt::bench::keep(lista);
        zetostr_destruyeListaCadenas(n, &lista);
      }
    },
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(static_cast<size_t>(state.range(0)));
      for (auto _ : state) {
        std::vector<std::string> palabras =
            absl::StrSplit(texto, absl::ByChar(' '), absl::SkipEmpty());
        zt::bench::keep(palabras.data());
      }
    });

// A 60-character message with three parameters; the size is the message's.
constexpr char kMensaje[] = "No se pudo abrir %1 en la linea %2 del modulo %3 de entradas";
constexpr char kMensajeAbsl[] = "No se pudo abrir $0 en la linea $1 del modulo $2 de entradas";

ZT_CASE(
    "cad_sustituye_parametros", {sizeof(kMensaje) - 1},
    [](benchmark::State &state) {
      for (auto _ : state) {
        char *texto = cad_sustituye_parametros(kMensaje, "datos.txt 120 lector");
        zt::bench::keep(texto);
        zetostr_destruye(&texto);
      }
    },
    [](benchmark::State &state) {
      for (auto _ : state) {
        std::string texto = absl::Substitute(kMensajeAbsl, "datos.txt", "120", "lector");
        zt::bench::keep(texto.data());
      }
    });

}  // namespace

// Growing a string by appends. The interface keeps no length, so each
// append owes a length of both strings and a block of exactly the joined
// length + 1; the peer is a C loop owing the same work.
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench.h"
#include "zetostr.h"

namespace {

// The size is the number of appends, each of 64 bytes.
const std::vector<int64_t> k1000 = {1000};

ZT_CASE(
    "cad_concatena_64", k1000,
    [](benchmark::State &state) {
      const std::string pieza = zt::bench::ascii_text(64);
      for (auto _ : state) {
        char *texto = cad_copia_cadena("");
        for (int64_t i = 0; i < state.range(0); ++i) cad_concatena(&texto, pieza.c_str());
        zt::bench::keep(texto);
        zetostr_destruye(&texto);
      }
    },
    [](benchmark::State &state) {
      const std::string pieza = zt::bench::ascii_text(64);
      for (auto _ : state) {
        char *texto = strdup("");
        for (int64_t i = 0; i < state.range(0); ++i) {
          const size_t a = std::strlen(texto), b = std::strlen(pieza.c_str());
          char *nuevo = static_cast<char *>(std::realloc(texto, a + b + 1));
          if (!nuevo) std::abort();
          texto = nuevo;
          std::memcpy(texto + a, pieza.c_str(), b + 1);
        }
        zt::bench::keep(texto);
        std::free(texto);
      }
    });

}  // namespace

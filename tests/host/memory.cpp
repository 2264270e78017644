// A host's own memory service, built under the service's name so that the
// library binds it: plain blocks of the C library, and no block (null) for
// the call numbered by ZT_MEMORIA_NULA (calloc and realloc counted together
// from 1), as a service that ran out and does not end the process gives.
#include <atomic>
#include <cstdlib>

#include "zetomem.h"

namespace {

std::atomic<long> llamadas{0};

bool sin_bloque() {
  static const long nula = [] {
    const char *v = std::getenv("ZT_MEMORIA_NULA");
    return v ? std::atol(v) : 0L;
  }();
  return ++llamadas == nula;
}

}  // namespace

extern "C" {

void *zetospy_nousar_calloc(size_t n, size_t tam) {
  if (sin_bloque()) return nullptr;
  return std::calloc(n ? n : 1, tam ? tam : 1);
}

void *zetospy_nousar_realloc(void *bloque, size_t tam) {
  if (sin_bloque()) return nullptr;
  return std::realloc(bloque, tam ? tam : 1);
}

void zetospy_nousar_free_pp(void *pp, size_t) {
  auto *variable = static_cast<void **>(pp);
  if (!variable) return;
  std::free(*variable);
  *variable = nullptr;
}

}  // extern "C"

// A host's own memory service for the failure sweep, built under the
// service's name so that the library binds it: plain blocks of the C
// library, counted while they live, and no block (null) for the one request
// that sweep_fail_request names, as a service that ran out and does not end
// the process gives. Requests are calloc and realloc, counted together.
#include <cstdlib>

#include "zetomem.h"

namespace {

long armed = 0;    // requests until the one that gets null; 0 for none
bool met = false;  // whether that request came
long live = 0;     // blocks given and not yet released

bool refused() {
  if (armed == 0 || --armed != 0) return false;
  met = true;
  return true;
}

}  // namespace

extern "C" {

// The k-th request from now gets null (0: none does); clears the record of
// whether it came.
__attribute__((visibility("default"))) void sweep_fail_request(long k) {
  armed = k;
  met = false;
}

// Whether the request named last came (and got null).
__attribute__((visibility("default"))) bool sweep_request_failed() { return met; }

__attribute__((visibility("default"))) long sweep_live_blocks() { return live; }

void *zetospy_nousar_calloc(size_t n, size_t tam) {
  if (refused()) return nullptr;
  void *bloque = std::calloc(n ? n : 1, tam ? tam : 1);
  if (bloque) ++live;
  return bloque;
}

void *zetospy_nousar_realloc(void *bloque, size_t tam) {
  if (refused()) return nullptr;
  void *nuevo = std::realloc(bloque, tam ? tam : 1);
  if (nuevo && !bloque) ++live;
  return nuevo;
}

void zetospy_nousar_free_pp(void *pp, size_t) {
  auto *variable = static_cast<void **>(pp);
  if (!variable || !*variable) return;
  std::free(*variable);
  *variable = nullptr;
  --live;
}

}  // extern "C"

#include "zetomem.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

struct Estado {
  std::mutex mutex;
  // Keyed by address: a released or moved block is never touched again.
  std::unordered_map<uintptr_t, size_t> vivos;  // block -> bytes
  size_t bytes = 0;
  zetomem_observador observador = nullptr;
  void *contexto = nullptr;
};

// Never destroyed: blocks may still be released during the process's exit.
Estado &estado() {
  static Estado *e = new Estado;
  return *e;
}

[[noreturn]] void agotada(const char *entrada, size_t n, size_t tam) {
  std::fprintf(stderr, "zetomem: %s(%zu, %zu): out of memory\n", entrada, n, tam);
  std::abort();
}

[[noreturn]] void ajeno(const char *entrada, const void *bloque) {
  std::fprintf(stderr, "zetomem: %s: %p is not a live block of this service\n", entrada, bloque);
  std::abort();
}

uintptr_t clave(const void *bloque) { return reinterpret_cast<uintptr_t>(bloque); }

void observa(Estado &e, zetomem_operacion op, uintptr_t bloque, size_t tam) {
  zetomem_observador observador;
  void *contexto;
  {
    std::lock_guard<std::mutex> lock(e.mutex);
    observador = e.observador;
    contexto = e.contexto;
  }
  if (observador) observador(op, reinterpret_cast<const void *>(bloque), tam, contexto);
}

}  // namespace

extern "C" {

void *zetospy_nousar_calloc(size_t n, size_t tam) {
  size_t bytes;
  if (__builtin_mul_overflow(n, tam, &bytes)) agotada("zetospy_nousar_calloc", n, tam);
  // A zero-byte request still yields a real block, so that it can be told
  // apart from every other and released.
  void *bloque = std::calloc(bytes ? bytes : 1, 1);
  if (!bloque) agotada("zetospy_nousar_calloc", n, tam);
  Estado &e = estado();
  {
    std::lock_guard<std::mutex> lock(e.mutex);
    e.vivos.emplace(clave(bloque), bytes);
    e.bytes += bytes;
  }
  observa(e, ZETOMEM_CALLOC, clave(bloque), bytes);
  return bloque;
}

void *zetospy_nousar_realloc(void *bloque, size_t tam) {
  Estado &e = estado();
  const uintptr_t viejo = clave(bloque);
  size_t antes = 0;
  if (bloque) {
    std::lock_guard<std::mutex> lock(e.mutex);
    auto it = e.vivos.find(viejo);
    if (it == e.vivos.end()) ajeno("zetospy_nousar_realloc", bloque);
    antes = it->second;
  }
  void *nuevo = std::realloc(bloque, tam ? tam : 1);
  if (!nuevo) agotada("zetospy_nousar_realloc", 1, tam);
  if (tam > antes) std::memset(static_cast<char *>(nuevo) + antes, 0, tam - antes);
  {
    std::lock_guard<std::mutex> lock(e.mutex);
    if (viejo) e.vivos.erase(viejo);
    e.vivos.emplace(clave(nuevo), tam);
    e.bytes += tam;
    e.bytes -= antes;
  }
  observa(e, ZETOMEM_REALLOC, clave(nuevo), tam);
  return nuevo;
}

void zetospy_nousar_free_pp(void *pp, size_t tam) {
  if (!pp) return;
  void *&variable = *static_cast<void **>(pp);
  void *bloque = variable;
  if (!bloque) return;
  const uintptr_t direccion = clave(bloque);
  Estado &e = estado();
  {
    std::lock_guard<std::mutex> lock(e.mutex);
    auto it = e.vivos.find(direccion);
    if (it == e.vivos.end()) ajeno("zetospy_nousar_free_pp", bloque);
    e.bytes -= it->second;
    e.vivos.erase(it);
  }
  variable = nullptr;
  // Out of the account already; the observer sees it before the system
  // takes it back.
  observa(e, ZETOMEM_FREE, direccion, tam);
  std::free(bloque);
}

zetomem_cuenta zetomem_dame_cuenta(void) {
  Estado &e = estado();
  std::lock_guard<std::mutex> lock(e.mutex);
  return {e.vivos.size(), e.bytes};
}

void zetomem_pon_observador(zetomem_observador observador, void *contexto) {
  Estado &e = estado();
  std::lock_guard<std::mutex> lock(e.mutex);
  e.observador = observador;
  e.contexto = contexto;
}

}  // extern "C"

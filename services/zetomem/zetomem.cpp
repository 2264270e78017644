#include "zetomem.h"

#include <pthread.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "asan.h"

namespace {

// Each block handed out is preceded by a header of its own: the size asked
// for and a seal that ties the header to the block's address. A block is
// recognised as ours by its seal, so the accounting takes no lock and no
// lookup; a released block's seal is cleared, so releasing it again is
// refused as well. The header keeps the block aligned as malloc aligns.
struct alignas(16) Cabecera {
  size_t bytes;
  uintptr_t sello;
};
static_assert(sizeof(Cabecera) == 16);

constexpr uintptr_t kSello = 0x7a65746f6d656d31u;  // "zetomem1"

uintptr_t sello_de(const void *bloque) { return kSello ^ reinterpret_cast<uintptr_t>(bloque); }

Cabecera *cabecera_de(void *bloque) { return static_cast<Cabecera *>(bloque) - 1; }

void *bloque_de(Cabecera *c) { return c + 1; }

// The account is kept per thread, so that an operation changes counters no
// other thread writes, with plain loads and stores: a locked add on a
// shared counter would cost more than the rest of a small block's life.
// The counts are signed changes: a block taken in one thread may be
// released in another. A thread's counter outlives it (it is never freed)
// and is handed to the next thread that starts, so the sum over all
// counters is always the account.
//
// Each counter also keeps a reserve of small blocks its thread released,
// for that thread's next requests of the same size: most blocks are small
// and short-lived, and a block taken from the reserve costs a few stores
// instead of a trip through the system's allocator. A reserve goes with its
// counter to the next thread. Under AddressSanitizer nothing is kept, so
// that every release reaches the sanitizer and a use after it is caught.
constexpr bool kReserva = !kAddressSanitizer;

// The two small body sizes, and how many blocks of each a reserve keeps:
// enough for the pieces of a line split into words, released together,
// to be taken again from the reserve (at most 16 KiB per thread).
constexpr size_t kCuerposPequenos[] = {32, 64};
constexpr unsigned kReservados = 128;

struct Reserva {
  Cabecera *bloques[kReservados];
  unsigned n = 0;
};

struct Cuenta {
  std::atomic<int64_t> bloques{0};
  std::atomic<int64_t> bytes{0};
  Reserva reservas[2];
  bool libre = false;  // under mutex_cuentas
  Cuenta *siguiente = nullptr;
};

std::mutex mutex_cuentas;
Cuenta *cuentas = nullptr;

// On ELF systems the initial-exec model keeps the access to a load from the
// thread pointer even when the service is opened with dlopen.
#if defined(__ELF__)
#define ZT_TLS_PROPIA __attribute__((tls_model("initial-exec")))
#else
#define ZT_TLS_PROPIA
#endif
ZT_TLS_PROPIA thread_local Cuenta *cuenta_propia = nullptr;

// At a thread's end its counter is freed for the next thread. Should the
// thread still take or release a block after this, it gets a counter anew.
void baja(void *cuenta) {
  cuenta_propia = nullptr;
  std::lock_guard<std::mutex> lock(mutex_cuentas);
  static_cast<Cuenta *>(cuenta)->libre = true;
}

[[gnu::noinline]] Cuenta &alta() {
  static const pthread_key_t clave = [] {
    pthread_key_t k;
    if (pthread_key_create(&k, baja) != 0) std::abort();
    return k;
  }();
  Cuenta *c;
  {
    std::lock_guard<std::mutex> lock(mutex_cuentas);
    c = cuentas;
    while (c && !c->libre) c = c->siguiente;
    if (c) {
      c->libre = false;
    } else {
      c = new Cuenta;
      c->siguiente = cuentas;
      cuentas = c;
    }
  }
  cuenta_propia = c;
  pthread_setspecific(clave, c);
  return *c;
}

Cuenta &cuenta() {
  Cuenta *c = cuenta_propia;
  return __builtin_expect(c != nullptr, 1) ? *c : alta();
}

// Only this thread writes its counter; readers load it whole.
void suma(std::atomic<int64_t> &contador, int64_t cambio) {
  contador.store(contador.load(std::memory_order_relaxed) + cambio, std::memory_order_relaxed);
}

void anota(Cuenta &c, int64_t bloques, int64_t bytes) {
  if (bloques) suma(c.bloques, bloques);
  suma(c.bytes, bytes);
}

// Which small size a block of `bytes` bytes has, or -1 for none.
int pequeno(size_t bytes) {
  return bytes <= kCuerposPequenos[0] ? 0 : (bytes <= kCuerposPequenos[1] ? 1 : -1);
}

// The body of a block of `bytes` bytes (at most PTRDIFF_MAX): its small
// size, or else whole 16-byte units. Made or resized, a block gets this
// body, so that every block of one small size can stand for every other in
// a reserve.
size_t cuerpo_de(size_t bytes) {
  const int tamano = pequeno(bytes);
  return tamano >= 0 ? kCuerposPequenos[tamano] : (bytes + 15) & ~size_t{15};
}

Cabecera *de_la_reserva(Cuenta &c, int tamano) {
  if (!kReserva || tamano < 0) return nullptr;
  Reserva &r = c.reservas[tamano];
  return r.n ? r.bloques[--r.n] : nullptr;
}

// Whether the block went into the reserve; if not, it is the system's to
// take back.
bool a_la_reserva(Cuenta &c, int tamano, Cabecera *bloque) {
  if (!kReserva || tamano < 0) return false;
  Reserva &r = c.reservas[tamano];
  if (r.n == kReservados) return false;
  r.bloques[r.n++] = bloque;
  return true;
}

// The observer and its context change together under the mutex; an
// operation reads the observer without it and takes it only when there is
// one to call.
std::mutex mutex_observador;
std::atomic<zetomem_observador> observador{nullptr};
void *contexto_observador = nullptr;

// A host's handler of a refused request, with its context (both under
// the mutex: the refusal path is cold).
std::mutex mutex_rechazo;
zetomem_rechazo rechazo = nullptr;
void *contexto_rechazo = nullptr;

// Tells the host's handler, if any, then says what was asked and ends the
// process.
[[noreturn]] void rechaza(const char *peticion) {
  zetomem_rechazo quien;
  void *contexto;
  {
    std::lock_guard<std::mutex> lock(mutex_rechazo);
    quien = rechazo;
    contexto = contexto_rechazo;
  }
  if (quien) quien(peticion, contexto);
  std::fprintf(stderr, "zetomem: %s: out of memory\n", peticion);
  std::abort();
}

// Each names the request refused. A request of more than PTRDIFF_MAX
// bytes, the most any object may have, is refused before the system is
// asked: some allocators (a sanitizer's) stop with a report of their own
// rather than return null.
[[noreturn]] void agotada(size_t n, size_t tam) {
  char peticion[80];
  std::snprintf(peticion, sizeof peticion, "zetospy_nousar_calloc(%zu, %zu)", n, tam);
  rechaza(peticion);
}

[[noreturn]] void agotada_realloc(const void *bloque, size_t tam) {
  char peticion[80];
  std::snprintf(peticion, sizeof peticion, "zetospy_nousar_realloc(%p, %zu)", bloque, tam);
  rechaza(peticion);
}

[[noreturn]] void ajeno(const char *entrada, const void *bloque) {
  std::fprintf(stderr, "zetomem: %s: %p is not a live block of this service\n", entrada, bloque);
  std::abort();
}

// The header of a live block of ours; aborts for any other pointer.
Cabecera *vivo(const char *entrada, void *bloque) {
  Cabecera *c = cabecera_de(bloque);
  if (c->sello != sello_de(bloque)) ajeno(entrada, bloque);
  return c;
}

[[gnu::noinline, gnu::cold]] void avisa(zetomem_operacion op, const void *bloque, size_t tam) {
  zetomem_observador quien;
  void *contexto;
  {
    std::lock_guard<std::mutex> lock(mutex_observador);
    quien = observador.load(std::memory_order_relaxed);
    contexto = contexto_observador;
  }
  if (quien) quien(op, bloque, tam, contexto);
}

void observa(zetomem_operacion op, const void *bloque, size_t tam) {
  if (__builtin_expect(observador.load(std::memory_order_acquire) != nullptr, 0))
    avisa(op, bloque, tam);
}

}  // namespace

extern "C" {

void *zetospy_nousar_calloc(size_t n, size_t tam) {
  size_t bytes;
  if (__builtin_mul_overflow(n, tam, &bytes) || bytes > PTRDIFF_MAX) agotada(n, tam);
  // A small body is zero-filled by a few fixed stores rather than a call,
  // whether it comes from the reserve or the system. A larger one comes
  // from calloc, which knows when the system's pages are fresh and so zero
  // already: a large block is then not written twice. A zero-byte request
  // still yields a real block, distinct from every other and releasable.
  Cuenta &cta = cuenta();
  const int tamano = pequeno(bytes);
  Cabecera *c = de_la_reserva(cta, tamano);
  if (!c) {
    const size_t total = sizeof(Cabecera) + cuerpo_de(bytes);
    c = static_cast<Cabecera *>(tamano < 0 ? std::calloc(1, total) : std::malloc(total));
  }
  if (!c) agotada(n, tam);
  void *bloque = bloque_de(c);
  if (tamano == 0)
    std::memset(bloque, 0, kCuerposPequenos[0]);
  else if (tamano == 1)
    std::memset(bloque, 0, kCuerposPequenos[1]);
  c->bytes = bytes;
  c->sello = sello_de(bloque);
  anota(cta, 1, static_cast<int64_t>(bytes));
  observa(ZETOMEM_CALLOC, bloque, bytes);
  return bloque;
}

void *zetospy_nousar_realloc(void *bloque, size_t tam) {
  if (tam > PTRDIFF_MAX) agotada_realloc(bloque, tam);
  const size_t total = sizeof(Cabecera) + cuerpo_de(tam);
  Cabecera *viejo = nullptr;
  size_t antes = 0;
  if (bloque) {
    viejo = vivo("zetospy_nousar_realloc", bloque);
    antes = viejo->bytes;
    // Unsealed while the system may move it: the old address is no block
    // of ours once realloc returns.
    viejo->sello = 0;
  }
  auto *c = static_cast<Cabecera *>(std::realloc(viejo, total));
  if (!c) agotada_realloc(bloque, tam);
  void *nuevo = bloque_de(c);
  if (tam > antes) std::memset(static_cast<char *>(nuevo) + antes, 0, tam - antes);
  c->bytes = tam;
  c->sello = sello_de(nuevo);
  anota(cuenta(), bloque ? 0 : 1, static_cast<int64_t>(tam) - static_cast<int64_t>(antes));
  observa(ZETOMEM_REALLOC, nuevo, tam);
  return nuevo;
}

void zetospy_nousar_free_pp(void *pp, size_t tam) {
  if (!pp) return;
  void *&variable = *static_cast<void **>(pp);
  void *bloque = variable;
  if (!bloque) return;
  Cabecera *c = vivo("zetospy_nousar_free_pp", bloque);
  c->sello = 0;
  Cuenta &cta = cuenta();
  anota(cta, -1, -static_cast<int64_t>(c->bytes));
  variable = nullptr;
  // Out of the account already; the observer sees it before the reserve
  // or the system takes it back.
  observa(ZETOMEM_FREE, bloque, tam);
  if (!a_la_reserva(cta, pequeno(c->bytes), c)) std::free(c);
}

zetomem_cuenta zetomem_dame_cuenta(void) {
  int64_t bloques = 0, bytes = 0;
  std::lock_guard<std::mutex> lock(mutex_cuentas);
  for (const Cuenta *c = cuentas; c; c = c->siguiente) {
    bloques += c->bloques.load(std::memory_order_relaxed);
    bytes += c->bytes.load(std::memory_order_relaxed);
  }
  return {static_cast<size_t>(bloques), static_cast<size_t>(bytes)};
}

void zetomem_pon_observador(zetomem_observador nuevo, void *contexto) {
  std::lock_guard<std::mutex> lock(mutex_observador);
  contexto_observador = contexto;
  observador.store(nuevo, std::memory_order_release);
}

void zetomem_pon_rechazo(zetomem_rechazo nuevo, void *contexto) {
  std::lock_guard<std::mutex> lock(mutex_rechazo);
  rechazo = nuevo;
  contexto_rechazo = contexto;
}

}  // extern "C"

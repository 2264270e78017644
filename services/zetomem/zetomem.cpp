#include "zetomem.h"

#include <pthread.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "asan.h"

// How many bytes the system's allocator really gave a block, for the
// reserve of large blocks (which needs it to know what a kept block can
// hold, and what it keeps in all).
#if defined(__GLIBC__) || defined(_WIN32)
#include <malloc.h>
#endif

namespace {

// Each block handed out is preceded by a header of its own: the size asked
// for and a seal that ties the header to the block's address. A block is
// recognised as ours by its seal, so the accounting takes no lock and no
// lookup; a released block's seal is cleared, so releasing it again is
// refused as well. The header keeps the block aligned as malloc aligns.
struct alignas(16) Header {
  size_t bytes;
  uintptr_t seal;
};
static_assert(sizeof(Header) == 16);

constexpr uintptr_t kSeal = 0x7a65746f6d656d31u;  // "zetomem1"

uintptr_t seal_of(const void *bloque) { return kSeal ^ reinterpret_cast<uintptr_t>(bloque); }

Header *header_of(void *bloque) { return static_cast<Header *>(bloque) - 1; }

void *block_of(Header *h) { return h + 1; }

// The account is kept per thread, so that an operation changes counters no
// other thread writes, with plain loads and stores: a locked add on a
// shared counter would cost more than the rest of a small block's life.
// The counts are signed changes: a block taken in one thread may be
// released in another. A thread's state outlives it (it is never freed)
// and is handed to the next thread that starts, so the sum over all
// states is always the account.
//
// Each state also keeps a reserve of small blocks its thread released, for
// that thread's next requests of the same size: most blocks are small and
// short-lived, and a block taken from the reserve costs a few stores
// instead of a trip through the system's allocator. When the thread ends,
// its reserve goes back to the system: the blocks came from the pool the
// system keeps for that thread, and a thread that kept using another's
// would contend with it there. Under AddressSanitizer nothing is kept, so
// that every release reaches the sanitizer and a use after it is caught.
constexpr bool kKeepReserve = !kAddressSanitizer;

// The two small body sizes, and how many blocks of each a reserve keeps:
// enough for the pieces of a line split into words, released together,
// to be taken again from the reserve (at most 16 KiB per thread).
constexpr size_t kSmallBodies[] = {32, 64};
constexpr unsigned kReserveSlots = 128;

struct Reserve {
  Header *blocks[kReserveSlots];
  unsigned n = 0;
};

// Large blocks are kept too, bounded. The system's allocator maps a block
// past its threshold (128 KiB at first) afresh for each request and unmaps
// it at release, or grows and trims its heap around it: each call that
// makes such a block then pays the page faults of the whole block again,
// several times the cost of writing it. A thread keeps up to four of the
// large blocks it released, at most 32 MiB in all (a larger block is never
// kept; a request that finds no kept block to take gives back the oldest
// ones to make room for the block it makes), and zero-fills a
// kept block with a plain store pass when it hands it out again. They go
// back to the system when the thread ends, and under AddressSanitizer none
// is kept.
#if defined(__GLIBC__)
constexpr bool kKeepLarge = kKeepReserve;
size_t system_size(void *h) { return malloc_usable_size(h); }
#elif defined(_WIN32)
constexpr bool kKeepLarge = kKeepReserve;
size_t system_size(void *h) { return _msize(h); }
#else
constexpr bool kKeepLarge = false;
size_t system_size(void *) { return 0; }
#endif
constexpr size_t kLargeBody = size_t{128} << 10;
constexpr size_t kLargeHeld = size_t{32} << 20;
constexpr unsigned kLargeSlots = 4;

struct LargeReserve {
  Header *blocks[kLargeSlots];  // the oldest first
  size_t bodies[kLargeSlots];   // the bytes each can hold after its header
  unsigned n = 0;
  size_t held = 0;  // the sum of the bodies
};

// A thread writes its state at every operation: the state fills whole
// cache lines of its own, so that no block or state of another thread
// shares a line with it.
constexpr size_t kCacheLine = 64;

struct alignas(kCacheLine) ThreadState {
  std::atomic<int64_t> blocks{0};
  std::atomic<int64_t> bytes{0};
  Reserve reserves[2];
  LargeReserve large;
  bool unused = false;  // under states_mutex
  ThreadState *next = nullptr;
};

std::mutex states_mutex;
ThreadState *states = nullptr;

// On ELF systems the initial-exec model keeps the access to a load from the
// thread pointer even when the service is opened with dlopen.
#if defined(__ELF__)
#define ZT_TLS_OWN __attribute__((tls_model("initial-exec")))
#else
#define ZT_TLS_OWN
#endif
ZT_TLS_OWN thread_local ThreadState *own_state = nullptr;

// At a thread's end its reserve goes back to the system and its state is
// freed for the next thread. Should the thread still take or release a
// block after this, it gets a state anew.
void retire(void *estado) {
  own_state = nullptr;
  auto *st = static_cast<ThreadState *>(estado);
  for (Reserve &r : st->reserves)
    while (r.n) std::free(r.blocks[--r.n]);
  while (st->large.n) std::free(st->large.blocks[--st->large.n]);
  st->large.held = 0;
  std::lock_guard<std::mutex> lock(states_mutex);
  st->unused = true;
}

[[gnu::noinline]] ThreadState &enroll() {
  static const pthread_key_t key = [] {
    pthread_key_t k;
    if (pthread_key_create(&k, retire) != 0) std::abort();
    return k;
  }();
  ThreadState *st;
  {
    std::lock_guard<std::mutex> lock(states_mutex);
    st = states;
    while (st && !st->unused) st = st->next;
    if (st) {
      st->unused = false;
    } else {
      st = new ThreadState;
      st->next = states;
      states = st;
    }
  }
  own_state = st;
  pthread_setspecific(key, st);
  return *st;
}

ThreadState &state() {
  ThreadState *st = own_state;
  return __builtin_expect(st != nullptr, 1) ? *st : enroll();
}

// Only this thread writes its counters; readers load them whole.
void add(std::atomic<int64_t> &counter, int64_t change) {
  counter.store(counter.load(std::memory_order_relaxed) + change, std::memory_order_relaxed);
}

void record(ThreadState &st, int64_t blocks, int64_t bytes) {
  if (blocks) add(st.blocks, blocks);
  add(st.bytes, bytes);
}

// Which small size a block of `bytes` bytes has, or -1 for none.
int small_size(size_t bytes) {
  return bytes <= kSmallBodies[0] ? 0 : (bytes <= kSmallBodies[1] ? 1 : -1);
}

// The body of a block of `bytes` bytes (at most PTRDIFF_MAX): its small
// size, or else whole 16-byte units. Made or resized, a block gets this
// body, so that every block of one small size can stand for every other in
// a reserve.
size_t body_of(size_t bytes) {
  const int size = small_size(bytes);
  return size >= 0 ? kSmallBodies[size] : (bytes + 15) & ~size_t{15};
}

// Zero fill of a body of whole 16-byte units at a 16-byte boundary. From
// 2 KiB on, the C library's memset (and so its calloc) clears with a string
// store, which on some processors (AMD EPYC among them) takes up to half as
// long again as vector stores while the body fits the first-level cache;
// from 16 KiB on it is as quick or quicker. A body from kStringStore up to
// kVectorClear is cleared here by vector stores instead; the others keep
// the system's calloc, which takes its blocks by other ways than malloc.
constexpr size_t kStringStore = size_t{2} << 10;
constexpr size_t kVectorClear = size_t{16} << 10;

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2"))) void clear_units_avx2(void *body, size_t bytes) {
  auto *p = static_cast<char *>(body);
  const __m256i zero = _mm256_setzero_si256();
  size_t i = 0;
  for (; bytes - i >= 128; i += 128) {
    auto *out = reinterpret_cast<__m256i *>(p + i);
    _mm256_storeu_si256(out, zero);
    _mm256_storeu_si256(out + 1, zero);
    _mm256_storeu_si256(out + 2, zero);
    _mm256_storeu_si256(out + 3, zero);
  }
  for (; i < bytes; i += 16)
    _mm_store_si128(reinterpret_cast<__m128i *>(p + i), _mm256_castsi256_si128(zero));
}

bool has_avx2() {
  static const bool avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  return avx2;
}

void clear_units(void *body, size_t bytes) {
  if (has_avx2())
    clear_units_avx2(body, bytes);
  else
    std::memset(body, 0, bytes);
}
#else
void clear_units(void *body, size_t bytes) { std::memset(body, 0, bytes); }
#endif

Header *take_from_reserve(ThreadState &st, int size) {
  if (!kKeepReserve || size < 0) return nullptr;
  Reserve &r = st.reserves[size];
  return r.n ? r.blocks[--r.n] : nullptr;
}

// Whether the block went into the reserve; if not, it is the system's to
// take back.
bool put_in_reserve(ThreadState &st, int size, Header *h) {
  if (!kKeepReserve || size < 0) return false;
  Reserve &r = st.reserves[size];
  if (r.n == kReserveSlots) return false;
  r.blocks[r.n++] = h;
  return true;
}

// A kept large block that holds a body of `body` bytes without wasting
// more than as much again, or null; the block is not cleared. When none
// does, the oldest kept blocks go back to the system until a block of
// this body could be kept: the block about to be made takes their place
// at its release. A request that finds what it needs changes nothing.
Header *take_large(ThreadState &st, size_t body) {
  if (!kKeepLarge || body < kLargeBody || body > kLargeHeld) return nullptr;
  LargeReserve &r = st.large;
  for (unsigned i = r.n; i-- > 0;) {
    if (r.bodies[i] < body || r.bodies[i] / 2 > body) continue;
    Header *h = r.blocks[i];
    r.held -= r.bodies[i];
    for (--r.n; i < r.n; ++i) {
      r.blocks[i] = r.blocks[i + 1];
      r.bodies[i] = r.bodies[i + 1];
    }
    return h;
  }
  unsigned dropped = 0;
  while (dropped < r.n && (r.n - dropped == kLargeSlots || r.held + body > kLargeHeld)) {
    r.held -= r.bodies[dropped];
    std::free(r.blocks[dropped++]);
  }
  for (unsigned i = dropped; i < r.n; ++i) {
    r.blocks[i - dropped] = r.blocks[i];
    r.bodies[i - dropped] = r.bodies[i];
  }
  r.n -= dropped;
  return nullptr;
}

// Whether a released large block was kept; if not, it is the system's to
// take back. A full reserve keeps what it has: room is made only by a
// request that found nothing to take (above). Were room made at each
// release, a caller that grows its texts into the large sizes (the
// system's reallocation, which takes no kept block) would have each
// release keep one more and give back the oldest, the heap turning over
// under it at every call.
bool put_large(ThreadState &st, Header *h) {
  if (!kKeepLarge || body_of(h->bytes) < kLargeBody) return false;
  const size_t body = system_size(h) - sizeof(Header);
  LargeReserve &r = st.large;
  if (body < kLargeBody || r.n == kLargeSlots || r.held + body > kLargeHeld) return false;
  r.blocks[r.n] = h;
  r.bodies[r.n++] = body;
  r.held += body;
  return true;
}

// A released block that is not small is kept as a large one or goes back
// to the system. Out of line, so that the release of a small block, the
// common case, stays a few instructions with nothing to save around it.
[[gnu::noinline]] void give_back_other(ThreadState &st, Header *h) {
  if (!put_large(st, h)) std::free(h);
}

// A released block goes to the reserve of its size, or back to the system.
void give_back(ThreadState &st, Header *h) {
  const int size = small_size(h->bytes);
  if (size < 0)
    give_back_other(st, h);
  else if (!put_in_reserve(st, size, h))
    std::free(h);
}

// The observer and its context change together under the mutex; an
// operation reads the observer without it and takes it only when there is
// one to call.
std::mutex observer_mutex;
std::atomic<zetomem_observador> observer{nullptr};
void *observer_context = nullptr;

// A host's handler of a refused request, with its context (both under
// the mutex: the refusal path is cold).
std::mutex refusal_mutex;
zetomem_rechazo refusal_handler = nullptr;
void *refusal_context = nullptr;

// Tells the host's handler, if any, then says what was asked and ends the
// process.
[[noreturn]] void refuse(const char *peticion) {
  zetomem_rechazo handler;
  void *contexto;
  {
    std::lock_guard<std::mutex> lock(refusal_mutex);
    handler = refusal_handler;
    contexto = refusal_context;
  }
  if (handler) handler(peticion, contexto);
  std::fprintf(stderr, "zetomem: %s: out of memory\n", peticion);
  std::abort();
}

// The most bytes a block may have: with its header, and its body rounded
// up to whole units, it still fits in PTRDIFF_MAX bytes, the most any
// object may have.
constexpr size_t kLargestBlock = (PTRDIFF_MAX - sizeof(Header)) & ~size_t{15};
static_assert(kLargestBlock % 16 == 0 && sizeof(Header) + kLargestBlock <= PTRDIFF_MAX);

// Each names the request refused. A request of more than kLargestBlock
// bytes is refused before the system is asked: some allocators (a
// sanitizer's) stop with a report of their own rather than return null.
[[noreturn, gnu::noinline, gnu::cold]] void out_of_memory(size_t n, size_t tam) {
  char peticion[80];
  std::snprintf(peticion, sizeof peticion, "zetospy_nousar_calloc(%zu, %zu)", n, tam);
  refuse(peticion);
}

[[noreturn, gnu::noinline, gnu::cold]] void out_of_memory_realloc(const void *bloque, size_t tam) {
  char peticion[80];
  std::snprintf(peticion, sizeof peticion, "zetospy_nousar_realloc(%p, %zu)", bloque, tam);
  refuse(peticion);
}

[[noreturn]] void not_ours(const char *entrada, const void *bloque) {
  std::fprintf(stderr, "zetomem: %s: %p is not a live block of this service\n", entrada, bloque);
  std::abort();
}

// The header of a live block of ours; aborts for any other pointer.
Header *live_header(const char *entrada, void *bloque) {
  Header *h = header_of(bloque);
  if (h->seal != seal_of(bloque)) not_ours(entrada, bloque);
  return h;
}

[[gnu::noinline, gnu::cold]] void notify(zetomem_operacion op, const void *bloque, size_t tam) {
  zetomem_observador who;
  void *contexto;
  {
    std::lock_guard<std::mutex> lock(observer_mutex);
    who = observer.load(std::memory_order_relaxed);
    contexto = observer_context;
  }
  if (who) who(op, bloque, tam, contexto);
}

void observe(zetomem_operacion op, const void *bloque, size_t tam) {
  if (__builtin_expect(observer.load(std::memory_order_acquire) != nullptr, 0))
    notify(op, bloque, tam);
}

// Seals a block taken for `bytes` bytes, counts it and tells the observer.
void *handed_out(ThreadState &st, Header *h, size_t bytes) {
  void *bloque = block_of(h);
  h->bytes = bytes;
  h->seal = seal_of(bloque);
  record(st, 1, static_cast<int64_t>(bytes));
  observe(ZETOMEM_CALLOC, bloque, bytes);
  return bloque;
}

// A block of `bytes` bytes of the small size `kSize`, from the reserve or
// the system.
template <int kSize>
void *calloc_small(ThreadState &st, size_t n, size_t tam, size_t bytes) {
  Header *h = take_from_reserve(st, kSize);
  if (!h) h = static_cast<Header *>(std::malloc(sizeof(Header) + kSmallBodies[kSize]));
  if (!h) out_of_memory(n, tam);
  std::memset(block_of(h), 0, kSmallBodies[kSize]);
  return handed_out(st, h, bytes);
}

// A block of `bytes` bytes that is not small. A body from kStringStore
// below kVectorClear comes from malloc and is cleared by the vector stores
// of clear_units. Any other comes from calloc, which knows when the
// system's pages are fresh and so zero already: a large block is then not
// written twice; a large block kept from an earlier release is cleared
// here, as far as it is asked for.
[[gnu::noinline]] void *calloc_other(ThreadState &st, size_t n, size_t tam, size_t bytes) {
  const size_t body = body_of(bytes);
  Header *h;
  if (body >= kStringStore && body < kVectorClear) {
    h = static_cast<Header *>(std::malloc(sizeof(Header) + body));
    if (!h) out_of_memory(n, tam);
    clear_units(block_of(h), body);
    return handed_out(st, h, bytes);
  }
  h = take_large(st, body);
  if (h)
    std::memset(block_of(h), 0, bytes);
  else
    h = static_cast<Header *>(std::calloc(1, sizeof(Header) + body));
  if (!h) out_of_memory(n, tam);
  return handed_out(st, h, bytes);
}

}  // namespace

extern "C" {

void *zetospy_nousar_calloc(size_t n, size_t tam) {
  size_t bytes;
  // Two tests, not one: joined, the compiler keeps the overflow flag as a
  // value instead of one branch on it.
  if (__builtin_mul_overflow(n, tam, &bytes)) out_of_memory(n, tam);
  if (bytes > kLargestBlock) out_of_memory(n, tam);
  // Each small size has a path of its own, with its reserve and its zero
  // fill of a few fixed stores; any other body takes the path out of line,
  // so that a small block, the common case, pays for nothing else. A
  // zero-byte request still yields a real block, distinct from every other
  // and releasable.
  ThreadState &st = state();
  if (bytes <= kSmallBodies[0]) return calloc_small<0>(st, n, tam, bytes);
  if (bytes <= kSmallBodies[1]) return calloc_small<1>(st, n, tam, bytes);
  return calloc_other(st, n, tam, bytes);
}

void *zetospy_nousar_realloc(void *bloque, size_t tam) {
  if (tam > kLargestBlock) out_of_memory_realloc(bloque, tam);
  Header *h = nullptr;
  size_t antes = 0;
  if (bloque) {
    h = live_header("zetospy_nousar_realloc", bloque);
    antes = h->bytes;
  }
  ThreadState &st = state();
  // A block whose body keeps its size stays where it is (a text grown by a
  // few bytes at a time mostly does); one that becomes small moves to a
  // block of the reserve, and a new large one may be a kept large block;
  // only the rest asks the system.
  if (!h || body_of(tam) != body_of(antes)) {
    Header *movido = take_from_reserve(st, small_size(tam));
    if (!movido && !h) movido = take_large(st, body_of(tam));
    if (movido && h) {
      std::memcpy(block_of(movido), bloque, antes < tam ? antes : tam);
      h->seal = 0;
      give_back(st, h);
    } else if (!movido) {
      // Unsealed while the system may move it: the old address is no
      // block of ours once realloc returns.
      if (h) h->seal = 0;
      movido = static_cast<Header *>(std::realloc(h, sizeof(Header) + body_of(tam)));
      if (!movido) out_of_memory_realloc(bloque, tam);
    }
    h = movido;
  }
  void *nuevo = block_of(h);
  if (tam > antes) std::memset(static_cast<char *>(nuevo) + antes, 0, tam - antes);
  h->bytes = tam;
  h->seal = seal_of(nuevo);
  record(st, bloque ? 0 : 1, static_cast<int64_t>(tam) - static_cast<int64_t>(antes));
  observe(ZETOMEM_REALLOC, nuevo, tam);
  return nuevo;
}

void zetospy_nousar_free_pp(void *pp, size_t tam) {
  if (!pp) return;
  void *&variable = *static_cast<void **>(pp);
  void *bloque = variable;
  if (!bloque) return;
  Header *h = live_header("zetospy_nousar_free_pp", bloque);
  h->seal = 0;
  ThreadState &st = state();
  record(st, -1, -static_cast<int64_t>(h->bytes));
  variable = nullptr;
  // Out of the account already; the observer sees it before the reserve
  // or the system takes it back.
  observe(ZETOMEM_FREE, bloque, tam);
  give_back(st, h);
}

zetomem_cuenta zetomem_dame_cuenta(void) {
  int64_t bloques = 0, bytes = 0;
  std::lock_guard<std::mutex> lock(states_mutex);
  for (const ThreadState *st = states; st; st = st->next) {
    bloques += st->blocks.load(std::memory_order_relaxed);
    bytes += st->bytes.load(std::memory_order_relaxed);
  }
  return {static_cast<size_t>(bloques), static_cast<size_t>(bytes)};
}

void zetomem_pon_observador(zetomem_observador nuevo, void *contexto) {
  std::lock_guard<std::mutex> lock(observer_mutex);
  observer_context = contexto;
  observer.store(nuevo, std::memory_order_release);
}

void zetomem_pon_rechazo(zetomem_rechazo nuevo, void *contexto) {
  std::lock_guard<std::mutex> lock(refusal_mutex);
  refusal_handler = nuevo;
  refusal_context = contexto;
}

}  // extern "C"

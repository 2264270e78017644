// The memory service on its own: its account across threads, the zero fill
// of new and grown blocks (kept ones too), what a thread keeps going back
// when it ends, the observer, and the refusal of blocks it never handed
// out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <thread>
#include <vector>

#include "asan.h"
#include "zetomem.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

struct Seen {
  std::vector<zetomem_operacion> operaciones;
  std::vector<size_t> tamanos;
  static void observe(zetomem_operacion op, const void *, size_t tam, void *contexto) {
    auto *s = static_cast<Seen *>(contexto);
    s->operaciones.push_back(op);
    s->tamanos.push_back(tam);
  }
};

bool all_zero(const void *bloque, size_t n) {
  const auto *p = static_cast<const unsigned char *>(bloque);
  for (size_t i = 0; i < n; ++i)
    if (p[i] != 0) return false;
  return true;
}

TEST(Zetomem, BlocksAreZeroFilledAndGrowthToo) {
  // The second round is given the memory the first one wrote and released;
  // the sizes pass each way the service clears a body (fixed stores, vector
  // stores with and without a tail of 16-byte units, the system's calloc).
  for (int round = 0; round < 2; ++round) {
    for (size_t n :
         {0u, 1u, 17u, 32u, 33u, 64u, 65u, 1000u, 2100u, 4095u, 16383u, 16384u, 100000u}) {
      void *b = zetospy_nousar_calloc(n, 1);
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(all_zero(b, n)) << n;
      EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 16, 0u);
      std::memset(b, 0x5A, n);
      b = zetospy_nousar_realloc(b, n + 40);
      EXPECT_TRUE(all_zero(static_cast<char *>(b) + n, 40)) << n;
      std::memset(b, 0x5A, n + 40);
      zetospy_nousar_free_pp(&b, 1);
      EXPECT_EQ(b, nullptr);
    }
  }
}

// A resize keeps the contents up to the smaller size, whichever way the
// block goes: within its body, between the small sizes, to and from a
// large block.
TEST(Zetomem, ResizesKeepTheContents) {
  const size_t steps[] = {1, 20, 30, 40, 64, 65, 200, 60, 10, 5000, 33, 0, 48};
  void *b = zetospy_nousar_calloc(steps[0], 1);
  size_t antes = steps[0];
  std::memset(b, 1, antes);
  for (size_t i = 1; i < std::size(steps); ++i) {
    const size_t tam = steps[i];
    b = zetospy_nousar_realloc(b, tam);
    const auto *p = static_cast<const unsigned char *>(b);
    for (size_t k = 0; k < tam; ++k)
      ASSERT_EQ(p[k], k < antes ? i : 0) << antes << " -> " << tam << " at " << k;
    std::memset(b, static_cast<int>(i + 1), tam);
    antes = tam;
  }
  zetospy_nousar_free_pp(&b, 1);
  EXPECT_EQ(b, nullptr);
  // A null variable, or no variable at all, releases nothing.
  const zetomem_cuenta before = zetomem_dame_cuenta();
  zetospy_nousar_free_pp(&b, 1);
  zetospy_nousar_free_pp(nullptr, 1);
  EXPECT_EQ(zetomem_dame_cuenta().bloques, before.bloques);
}

TEST(Zetomem, AccountFollowsEveryOperationInAnyThread) {
  const zetomem_cuenta antes = zetomem_dame_cuenta();
  void *a = zetospy_nousar_calloc(3, 8);
  void *b = zetospy_nousar_realloc(nullptr, 10);
  EXPECT_EQ(zetomem_dame_cuenta().bloques, antes.bloques + 2);
  EXPECT_EQ(zetomem_dame_cuenta().bytes, antes.bytes + 34);
  b = zetospy_nousar_realloc(b, 4);  // a shrink gives bytes back
  EXPECT_EQ(zetomem_dame_cuenta().bytes, antes.bytes + 28);
  // Taken in one thread, released in another; the threads' ends keep what
  // they counted.
  void *c = nullptr;
  std::thread([&c] { c = zetospy_nousar_calloc(100, 1); }).join();
  EXPECT_EQ(zetomem_dame_cuenta().bloques, antes.bloques + 3);
  std::thread([&a, &b] {
    zetospy_nousar_free_pp(&a, 8);
    zetospy_nousar_free_pp(&b, 1);
  }).join();
  EXPECT_EQ(zetomem_dame_cuenta().bloques, antes.bloques + 1);
  EXPECT_EQ(zetomem_dame_cuenta().bytes, antes.bytes + 100);
  std::vector<std::thread> hilos;
  for (int t = 0; t < 8; ++t)
    hilos.emplace_back([] {
      for (int i = 0; i < 1000; ++i) {
        void *p = zetospy_nousar_calloc(static_cast<size_t>(i % 50), 2);
        p = zetospy_nousar_realloc(p, static_cast<size_t>(i % 70));
        zetospy_nousar_free_pp(&p, 1);
      }
    });
  for (auto &h : hilos) h.join();
  zetospy_nousar_free_pp(&c, 1);
  EXPECT_EQ(zetomem_dame_cuenta().bloques, antes.bloques);
  EXPECT_EQ(zetomem_dame_cuenta().bytes, antes.bytes);
}

TEST(Zetomem, ObserverSeesEachOperationUntilRemoved) {
  Seen seen;
  zetomem_pon_observador(&Seen::observe, &seen);
  void *b = zetospy_nousar_calloc(2, 3);
  b = zetospy_nousar_realloc(b, 9);
  zetospy_nousar_free_pp(&b, 2);
  zetomem_pon_observador(nullptr, nullptr);
  void *d = zetospy_nousar_calloc(1, 1);
  zetospy_nousar_free_pp(&d, 1);
  EXPECT_EQ(seen.operaciones,
            (std::vector<zetomem_operacion>{ZETOMEM_CALLOC, ZETOMEM_REALLOC, ZETOMEM_FREE}));
  EXPECT_EQ(seen.tamanos, (std::vector<size_t>{6, 9, 2}));
}

// Released small blocks may be handed out again by the service itself:
// whatever route brought a block to its size (made, grown, shrunk from a
// large block), the one given for a later request holds that request
// whole and zero-filled.
TEST(Zetomem, BlocksGivenAgainAreWholeAndZeroFilled) {
  const size_t sizes[] = {0, 1, 31, 32, 33, 64};
  for (size_t n : sizes) {
    void *caminos[] = {zetospy_nousar_calloc(n, 1), zetospy_nousar_calloc(n / 2 + 1, 2),
                       zetospy_nousar_realloc(zetospy_nousar_calloc(1, 1), n),
                       zetospy_nousar_realloc(zetospy_nousar_calloc(1000, 1), n),
                       zetospy_nousar_realloc(zetospy_nousar_calloc(200000, 1), n)};
    for (void *&b : caminos) {
      std::memset(b, 0x5A, n);
      zetospy_nousar_free_pp(&b, 1);
    }
  }
  for (int round = 0; round < 3; ++round) {
    std::vector<void *> tomados;
    for (size_t n : sizes)
      for (int k = 0; k < 8; ++k) {
        void *b = zetospy_nousar_calloc(n, 1);
        EXPECT_TRUE(all_zero(b, n)) << n;
        std::memset(b, 0xA5, n);
        tomados.push_back(b);
      }
    for (void *&b : tomados) zetospy_nousar_free_pp(&b, 1);
  }
}

// Large blocks released may be handed out again too, for a request of
// their size or somewhat smaller: each comes back whole, zero-filled as far
// as it is asked for and past that when it grows, and counted as asked.
TEST(Zetomem, LargeBlocksGivenAgainAreZeroFilledAndCounted) {
  const size_t sizes[] = {131072, 200000, 1 << 20, (3 << 20) + 5};
  for (int round = 0; round < 3; ++round) {
    for (size_t n : sizes) {
      const zetomem_cuenta antes = zetomem_dame_cuenta();
      // Made new, then smaller than a block just released, then from
      // nothing by a resize.
      void *caminos[] = {zetospy_nousar_calloc(n, 1), nullptr, nullptr};
      std::memset(caminos[0], 0x5A, n);
      zetospy_nousar_free_pp(&caminos[0], 1);
      caminos[0] = zetospy_nousar_calloc(n / 4, 4);
      caminos[1] = zetospy_nousar_calloc(n - n / 3, 1);
      caminos[2] = zetospy_nousar_realloc(nullptr, n - 1);
      const size_t pedidos[] = {n / 4 * 4, n - n / 3, n - 1};
      EXPECT_EQ(zetomem_dame_cuenta().bloques, antes.bloques + 3);
      EXPECT_EQ(zetomem_dame_cuenta().bytes, antes.bytes + pedidos[0] + pedidos[1] + pedidos[2]);
      for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(all_zero(caminos[k], pedidos[k])) << n << " way " << k;
        std::memset(caminos[k], 0xA5, pedidos[k]);
      }
      // Grown within what the kept block holds, the new bytes are zero.
      caminos[1] = zetospy_nousar_realloc(caminos[1], n);
      EXPECT_TRUE(all_zero(static_cast<char *>(caminos[1]) + pedidos[1], n - pedidos[1])) << n;
      for (void *&b : caminos) zetospy_nousar_free_pp(&b, 1);
      EXPECT_EQ(zetomem_dame_cuenta().bloques, antes.bloques);
      EXPECT_EQ(zetomem_dame_cuenta().bytes, antes.bytes);
    }
  }
}

#if defined(__GLIBC__)
// The bytes the C library has handed out and not had back, kept blocks
// included.
size_t held_by_the_system() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// A thread's kept blocks are its own until it ends; then the system has
// them back. Under AddressSanitizer nothing is kept (the refusal of a
// released block below sees the sanitizer's own stop).
TEST(Zetomem, LargeBlocksKeptGoBackWhenTheThreadEnds) {
  if (kAddressSanitizer) GTEST_SKIP() << "nothing is kept under AddressSanitizer";
  const size_t grande = size_t{8} << 20;
  const size_t antes = held_by_the_system();
  size_t durante = 0;
  std::thread([&] {
    void *b = zetospy_nousar_calloc(grande, 1);
    zetospy_nousar_free_pp(&b, 1);
    durante = held_by_the_system();
  }).join();
  EXPECT_GE(durante, antes + grande);
  EXPECT_LT(held_by_the_system(), antes + grande / 8);
}

// A full reserve keeps the blocks it has: a block grown into the large
// sizes by the system's reallocation, released, goes back to the system
// rather than pushing out a kept one. A request that finds no kept block to
// take makes room, so that the block it makes is kept at its release and
// handed out again, zero-filled.
TEST(Zetomem, AFullReserveKeepsItsBlocksAndARequestThatFindsNoneMakesRoom) {
  if (kAddressSanitizer) GTEST_SKIP() << "nothing is kept under AddressSanitizer";
  const size_t mib = size_t{1} << 20;
  std::thread([&] {
    const zetomem_cuenta cuenta = zetomem_dame_cuenta();
    const size_t antes = held_by_the_system();
    void *guardados[4];
    for (void *&b : guardados) b = zetospy_nousar_calloc(mib, 1);
    for (void *&b : guardados) zetospy_nousar_free_pp(&b, 1);
    EXPECT_GE(held_by_the_system(), antes + 4 * mib);

    void *crecido = zetospy_nousar_calloc(1000, 1);
    std::memset(crecido, 0x5A, 1000);
    crecido = zetospy_nousar_realloc(crecido, 2 * mib);
    const auto *c = static_cast<const unsigned char *>(crecido);
    EXPECT_EQ(std::count(c, c + 1000, 0x5A), 1000);
    EXPECT_TRUE(all_zero(c + 1000, 2 * mib - 1000));
    zetospy_nousar_free_pp(&crecido, 1);
    EXPECT_LT(held_by_the_system(), antes + 4 * mib + mib / 2);

    void *nuevo = zetospy_nousar_calloc(8 * mib, 1);
    std::memset(nuevo, 0xA5, 8 * mib);
    zetospy_nousar_free_pp(&nuevo, 1);
    EXPECT_GE(held_by_the_system(), antes + 3 * mib + 8 * mib);
    nuevo = zetospy_nousar_calloc(8 * mib, 1);
    EXPECT_TRUE(all_zero(nuevo, 8 * mib));
    EXPECT_EQ(zetomem_dame_cuenta().bloques, cuenta.bloques + 1);
    EXPECT_EQ(zetomem_dame_cuenta().bytes, cuenta.bytes + 8 * mib);
    zetospy_nousar_free_pp(&nuevo, 1);
  }).join();
}
#endif

TEST(ZetomemDeathTest, RefusesBlocksItNeverGave) {
  alignas(16) static unsigned char zona[64] = {};
  void *ajeno = zona + 16;
  EXPECT_DEATH(zetospy_nousar_free_pp(&ajeno, 1), "is not a live block of this service");
  EXPECT_DEATH(zetospy_nousar_realloc(ajeno, 8), "is not a live block of this service");
}

// A block released twice would be handed to two owners. The service refuses
// the second release; under AddressSanitizer, where released blocks go
// straight back to it, the sanitizer stops the read of the released header.
TEST(ZetomemDeathTest, RefusesABlockReleasedAlready) {
  for (size_t n : {1u, 64u, 1000u, 300000u}) {
    void *b = zetospy_nousar_calloc(n, 1);
    void *otra_vez = b;
    zetospy_nousar_free_pp(&b, 1);
    EXPECT_DEATH(zetospy_nousar_free_pp(&otra_vez, 1),
                 kAddressSanitizer ? "heap-use-after-free" : "is not a live block of this service");
  }
}

}  // namespace

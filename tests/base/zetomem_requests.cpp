// What the memory service asks of the C library for the largest requests:
// never more than PTRDIFF_MAX bytes, its own header included. The program
// puts its own malloc, calloc and realloc in front of the C library's, which
// note the largest size they were asked for; it is built only where the C
// library's own entries can be reached by name and no sanitizer takes
// these names first.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "zetomem.h"

extern "C" {
void *__libc_malloc(size_t n);
void *__libc_calloc(size_t n, size_t tam);
void *__libc_realloc(void *bloque, size_t tam);
}

namespace {

std::atomic<size_t> largest{0};

void note(size_t bytes) {
  size_t before = largest.load(std::memory_order_relaxed);
  while (bytes > before && !largest.compare_exchange_weak(before, bytes)) {
  }
}

}  // namespace

extern "C" {

void *malloc(size_t n) noexcept {
  note(n);
  return __libc_malloc(n);
}

void *calloc(size_t n, size_t tam) noexcept {
  size_t bytes;
  note(__builtin_mul_overflow(n, tam, &bytes) ? SIZE_MAX : bytes);
  return __libc_calloc(n, tam);
}

void *realloc(void *bloque, size_t tam) noexcept {
  note(tam);
  return __libc_realloc(bloque, tam);
}

}  // extern "C"

namespace {

// Says whether the C library was asked for more than PTRDIFF_MAX bytes,
// and ends the process.
void tell(const char *peticion, void *) {
  std::fprintf(stderr, "%s refused, %s\n", peticion,
               largest.load() > PTRDIFF_MAX ? "the C library asked for more than PTRDIFF_MAX"
                                            : "the C library asked for no more than PTRDIFF_MAX");
  std::_Exit(3);
}

const std::string kMax = std::to_string(PTRDIFF_MAX);
const std::string kBelow = std::to_string(PTRDIFF_MAX - 31);
const std::string kWithin = " refused, the C library asked for no more than PTRDIFF_MAX";

TEST(MemoryRequestDeathTest, TheLargestRequestsReachTheSystemWithinPtrdiffMax) {
  // The largest the service takes, and the smallest it refuses itself.
  EXPECT_EXIT(
      {
        zetomem_pon_rechazo(&tell, nullptr);
        largest = 0;
        zetospy_nousar_calloc(PTRDIFF_MAX - 31, 1);
      },
      ::testing::ExitedWithCode(3), "zetospy_nousar_calloc\\(" + kBelow + ", 1\\)" + kWithin);
  EXPECT_EXIT(
      {
        zetomem_pon_rechazo(&tell, nullptr);
        largest = 0;
        zetospy_nousar_calloc(PTRDIFF_MAX, 1);
      },
      ::testing::ExitedWithCode(3), "zetospy_nousar_calloc\\(" + kMax + ", 1\\)" + kWithin);
  EXPECT_EXIT(
      {
        zetomem_pon_rechazo(&tell, nullptr);
        largest = 0;
        zetospy_nousar_realloc(nullptr, PTRDIFF_MAX);
      },
      ::testing::ExitedWithCode(3), "zetospy_nousar_realloc\\(.*, " + kMax + "\\)" + kWithin);
  EXPECT_EXIT(
      {
        zetomem_pon_rechazo(&tell, nullptr);
        void *bloque = zetospy_nousar_calloc(100, 1);
        largest = 0;
        zetospy_nousar_realloc(bloque, PTRDIFF_MAX - 30);
      },
      ::testing::ExitedWithCode(3),
      "zetospy_nousar_realloc\\(0x[0-9a-f]+, " + std::to_string(PTRDIFF_MAX - 30) + "\\)" +
          kWithin);
}

// The service's requests pass through this program's entries, or the test
// above would see nothing.
TEST(MemoryRequest, TheServicesRequestsAreSeenHere) {
  largest = 0;
  void *bloque = zetospy_nousar_calloc(1u << 20, 1);
  ASSERT_NE(bloque, nullptr);
  EXPECT_GE(largest.load(), size_t{1} << 20);
  zetospy_nousar_free_pp(&bloque, 1);
}

}  // namespace

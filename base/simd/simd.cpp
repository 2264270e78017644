// The processor's instruction sets, read on first use, and the ceiling.
#include "simd.h"

#include <algorithm>
#include <atomic>

namespace zt::simd {

namespace {

Level detect() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  // Each level needs the ones before it; "avx2" is also false where the
  // system does not save the AVX registers.
  if (!__builtin_cpu_supports("ssse3")) return Level::kScalar;
  if (!__builtin_cpu_supports("avx2")) return Level::kSsse3;
  if (!__builtin_cpu_supports("avx512f") || !__builtin_cpu_supports("avx512bw"))
    return Level::kAvx2;
  return Level::kAvx512;
#else
  return Level::kScalar;
#endif
}

std::atomic<Level> ceiling{Level::kAvx512};

}  // namespace

Level best() {
  static const Level widest = detect();
  return widest;
}

Level active() { return std::min(best(), ceiling.load(std::memory_order_relaxed)); }

void limit(Level level) { ceiling.store(level, std::memory_order_relaxed); }

}  // namespace zt::simd

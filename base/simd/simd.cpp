// The processor's instruction sets, read on first use, and the ceiling.
#include "simd/simd.h"

#include <algorithm>
#include <atomic>

namespace zt::simd {

namespace {

Level detect() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  // Each level needs the ones before it; "avx2" is also false where the
  // system does not save the AVX registers.
  // GCOVR_EXCL_START: a run takes the one way of this processor
  if (!__builtin_cpu_supports("ssse3")) return Level::kScalar;
  if (!__builtin_cpu_supports("avx2")) return Level::kSsse3;
  if (!__builtin_cpu_supports("avx512f") || !__builtin_cpu_supports("avx512bw"))
    return Level::kAvx2;
  if (!__builtin_cpu_supports("avx512vbmi")) return Level::kAvx512;
  return Level::kAvx512Vbmi;
  // GCOVR_EXCL_STOP
#else
  return Level::kScalar;
#endif
}

}  // namespace

Level best() {
  static const Level widest = detect();
  return widest;
}

std::atomic<int> detail::active_level{-1};

Level detail::first_active() {
  const Level level = best();
  active_level.store(static_cast<int>(level), std::memory_order_relaxed);
  return level;
}

void limit(Level ceiling) {
  detail::active_level.store(static_cast<int>(std::min(best(), ceiling)),
                             std::memory_order_relaxed);
}

}  // namespace zt::simd

// The kernel sets and the choice among them.
#include "accents/internal.h"

namespace zt::accents {

namespace {

constexpr Kernels kScalar{fold_scalar};
#if defined(__x86_64__)
constexpr Kernels kSsse3{fold_ssse3};
#endif

}  // namespace

#if defined(__x86_64__)
constexpr simd::Table<Kernels> kTable{kScalar, &kSsse3, nullptr, nullptr, nullptr};
#else
constexpr simd::Table<Kernels> kTable{kScalar, nullptr, nullptr, nullptr, nullptr};
#endif

}  // namespace zt::accents

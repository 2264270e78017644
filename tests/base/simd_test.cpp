// The vector code's common ground: the level read from the processor, the
// ceiling, and the kernel tables that give a level without a set of its own
// the set below.
#include <gtest/gtest.h>

#include "simd/simd.h"

namespace {

namespace simd = zt::simd;
using simd::Level;

// Each level against the processor's own report of its features: a level
// it has and that is not reported would leave its kernels untried, and the
// scalar one must always be there.
TEST(Simd, TheLevelsAreTheProcessors) {
  EXPECT_TRUE(simd::supported(Level::kScalar));
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  const bool ssse3 = __builtin_cpu_supports("ssse3"), avx2 = __builtin_cpu_supports("avx2");
  const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
  const bool vbmi = __builtin_cpu_supports("avx512vbmi");
  EXPECT_EQ(simd::supported(Level::kSsse3), ssse3);
  EXPECT_EQ(simd::supported(Level::kAvx2), ssse3 && avx2);
  EXPECT_EQ(simd::supported(Level::kAvx512), ssse3 && avx2 && avx512);
  EXPECT_EQ(simd::supported(Level::kAvx512Vbmi), ssse3 && avx2 && avx512 && vbmi);
#endif
  EXPECT_EQ(simd::active(), simd::best());
}

TEST(Simd, TheCeilingLowersTheActiveLevelOnly) {
  for (Level ceiling :
       {Level::kScalar, Level::kSsse3, Level::kAvx2, Level::kAvx512, Level::kAvx512Vbmi}) {
    simd::limit(ceiling);
    EXPECT_EQ(simd::active(), std::min(ceiling, simd::best()));
  }
  EXPECT_EQ(simd::active(), simd::best());
}

struct Set {
  int id;
};
constexpr Set kScalar{0}, kAvx2{2};

TEST(Simd, ALevelWithoutASetTakesTheOneBelow) {
  constexpr simd::Table<Set> table{kScalar, nullptr, &kAvx2, nullptr, nullptr};
  EXPECT_EQ(table.at(Level::kScalar).id, 0);
  EXPECT_EQ(table.at(Level::kSsse3).id, 0);
  EXPECT_EQ(table.at(Level::kAvx2).id, 2);
  EXPECT_EQ(table.at(Level::kAvx512).id, 2);
  EXPECT_EQ(table.at(Level::kAvx512Vbmi).id, 2);
  simd::limit(Level::kScalar);
  EXPECT_EQ(table().id, 0);
  simd::limit(simd::kWidest);
  EXPECT_EQ(table().id, simd::best() >= Level::kAvx2 ? 2 : 0);
}

TEST(Simd, PageArithmetic) {
  const auto at = [](uintptr_t a) { return reinterpret_cast<const void *>(a); };
  EXPECT_FALSE(simd::near_page_end(at(0x10000 + 4096 - 32), 32));
  EXPECT_TRUE(simd::near_page_end(at(0x10000 + 4096 - 31), 32));
  EXPECT_FALSE(simd::near_page_end(at(0x10000), 4096));
  EXPECT_EQ(simd::address(simd::block_of<32>(at(0x1003F))), 0x10020u);
  EXPECT_EQ(simd::address(simd::block_of<16>(at(0x10010))), 0x10010u);
}

}  // namespace

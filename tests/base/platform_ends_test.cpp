// The code-page conversions at the end of a counted text: nothing past the
// count is read, not even to finish a surrogate pair (under
// AddressSanitizer a read past the block fails).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/wide.h"
#include "systems.h"

namespace {

namespace p = zt::platform;

TEST(PlatformEnds, ALeadSurrogateEndingTheCountIsOneUnitWithoutADefault) {
  // One unit in a block of exactly one: a lead surrogate the count ends on.
  const std::unique_ptr<zt_wchar[]> src(new zt_wchar[1]{0xD83D});
  char dst[4] = {'#', '#', '#', '#'};
  int used = 0;
  EXPECT_EQ(p::WideCharToMultiByte(p::CP_ACP, 0, src.get(), 1, dst, 4, nullptr, &used), 1);
  EXPECT_EQ(dst[0], '?');
  EXPECT_EQ(dst[1], '#');
  EXPECT_EQ(used, 1);
  // A whole pair inside the count is one character for the stand-in, two
  // for Windows.
  const std::unique_ptr<zt_wchar[]> pair(new zt_wchar[3]{'a', 0xD83D, 0xDE00});
  const std::string want = zt::test::kWindows ? "a??" : "a?";
  EXPECT_EQ(p::WideCharToMultiByte(p::CP_ACP, 0, pair.get(), 3, dst, 4, nullptr, nullptr),
            static_cast<int>(want.size()));
  EXPECT_EQ(std::string(dst, want.size()), want);
  // A lead surrogate that no trail follows is one unit: what comes after it
  // is converted in its own right.
  const zt_wchar lone[] = {0xD83D, 'b', 0xDE00, 'c'};
  EXPECT_EQ(p::WideCharToMultiByte(p::CP_ACP, 0, lone, 4, dst, 4, nullptr, nullptr), 4);
  EXPECT_EQ(std::string(dst, 4), "?b?c");
}

}  // namespace

// The release a user sees is one: `zetostr --version` names the release at
// the top of CHANGELOG.md, so a change written there is never left under a
// heading that no build reports.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "process.h"

namespace {

using zt::test::run_program_apart;
using zt::test::Streams;

// The name between the brackets of the changelog's first release heading
// ("## [1.1.0] - 2027-01-04" gives "1.1.0"), or "" when it has none.
std::string top_release(const std::string &changelog) {
  std::ifstream in(changelog);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("## [", 0) != 0) continue;
    const size_t close = line.find(']');
    return close == std::string::npos ? "" : line.substr(4, close - 4);
  }
  return "";
}

TEST(Release, VersionIsTheChangelogsTopRelease) {
  const std::string release = top_release(ZT_CHANGELOG);
  ASSERT_NE(release, "") << "no release heading in " << ZT_CHANGELOG;
  const Streams version = run_program_apart(ZT_ZETOSTR_CMD, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zetostr " + release + "\n")
      << "the top section of " << ZT_CHANGELOG << " is [" << release
      << "]; it must name the release the build reports (project VERSION in CMakeLists.txt)";
  EXPECT_EQ(version.err, "");
}

}  // namespace

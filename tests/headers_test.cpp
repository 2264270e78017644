/*
 * Runs the C function under the fixture, so stray reports and unreleased blocks fail too.
 */
#include "fixture.h"

extern "C" int zt_c_usa_las_cabeceras(void);

namespace zt::test {
namespace {

using Cabeceras = ZtTest;

TEST_F(Cabeceras, EntriesAreCallableFromC) { EXPECT_TRUE(zt_c_usa_las_cabeceras()); }

}  // namespace
}  // namespace zt::test

// Services are bound on first use: loading the library loads none, and a
// missing one stops the first call that needs it with a message naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "process.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

#if defined(_WIN32)
const std::string kWrappers = "zetostandarc.dll";
#else
const std::string kWrappers = "libzetostandarc.so";
#endif

TEST(Carga, LoadingBindsNoServiceAndACallOnlyTheOneItNeeds) {
  const Outcome r = run_program(ZT_LOADER, {ZT_LIBZETOSTR});
  ASSERT_TRUE(r.ok) << r.out;
  EXPECT_EQ(r.out, "loaded:\nlength: 3\ncalled: " + kWrappers + "\n");
}

// The library and the host program alone in a folder of their own: neither
// the library's folder nor the program's holds the services.
TEST(Carga, AMissingServiceStopsTheFirstCallThatNeedsIt) {
  const fs::path dir =
      fs::temp_directory_path() / ("zt_carga_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const fs::path library = dir / fs::path(ZT_LIBZETOSTR).filename();
  const fs::path host = dir / fs::path(ZT_LOADER).filename();
  fs::copy_file(ZT_LIBZETOSTR, library, fs::copy_options::overwrite_existing);
  fs::copy_file(ZT_LOADER, host, fs::copy_options::overwrite_existing);
#if defined(_WIN32)
  // Windows also searches the current folder for a DLL: make it this one.
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  const Outcome r = run_program(host.string(), {library.string()});
  fs::current_path(before);
#else
  const Outcome r = run_program("env", {"-u", "LD_LIBRARY_PATH", host.string(), library.string()});
#endif
  fs::remove_all(dir);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.out.find("loaded:\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(kWrappers), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("length:"), std::string::npos) << r.out;
#if !defined(_WIN32)
  // One message, naming the service and the entry that needed it; nothing
  // runs past it.
  EXPECT_NE(r.out.find("zetostr: cannot load the service " + kWrappers + " for ztstdc_strlen: "),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("has no entry"), std::string::npos) << r.out;
#endif
}

}  // namespace
}  // namespace zt::test

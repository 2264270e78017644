// Services are bound on first use: loading the library loads none, and a
// missing one stops the first call that needs it with a message naming it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Outcome {
  std::string out;
  // Raw wait status from pclose, to be decoded with the W* macros; -1 if the pipe never opened.
  int status;
};

// Merges standard error into the captured text, so a message printed as the process dies can be
// checked too.
Outcome run(const std::string &command) {
  Outcome r{"", -1};
  FILE *pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  std::array<char, 256> buf;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) r.out.append(buf.data(), n);
  r.status = pclose(pipe);
  return r;
}

TEST(Carga, LoadingBindsNoServiceAndACallOnlyTheOneItNeeds) {
  const Outcome r = run(std::string(ZT_CARGA) + " " + ZT_LIBZETOSTR);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "loaded:\nlength: 3\ncalled: libzetostandarc.so\n");
}

TEST(Carga, AMissingServiceStopsTheFirstCallThatNeedsIt) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at once out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("zt_carga_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path alone = dir / "libzetostr.so";
  fs::copy_file(ZT_LIBZETOSTR, alone, fs::copy_options::overwrite_existing);
  // The library is copied alone and LD_LIBRARY_PATH is unset, so that variable cannot lead the
  // loader to the services.
  const Outcome r = run(std::string("env -u LD_LIBRARY_PATH ") + ZT_CARGA + " " + alone.string());
  fs::remove_all(dir);
  // popen runs a shell, which may report a child's fatal signal as a nonzero exit, so both forms
  // count.
  EXPECT_TRUE(WIFSIGNALED(r.status) || (WIFEXITED(r.status) && WEXITSTATUS(r.status) != 0));
  EXPECT_NE(r.out.find("loaded:\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("libzetostandarc.so"), std::string::npos) << r.out;
  // No length line means the call never returned.
  EXPECT_EQ(r.out.find("length:"), std::string::npos) << r.out;
}

}  // namespace

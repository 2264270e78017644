// The byte case wrappers outside the "C" locale, where they follow the
// C library's locale: a multibyte one (malformed bytes kept as they are)
// and a single-byte one, built for the test with localedef.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/wide.h"
#include "zetostandarc.h"

namespace {

#if defined(__GLIBC__)

std::string upper(std::string s) {
  ztstdc__mbsupr(reinterpret_cast<unsigned char *>(s.data()));
  return s;
}

std::string lower(std::string s) {
  ztstdc__mbslwr(reinterpret_cast<unsigned char *>(s.data()));
  return s;
}

TEST(WrappersLocale, AMultibyteLocaleKeepsMalformedBytes) {
  if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  // A byte that starts no character, and a character cut short at the end.
  EXPECT_EQ(upper("\xFF"
                  "a\xC3\xB1"),
            "\xFF"
            "A\xC3\x91");
  EXPECT_EQ(upper("a\xC3"), "A\xC3");
  EXPECT_EQ(lower("\x80Z"), "\x80z");
  // A character whose other case has another length in bytes stays (ı's
  // upper case I is one byte); one without another case is kept as well.
  EXPECT_EQ(upper("1\xC4\xB1"), "1\xC4\xB1");
  std::setlocale(LC_ALL, "C");
}

// A Latin-1 locale of the test's own, so that no installed one is needed.
class SingleByteLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zt_locale_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(dir_);
    const std::string made = (dir_ / "es_ES.ISO-8859-1").string();
    const std::string command = "localedef -i es_ES -f ISO-8859-1 " + made + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(made)) {
      GTEST_SKIP() << "localedef cannot build es_ES.ISO-8859-1 here";
    }
    const char *old = std::getenv("LOCPATH");
    had_locpath_ = old != nullptr;
    if (old) old_locpath_ = old;
    setenv("LOCPATH", dir_.c_str(), 1);
    if (std::setlocale(LC_ALL, "es_ES.ISO-8859-1") == nullptr) GTEST_SKIP() << "locale not taken";
  }
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    if (had_locpath_)
      setenv("LOCPATH", old_locpath_.c_str(), 1);
    else
      unsetenv("LOCPATH");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

 private:
  std::filesystem::path dir_;
  bool had_locpath_ = false;
  std::string old_locpath_;
};

TEST_F(SingleByteLocale, CaseFollowsItsTablesByteByByte) {
  EXPECT_EQ(upper("a\xF1o \xE9"), "A\xD1O \xC9");
  EXPECT_EQ(lower("A\xD1O \xC9"), "a\xF1o \xE9");
  EXPECT_EQ(ztstdc__stricmp("A\xD1O", "a\xF1o"), 0);
  EXPECT_LT(ztstdc__stricmp("a\xF1", "a\xF1z"), 0);
  EXPECT_GT(ztstdc__stricmp("\xF1", "n"), 0);
  EXPECT_EQ(ztstdc__wcsicmp(ZT_W("A\u00D1O"), ZT_W("a\u00F1o")), 0);
}

#endif

}  // namespace

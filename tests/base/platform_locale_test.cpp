// Where the platform layer's stand-in reads the user's locale and locale
// names: the environment's variables in their order, and names that are no
// Windows locale name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/wide.h"

namespace {

using zt::WideString;
namespace p = zt::platform;

#if !defined(_WIN32)
constexpr uint32_t kUpper = p::LCMAP_LINGUISTIC_CASING | p::LCMAP_UPPERCASE;

// The locale variables as they were, put back at the end.
class LocaleVariables : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      const char *v = std::getenv(kNames[i]);
      had_[i] = v != nullptr;
      if (v) old_[i] = v;
      unsetenv(kNames[i]);
    }
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) {
      if (had_[i])
        setenv(kNames[i], old_[i].c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }
  static WideString upper_of(const zt_wchar *locale, const zt_wchar *text) {
    zt_wchar out[16] = {};
    const int n = p::LCMapStringEx(locale, kUpper, text, -1, out, 16, nullptr, nullptr, 0);
    return n > 0 ? WideString(out) : ZT_W("<failed>");
  }
  static constexpr const char *kNames[3] = {"LC_ALL", "LC_CTYPE", "LANG"};

 private:
  bool had_[3] = {};
  std::string old_[3];
};

TEST_F(LocaleVariables, TheFirstVariableSetNamesTheUserLocale) {
  // None set: the root locale, where i upper-cases to I.
  EXPECT_EQ(upper_of(nullptr, ZT_W("i")), ZT_W("I"));
  setenv("LANG", "tr_TR.UTF-8", 1);
  EXPECT_EQ(upper_of(nullptr, ZT_W("i")), ZT_W("\u0130"));
  // An empty one is passed over; a set one comes before those after it.
  setenv("LC_CTYPE", "", 1);
  EXPECT_EQ(upper_of(nullptr, ZT_W("i")), ZT_W("\u0130"));
  setenv("LC_ALL", "POSIX", 1);
  EXPECT_EQ(upper_of(nullptr, ZT_W("i")), ZT_W("I"));
}

TEST_F(LocaleVariables, ANameThatIsNoWindowsLocaleNameIsRefused) {
  const WideString long_name = ZT_W("en-") + WideString(82, ZT_W('a'));
  const WideString longer_name = long_name + ZT_W("a");
  p::SetLastError(0);
  EXPECT_EQ(upper_of(ZT_W("es-\u00D1"), ZT_W("a")), ZT_W("<failed>"));
  EXPECT_EQ(p::GetLastError(), p::ERROR_INVALID_PARAMETER);
  EXPECT_EQ(upper_of(longer_name.c_str(), ZT_W("a")), ZT_W("<failed>"));
  EXPECT_EQ(p::GetLastError(), p::ERROR_INVALID_PARAMETER);
}
#endif

}  // namespace

// The 16-bit number readers and wcstok_s with the Windows results: long is
// 32-bit, an overflow clamps to the limit and sets ERANGE, a bad base EINVAL.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "zetostandarc.h"
#include "ztcrt.h"

namespace {

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

TEST(NumberReaders, WcstolAndWcstoul) {
  struct Case {
    std::u16string text;
    int base;
    int64_t value;  // of wcstol
    size_t end;     // units read
    int error;
  };
  const Case cases[] = {
      {u"  -123xyz", 10, -123, 6, 0},
      {u"\t\n\v\f\r +5", 10, 5, 8, 0},
      {u"2147483647", 10, kMax32, 10, 0},
      {u"2147483648", 10, kMax32, 10, ERANGE},
      {u"-2147483648", 10, kMin32, 11, 0},
      {u"-2147483649", 10, kMin32, 11, ERANGE},
      {u"99999999999999999999999", 10, kMax32, 23, ERANGE},  // beyond 64 bits too
      {u"0x1A", 0, 26, 4, 0},
      {u"0X1a", 16, 26, 4, 0},
      {u"1a", 16, 26, 2, 0},
      {u"012", 0, 10, 3, 0},
      {u"089", 0, 0, 1, 0},  // octal stops at 8
      {u"0xz", 0, 0, 1, 0},  // no hex digit: the 0 is the number
      {u"0xz", 16, 0, 1, 0},
      {u"zZ", 36, 1295, 2, 0},
      {u"101", 2, 5, 3, 0},
      {u"abc", 10, 0, 0, 0},  // no digit: end is the start
      {u"  -", 10, 0, 0, 0},
      {u"", 10, 0, 0, 0},
      {u"12", 1, 0, 0, EINVAL},
      {u"12", 37, 0, 0, EINVAL},
      {u"12", -1, 0, 0, EINVAL},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " base " + std::to_string(c.base));
    zt_wchar *end = nullptr;
    errno = 0;
    EXPECT_EQ(zt::crt::wcstol(c.text.c_str(), &end, c.base), c.value);
    EXPECT_EQ(errno, c.error);
    EXPECT_EQ(end, c.text.c_str() + c.end);
  }
  EXPECT_EQ(zt::crt::wcstol(u"42", nullptr, 10), 42);

  struct UCase {
    std::u16string text;
    uint32_t value;
    int error;
  };
  const UCase ucases[] = {
      {u"4294967295", 4294967295u, 0}, {u"4294967296", 4294967295u, ERANGE},
      {u"-1", 4294967295u, 0},  // a negative value wraps
      {u"-4294967295", 1u, 0},         {u"-4294967296", 4294967295u, ERANGE},
      {u"0xFFFFFFFF", 0u, 0},  // base 10: only the 0 is read
  };
  for (const UCase &c : ucases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    errno = 0;
    zt_wchar *end = nullptr;
    EXPECT_EQ(ztstdc_wcstoul(c.text.c_str(), &end, 10), c.value);
    EXPECT_EQ(errno, c.error);
  }
  errno = 0;
  EXPECT_EQ(ztstdc_wcstoul(u"0xFFFFFFFF", nullptr, 0), 4294967295u);
  EXPECT_EQ(errno, 0);
}

TEST(NumberReaders, WideAndByteAtoi) {
  struct Case {
    std::string text;
    int32_t as32;  // _wtoi, atoi, atol
    int error32;
    int64_t as64;  // _wtoi64, _atoi64
    int error64;
  };
  const Case cases[] = {
      {"  -12abc", -12, 0, -12, 0},
      {"+7", 7, 0, 7, 0},
      {"", 0, 0, 0, 0},
      {"x1", 0, 0, 0, 0},
      {"0x10", 0, 0, 0, 0},  // base 10 only
      {"2147483648", kMax32, ERANGE, 2147483648, 0},
      {"-2147483649", kMin32, ERANGE, -2147483649, 0},
      {"9223372036854775807", kMax32, ERANGE, kMax64, 0},
      {"9223372036854775808", kMax32, ERANGE, kMax64, ERANGE},
      {"-9223372036854775809", kMin32, ERANGE, kMin64, ERANGE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const std::u16string wide(c.text.begin(), c.text.end());
    errno = 0;
    EXPECT_EQ(ztstdc__wtoi(wide.c_str()), c.as32);
    EXPECT_EQ(errno, c.error32);
    errno = 0;
    EXPECT_EQ(ztstdc_atoi(c.text.c_str()), c.as32);
    EXPECT_EQ(errno, c.error32);
    errno = 0;
    EXPECT_EQ(ztstdc_atol(c.text.c_str()), c.as32);
    EXPECT_EQ(errno, c.error32);
    errno = 0;
    EXPECT_EQ(ztstdc__wtoi64(wide.c_str()), c.as64);
    EXPECT_EQ(errno, c.error64);
    errno = 0;
    EXPECT_EQ(ztstdc__atoi64(c.text.c_str()), c.as64);
    EXPECT_EQ(errno, c.error64);
  }
}

TEST(NumberReaders, Wcstod) {
  struct Case {
    std::u16string text;
    double value;
    size_t end;
    int error;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {u" 1.5e3xyz", 1500.0, 6, 0},
      {u"-0.25", -0.25, 5, 0},
      {u"+.5", 0.5, 3, 0},
      {u"1e", 1.0, 1, 0},
      {u"1,5", 1.0, 1, 0},  // the C locale's point
      {u"0x1p4", 16.0, 5, 0},
      {u"-inf", -inf, 4, 0},
      {u"1e999", inf, 5, ERANGE},
      {u"2.5\u00A0", 2.5, 3, 0},
      {u"2\u0663", 2.0, 1, 0},
      {u"abc", 0.0, 0, 0},
      {u"", 0.0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    zt_wchar *end = nullptr;
    errno = 0;
    EXPECT_EQ(zt::crt::wcstod(c.text.c_str(), &end), c.value);
    EXPECT_EQ(errno, c.error);
    EXPECT_EQ(end, c.text.c_str() + c.end);
  }
  EXPECT_TRUE(std::isnan(zt::crt::wcstod(u"nan", nullptr)));
  EXPECT_EQ(ztstdc_atof(" 2.5e-1x"), 0.25);
}

std::vector<std::u16string> tokens(std::u16string text, const zt_wchar *delim) {
  std::vector<std::u16string> out;
  zt_wchar *context = nullptr;
  for (zt_wchar *t = zt::crt::wcstok_s(text.data(), delim, &context); t != nullptr;
       t = zt::crt::wcstok_s(nullptr, delim, &context)) {
    out.emplace_back(t);
  }
  // Once exhausted, it stays exhausted.
  EXPECT_EQ(zt::crt::wcstok_s(nullptr, delim, &context), nullptr);
  return out;
}

TEST(NumberReaders, WcstokS) {
  using V = std::vector<std::u16string>;
  EXPECT_EQ(tokens(u",,a,b;;c;", u",;"), (V{u"a", u"b", u"c"}));
  EXPECT_EQ(tokens(u"uno", u","), (V{u"uno"}));
  EXPECT_EQ(tokens(u"\u00F1x\u00F1", u"\u00F1"), (V{u"x"}));
  EXPECT_EQ(tokens(u",,,", u","), V{});
  EXPECT_EQ(tokens(u"", u","), V{});
  EXPECT_EQ(tokens(u"a b", u""), (V{u"a b"}));

  // Two scans interleaved, each with its own context.
  std::u16string one = u"a b", two = u"1,2";
  zt_wchar *c1 = nullptr, *c2 = nullptr;
  EXPECT_EQ(std::u16string(zt::crt::wcstok_s(one.data(), u" ", &c1)), u"a");
  EXPECT_EQ(std::u16string(zt::crt::wcstok_s(two.data(), u",", &c2)), u"1");
  EXPECT_EQ(std::u16string(zt::crt::wcstok_s(nullptr, u" ", &c1)), u"b");
  EXPECT_EQ(std::u16string(zt::crt::wcstok_s(nullptr, u",", &c2)), u"2");

  // Bad arguments: null, EINVAL, nothing changed.
  std::u16string text = u"a,b";
  zt_wchar *context = nullptr;
  errno = 0;
  EXPECT_EQ(zt::crt::wcstok_s(nullptr, u",", &context), nullptr);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(zt::crt::wcstok_s(text.data(), nullptr, &context), nullptr);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(zt::crt::wcstok_s(text.data(), u",", nullptr), nullptr);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(text, u"a,b");
}

// Null texts are refused as the Windows runtime refuses them.
TEST(NumberReaders, NullTextIsRefused) {
  errno = 0;
  EXPECT_EQ(zt::crt::wcstol(nullptr, nullptr, 10), 0);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(ztstdc_wcstoul(nullptr, nullptr, 10), 0u);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(ztstdc__wtoi(nullptr), 0);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(ztstdc__atoi64(nullptr), 0);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(zt::crt::wcstod(nullptr, nullptr), 0.0);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(ztstdc_atof(nullptr), 0.0);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(ztstdc__mbsupr(nullptr), nullptr);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(ztstdc__mbslwr(nullptr), nullptr);
  EXPECT_EQ(errno, EINVAL);
}

}  // namespace

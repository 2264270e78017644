// The 16-bit number readers and wcstok_s with the Windows results: long is
// 32-bit, an overflow clamps to the limit and sets ERANGE, a bad base EINVAL.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "crt/tokens.h"
#include "crt/ztcrt.h"
#include "platform/wide.h"
#include "zetostandarc.h"

namespace {

using zt::WideString;
using zt::WideView;

// These 32-bit and 64-bit limits are the values the readers are expected to clamp to on overflow,
// so the tables name them instead of repeating digits.
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

TEST(NumberReaders, WcstolAndWcstoul) {
  struct Case {
    WideString text;
    int base;
    int64_t value;  // of wcstol
    size_t end;     // units read
    int error;
  };
  const Case cases[] = {
      {ZT_W("  -123xyz"), 10, -123, 6, 0},
      {ZT_W("\t\n\v\f\r +5"), 10, 5, 8, 0},
      {ZT_W("2147483647"), 10, kMax32, 10, 0},
      {ZT_W("2147483648"), 10, kMax32, 10, ERANGE},
      {ZT_W("-2147483648"), 10, kMin32, 11, 0},
      {ZT_W("-2147483649"), 10, kMin32, 11, ERANGE},
      {ZT_W("99999999999999999999999"), 10, kMax32, 23, ERANGE},  // beyond 64 bits too
      {ZT_W("18446744073709551615"), 10, kMax32, 20, ERANGE},     // the 64-bit top
      {ZT_W("18446744073709551616"), 10, kMax32, 20, ERANGE},     // one past it
      {ZT_W("-99999999999999999999999"), 10, kMin32, 24, ERANGE},
      {ZT_W("1fffffffffffffffffz"), 16, kMax32, 18, ERANGE},  // the digits past it are read
      {ZT_W("0x1A"), 0, 26, 4, 0},
      {ZT_W("0X1a"), 16, 26, 4, 0},
      {ZT_W("1a"), 16, 26, 2, 0},
      {ZT_W("12"), 0, 12, 2, 0},
      {ZT_W("012"), 0, 10, 3, 0},
      {ZT_W("089"), 0, 0, 1, 0},  // octal stops at 8
      {ZT_W("0xz"), 0, 0, 1, 0},  // no hex digit: the 0 is the number
      {ZT_W("0xz"), 16, 0, 1, 0},
      {ZT_W("zZ"), 36, 1295, 2, 0},
      {ZT_W("101"), 2, 5, 3, 0},
      {ZT_W("abc"), 10, 0, 0, 0},  // no digit: end is the start
      {ZT_W("  -"), 10, 0, 0, 0},
      {ZT_W(""), 10, 0, 0, 0},
      {ZT_W("12"), 1, 0, 0, EINVAL},
      {ZT_W("12"), 37, 0, 0, EINVAL},
      {ZT_W("12"), -1, 0, 0, EINVAL},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " base " + std::to_string(c.base));
    zt_wchar *end = nullptr;
    errno = 0;
    EXPECT_EQ(zt::crt::wcstol(c.text.c_str(), &end, c.base), c.value);
    EXPECT_EQ(errno, c.error);
    EXPECT_EQ(end, c.text.c_str() + c.end);
  }
  EXPECT_EQ(zt::crt::wcstol(ZT_W("42"), nullptr, 10), 42);

  struct UCase {
    WideString text;
    int base;
    uint32_t value;
    size_t end;  // units read
    int error;
  };
  const UCase ucases[] = {
      {ZT_W("4294967295"), 10, 4294967295u, 10, 0},
      {ZT_W("4294967296"), 10, 4294967295u, 10, ERANGE},
      {ZT_W("-1"), 10, 4294967295u, 2, 0},  // a negative value wraps
      {ZT_W("-4294967295"), 10, 1u, 11, 0},
      {ZT_W("-4294967296"), 10, 4294967295u, 11, ERANGE},
      {ZT_W("0xFFFFFFFF"), 10, 0u, 1, 0},  // base 10: only the 0 is read
      // Past 64 bits the digits are read on to the first unit that is not
      // one, here the unit whose value is the base itself.
      {ZT_W("99999999999999999999A"), 10, 4294967295u, 20, ERANGE},
      {ZT_W("1fffffffffffffffffg"), 16, 4294967295u, 18, ERANGE},
      {ZT_W("11111111111111111111111111111111111111111111111111111111111111111112"), 2, 4294967295u,
       67, ERANGE},
  };
  for (const UCase &c : ucases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " base " + std::to_string(c.base));
    errno = 0;
    zt_wchar *end = nullptr;
    EXPECT_EQ(ztstdc_wcstoul(c.text.c_str(), &end, c.base), c.value);
    EXPECT_EQ(errno, c.error);
    EXPECT_EQ(end, c.text.c_str() + c.end);
  }
  errno = 0;
  EXPECT_EQ(ztstdc_wcstoul(ZT_W("0xFFFFFFFF"), nullptr, 0), 4294967295u);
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
  // An octal escape takes at most three digits, so "\2405" is the byte 0xA0 followed by the
  // character 5. A reader that skipped that byte as a blank would return 5 instead of 0. Rows such
  // as 2147483648 overflow 32 bits but fit in 64, which is why each width has its own value and
  // error.
  const Case cases[] = {
      {"  -12abc", -12, 0, -12, 0},
      {"+7", 7, 0, 7, 0},
      {"\t\n\v\f\r 9", 9, 0, 9, 0},
      // bytes past ASCII (0xA0, 0x85) are no blanks in the C locale
      {"\2405", 0, 0, 0, 0},
      {"\2055", 0, 0, 0, 0},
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
    const WideString wide(c.text.begin(), c.text.end());
    errno = 0;
    EXPECT_EQ(ztstdc__wtoi(wide.c_str()), c.as32);
    EXPECT_EQ(errno, c.error32);
    // Cleared before each call, not once per row: in the 2147483648 row the 32-bit readers leave
    // ERANGE, while the 64-bit ones must end with 0.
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
    WideString text;
    double value;
    size_t end;
    int error;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // An exponent without digits is given back, so "1e" ends after one unit. The finite values are
  // exactly representable in binary, which lets the loop compare with plain equality.
  const Case cases[] = {
      {ZT_W(" 1.5e3xyz"), 1500.0, 6, 0},
      {ZT_W("-0.25"), -0.25, 5, 0},
      {ZT_W("+.5"), 0.5, 3, 0},
      {ZT_W("1e"), 1.0, 1, 0},
      {ZT_W("1,5"), 1.0, 1, 0},  // the C locale's point
      {ZT_W("0x1p4"), 16.0, 5, 0},
      {ZT_W("-inf"), -inf, 4, 0},
      {ZT_W("1e999"), inf, 5, ERANGE},
      {ZT_W("2.5\u00A0"), 2.5, 3, 0},
      {ZT_W("2\u0663"), 2.0, 1, 0},
      {ZT_W("abc"), 0.0, 0, 0},
      {ZT_W(""), 0.0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    zt_wchar *end = nullptr;
    errno = 0;
    EXPECT_EQ(zt::crt::wcstod(c.text.c_str(), &end), c.value);
    EXPECT_EQ(errno, c.error);
    EXPECT_EQ(end, c.text.c_str() + c.end);
  }
  // A NaN compares unequal even to itself, so it cannot be a row of the table.
  EXPECT_TRUE(std::isnan(zt::crt::wcstod(ZT_W("nan"), nullptr)));
  EXPECT_EQ(ztstdc_atof(" 2.5e-1x"), 0.25);
}

// The text is taken by value because wcstok_s writes terminators into the buffer it scans; the
// caller's string stays whole and can be reused.
std::vector<WideString> tokens(WideString text, const zt_wchar *delim) {
  std::vector<WideString> out;
  zt_wchar *context = nullptr;
  // Only the first call passes the text. Later calls pass null and continue from the context,
  // which must therefore outlive the loop.
  for (zt_wchar *t = zt::crt::wcstok_s(text.data(), delim, &context); t != nullptr;
       t = zt::crt::wcstok_s(nullptr, delim, &context)) {
    out.emplace_back(t);
  }
  // Once exhausted, it stays exhausted.
  EXPECT_EQ(zt::crt::wcstok_s(nullptr, delim, &context), nullptr);
  return out;
}

TEST(NumberReaders, WcstokS) {
  using V = std::vector<WideString>;
  EXPECT_EQ(tokens(ZT_W(",,a,b;;c;"), ZT_W(",;")), (V{ZT_W("a"), ZT_W("b"), ZT_W("c")}));
  EXPECT_EQ(tokens(ZT_W("uno"), ZT_W(",")), (V{ZT_W("uno")}));
  EXPECT_EQ(tokens(ZT_W("\u00F1x\u00F1"), ZT_W("\u00F1")), (V{ZT_W("x")}));
  EXPECT_EQ(tokens(ZT_W(",,,"), ZT_W(",")), V{});
  EXPECT_EQ(tokens(ZT_W(""), ZT_W(",")), V{});
  EXPECT_EQ(tokens(ZT_W("a b"), ZT_W("")), (V{ZT_W("a b")}));
  // One separator: tokens either side of nine units, the last one ended by
  // the terminator.
  EXPECT_EQ(tokens(ZT_W("a,12345678,123456789,1234567890,,x"), ZT_W(",")),
            (V{ZT_W("a"), ZT_W("12345678"), ZT_W("123456789"), ZT_W("1234567890"), ZT_W("x")}));
  EXPECT_EQ(tokens(ZT_W(";12345678"), ZT_W(";")), (V{ZT_W("12345678")}));
  EXPECT_EQ(tokens(ZT_W("123456789"), ZT_W(";")), (V{ZT_W("123456789")}));
  EXPECT_EQ(tokens(ZT_W("1234567890123;"), ZT_W(";")), (V{ZT_W("1234567890123")}));

  // Two scans interleaved, each with its own context.
  WideString one = ZT_W("a b"), two = ZT_W("1,2");
  zt_wchar *c1 = nullptr, *c2 = nullptr;
  EXPECT_EQ(WideString(zt::crt::wcstok_s(one.data(), ZT_W(" "), &c1)), ZT_W("a"));
  EXPECT_EQ(WideString(zt::crt::wcstok_s(two.data(), ZT_W(","), &c2)), ZT_W("1"));
  EXPECT_EQ(WideString(zt::crt::wcstok_s(nullptr, ZT_W(" "), &c1)), ZT_W("b"));
  EXPECT_EQ(WideString(zt::crt::wcstok_s(nullptr, ZT_W(","), &c2)), ZT_W("2"));

  // Bad arguments: null, EINVAL, nothing changed.
  WideString text = ZT_W("a,b");
  zt_wchar *context = nullptr;
  errno = 0;
  EXPECT_EQ(zt::crt::wcstok_s(nullptr, ZT_W(","), &context), nullptr);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(zt::crt::wcstok_s(text.data(), nullptr, &context), nullptr);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(zt::crt::wcstok_s(text.data(), ZT_W(","), nullptr), nullptr);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(text, ZT_W("a,b"));
}

// Maximal runs of units not in delim, found the obvious way.
std::vector<WideString> runs_outside(const WideString &text, const WideString &delim) {
  std::vector<WideString> out;
  WideString run;
  for (zt_wchar c : text) {
    if (delim.find(c) == WideString::npos) {
      run.push_back(c);
    } else if (!run.empty()) {
      // Runs are stored only when they hold something, so adjacent, leading and trailing
      // separators yield no empty tokens, as with wcstok_s.
      out.push_back(run);
      run.clear();
    }
  }
  // A run that reaches the end of the text has no separator after it to store it.
  if (!run.empty()) out.push_back(run);
  return out;
}

// Every unit value, as separator and as text: units that share their low
// byte with a separator, surrogates and the top unit are told apart, and
// tokens long enough for the vector searches, starting at every offset
// within a vector, end at the right unit.
TEST(NumberReaders, WcstokSOverEveryUnit) {
  WideString every;
  // Zero is left out because it would terminate the text. The counter is 32 bits wide since a
  // 16-bit one would wrap after 0xFFFF and never end the loop.
  for (uint32_t u = 1; u <= 0xFFFF; ++u) every.push_back(static_cast<zt_wchar>(u));
  WideString mixed;
  for (uint32_t u = 1; u <= 0xFFFF; u += 97) {
    mixed.push_back(static_cast<zt_wchar>(u));
    mixed.push_back(ZT_W(','));
    // Setting the comma's bits yields some units with the comma's low byte but another high byte:
    // u = 0x2400 gives 0x242C, which must not split a token when the separator is a comma.
    mixed.push_back(static_cast<zt_wchar>(u | 0x2C));
    // Masking to 11 bits keeps the sum within 0xD800 to 0xDFFF, so this is a surrogate for each u.
    mixed.push_back(static_cast<zt_wchar>(0xD800 + (u & 0x7FF)));
  }
  // The braces list units, so {0x12C} is a string of one unit, not of 300. No set contains zero,
  // because the separators are passed on as a terminated string.
  const WideString sets[] = {
      ZT_W(","),
      {0x12C},
      {0xD800},
      {0xFFFF},
      {0xFF},
      {ZT_W(','), ZT_W(';')},
      {ZT_W(','), 0x12C},
      {0xDBFF, 0xDC00},
      {0x100, 0xFF},
      {ZT_W(' '), ZT_W(','), 0x7F, 0x80, 0xFF, 0x100, 0x22C, 0xD800, 0xDFFF, 0xFFFE, 0xFFFF},
      {ZT_W('a'), ZT_W('b'), ZT_W('c'), ZT_W('d'), ZT_W('e'), ZT_W('f'), ZT_W('g'), ZT_W('h')},
  };
  for (const WideString &delim : sets) {
    for (const WideString *text : {&every, &mixed}) {
      SCOPED_TRACE(testing::Message() << "set of " << delim.size() << ", first unit "
                                      << static_cast<unsigned>(delim[0]));
      EXPECT_EQ(tokens(*text, delim.c_str()), runs_outside(*text, delim));
    }
  }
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
  // The end pointer is set to null too.
  zt_wchar before[] = ZT_W("x");
  zt_wchar *end = before;
  errno = 0;
  EXPECT_EQ(zt::crt::wcstod(nullptr, &end), 0.0);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(end, nullptr);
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

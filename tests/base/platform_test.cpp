// The platform layer: code pages against the Windows system's answers, the
// length and last-error contract, and case mapping.
#include <gtest/gtest.h>
#if defined(ZT_TEST_ICU_REFERENCE)
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#endif

#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/wide.h"
#include "systems.h"
#include "tsv.h"

namespace {

using zt::WideString;
using zt::WideView;

namespace p = zt::platform;
using zt::test::kWindows;

// Runs a call that must fail and returns its last error (-1 when it did not
// fail with 0).
template <typename F>
long fails_with(F call) {
  p::SetLastError(0);
  return call() == 0 ? static_cast<long>(p::GetLastError()) : -1;
}

TEST(Platform, AnsiToWideForEveryByte) {
  const auto rows = zt::test::read_tsv("ansi1252_to_utf16.tsv");
  ASSERT_EQ(rows.size(), 255u);
  for (const auto &row : rows) {
    const char byte[2] = {static_cast<char>(row[0]), 0};
    zt_wchar out[3] = {ZT_W('X'), ZT_W('X'), ZT_W('X')};
    EXPECT_EQ(p::MultiByteToWideChar(p::CP_ACP, 0, byte, -1, out, 3), 2) << row[0];
    EXPECT_EQ(out[0], row[1]) << std::hex << row[0];
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], ZT_W('X'));
  }
}

TEST(Platform, AnsiOemForEveryByte) {
  const auto rows = zt::test::read_tsv("ansi1252_oem850.tsv");
  ASSERT_EQ(rows.size(), 255u);
  for (const auto &row : rows) {
    char to_oem[2] = {static_cast<char>(row[0]), 0};
    char to_ansi[2] = {static_cast<char>(row[0]), 0};
    EXPECT_NE(p::CharToOemA(to_oem, to_oem), 0);  // in place
    EXPECT_NE(p::OemToCharA(to_ansi, to_ansi), 0);
    EXPECT_EQ(static_cast<unsigned char>(to_oem[0]), row[1]) << std::hex << row[0];
    EXPECT_EQ(static_cast<unsigned char>(to_ansi[0]), row[2]) << std::hex << row[0];
    EXPECT_EQ(to_oem[1], 0);
  }
  char dst[8] = "XXXXXXX";
  EXPECT_NE(p::CharToOemA("\xF1"
                          "a\xD1",
                          dst),
            0);  // separate buffers
  EXPECT_STREQ(dst,
               "\xA4"
               "a\xA5");
  EXPECT_NE(p::OemToCharA(dst, dst), 0);
  EXPECT_STREQ(dst,
               "\xF1"
               "a\xD1");
  EXPECT_EQ(fails_with([&] { return p::CharToOemA(nullptr, dst); }), 87);
  EXPECT_EQ(fails_with([&] { return p::OemToCharA(dst, nullptr); }), 87);
}

TEST(Platform, OemToWideForEveryByte) {
  const auto rows = zt::test::read_tsv("oem850_to_utf16.tsv");
  ASSERT_EQ(rows.size(), 255u);
  for (const auto &row : rows) {
    const char byte = static_cast<char>(row[0]);
    zt_wchar unit = 0;
    EXPECT_EQ(p::MultiByteToWideChar(p::CP_OEMCP, 0, &byte, 1, &unit, 1), 1) << row[0];
    EXPECT_EQ(unit, row[1]) << std::hex << row[0];
  }
}

// Every BMP unit on its own to both pages, against the system's answers
// (utf16_to_pages_bmp.tsv lists the units that either page has a byte for;
// every other unit becomes the default character). Where the system gives a
// best fit, a byte that is not the unit's own, the stand-in gives the
// default character: the one difference of the two.
TEST(Platform, WideToPagesForEveryBmpUnit) {
  struct Answer {
    unsigned byte = '?', used_default = 1;
  };
  std::vector<Answer> ansi(0x10000), oem(0x10000);
  for (const auto &row : zt::test::read_tsv("utf16_to_pages_bmp.tsv")) {
    ansi[row.at(0)] = {row.at(1), row.at(2)};
    oem[row.at(0)] = {row.at(3), row.at(4)};
  }
  int best_fits = 0;
  for (uint32_t codepage : {p::CP_ACP, p::CP_OEMCP}) {
    const std::vector<Answer> &want = codepage == p::CP_ACP ? ansi : oem;
    for (uint32_t c = 1; c <= 0xFFFF; ++c) {
      const zt_wchar unit = static_cast<zt_wchar>(c);
      char byte = 0;
      int used = -1;
      ASSERT_EQ(p::WideCharToMultiByte(codepage, 0, &unit, 1, &byte, 1, nullptr, &used), 1);
      Answer expected = want[c];
      zt_wchar back = 0;
      p::MultiByteToWideChar(codepage, 0, &byte, 1, &back, 1);
      if (!expected.used_default && back != unit && !kWindows) {
        expected = Answer{};
        ++best_fits;
      }
      ASSERT_EQ(static_cast<unsigned char>(byte), expected.byte)
          << codepage << std::hex << " " << c;
      ASSERT_EQ(used, static_cast<int>(expected.used_default)) << codepage << std::hex << " " << c;
    }
  }
  EXPECT_EQ(best_fits, kWindows ? 0 : 909);
}

TEST(Platform, MultiByteToWideCharContract) {
  const char *text = "a\xF1\x80";  // a ñ €
  zt_wchar out[8];
  std::fill(std::begin(out), std::end(out), ZT_W('X'));
  EXPECT_EQ(p::MultiByteToWideChar(p::CP_ACP, 0, text, -1, nullptr, 0), 4);  // measures
  EXPECT_EQ(p::MultiByteToWideChar(p::CP_ACP, 0, text, 3, nullptr, 0), 3);
  EXPECT_EQ(p::MultiByteToWideChar(p::CP_ACP, 0, text, 2, out, 8), 2);  // no terminator
  EXPECT_EQ(WideString(out, 3), ZT_W("a\u00F1X"));
  EXPECT_EQ(p::MultiByteToWideChar(p::CP_ACP, 0, text, -1, out, 4), 4);
  EXPECT_EQ(WideString(out), ZT_W("a\u00F1\u20AC"));
  EXPECT_EQ(p::MultiByteToWideChar(p::CP_OEMCP, 0, "\xA4\x9D", -1, out, 8), 3);
  EXPECT_EQ(WideString(out), ZT_W("\u00F1\u00D8"));
  EXPECT_EQ(
      p::MultiByteToWideChar(p::CP_UTF8, 0, "\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80", -1, out, 8), 5);
  EXPECT_EQ(WideString(out), ZT_W("\u00F1\u20AC\U0001F600"));
  EXPECT_EQ(p::MultiByteToWideChar(p::CP_UTF8, 0,
                                   "a\xFF"
                                   "b",
                                   -1, out, 8),
            4);  // invalid
  EXPECT_EQ(WideString(out), ZT_W("a\uFFFDb"));

  EXPECT_EQ(fails_with([&] { return p::MultiByteToWideChar(p::CP_ACP, 0, text, -1, out, 3); }),
            122);
  EXPECT_EQ(
      fails_with([&] { return p::MultiByteToWideChar(p::CP_UTF8, 0, "ab\xC3\xB1", -1, out, 2); }),
      122);
  const long bad_args[] = {
      fails_with([&] { return p::MultiByteToWideChar(p::CP_ACP, 0, nullptr, -1, out, 8); }),
      fails_with([&] { return p::MultiByteToWideChar(p::CP_ACP, 0, text, 0, out, 8); }),
      fails_with([&] { return p::MultiByteToWideChar(p::CP_ACP, 0, text, -2, out, 8); }),
      fails_with([&] { return p::MultiByteToWideChar(p::CP_ACP, 0, text, -1, out, -1); }),
      fails_with([&] { return p::MultiByteToWideChar(p::CP_ACP, 0, text, -1, nullptr, 8); }),
      fails_with([&] { return p::MultiByteToWideChar(1234, 0, text, -1, out, 8); }),
  };
  for (long e : bad_args) {
    EXPECT_EQ(e, 87);
  }
  EXPECT_EQ(fails_with([&] { return p::MultiByteToWideChar(p::CP_ACP, 1, text, -1, out, 8); }),
            1004);
}

TEST(Platform, WideCharToMultiByteContract) {
  // Every unit of 1252 goes back to its byte.
  for (unsigned b = 1; b < 256; ++b) {
    const char byte[2] = {static_cast<char>(b), 0};
    zt_wchar unit[2];
    ASSERT_EQ(p::MultiByteToWideChar(p::CP_ACP, 0, byte, -1, unit, 2), 2);
    char back[2] = {'X', 'X'};
    int used = 7;
    EXPECT_EQ(p::WideCharToMultiByte(p::CP_ACP, 0, unit, -1, back, 2, nullptr, &used), 2);
    EXPECT_EQ(static_cast<unsigned char>(back[0]), b);
    EXPECT_EQ(used, 0);
  }
  char out[8];
  int used = 0;
  // A surrogate pair is one character for the stand-in, two for Windows.
  EXPECT_EQ(
      p::WideCharToMultiByte(p::CP_ACP, 0, ZT_W("a\u4E00\U0001F600"), -1, out, 8, nullptr, &used),
      kWindows ? 5 : 4);
  EXPECT_STREQ(out, kWindows ? "a???" : "a??");
  EXPECT_EQ(used, 1);
  EXPECT_EQ(p::WideCharToMultiByte(p::CP_OEMCP, 0, ZT_W("\u00F1\u2500"), -1, out, 8, "*", nullptr),
            3);
  EXPECT_STREQ(out, "\xA4\xC4");
  // Windows first tries its best-fit table (Ω to O); the stand-in has none.
  EXPECT_EQ(p::WideCharToMultiByte(p::CP_ACP, 0, ZT_W("\u03A9"), -1, out, 8, "*", nullptr), 2);
  EXPECT_STREQ(out, kWindows ? "O" : "*");
  EXPECT_EQ(p::WideCharToMultiByte(p::CP_UTF8, 0, ZT_W("\u00F1\U0001F600"), -1, nullptr, 0, nullptr,
                                   nullptr),
            7);
  EXPECT_EQ(
      p::WideCharToMultiByte(p::CP_UTF8, 0, ZT_W("\u00F1\U0001F600"), -1, out, 8, nullptr, nullptr),
      7);
  EXPECT_STREQ(out, "\xC3\xB1\xF0\x9F\x98\x80");
  EXPECT_EQ(p::WideCharToMultiByte(p::CP_ACP, 0, ZT_W("abc"), -1, nullptr, 0, nullptr, nullptr), 4);
  EXPECT_EQ(fails_with([&] {
              return p::WideCharToMultiByte(p::CP_ACP, 0, ZT_W("abc"), -1, out, 3, nullptr,
                                            nullptr);
            }),
            122);
  EXPECT_EQ(fails_with([&] {
              return p::WideCharToMultiByte(p::CP_UTF8, 0, ZT_W("\u00F1"), -1, out, 2, nullptr,
                                            nullptr);
            }),
            122);
  EXPECT_EQ(fails_with([&] {
              return p::WideCharToMultiByte(p::CP_UTF8, 0, ZT_W("a"), -1, out, 8, "?", nullptr);
            }),
            87);
  EXPECT_EQ(fails_with([&] {
              return p::WideCharToMultiByte(p::CP_ACP, 0, nullptr, -1, out, 8, nullptr, nullptr);
            }),
            87);
  EXPECT_EQ(fails_with([&] {
              return p::WideCharToMultiByte(77, 0, ZT_W("a"), -1, out, 8, nullptr, nullptr);
            }),
            87);
  EXPECT_EQ(fails_with([&] {
              return p::WideCharToMultiByte(p::CP_ACP, 2, ZT_W("a"), -1, out, 8, nullptr, nullptr);
            }),
            1004);
}

TEST(Platform, LastErrorIsPerThreadAndKeptBySuccess) {
  zt_wchar out[4];
  p::SetLastError(0);
  EXPECT_EQ(p::MultiByteToWideChar(p::CP_ACP, 0, nullptr, -1, out, 4), 0);
  EXPECT_EQ(p::GetLastError(), 87u);
  EXPECT_EQ(p::MultiByteToWideChar(p::CP_ACP, 0, "a", -1, out, 4), 2);
  EXPECT_EQ(p::GetLastError(), 87u);  // a success leaves it
  uint32_t seen = 99;
  std::thread([&seen] { seen = p::GetLastError(); }).join();
  EXPECT_EQ(seen, 0u);
}

TEST(Platform, CharUpperLowerBuffMapOneUnitToOne) {
  // 𐐨 (whose upper case is 𐐀), 𐐀, and a lone lead surrogate.
  const WideString kSurrogates = {0xD801, 0xDC28, 0xD801, 0xDC00, 0xD801};
  const WideString kSurrogatesUpper = {0xD801, 0xDC00, 0xD801, 0xDC00, 0xD801};
  const WideString kSurrogatesLower = {0xD801, 0xDC28, 0xD801, 0xDC28, 0xD801};
  struct Case {
    WideString text, upper, lower;
  };
  const Case cases[] = {
      {ZT_W("a\u00F1Z9-"), ZT_W("A\u00D1Z9-"), ZT_W("a\u00F1z9-")},
      {ZT_W("\u00FF\u0178"), ZT_W("\u0178\u0178"), ZT_W("\u00FF\u00FF")},
      {ZT_W("\u00DF\u0149"), ZT_W("\u00DF\u0149"),
       ZT_W("\u00DF\u0149")},  // ß, ŉ: no one-unit mapping
      // ς and İ keep their case: their mappings do not come back
      {ZT_W("\u03C3\u03C2\u03A3"), ZT_W("\u03A3\u03C2\u03A3"), ZT_W("\u03C3\u03C2\u03C3")},
      {ZT_W("\u0130i"), ZT_W("\u0130I"), ZT_W("\u0130i")},
      // Surrogates stay as they are, paired or not; Windows maps a pair
      // that is a letter beyond the BMP.
      {kSurrogates, kWindows ? kSurrogatesUpper : kSurrogates,
       kWindows ? kSurrogatesLower : kSurrogates},
  };
  for (const Case &c : cases) {
    WideString up = c.text, low = c.text;
    EXPECT_EQ(p::CharUpperBuffW(up.data(), static_cast<uint32_t>(up.size())), up.size());
    EXPECT_EQ(p::CharLowerBuffW(low.data(), static_cast<uint32_t>(low.size())), low.size());
    EXPECT_EQ(up, c.upper);
    EXPECT_EQ(low, c.lower);
  }
  WideString part = ZT_W("abc");
  EXPECT_EQ(p::CharUpperBuffW(part.data(), 2), 2u);  // exactly n units
  EXPECT_EQ(part, ZT_W("ABc"));
  EXPECT_EQ(p::CharLowerBuffW(part.data(), 0), 0u);
  EXPECT_EQ(part, ZT_W("ABc"));
  EXPECT_EQ(p::CharUpperBuffW(nullptr, 3), 0u);
}

// CharUpperBuffW and CharLowerBuffW of every BMP unit, against the
// system's answers (charcase_bmp.tsv lists every unit that either call
// changes, as Windows under Wine 8 maps them; every other unit stays).
TEST(Platform, CharUpperLowerBuffOfEveryBmpUnitAsTheSystemMapsIt) {
  const auto rows = zt::test::read_tsv("charcase_bmp.tsv");
  ASSERT_GT(rows.size(), 2000u);
  WideString want_upper(0x10000, 0), want_lower(0x10000, 0);
  for (uint32_t c = 0; c <= 0xFFFF; ++c) want_upper[c] = want_lower[c] = static_cast<zt_wchar>(c);
  for (const auto &row : rows) {
    want_upper[row[0]] = static_cast<zt_wchar>(row[1]);
    want_lower[row[0]] = static_cast<zt_wchar>(row[2]);
  }
  WideString upper = WideString(0x10000, 0), lower;
  for (uint32_t c = 0; c <= 0xFFFF; ++c) upper[c] = static_cast<zt_wchar>(c);
  lower = upper;
  ASSERT_EQ(p::CharUpperBuffW(upper.data(), 0x10000), 0x10000u);
  ASSERT_EQ(p::CharLowerBuffW(lower.data(), 0x10000), 0x10000u);
  for (uint32_t c = 0; c <= 0xFFFF; ++c) {
    ASSERT_EQ(upper[c], want_upper[c]) << std::hex << c;
    ASSERT_EQ(lower[c], want_lower[c]) << std::hex << c;
  }
}

#if defined(ZT_TEST_ICU_REFERENCE)
// The stand-in's table, built from ICU: on Windows the mapping is the
// system's own.
//
// The simple mapping agrees with ICU's one-unit simple mapping on every BMP
// unit but the 33 whose mapping does not come back; those keep their case
// in the direction that does not round-trip (and, for the title-case
// digraphs, in both).
TEST(Platform, CharUpperLowerBuffKeepOnlyMappingsThatRoundTrip) {
  struct Exception {
    zt_wchar unit;
    bool keeps_upper, keeps_lower;
  };
  const Exception kExceptions[] = {
      {0x00B5, true, false}, {0x0130, false, true}, {0x0131, true, false}, {0x017F, true, false},
      {0x01C5, true, true},  {0x01C8, true, true},  {0x01CB, true, true},  {0x01F2, true, true},
      {0x0345, true, false}, {0x03C2, true, false}, {0x03D0, true, false}, {0x03D1, true, false},
      {0x03D5, true, false}, {0x03D6, true, false}, {0x03F0, true, false}, {0x03F1, true, false},
      {0x03F4, false, true}, {0x03F5, true, false}, {0x1C80, true, false}, {0x1C81, true, false},
      {0x1C82, true, false}, {0x1C83, true, false}, {0x1C84, true, false}, {0x1C85, true, false},
      {0x1C86, true, false}, {0x1C87, true, false}, {0x1C88, true, false}, {0x1E9B, true, false},
      {0x1E9E, false, true}, {0x1FBE, true, false}, {0x2126, false, true}, {0x212A, false, true},
      {0x212B, false, true},
  };
  WideString all(0x10000, 0), upper, lower;
  for (uint32_t c = 0; c <= 0xFFFF; ++c) all[c] = static_cast<zt_wchar>(c);
  upper = lower = all;
  ASSERT_EQ(p::CharUpperBuffW(upper.data(), 0x10000), 0x10000u);
  ASSERT_EQ(p::CharLowerBuffW(lower.data(), 0x10000), 0x10000u);
  auto one_unit = [](UChar32 c, UChar32 mapped) {
    return mapped <= 0xFFFF && !U_IS_SURROGATE(mapped) && !U_IS_SURROGATE(c) ? mapped : c;
  };
  size_t next = 0;
  for (UChar32 c = 0; c <= 0xFFFF; ++c) {
    zt_wchar want_upper = static_cast<zt_wchar>(one_unit(c, u_toupper(c)));
    zt_wchar want_lower = static_cast<zt_wchar>(one_unit(c, u_tolower(c)));
    if (next < std::size(kExceptions) && kExceptions[next].unit == c) {
      EXPECT_TRUE(want_upper != c || want_lower != c) << std::hex << c;
      if (kExceptions[next].keeps_upper) want_upper = static_cast<zt_wchar>(c);
      if (kExceptions[next].keeps_lower) want_lower = static_cast<zt_wchar>(c);
      ++next;
    }
    ASSERT_EQ(upper[c], want_upper) << std::hex << c;
    ASSERT_EQ(lower[c], want_lower) << std::hex << c;
  }
}
#endif

constexpr uint32_t kUpper = p::LCMAP_LINGUISTIC_CASING | p::LCMAP_UPPERCASE;
constexpr uint32_t kLower = p::LCMAP_LINGUISTIC_CASING | p::LCMAP_LOWERCASE;

TEST(Platform, LCMapStringExLinguisticCasing) {
  struct Case {
    const zt_wchar *locale;
    uint32_t flags;
    WideString text, mapped;
  };
  // Windows maps one unit to one unit here too: ß stays and Σ lower-cases
  // to σ wherever it stands. This system's stand-in takes the full mappings
  // (ß to SS, a final Σ to ς).
  const Case cases[] = {
      {ZT_W(""), kUpper, ZT_W("stra\u00DFe"), kWindows ? ZT_W("STRA\u00DFE") : ZT_W("STRASSE")},
      {nullptr, kUpper, ZT_W("a\u00F1\u00DF"),
       kWindows ? ZT_W("A\u00D1\u00DF") : ZT_W("A\u00D1SS")},
      {ZT_W("tr-TR"), kUpper, ZT_W("i\u0131"), ZT_W("\u0130I")},
      {ZT_W("tr-TR"), kLower, ZT_W("I\u0130"), ZT_W("\u0131i")},
      {ZT_W("es-ES"), kUpper, ZT_W("i"), ZT_W("I")},
      {ZT_W(""), kLower, ZT_W("\u03A3A\u03A3 \u00C1"),
       kWindows ? ZT_W("\u03C3a\u03C3 \u00E1") : ZT_W("\u03C3a\u03C2 \u00E1")},
  };
  for (const Case &c : cases) {
    const WideString want(c.mapped.c_str(), c.mapped.size() + 1);  // with its terminator
    const int n = static_cast<int>(want.size());
    EXPECT_EQ(
        p::LCMapStringEx(c.locale, c.flags, c.text.c_str(), -1, nullptr, 0, nullptr, nullptr, 0),
        n);
    WideString out(12, ZT_W('X'));
    EXPECT_EQ(p::LCMapStringEx(c.locale, c.flags, c.text.c_str(), -1, out.data(), 12, nullptr,
                               nullptr, 0),
              n);
    EXPECT_EQ(out.substr(0, want.size()), want);
  }
  // The library's call: source and room of n + 1 units, terminator counted.
  WideString out(4, ZT_W('X'));
  EXPECT_EQ(p::LCMapStringEx(nullptr, kUpper, ZT_W("abc"), 4, out.data(), 4, nullptr, nullptr, 0),
            4);
  EXPECT_EQ(out, WideString(ZT_W("ABC\0"), 4));
  EXPECT_EQ(p::LCMapStringEx(ZT_W(""), kLower, ZT_W("ABC"), 2, out.data(), 4, nullptr, nullptr, 0),
            2);
  EXPECT_EQ(out, WideString(ZT_W("abC\0"), 4));
  // In place: the stand-in maps it; Windows refuses a destination that is
  // the source (the library always maps into a copy).
  WideString same = ZT_W("\u00E9t\u00E9");
  EXPECT_EQ(p::LCMapStringEx(ZT_W(""), kUpper, same.data(), 3, same.data(), 3, nullptr, nullptr, 0),
            kWindows ? 0 : 3);
  EXPECT_EQ(same, kWindows ? ZT_W("\u00E9t\u00E9") : ZT_W("\u00C9T\u00C9"));
}

// The linguistic casing of every BMP unit alone in the user's locale,
// against the system's answers (lcmap_linguistic_bmp.tsv lists the units
// that either direction changes). The system maps one unit to one unit; the
// stand-in's full mappings differ exactly where they make more than one
// unit of one (ß to SS, İ to i and a dot, ŉ to ʼN).
TEST(Platform, LCMapStringExOfEveryBmpUnitAsTheSystemMapsIt) {
  std::vector<zt_wchar> want_upper(0x10000), want_lower(0x10000);
  for (uint32_t c = 0; c <= 0xFFFF; ++c) want_upper[c] = want_lower[c] = static_cast<zt_wchar>(c);
  for (const auto &row : zt::test::read_tsv("lcmap_linguistic_bmp.tsv")) {
    want_upper[row.at(0)] = static_cast<zt_wchar>(row.at(1));
    want_lower[row.at(0)] = static_cast<zt_wchar>(row.at(2));
  }
  int longer = 0;
  for (uint32_t flags : {kUpper, kLower}) {
    const std::vector<zt_wchar> &want = flags == kUpper ? want_upper : want_lower;
    for (uint32_t c = 1; c <= 0xFFFF; ++c) {
      const zt_wchar unit = static_cast<zt_wchar>(c);
      zt_wchar out[4] = {};
      const int n = p::LCMapStringEx(nullptr, flags, &unit, 1, out, 4, nullptr, nullptr, 0);
      if (n > 1 && !kWindows) {
        ++longer;
        continue;
      }
      ASSERT_EQ(n, 1) << std::hex << c;
      ASSERT_EQ(out[0], want[c]) << flags << std::hex << " " << c;
    }
  }
  EXPECT_EQ(longer, kWindows ? 0 : 103);
}

TEST(Platform, LCMapStringExFailures) {
  // "ß" upper-cased grows past n + 1 units: 122, and nothing written beyond
  // the room given. (On Windows it stays ß and fits.)
  WideString out(6, ZT_W('X'));
  if (kWindows) {
    EXPECT_EQ(
        p::LCMapStringEx(nullptr, kUpper, ZT_W("a\u00DF"), 3, out.data(), 3, nullptr, nullptr, 0),
        3);
  } else {
    EXPECT_EQ(fails_with([&] {
                return p::LCMapStringEx(nullptr, kUpper, ZT_W("a\u00DF"), 3, out.data(), 3, nullptr,
                                        nullptr, 0);
              }),
              122);
  }
  EXPECT_EQ(out.substr(3), ZT_W("XXX"));
  out.assign(6, ZT_W('X'));
  // Too little room for a text that keeps its length: 122 on both systems.
  EXPECT_EQ(fails_with([&] {
              return p::LCMapStringEx(nullptr, kUpper, ZT_W("abc"), 4, out.data(), 3, nullptr,
                                      nullptr, 0);
            }),
            122);
  const zt_wchar *src = ZT_W("ab");
  int dummy = 0;
  const long bad_args[] = {
      fails_with([&] {
        return p::LCMapStringEx(ZT_W(""), kUpper, nullptr, -1, out.data(), 6, nullptr, nullptr, 0);
      }),
      fails_with([&] {
        return p::LCMapStringEx(ZT_W(""), kUpper, src, 0, out.data(), 6, nullptr, nullptr, 0);
      }),
      fails_with([&] {
        return p::LCMapStringEx(ZT_W(""), kUpper, src, -2, out.data(), 6, nullptr, nullptr, 0);
      }),
      fails_with([&] {
        return p::LCMapStringEx(ZT_W(""), kUpper, src, -1, nullptr, 6, nullptr, nullptr, 0);
      }),
      fails_with([&] {
        return p::LCMapStringEx(ZT_W(""), kUpper, src, -1, out.data(), -1, nullptr, nullptr, 0);
      }),
      fails_with([&] {
        return p::LCMapStringEx(ZT_W(""), kUpper, src, -1, out.data(), 6, &dummy, nullptr, 0);
      }),
      fails_with([&] {
        return p::LCMapStringEx(ZT_W(""), kUpper, src, -1, out.data(), 6, nullptr, &dummy, 0);
      }),
      fails_with([&] {
        return p::LCMapStringEx(ZT_W(""), kUpper, src, -1, out.data(), 6, nullptr, nullptr, 1);
      }),
      fails_with([&] {
        return p::LCMapStringEx(ZT_W("no a locale!"), kUpper, src, -1, out.data(), 6, nullptr,
                                nullptr, 0);
      }),
  };
  for (long e : bad_args) {
    EXPECT_EQ(e, 87);
  }
  EXPECT_EQ(fails_with([&] {
              return p::LCMapStringEx(ZT_W(""), kUpper | p::LCMAP_LOWERCASE, src, -1, out.data(), 6,
                                      nullptr, nullptr, 0);
            }),
            1004);
  EXPECT_EQ(fails_with([&] {
              return p::LCMapStringEx(ZT_W(""), 0, src, -1, out.data(), 6, nullptr, nullptr, 0);
            }),
            1004);
}

}  // namespace

namespace {

constexpr uint32_t kFromSystem = p::FORMAT_MESSAGE_FROM_SYSTEM;
constexpr uint32_t kAllocating = p::FORMAT_MESSAGE_ALLOCATE_BUFFER | kFromSystem;

// The system's text for a code: this system's stand-in words its own; on
// Windows it is the system's message table's, in the user's language.
const WideString kInvalidParameter =
    kWindows ? WideString() : WideString(ZT_W("A parameter is not valid.\r\n"));

TEST(Platform, FormatMessageWAllocatesTheTextForTheCaller) {
  zt_wchar *texto = nullptr;
  const uint32_t n =
      p::FormatMessageW(kAllocating | p::FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, 87,
                        p::LANG_USER_DEFAULT, reinterpret_cast<zt_wchar *>(&texto), 0, nullptr);
  ASSERT_NE(texto, nullptr);
  const WideString text(texto);
  EXPECT_EQ(n, text.size());
  if (kWindows) {
    EXPECT_GT(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), ZT_W("\r\n"));
  } else {
    EXPECT_EQ(text, kInvalidParameter);
  }
  EXPECT_EQ(p::LocalFree(texto), nullptr);
  EXPECT_EQ(p::LocalFree(nullptr), nullptr);
}

TEST(Platform, FormatMessageWIntoTheCallersBuffer) {
  zt_wchar *texto = nullptr;
  const uint32_t n = p::FormatMessageW(kAllocating, nullptr, 87, 0,
                                       reinterpret_cast<zt_wchar *>(&texto), 0, nullptr);
  ASSERT_GT(n, 0u);
  const WideString text(texto);
  p::LocalFree(texto);
  if (!kWindows) {
    EXPECT_EQ(text, kInvalidParameter);
  }
  // Room for the text but not its terminator: nothing written.
  WideString buffer(n + 1, ZT_W('X'));
  EXPECT_EQ(fails_with([&] {
              return p::FormatMessageW(kFromSystem, nullptr, 87, 0, buffer.data(), n, nullptr);
            }),
            122);
  if (!kWindows) {
    EXPECT_EQ(buffer[0], ZT_W('X'));  // Windows may leave a part written
  }
  EXPECT_EQ(p::FormatMessageW(kFromSystem, nullptr, 87, 0, buffer.data(), n + 1, nullptr), n);
  EXPECT_EQ(WideString(buffer.c_str()), text);
}

// A failed call writes no text. The stand-in leaves the pointer of an
// allocating call as it was; Windows sets it to null.
TEST(Platform, FormatMessageWFailures) {
  zt_wchar sentinel[] = ZT_W("unset");
  zt_wchar *texto = sentinel;
  auto call = [&](uint32_t flags, uint32_t code, uint32_t language) {
    return fails_with([&] {
      return p::FormatMessageW(flags, nullptr, code, language, reinterpret_cast<zt_wchar *>(&texto),
                               0, nullptr);
    });
  };
  EXPECT_EQ(call(kAllocating, 600000, 0), 317);
  EXPECT_EQ(call(kAllocating, 0xFFFFFFFF, p::LANG_USER_DEFAULT), 317);
  EXPECT_EQ(call(p::FORMAT_MESSAGE_ALLOCATE_BUFFER, 87, 0), 87);  // no source named
  EXPECT_EQ(call(kAllocating | 0x00000400, 87, 0), 87);           // a string source
  EXPECT_EQ(call(kAllocating | 0x000000FF, 87, 0), 87);           // a line width
  EXPECT_EQ(call(kAllocating, 87, 0x0409), 1815);                 // a language of its own
  EXPECT_EQ(texto, kWindows ? nullptr : sentinel);
  EXPECT_EQ(fails_with(
                [] { return p::FormatMessageW(kAllocating, nullptr, 87, 0, nullptr, 0, nullptr); }),
            87);
}

}  // namespace

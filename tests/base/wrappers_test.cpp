// The ztstdc_ wrappers through their C entries. The number readers and the
// formatting entries have their own files.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/wide.h"
#include "tsv.h"
#include "zetostandarc.h"

namespace {

using zt::WideString;
using zt::WideView;

int sign(int v) { return (v > 0) - (v < 0); }

TEST(Wrappers, ByteStrings) {
  EXPECT_EQ(ztstdc_strlen(""), 0u);
  EXPECT_EQ(ztstdc_strlen("ca\xF1"
                          "a"),
            4u);
  EXPECT_EQ(sign(ztstdc_strcmp("abc", "abd")), -1);
  EXPECT_EQ(sign(ztstdc_strcmp("\xF1", "z")), 1);  // bytes compare unsigned
  EXPECT_EQ(ztstdc_strcmp("abc", "abc"), 0);
  EXPECT_EQ(ztstdc_strncmp("abcX", "abcY", 3), 0);
  EXPECT_EQ(sign(ztstdc_strncmp("abcX", "abcY", 4)), -1);

  char text[] = "uno,dos";
  EXPECT_EQ(ztstdc_strchr(text, ','), text + 3);
  EXPECT_EQ(ztstdc_strchr(text, 0), text + 7);
  EXPECT_EQ(ztstdc_strchr(text, 'z'), nullptr);
  EXPECT_EQ(ztstdc_strstr(text, "dos"), text + 4);
  EXPECT_EQ(ztstdc_strstr(text, ""), text);
  EXPECT_EQ(ztstdc_strstr(text, "tres"), nullptr);
  EXPECT_EQ(ztstdc_strspn(text, "nou"), 3u);

  char buf[12];
  std::memset(buf, 'X', sizeof buf);
  EXPECT_EQ(ztstdc_strcpy(buf, "ab"), buf);
  EXPECT_STREQ(buf, "ab");
  EXPECT_EQ(ztstdc_strcat(buf, "cd"), buf);
  EXPECT_STREQ(buf, "abcd");
  EXPECT_EQ(ztstdc_strncpy(buf, "xy", 6), buf);
  EXPECT_EQ(std::string(buf, 7), std::string("xy\0\0\0\0X", 7));  // zero-filled to n
  EXPECT_EQ(ztstdc_strncpy(buf, "longer", 3), buf);
  EXPECT_EQ(std::string(buf, 4), std::string("lon\0", 4));  // no terminator added

  unsigned char block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(ztstdc_memset(block, 0xAB, 2), block);
  EXPECT_EQ(block[1], 0xAB);
  EXPECT_EQ(block[2], 3);
  EXPECT_EQ(ztstdc_memcpy(block + 4, block, 2), block + 4);
  EXPECT_EQ(block[5], 0xAB);
  EXPECT_EQ(ztstdc_memmove(block + 1, block, 6), block + 1);  // overlapping
  const unsigned char moved[8] = {0xAB, 0xAB, 0xAB, 3, 4, 0xAB, 0xAB, 8};
  EXPECT_EQ(std::memcmp(block, moved, 8), 0);
}

TEST(Wrappers, WideStrings) {
  EXPECT_EQ(ztstdc_wcslen(ZT_W("")), 0u);
  EXPECT_EQ(ztstdc_wcslen(ZT_W("a\U0001F600")), 3u);  // code units
  EXPECT_EQ(ztstdc_wcscmp(ZT_W("abc"), ZT_W("abc")), 0);
  EXPECT_EQ(sign(ztstdc_wcscmp(ZT_W("ab"), ZT_W("abc"))), -1);
  EXPECT_EQ(sign(ztstdc_wcscmp(ZT_W("\uFFFF"), ZT_W("a"))), 1);  // units compare unsigned
  EXPECT_EQ(ztstdc_wcsncmp(ZT_W("abX"), ZT_W("abY"), 2), 0);
  EXPECT_EQ(sign(ztstdc_wcsncmp(ZT_W("abX"), ZT_W("abY"), 3)), -1);
  EXPECT_EQ(ztstdc_wcsncmp(ZT_W("ab"), ZT_W("ab"), 10), 0);  // stops at the terminator

  const zt_wchar *text = ZT_W("a\u00F1o\u00F1o");
  EXPECT_EQ(ztstdc_wcschr(text, ZT_W('\u00F1')), text + 1);
  EXPECT_EQ(ztstdc_wcschr(text, 0), text + 5);
  EXPECT_EQ(ztstdc_wcschr(text, ZT_W('z')), nullptr);
  EXPECT_EQ(ztstdc_wcsstr(text, ZT_W("o\u00F1")), text + 2);
  const zt_wchar *aaab = ZT_W("aaab");
  EXPECT_EQ(ztstdc_wcsstr(aaab, ZT_W("aab")), aaab + 1);
  EXPECT_EQ(ztstdc_wcsstr(text, ZT_W("")), text);
  EXPECT_EQ(ztstdc_wcsstr(text, ZT_W("oo")), nullptr);
  EXPECT_EQ(ztstdc_wcsspn(text, ZT_W("\u00F1a")), 2u);
  EXPECT_EQ(ztstdc_wcsspn(text, ZT_W("")), 0u);
  EXPECT_EQ(ztstdc_wcsspn(ZT_W("abba"), ZT_W("ab")), 4u);  // accepted to the end

  zt_wchar buf[10];
  std::fill(std::begin(buf), std::end(buf), ZT_W('X'));
  EXPECT_EQ(ztstdc_wcscpy(buf, ZT_W("\u00F1a")), buf);
  EXPECT_EQ(WideString(buf), ZT_W("\u00F1a"));
  EXPECT_EQ(ztstdc_wcscat(buf, ZT_W("bc")), buf);
  EXPECT_EQ(WideString(buf), ZT_W("\u00F1abc"));
  EXPECT_EQ(ztstdc_wcsncpy(buf, ZT_W("xy"), 5), buf);
  EXPECT_EQ(WideString(buf, 6), WideString(ZT_W("xy\0\0\0X"), 6));
  EXPECT_EQ(ztstdc_wcsncpy(buf, ZT_W("longer"), 3), buf);
  EXPECT_EQ(WideString(buf, 4), WideString(ZT_W("lon\0"), 4));
}

// The substring search against the string's own find, on every text and
// pattern over two letters up to a size where each periodic and
// non-periodic shape occurs, with the units above 0x7FFF that compare
// unsigned.
TEST(Wrappers, WideSubstringSearchFindsTheFirstOccurrence) {
  const auto over_two = [](size_t longitud, unsigned bits, zt_wchar a, zt_wchar b) {
    WideString s;
    for (size_t i = 0; i < longitud; ++i) s.push_back((bits >> i) & 1 ? b : a);
    return s;
  };
  for (const auto &[a, b] : {std::pair<zt_wchar, zt_wchar>{'a', 'b'}, {0xFFFF, 0xD800}}) {
    for (size_t m = 1; m <= 6; ++m)
      for (unsigned pb = 0; pb < (1u << m); ++pb) {
        const WideString patron = over_two(m, pb, a, b);
        for (size_t n = 0; n <= 9; ++n)
          for (unsigned tb = 0; tb < (1u << n); ++tb) {
            const WideString texto = over_two(n, tb, a, b);
            const size_t esperado = texto.find(patron);
            const zt_wchar *hallado = ztstdc_wcsstr(texto.c_str(), patron.c_str());
            ASSERT_EQ(hallado ? static_cast<size_t>(hallado - texto.c_str()) : WideString::npos,
                      esperado)
                << "pattern " << pb << "/" << m << " in text " << tb << "/" << n;
          }
      }
  }
}

// A long run of one unit searched for a longer or an almost equal one: the
// answers a scan restarting at every position takes minutes to give.
TEST(Wrappers, WideSubstringSearchOfLongRepeatedUnits) {
  const WideString texto(65536, 0xDC);
  EXPECT_EQ(ztstdc_wcsstr(texto.c_str(), WideString(100000, 0xDC).c_str()), nullptr);
  WideString casi(30000, 0xDC);
  casi.push_back('b');
  EXPECT_EQ(ztstdc_wcsstr(texto.c_str(), casi.c_str()), nullptr);
  casi.back() = 0xDC;
  EXPECT_EQ(ztstdc_wcsstr(texto.c_str(), casi.c_str()), texto.c_str());
  WideString final_b = texto;
  final_b.back() = 'b';
  EXPECT_EQ(ztstdc_wcsstr(final_b.c_str(), casi.substr(0, 29999).append(1, 'b').c_str()),
            final_b.c_str() + 65536 - 30000);
}

std::vector<std::string> strtok_all(char *text, const char *delim) {
  std::vector<std::string> out;
  for (char *t = ztstdc_strtok(text, delim); t != nullptr; t = ztstdc_strtok(nullptr, delim)) {
    out.emplace_back(t);
  }
  return out;
}

TEST(Wrappers, StrtokKeepsItsPositionPerThread) {
  using V = std::vector<std::string>;
  char first[] = ",,a,b;;c;";
  EXPECT_EQ(strtok_all(first, ",;"), (V{"a", "b", "c"}));
  EXPECT_EQ(ztstdc_strtok(nullptr, ","), nullptr);  // stays exhausted

  // A scan on another thread, between two calls of this thread's scan,
  // leaves this thread's position alone.
  char mine[] = "uno dos tres";
  EXPECT_STREQ(ztstdc_strtok(mine, " "), "uno");
  V theirs;
  std::thread other([&theirs] {
    EXPECT_EQ(ztstdc_strtok(nullptr, " "), nullptr);  // no scan begun on this thread
    char text[] = "x;y";
    theirs = strtok_all(text, ";");
  });
  other.join();
  EXPECT_EQ(theirs, (V{"x", "y"}));
  EXPECT_STREQ(ztstdc_strtok(nullptr, " "), "dos");
  EXPECT_STREQ(ztstdc_strtok(nullptr, " "), "tres");
  EXPECT_EQ(ztstdc_strtok(nullptr, " "), nullptr);
}

// A scan that has ended keeps nothing of its text, which may be gone by the
// next call: under AddressSanitizer a read of the released text fails.
TEST(Wrappers, AnEndedStrtokScanKeepsNoPositionIntoItsText) {
  for (const char *texto : {"a,b", "a,b,,", ",,"}) {
    std::unique_ptr<char[]> text(new char[std::strlen(texto) + 1]);
    std::strcpy(text.get(), texto);
    strtok_all(text.get(), ",");
    text.reset();
    EXPECT_EQ(ztstdc_strtok(nullptr, ","), nullptr);
  }
}

// Every byte in the default C locale, against the Windows runtime's answers.
TEST(Wrappers, CLocaleBytesMatchTheReference) {
  ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
  const auto rows = zt::test::read_tsv("crt_c_locale_bytes.tsv");
  ASSERT_EQ(rows.size(), 255u);
  for (const auto &row : rows) {
    ASSERT_EQ(row.size(), 5u);
    const unsigned byte = row[0];
    SCOPED_TRACE(byte);
    unsigned char upper[2] = {static_cast<unsigned char>(byte), 0};
    unsigned char lower[2] = {static_cast<unsigned char>(byte), 0};
    EXPECT_EQ(ztstdc__mbsupr(upper), upper);
    EXPECT_EQ(ztstdc__mbslwr(lower), lower);
    EXPECT_EQ(upper[0], row[1]);
    EXPECT_EQ(lower[0], row[2]);
    // isspace is given the byte as a char, sign-extended above 0x7F.
    EXPECT_EQ(ztstdc_isspace(static_cast<signed char>(byte)) != 0, row[3] == 1);
    EXPECT_EQ(ztstdc_isspace(static_cast<int>(byte)) != 0, row[3] == 1);
    EXPECT_EQ(ztstdc_iswalnum(static_cast<zt_wchar>(byte)) != 0, row[4] == 1);
  }
  EXPECT_EQ(ztstdc_isspace(EOF), 0);
  EXPECT_EQ(ztstdc_isspace(0), 0);
  EXPECT_EQ(ztstdc_isspace(0x120), 0);
  EXPECT_EQ(ztstdc_isspace(' ' - 256), 0);  // below a signed byte, its low byte a space
}

// _stricmp and _wcsicmp fold to lower case by the C locale: their sign for
// every pair of bytes (units 1..255) is that of the folded pair.
TEST(Wrappers, CaseIgnoringComparisonFoldsByTheCLocale) {
  const auto rows = zt::test::read_tsv("crt_c_locale_bytes.tsv");
  unsigned lower[256] = {};
  for (const auto &row : rows) {
    lower[row[0]] = row[2];
  }
  for (unsigned a = 1; a < 256; ++a) {
    for (unsigned b = 1; b < 256; ++b) {
      const int want = sign(static_cast<int>(lower[a]) - static_cast<int>(lower[b]));
      const char x[3] = {static_cast<char>(a), 'k', 0}, y[3] = {static_cast<char>(b), 'k', 0};
      const zt_wchar wx[2] = {static_cast<zt_wchar>(a), 0}, wy[2] = {static_cast<zt_wchar>(b), 0};
      ASSERT_EQ(sign(ztstdc__stricmp(x, y)), want) << a << " " << b;
      ASSERT_EQ(sign(ztstdc__wcsicmp(wx, wy)), want) << a << " " << b;
    }
  }
  EXPECT_EQ(ztstdc__stricmp("HoLa", "hOlA"), 0);
  EXPECT_EQ(sign(ztstdc__stricmp("abc", "ABCD")), -1);
  EXPECT_EQ(sign(ztstdc__wcsicmp(ZT_W("ABCD"), ZT_W("abc"))), 1);
  EXPECT_EQ(sign(ztstdc__wcsicmp(ZT_W("\u0100"), ZT_W("\u0101"))), -1);  // not folded in C
  unsigned char text[] = "Ca\xF1\xD1n 9z";
  EXPECT_STREQ(reinterpret_cast<char *>(ztstdc__mbsupr(text)), "CA\xF1\xD1N 9Z");
  EXPECT_STREQ(reinterpret_cast<char *>(ztstdc__mbslwr(text)), "ca\xF1\xD1n 9z");
}

// In another locale the folding follows it, while iswalnum keeps the
// runtime's default classes.
TEST(Wrappers, CaseFollowsTheCurrentLocale) {
  if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) {
    GTEST_SKIP() << "no C.UTF-8 locale";
  }
  EXPECT_EQ(ztstdc__wcsicmp(ZT_W("\u00D1AND\u00DA"), ZT_W("\u00F1and\u00FA")), 0);
  unsigned char text[] =
      "\xC3\xB1"
      "a\xC3\xBA";  // "ñaú" in UTF-8
  ztstdc__mbsupr(text);
  EXPECT_STREQ(reinterpret_cast<char *>(text),
               "\xC3\x91"
               "A\xC3\x9A");
  ztstdc__mbslwr(text);
  EXPECT_STREQ(reinterpret_cast<char *>(text),
               "\xC3\xB1"
               "a\xC3\xBA");
  EXPECT_EQ(ztstdc_iswalnum(ZT_W('\u00AA')), 0);
  EXPECT_NE(ztstdc_iswalnum(ZT_W('\u00F1')), 0);
  std::setlocale(LC_ALL, "C");
}

// iswalnum of every BMP unit against the runtime's answers in its default
// locale (crt_iswalnum_bmp.tsv lists the runs of units it classes as
// letters or digits).
TEST(Wrappers, IswalnumOfEveryBmpUnitAsTheRuntimeClassesIt) {
  std::vector<bool> want(0x10000, false);
  for (const auto &row : zt::test::read_tsv("crt_iswalnum_bmp.tsv")) {
    for (unsigned c = row.at(0); c <= row.at(1); ++c) want[c] = true;
  }
  for (uint32_t c = 0; c <= 0xFFFF; ++c) {
    ASSERT_EQ(ztstdc_iswalnum(static_cast<zt_wchar>(c)) != 0, want[c]) << std::hex << c;
  }
}

TEST(Wrappers, IswalnumTakesLetterNumbersButNoOtherNumbers) {
  struct Case {
    zt_wchar unit;
    bool alnum;
  };
  const Case cases[] = {
      {ZT_W('\u00F1'), true},     // ñ
      {ZT_W('\u0661'), true},     // Arabic-Indic digit one
      {ZT_W('\u4E00'), true},     // CJK ideograph
      {ZT_W('\u216B'), true},     // Roman numeral twelve, a letter number
      {ZT_W('\u16EE'), true},     // runic arlaug symbol, a letter number
      {ZT_W('\u00B2'), true},     // superscript two: a digit in the runtime's Latin-1 table
      {ZT_W('\u2074'), false},    // superscript four: another number
      {ZT_W('\u2460'), false},    // circled digit one
      {ZT_W('\u1369'), false},    // Ethiopic digit one
      {ZT_W('\u00AA'), false},    // ordinal indicator: not in the runtime's Latin-1 table
      {ZT_W('\u00B5'), false},    // micro sign: neither
      {ZT_W('\u00D7'), false},    // multiplication sign
      {ZT_W('\u3000'), false},    // ideographic space
      {zt_wchar{0xD83D}, false},  // a lone surrogate unit
      {zt_wchar{0xDE00}, false}, {ZT_W('\uFFFF'), false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(ztstdc_iswalnum(c.unit) != 0, c.alnum) << std::hex << static_cast<unsigned>(c.unit);
  }
}

// Checks _wcsicmp's sign for every BMP unit against each of its neighbours,
// the ASCII letters and the unit it folds to, by `fold`.
void expect_wcsicmp_folds_by(const std::vector<unsigned> &fold) {
  for (unsigned c = 1; c <= 0xFFFF; ++c) {
    const zt_wchar one[2] = {static_cast<zt_wchar>(c), 0};
    for (unsigned d : {c - 1, c + 1, 0x41u, 0x5Au, 0x61u, 0x7Au, fold[c]}) {
      if (d == 0 || d > 0xFFFF) continue;
      const zt_wchar other[2] = {static_cast<zt_wchar>(d), 0};
      const int want = sign(static_cast<int>(fold[c]) - static_cast<int>(fold[d]));
      ASSERT_EQ(sign(ztstdc__wcsicmp(one, other)), want) << std::hex << c << " " << d;
    }
  }
}

std::vector<unsigned> folds_from(const char *table, size_t column) {
  std::vector<unsigned> fold(0x10000);
  for (unsigned c = 0; c <= 0xFFFF; ++c) fold[c] = c;
  for (const auto &row : zt::test::read_tsv(table)) fold[row.at(0)] = row.at(column);
  return fold;
}

// In the runtime's default locale _wcsicmp folds only the ASCII capitals
// (crt_wcsicmp_bmp.tsv lists the units that fold to another).
TEST(Wrappers, WcsicmpOfEveryBmpUnitFoldsAsTheRuntime) {
  ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
  expect_wcsicmp_folds_by(folds_from("crt_wcsicmp_bmp.tsv", 1));
}

// In another locale it folds every unit to the system's simple lower case,
// CharLowerBuffW's (charcase_bmp.tsv).
TEST(Wrappers, WcsicmpOfEveryBmpUnitFoldsToTheLowerCaseInAnotherLocale) {
  const char *name = std::setlocale(LC_ALL, "");
  if (name == nullptr || std::strcmp(name, "C") == 0) name = std::setlocale(LC_ALL, "C.UTF-8");
  if (name == nullptr) GTEST_SKIP() << "no locale but C";
  expect_wcsicmp_folds_by(folds_from("charcase_bmp.tsv", 2));
  std::setlocale(LC_ALL, "C");
}

}  // namespace

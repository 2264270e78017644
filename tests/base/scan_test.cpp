// The runtime's text scans: wide length, ASCII case-folded comparisons,
// in-place ASCII case changes, the wide substring search and the tokenizers
// of both widths. Each is checked against a plain unit-by-unit reference, on
// texts that end right before an unreadable page (where a scan that reads
// too far would fault) and on the shapes that make a naive search slow, in
// every vector form the processor has and in the unit-by-unit form.
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "crt/tokens.h"
#include "crt/ztcrt.h"
#include "platform/wide.h"
#include "scan/scan.h"
#include "simd/simd.h"

namespace {

namespace crt = zt::crt;
using zt::WideString;
using zt::WideView;

// Readable pages (one unless asked) followed by an unreadable one: texts
// placed to end at the last readable byte.
class GuardedPage {
 public:
#if defined(_WIN32)
  explicit GuardedPage(size_t pages = 1) : page_(4096), readable_(pages * page_) {
    base_ = static_cast<char *>(
        VirtualAlloc(nullptr, readable_ + page_, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    EXPECT_NE(base_, nullptr);
    DWORD antes;
    EXPECT_TRUE(VirtualProtect(base_ + readable_, page_, PAGE_NOACCESS, &antes));
  }
  ~GuardedPage() { VirtualFree(base_, 0, MEM_RELEASE); }
#else
  explicit GuardedPage(size_t pages = 1)
      : page_(static_cast<size_t>(sysconf(_SC_PAGESIZE))), readable_(pages * page_) {
    base_ = static_cast<char *>(mmap(nullptr, readable_ + page_, PROT_READ | PROT_WRITE,
                                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    EXPECT_NE(base_, MAP_FAILED);
    EXPECT_EQ(mprotect(base_ + readable_, page_, PROT_NONE), 0);
  }
  ~GuardedPage() { munmap(base_, readable_ + page_); }
#endif

  // A copy of `text` with its terminator, ending at the guard.
  template <class Ch>
  Ch *at_end(const std::basic_string<Ch> &text) {
    const size_t bytes = (text.size() + 1) * sizeof(Ch);
    Ch *p = reinterpret_cast<Ch *>(base_ + readable_ - bytes);
    std::memcpy(p, text.c_str(), bytes);
    return p;
  }
  // A copy of `text` without its terminator, its last unit the last
  // readable one.
  template <class Ch>
  Ch *run_at_end(const std::basic_string<Ch> &text) {
    Ch *p = reinterpret_cast<Ch *>(base_ + readable_) - text.size();
    std::memcpy(p, text.data(), text.size() * sizeof(Ch));
    return p;
  }

 private:
  size_t page_, readable_;
  char *base_;
};

// Every test runs once for each vector form, the processor's widest last.
class Scan : public testing::TestWithParam<zt::simd::Level> {
 protected:
  void SetUp() override { zt::simd::limit(GetParam()); }
  void TearDown() override { zt::simd::limit(zt::simd::kWidest); }
};

std::string form_name(const testing::TestParamInfo<zt::simd::Level> &info) {
  static const char *const names[] = {"Units", "Ssse3", "Avx2", "Avx512", "Avx512Vbmi"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Forms, Scan,
                         testing::Values(zt::simd::Level::kScalar, zt::simd::Level::kAvx2,
                                         zt::simd::Level::kAvx512),
                         form_name);

template <class Ch>
int reference_casecmp(const Ch *a, const Ch *b) {
  auto fold = [](Ch c) {
    const unsigned v = static_cast<std::make_unsigned_t<Ch>>(c);
    return v >= 'A' && v <= 'Z' ? v + 32 : v;
  };
  for (;; ++a, ++b) {
    const unsigned x = fold(*a), y = fold(*b);
    if (x != y || x == 0) return (x > y) - (x < y);
  }
}

const zt_wchar *reference_find(const zt_wchar *s, const zt_wchar *sub) {
  const WideView text(s), pattern(sub);
  const size_t at = text.find(pattern);
  return at == WideView::npos ? nullptr : s + at;
}

std::string letters(std::mt19937 &r, size_t n, const char *alphabet) {
  std::string s(n, ' ');
  const size_t k = std::strlen(alphabet);
  for (char &c : s) c = alphabet[r() % k];
  return s;
}

WideString widen(const std::string &s) {
  WideString w(s.size(), 0);
  for (size_t i = 0; i < s.size(); ++i) w[i] = static_cast<unsigned char>(s[i]);
  return w;
}

TEST_P(Scan, WideLengthAtEveryOffsetAndBeforeAGuardPage) {
  GuardedPage guard;
  for (size_t n = 0; n < 200; ++n) {
    const WideString text(n, ZT_W('x'));
    EXPECT_EQ(crt::wcslen(text.c_str()), n);
    EXPECT_EQ(crt::wcslen(guard.at_end(text)), n);
    const zt_wchar *g = guard.at_end(text);
    EXPECT_EQ(crt::wcsnlen(g, SIZE_MAX), n);  // a bound past the address space stops nothing
    EXPECT_EQ(crt::wcsnlen(g, n / 2), n / 2);
    EXPECT_EQ(crt::wcsnlen(g, n + 1), n);
  }
  const WideString with_high = ZT_W("\u00E9\uFFFF\u0100a");  // no 0 byte makes a 0 unit
  EXPECT_EQ(crt::wcslen(with_high.c_str()), 4u);
}

// The unit search reads up to its unit, and a search for 0 finds the
// terminator, with the text ending at a guard.
TEST_P(Scan, WideUnitSearchBeforeAGuardPage) {
  GuardedPage guard;
  for (size_t n = 1; n < 200; ++n) {
    const WideString text = WideString(n - 1, ZT_W('x')) + ZT_W('y');
    const zt_wchar *g = guard.at_end(text);
    EXPECT_EQ(crt::wcschr(g, ZT_W('y')), g + n - 1);
    EXPECT_EQ(crt::wcschr(g, ZT_W('x')), n > 1 ? g : nullptr);
    EXPECT_EQ(crt::wcschr(g, ZT_W('z')), nullptr);
    EXPECT_EQ(crt::wcschr(g, 0), g + n);
  }
  const zt_wchar *empty = ZT_W("");
  EXPECT_EQ(crt::wcschr(empty, 0), empty);
  EXPECT_EQ(crt::wcschr(empty, ZT_W('a')), nullptr);
}

TEST_P(Scan, CaseFoldedComparisonMatchesTheReference) {
  GuardedPage guard;
  std::mt19937 r(7);
  for (int round = 0; round < 3000; ++round) {
    const size_t n = r() % 300;
    std::string a = letters(r, n, "aAbBzZ@[`{_09 \x80\xC1\xE1\xFF");
    std::string b = a;
    // The same text in other case, then perhaps one change or a cut.
    for (char &c : b)
      if (r() % 2 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) c ^= 0x20;
    if (n && r() % 3 == 0) b[r() % n] = "aZ@[`{\x80\xE1"[r() % 8];
    if (n && r() % 5 == 0) b.resize(r() % n);
    const int expected = reference_casecmp(a.c_str(), b.c_str());
    ASSERT_EQ(crt::ascii_casecmp(a.c_str(), b.c_str()), expected) << a << " / " << b;
    ASSERT_EQ(crt::ascii_casecmp(guard.at_end(a), b.c_str()), expected);
    const WideString wa = widen(a) + ZT_W("\u0100"), wb = widen(b) + ZT_W("\u0100");
    const int wide_expected = reference_casecmp(wa.c_str(), wb.c_str());
    ASSERT_EQ(crt::ascii_casecmp(wa.c_str(), wb.c_str()), wide_expected);
    ASSERT_EQ(crt::ascii_casecmp(wa.c_str(), guard.at_end(wb)), wide_expected);
  }
  // Only ASCII letters fold: U+0141 and U+0161 are not 'A' + 0x100.
  EXPECT_EQ(crt::ascii_casecmp(ZT_W("\u0141"), ZT_W("\u0161")), -1);
  EXPECT_EQ(crt::ascii_casecmp("_", "A"), -1);  // 'a' > '_'
  EXPECT_EQ(crt::ascii_casecmp("\xC1", "\xE1"), -1);
}

// Texts of a few pages, one at any offset of its page and the other ending
// at a guard, so that the steps meet the page ends of the two at different
// places; the texts differ at one place anywhere, or not at all.
TEST_P(Scan, CaseFoldedComparisonAcrossPagesMatchesTheReference) {
  GuardedPage guard(3);
  std::mt19937 r(11);
  for (int round = 0; round < 400; ++round) {
    const size_t n = 2048 + r() % 4000;
    const std::string a = letters(r, n, "aAbBzZ@[`{_09 \x80\xC1\xE1\xFF");
    std::string b = a;
    for (char &c : b)
      if (r() % 2 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) c ^= 0x20;
    if (r() % 4) b[r() % n] = "aZ@[`{\x80\xE1"[r() % 8];
    const std::string shifted = std::string(r() % 64, 'x') + a;
    const char *moved = shifted.c_str() + (shifted.size() - n);
    ASSERT_EQ(crt::ascii_casecmp(moved, guard.at_end(b)), reference_casecmp(a.c_str(), b.c_str()))
        << round;
    ASSERT_EQ(crt::ascii_casecmp(guard.at_end(b), moved), reference_casecmp(b.c_str(), a.c_str()))
        << round;
    const WideString wa = widen(shifted), wb = widen(b);
    const zt_wchar *wide_moved = wa.c_str() + (wa.size() - n);
    ASSERT_EQ(crt::ascii_casecmp(wide_moved, guard.at_end(wb)),
              reference_casecmp(wide_moved, wb.c_str()))
        << round;
  }
}

// Texts past the length from which the comparison asks for what lies
// ahead, differing by case all along and, in one round, at their last
// unit.
TEST_P(Scan, CaseFoldedComparisonOfLongTextsMatchesTheReference) {
  const size_t n = (size_t{3} << 19) + 100;
  std::string a(n, 'q'), b(n, 'Q');
  EXPECT_EQ(crt::ascii_casecmp(a.c_str(), b.c_str()), 0);
  b.back() = 'R';
  EXPECT_EQ(crt::ascii_casecmp(a.c_str(), b.c_str()), -1);
  const WideString wa = widen(a), wb = widen(b);
  EXPECT_EQ(crt::ascii_casecmp(wb.c_str(), wa.c_str()), 1);
}

TEST_P(Scan, AsciiCaseChangesInPlace) {
  GuardedPage guard;
  std::mt19937 r(11);
  for (int round = 0; round < 500; ++round) {
    const std::string text = letters(r, r() % 200, "aAmMzZ@[`{\xE1\xC1 ");
    std::string upper = text, lower = text;
    for (char &c : upper)
      if (c >= 'a' && c <= 'z') c -= 32;
    for (char &c : lower)
      if (c >= 'A' && c <= 'Z') c += 32;
    std::string a = text;
    crt::ascii_upper(a.data());
    ASSERT_EQ(a, upper);
    char *g = guard.at_end(text);
    crt::ascii_lower(g);
    ASSERT_EQ(std::string(g), lower);
  }
}

TEST_P(Scan, WideSearchMatchesTheReference) {
  GuardedPage guard;
  std::mt19937 r(3);
  for (int round = 0; round < 4000; ++round) {
    const char *alphabet = round % 2 ? "ab" : "abc";
    const WideString text = widen(letters(r, r() % 400, alphabet));
    WideString pattern = widen(letters(r, 1 + r() % 12, alphabet));
    if (round % 3 == 0 && text.size() > 4) {
      // A piece of the text, so that there is an occurrence to find.
      const size_t at = r() % (text.size() - 1);
      pattern = text.substr(at, 1 + r() % std::min<size_t>(40, text.size() - at));
    }
    const zt_wchar *expected = reference_find(text.c_str(), pattern.c_str());
    ASSERT_EQ(crt::wcsstr(text.c_str(), pattern.c_str()), expected);
    const zt_wchar *g = guard.at_end(text);
    const zt_wchar *found = crt::wcsstr(g, pattern.c_str());
    ASSERT_EQ(found ? found - g : -1, expected ? expected - text.c_str() : -1);
  }
  const zt_wchar *abc = ZT_W("abc");
  EXPECT_EQ(crt::wcsstr(abc, ZT_W("")), abc);
  EXPECT_EQ(crt::wcsstr(ZT_W(""), ZT_W("a")), nullptr);
  EXPECT_EQ(crt::wcsstr(ZT_W("ab"), ZT_W("abc")), nullptr);  // the text ends before the pattern
}

TEST_P(Scan, ByteSearchMatchesTheReference) {
  GuardedPage guard;
  std::mt19937 r(4);
  for (int round = 0; round < 4000; ++round) {
    const char *alphabet = round % 2 ? "ab" : "abc";
    const std::string text = letters(r, r() % 400, alphabet);
    std::string pattern = letters(r, 1 + r() % 12, alphabet);
    if (round % 3 == 0 && text.size() > 4) {
      const size_t at = r() % (text.size() - 1);
      pattern = text.substr(at, 1 + r() % std::min<size_t>(40, text.size() - at));
    }
    const size_t expected = text.find(pattern);
    const long want = expected == std::string::npos ? -1 : static_cast<long>(expected);
    const char *found = crt::strstr(text.c_str(), pattern.c_str());
    ASSERT_EQ(found ? found - text.c_str() : -1, want) << text << " / " << pattern;
    const char *g = guard.at_end(text);
    found = crt::strstr(g, pattern.c_str());
    ASSERT_EQ(found ? found - g : -1, want);
  }
  const char *abc = "abc";
  EXPECT_EQ(crt::strstr(abc, ""), abc);
  EXPECT_EQ(crt::strstr("", "a"), nullptr);
  EXPECT_EQ(crt::strstr("ab", "abc"), nullptr);
  const char *high = "ab\xE1";
  EXPECT_EQ(crt::strstr(high, "\xE1"), high + 2);  // a byte above 0x7F is found as itself
}

// Wide texts placed at every byte offset of a zeroed buffer, odd ones too.
// Their units have a zero byte on one side or the other, so a vector scan
// that took the lanes across units would find terminators, letters and
// pattern units where there are none. (Under the sanitizers the odd
// offsets are left out: the undefined-behaviour sanitizer stops at every
// unit read from them.)
TEST_P(Scan, WideTextsAtEveryByteOffset) {
  const WideString text = WideString(70, ZT_W('\u0100')) + ZT_W("\u4100\u0061\u0041") +
                          WideString(40, ZT_W('\u0001')) + ZT_W("\u6100\u0062b");
  const WideString patterns[] = {ZT_W("b"),
                                 ZT_W("\u6100"),
                                 ZT_W("\u0041"),
                                 ZT_W("\u0001\u6100"),
                                 ZT_W("\u4100\u0061"),
                                 ZT_W("\u0100\u0100\u0100\u4100"),
                                 ZT_W("\u0062\u0062"),
                                 ZT_W("c")};
  const WideString other = WideString(70, ZT_W('\u0100')) + ZT_W("\u4100AA");
#if defined(__SANITIZE_ADDRESS__)
  const size_t step = 2;
#else
  const size_t step = 1;
#endif
  for (size_t offset = 0; offset < 64; offset += step) {
    SCOPED_TRACE(offset);
    std::vector<char> buffer(offset + (text.size() + 1) * 2 + 64, 0);
    char *place = buffer.data() + offset;
    std::memcpy(place, text.c_str(), (text.size() + 1) * 2);
    const auto *t = reinterpret_cast<const zt_wchar *>(place);
    EXPECT_EQ(crt::wcslen(t), text.size());
    for (const WideString &pattern : patterns) {
      const zt_wchar *expected = reference_find(text.c_str(), pattern.c_str());
      const zt_wchar *found = crt::wcsstr(t, pattern.c_str());
      EXPECT_EQ(found ? found - t : -1, expected ? expected - text.c_str() : -1);
    }
    EXPECT_EQ(crt::ascii_casecmp(t, other.c_str()), reference_casecmp(text.c_str(), other.c_str()));
    EXPECT_EQ(crt::ascii_casecmp(other.c_str(), t), reference_casecmp(other.c_str(), text.c_str()));
  }
}

// Texts long enough for the scans to run ahead of their reads, ending at a
// guard: comparisons decided by the last unit, and a search whose pattern
// is found only at the very end, or not at all.
TEST_P(Scan, LongTextsEndingAtAGuard) {
  constexpr size_t kPages = 24;
  GuardedPage guard(kPages), wide_guard(2 * kPages);
  std::mt19937 r(5);
  const std::string text = letters(r, kPages * 4096 - 2, "abcXYZ .");
  std::string other = text;
  for (char &c : other) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  const std::string a = text + "a", b = other + "B";
  EXPECT_EQ(crt::ascii_casecmp(guard.at_end(a), b.c_str()), -1);
  EXPECT_EQ(crt::ascii_casecmp(b.c_str(), guard.at_end(a)), 1);
  const WideString wa = widen(a), wb = widen(b);
  EXPECT_EQ(crt::ascii_casecmp(wide_guard.at_end(wa), wb.c_str()), -1);
  EXPECT_EQ(crt::ascii_casecmp(wide_guard.at_end(wa), widen(other + "A").c_str()), 0);
  EXPECT_EQ(crt::ascii_casecmp(guard.at_end(a), (other + "A").c_str()), 0);

  const WideString as(kPages * 4096 - 20, ZT_W('a'));
  const WideString pattern = WideString(1000, ZT_W('a')) + ZT_W("b");
  const zt_wchar *g = wide_guard.at_end(as + ZT_W("b"));
  EXPECT_EQ(crt::wcsstr(g, pattern.c_str()), g + as.size() - 1000);
  EXPECT_EQ(crt::wcsstr(g, ZT_W("b")), g + as.size());
  EXPECT_EQ(crt::wcsstr(wide_guard.at_end(as), pattern.c_str()), nullptr);
  EXPECT_EQ(crt::wcsstr(wide_guard.at_end(as), ZT_W("b")), nullptr);

  const std::string bytes(kPages * 4096 - 20, 'a');
  const std::string byte_pattern = std::string(1000, 'a') + "b";
  const char *bg = guard.at_end(bytes + "b");
  EXPECT_EQ(crt::strstr(bg, byte_pattern.c_str()), bg + bytes.size() - 1000);
  EXPECT_EQ(crt::strstr(guard.at_end(bytes), byte_pattern.c_str()), nullptr);
  // A short pattern in a long text of many near matches, against the reference.
  const std::string tail = text.substr(text.size() - 9);
  const char *t = guard.at_end(text);
  EXPECT_EQ(crt::strstr(t, tail.c_str()) - t, static_cast<long>(text.find(tail)));
}

// Shapes where a window-by-window comparison does work proportional to the
// pattern at each position (a naive search would take minutes here).
TEST_P(Scan, WideSearchOnAlmostMatchingShapes) {
  const WideString as(100000, ZT_W('a'));
  const WideString a1000(1000, ZT_W('a')), a20000(20000, ZT_W('a'));
  struct Shape {
    WideString text, pattern;
    long at;  // -1: not found
  };
  const Shape shapes[] = {
      {as, WideString(2000, ZT_W('a')) + ZT_W("b"), -1},
      {as, ZT_W("b") + WideString(2000, ZT_W('a')), -1},
      {as, a1000 + ZT_W("b") + a1000, -1},
      {as + ZT_W("b"), WideString(3000, ZT_W('a')) + ZT_W("b"), 97000},
      {as, WideString(99999, ZT_W('a')), 0},
      {as, WideString(100001, ZT_W('a')), -1},
      {WideString(50000, ZT_W('a')) + ZT_W("ba") + WideString(50000, ZT_W('a')),
       a20000 + ZT_W("ba") + a20000, 30000},
      {as + ZT_W("ab") + as, a1000 + ZT_W("ab") + a1000, 99000},
  };
  for (const Shape &s : shapes) {
    const zt_wchar *found = crt::wcsstr(s.text.c_str(), s.pattern.c_str());
    EXPECT_EQ(found ? found - s.text.c_str() : -1, s.at);
  }
}

char *next_token(char *s, const char *delim, char **context) {
  return crt::strtok_s(s, delim, context);
}
zt_wchar *next_token(zt_wchar *s, const zt_wchar *delim, zt_wchar **context) {
  return crt::wcstok_s(s, delim, context);
}

// Every token of `text` (changed in place), and the scan stays exhausted.
template <class Ch>
std::vector<std::basic_string<Ch>> tokens_of(Ch *text, const Ch *delim) {
  std::vector<std::basic_string<Ch>> out;
  Ch *context = nullptr;
  for (Ch *t = next_token(text, delim, &context); t; t = next_token(nullptr, delim, &context))
    out.emplace_back(t);
  EXPECT_EQ(next_token(nullptr, delim, &context), nullptr);
  return out;
}

// The maximal runs of units outside the set, found the obvious way.
template <class Ch>
std::vector<std::basic_string<Ch>> runs_outside(const std::basic_string<Ch> &text,
                                                const std::basic_string<Ch> &delim) {
  std::vector<std::basic_string<Ch>> out(1);
  for (Ch c : text)
    if (delim.find(c) == delim.npos)
      out.back().push_back(c);
    else if (!out.back().empty())
      out.emplace_back();
  if (out.back().empty()) out.pop_back();
  return out;
}

// Tokens and runs of separators of every length up to past the units that
// the tokenizers look at one by one, and long enough for the vector
// searches, in both widths, with one separator and with a set, the text in
// an ordinary string and ending right before a guard page.
TEST_P(Scan, TokenizersFindEveryTokenBetweenRunsOfEveryLength) {
  GuardedPage guard, wide_guard;
  std::vector<size_t> lengths;
  for (size_t n = 1; n <= 18; ++n) lengths.push_back(n);
  for (size_t n : {31, 32, 33, 63, 64, 65, 300}) lengths.push_back(n);
  const std::string sets[] = {",", ";,", "\xFF"};
  for (const std::string &set : sets) {
    for (size_t token : lengths) {
      for (size_t run : lengths) {
        if (run > 64) continue;
        std::string separators;
        for (size_t i = 0; i < run; ++i) separators += set[i % set.size()];
        std::string word;
        for (size_t i = 0; i < token; ++i) word += static_cast<char>('a' + i % 26);
        for (const std::string &text :
             {separators + word + separators + word, word + separators + "z" + separators}) {
          SCOPED_TRACE(testing::Message()
                       << "set " << set.size() << ", token " << token << ", run " << run);
          const auto expected = runs_outside(text, set);
          std::string copy = text;
          ASSERT_EQ(tokens_of(copy.data(), set.c_str()), expected);
          ASSERT_EQ(tokens_of(guard.at_end(text), set.c_str()), expected);
          const WideString wide_text = widen(text), wide_set = widen(set);
          const auto wide_expected = runs_outside(wide_text, wide_set);
          WideString wide_copy = wide_text;
          ASSERT_EQ(tokens_of(wide_copy.data(), wide_set.c_str()), wide_expected);
          ASSERT_EQ(tokens_of(wide_guard.at_end(wide_text), wide_set.c_str()), wide_expected);
        }
      }
    }
  }
}

TEST(Tokenizers, EdgesAndRefusedArguments) {
  using V = std::vector<std::string>;
  const auto tokens = [](std::string text, const char *delim) {
    return tokens_of(text.data(), delim);
  };
  EXPECT_EQ(tokens(",,a,b;;c;", ",;"), (V{"a", "b", "c"}));
  EXPECT_EQ(tokens("a b", ""), (V{"a b"}));
  EXPECT_EQ(tokens("", ","), V{});
  EXPECT_EQ(tokens(",,,,,,,,,,", ","), V{});
  EXPECT_EQ(tokens(",;,;,;,;,;", ";,"), V{});
  EXPECT_EQ(tokens("\xE9"
                   "a\xE9\x80",
                   "\xE9\x80"),
            (V{"a"}));  // bytes past ASCII

  // Two scans interleaved, each with its own context.
  char one[] = "a b", two[] = "1,2";
  char *c1 = nullptr, *c2 = nullptr;
  EXPECT_STREQ(crt::strtok_s(one, " ", &c1), "a");
  EXPECT_STREQ(crt::strtok_s(two, ",", &c2), "1");
  EXPECT_STREQ(crt::strtok_s(nullptr, " ", &c1), "b");
  EXPECT_STREQ(crt::strtok_s(nullptr, ",", &c2), "2");

  // Bad arguments: null, EINVAL, nothing changed.
  char text[] = "a,b";
  char *context = nullptr;
  errno = 0;
  EXPECT_EQ(crt::strtok_s(nullptr, ",", &context), nullptr);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(crt::strtok_s(text, nullptr, &context), nullptr);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(crt::strtok_s(text, ",", nullptr), nullptr);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_STREQ(text, "a,b");
}

}  // namespace

// The kept search against a reference that searches again past each
// occurrence turned down; the occurrences kept are those whose start,
// counted from 1, is a multiple of `step`.
struct EveryStep {
  const void *start;
  size_t step;
  template <class Ch>
  static bool keep(const Ch *at, const void *context) {
    const auto &e = *static_cast<const EveryStep *>(context);
    return (static_cast<size_t>(at - static_cast<const Ch *>(e.start)) + 1) % e.step == 0;
  }
};

template <class S>
long reference_kept(const S &text, const S &pattern, size_t step) {
  for (size_t at = text.find(pattern); at != S::npos; at = text.find(pattern, at + pattern.size()))
    if ((at + 1) % step == 0) return static_cast<long>(at);
  return -1;
}

template <class Ch>
long kept_at(const Ch *t, const Ch *pattern, size_t step) {
  const EveryStep e{t, step};
  const Ch *found;
  if constexpr (sizeof(Ch) == 1)
    found = crt::strstr_kept(t, pattern, EveryStep::keep<char>, &e);
  else
    found = crt::wcsstr_kept(t, pattern, EveryStep::keep<zt_wchar>, &e);
  return found ? found - t : -1;
}

TEST_P(Scan, KeptSearchPassesOverEachOccurrenceTurnedDown) {
  std::mt19937 r(11);
  GuardedPage guard(4), wide_guard(8);
  for (int round = 0; round < 300; ++round) {
    const std::string text = letters(r, 1 + r() % 9000, round % 2 ? "aab" : "ab");
    const size_t m = 1 + r() % (round % 3 ? 4 : 40);
    const size_t from = r() % text.size();
    const std::string pattern = text.substr(from, m);
    const size_t step = 1 + r() % 5;
    SCOPED_TRACE(pattern + " step " + std::to_string(step));
    const long expected = reference_kept(text, pattern, step);
    ASSERT_EQ(kept_at(text.c_str(), pattern.c_str(), step), expected);
    ASSERT_EQ(kept_at(guard.at_end(text), pattern.c_str(), step), expected);
    const WideString wt = widen(text), wp = widen(pattern);
    ASSERT_EQ(kept_at(wt.c_str(), wp.c_str(), step), expected);
    ASSERT_EQ(kept_at(wide_guard.at_end(wt), wp.c_str(), step), expected);
  }
}

// Patterns that overlap themselves: the occurrences overlapping one turned
// down are never tried.
TEST_P(Scan, KeptSearchSkipsOccurrencesOverlappingOneTurnedDown) {
  const char *const cases[][2] = {
      {"abaabaabaabaab", "abaab"}, {"aaaaaaaaaa", "aaa"}, {"abcabcabcabca", "abca"},
      {"aabaabaabaab", "aabaa"},   {"xa a a a", "a a"},   {"abababab", "aba"},
  };
  for (const auto &k : cases) {
    const std::string text = k[0], pattern = k[1];
    for (size_t step = 1; step <= 6; ++step) {
      SCOPED_TRACE(text + " / " + pattern + " step " + std::to_string(step));
      const long expected = reference_kept(text, pattern, step);
      EXPECT_EQ(kept_at(text.c_str(), pattern.c_str(), step), expected);
      EXPECT_EQ(kept_at(widen(text).c_str(), widen(pattern).c_str(), step), expected);
    }
  }
}

// A text of one letter, so that every window is an occurrence: all but the
// one kept (or all) are turned down, whole vectors of them, up to the
// text's end before a guard page.
TEST_P(Scan, KeptSearchWhereEveryWindowIsAnOccurrence) {
  GuardedPage guard(4), wide_guard(8);
  for (size_t n : {31, 64, 1000, 4000}) {
    const std::string text(n, 'a');
    for (const std::string &pattern :
         {std::string("aa"), std::string("aaa"), std::string(33, 'a')}) {
      for (size_t step : {size_t{1}, size_t{2}, size_t{65}, n - pattern.size() + 1, n, 2 * n}) {
        SCOPED_TRACE(std::to_string(n) + " / " + std::to_string(pattern.size()) + " step " +
                     std::to_string(step));
        const long expected = reference_kept(text, pattern, step);
        EXPECT_EQ(kept_at(text.c_str(), pattern.c_str(), step), expected);
        EXPECT_EQ(kept_at(guard.at_end(text), pattern.c_str(), step), expected);
        const WideString wt = widen(text), wp = widen(pattern);
        EXPECT_EQ(kept_at(wt.c_str(), wp.c_str(), step), expected);
        EXPECT_EQ(kept_at(wide_guard.at_end(wt), wp.c_str(), step), expected);
      }
    }
  }
}

// Windows whose first and last units match everywhere: the comparisons go
// over budget and the Two-Way search goes on with the occurrences turned
// down.
TEST_P(Scan, KeptSearchOnAlmostMatchingShapes) {
  const std::string half(300, 'a');
  const std::string pattern = half + "b" + half;
  std::string text;
  for (int k = 0; k < 60; ++k) text += half + "b";
  for (size_t step : {1, 7, 601, 100000}) {
    SCOPED_TRACE(step);
    const long expected = reference_kept(text, pattern, step);
    EXPECT_EQ(kept_at(text.c_str(), pattern.c_str(), step), expected);
    EXPECT_EQ(kept_at(widen(text).c_str(), widen(pattern).c_str(), step), expected);
  }
}

// Wide units that a filter working on bytes could take for one another or
// for the terminator: units with a letter's low byte, units that share a
// byte when saturated to one (0x7F-0x7FFF, 0x8000-0xFF80), units that keep
// a byte of their own (0xFF81-0xFFFF). Texts of three of them, with
// occurrences at every position of a vector, each unit among the pattern's
// first and last ones, searched plainly and kept, also up to a guard page.
TEST_P(Scan, WideSearchTellsApartUnitsThatShareAByte) {
  const zt_wchar units[] = {ZT_W('a'), ZT_W('b'), 0x007F, 0x0080, 0x00E1, 0x0161, 0x017F,
                            0x7FFF,    0x8000,    0x8061, 0xFF80, 0xFF81, 0xFFE1, 0xFFFF};
  constexpr size_t kUnits = sizeof units / sizeof units[0];
  std::mt19937 r(12);
  GuardedPage guard(2);
  for (int round = 0; round < 3000; ++round) {
    const zt_wchar three[] = {units[r() % kUnits], units[r() % kUnits], units[r() % kUnits]};
    WideString text(1 + r() % (round % 10 ? 200 : 3000), 0);
    for (zt_wchar &u : text) u = three[r() % 3];
    WideString pattern(2 + r() % 10, 0);
    for (zt_wchar &u : pattern) u = three[r() % 3];
    if (round % 3 == 0 && text.size() > 2) {
      const size_t at = r() % (text.size() - 1);
      pattern = text.substr(at, 2 + r() % std::min<size_t>(40, text.size() - at - 1));
    }
    const zt_wchar *expected = reference_find(text.c_str(), pattern.c_str());
    const long want = expected ? expected - text.c_str() : -1;
    const zt_wchar *g = guard.at_end(text);
    const zt_wchar *found = crt::wcsstr(g, pattern.c_str());
    ASSERT_EQ(found ? found - g : -1, want) << round;
    found = crt::wcsstr(text.c_str(), pattern.c_str());
    ASSERT_EQ(found ? found - text.c_str() : -1, want) << round;
    const size_t step = 1 + r() % 4;
    ASSERT_EQ(kept_at(g, pattern.c_str(), step), reference_kept(text, pattern, step)) << round;
  }
}

namespace {

// The counted runs, once for each level: the SSE2 kernels serve from the
// first vector level on.
class Counted : public Scan {};

INSTANTIATE_TEST_SUITE_P(Forms, Counted,
                         testing::Values(zt::simd::Level::kScalar, zt::simd::Level::kSsse3,
                                         zt::simd::Level::kAvx2, zt::simd::Level::kAvx512),
                         form_name);

template <class Ch>
std::basic_string<Ch> text_of(const std::string &s) {
  if constexpr (sizeof(Ch) == 1)
    return s;
  else
    return widen(s);
}

// Terminated texts ending at a guard, and runs with no terminator whose
// limit is their last unit before it: a bounded length that read a block
// past the one holding its limit, or a unit past the terminator, would
// fault or miscount.
template <class Ch>
void check_bounded_length() {
  GuardedPage guard;
  for (size_t n = 0; n < 200; ++n) {
    SCOPED_TRACE(n);
    const auto text = text_of<Ch>(std::string(n, 'x'));
    const Ch *g = guard.at_end(text);
    for (size_t limit : {size_t{0}, n / 2, n, n + 1, n + 100, SIZE_MAX})
      ASSERT_EQ(zt::scan::length_up_to(g, limit), std::min(n, limit)) << limit;
    if (n == 0) continue;  // the first unit is always read
    const Ch *run = guard.run_at_end(text);
    ASSERT_EQ(zt::scan::length_up_to(run, n), n);
    ASSERT_EQ(zt::scan::length_up_to(run, n / 3), n / 3);
  }
}

TEST_P(Counted, BoundedLengthStopsAtTheTerminatorOrTheLimit) {
  check_bounded_length<char>();
  check_bounded_length<zt_wchar>();
}

// Every occurrence, leftmost first and each past the one before, as a
// search again behind each would find them; collected `room` at a time.
template <class Ch>
std::vector<size_t> all_occurrences(const Ch *s, size_t n, const std::basic_string<Ch> &x,
                                    size_t room) {
  std::vector<size_t> found, batch(room);
  for (size_t from = 0;;) {
    const zt::scan::Batch b =
        zt::scan::occurrences(s, n, x.data(), x.size(), from, batch.data(), room);
    found.insert(found.end(), batch.begin(), batch.begin() + static_cast<long>(b.count));
    if (b.count < room) return found;
    from = b.resume;
  }
}

template <class Ch>
void check_occurrences() {
  GuardedPage guard;
  std::mt19937 r(21);
  for (int round = 0; round < 2000; ++round) {
    const char *alphabet = round % 2 ? "ab" : "aab";
    const auto text = text_of<Ch>(letters(r, 1 + r() % 300, alphabet));
    auto pattern = text_of<Ch>(letters(r, 1 + r() % 8, alphabet));
    if (pattern.size() > text.size()) pattern.resize(text.size());
    std::vector<size_t> expected;
    for (size_t at = text.find(pattern); at != std::basic_string<Ch>::npos;
         at = text.find(pattern, at + pattern.size()))
      expected.push_back(at);
    const size_t room = round % 3 == 0 ? 1 : round % 3 == 1 ? 3 : 64;
    const Ch *run = guard.run_at_end(text);
    ASSERT_EQ(all_occurrences(run, text.size(), pattern, room), expected) << round;
  }
}

TEST_P(Counted, OccurrencesMatchTheReferenceAndReadOnlyTheRun) {
  check_occurrences<char>();
  check_occurrences<zt_wchar>();
}

// The span before the first stop, copied, on runs that end at a guard;
// the stops are the escaping step's: at sign, backslash and code 3.
template <class Ch>
void check_span_without() {
  GuardedPage guard;
  std::mt19937 r(23);
  const Ch stops[3] = {Ch('@'), Ch('\\'), Ch(3)};
  for (int round = 0; round < 2000; ++round) {
    std::string plain = letters(r, r() % 120, "abc\x01\x04?[");
    if (!plain.empty() && round % 4) plain[r() % plain.size()] = "@\\\x03"[r() % 3];
    const auto text = text_of<Ch>(plain);
    const size_t expected = std::min(plain.find_first_of("@\\\x03"), plain.size());
    const Ch *run = guard.run_at_end(text);
    ASSERT_EQ(zt::scan::span_without(run, text.size(), stops, static_cast<Ch *>(nullptr)),
              expected);
    std::basic_string<Ch> copy(text.size(), Ch('-'));
    ASSERT_EQ(zt::scan::span_without(run, text.size(), stops, copy.data()), expected);
    ASSERT_EQ(copy.substr(0, expected), text.substr(0, expected));
  }
}

TEST_P(Counted, SpanWithoutStopsEndsAtTheFirstStop) {
  check_span_without<char>();
  check_span_without<zt_wchar>();
}

// Runs of every density of the counted unit, from none to all, ending at a
// guard: each lane's count carried over many vectors, and the units past
// the last whole vector.
template <class Ch>
void check_count_unit() {
  GuardedPage guard(6);  // room for 10,000 wide units
  std::mt19937 r(31);
  for (int round = 0; round < 600; ++round) {
    const char *alphabet = round % 3 == 0 ? "," : round % 3 == 1 ? ",,,,a" : "ab,";
    const size_t n = round < 300 ? r() % 200 : 1000 + r() % 9000;
    const std::string plain = letters(r, n, alphabet);
    const auto text = text_of<Ch>(plain);
    const auto expected = static_cast<size_t>(std::count(plain.begin(), plain.end(), ','));
    const Ch *run = guard.run_at_end(text);
    ASSERT_EQ(zt::scan::count_unit(run, text.size(), Ch(',')), expected) << round;
    ASSERT_EQ(zt::scan::count_unit(run, text.size(), Ch('z')), 0u) << round;
  }
}

TEST_P(Counted, CountUnitCountsEveryOccurrence) {
  check_count_unit<char>();
  check_count_unit<zt_wchar>();
}

// Copies of every length up to a few steps and a long one, from runs that
// end at a guard, to every offset of a target whose units around the copy
// must stay as they were.
TEST_P(Counted, CopyWritesExactlyTheRun) {
  GuardedPage guard(3);
  std::mt19937 r(37);
  for (size_t n : {size_t{0}, size_t{1}, size_t{31}, size_t{127}, size_t{128}, size_t{129},
                   size_t{255}, size_t{300}, size_t{4000}, size_t{9000}}) {
    const std::string text = letters(r, n, "abcdefgh");
    const char *run = guard.run_at_end(text);
    for (size_t offset = 0; offset < 64; offset += 7) {
      SCOPED_TRACE(testing::Message() << n << " at " << offset);
      std::string target(n + 128, '-');
      zt::scan::copy_run(target.data() + offset, run, n);
      ASSERT_EQ(target.substr(0, offset), std::string(offset, '-'));
      ASSERT_EQ(target.substr(offset, n), text);
      ASSERT_EQ(target.substr(offset + n), std::string(128 - offset, '-'));
    }
  }
}

TEST_P(Counted, ClearWritesZerosOverExactlyTheRun) {
  for (size_t n : {size_t{0}, size_t{1}, size_t{31}, size_t{127}, size_t{128}, size_t{129},
                   size_t{2048}, size_t{4000}, size_t{16383}}) {
    for (size_t offset = 0; offset < 64; offset += 7) {
      SCOPED_TRACE(testing::Message() << n << " at " << offset);
      std::string target(n + 128, '-');
      zt::scan::clear(target.data() + offset, n);
      ASSERT_EQ(target.substr(0, offset), std::string(offset, '-'));
      ASSERT_EQ(target.substr(offset, n), std::string(n, '\0'));
      ASSERT_EQ(target.substr(offset + n), std::string(128 - offset, '-'));
    }
  }
}

template <class Ch>
void check_expand_unit() {
  std::mt19937 r(29);
  for (int round = 0; round < 2000; ++round) {
    const auto text =
        text_of<Ch>(letters(r, r() % 150, round % 2 ? "xaaaaaaaaaaaaaaaaaaaa" : "xa"));
    const auto with = text_of<Ch>(letters(r, 2 + r() % 12, "PQ"));
    std::basic_string<Ch> expected;
    for (Ch c : text) expected += c == Ch('x') ? with : std::basic_string<Ch>(1, c);
    std::vector<Ch> block(expected.size() + 1, Ch('-'));
    std::copy(text.begin(), text.end(), block.begin());
    zt::scan::expand_unit(block.data(), text.size(), Ch('x'), with.data(), with.size(),
                          expected.size());
    ASSERT_EQ(std::basic_string<Ch>(block.data()), expected) << round;
  }
}

TEST_P(Counted, ExpandUnitReplacesEveryUnitFromTheBack) {
  check_expand_unit<char>();
  check_expand_unit<zt_wchar>();
}

}  // namespace

namespace {

// The active level's set, each level with kernels of its own giving other
// ones than the level beneath it, and a wide text at an odd address served
// unit by unit: a lowered ceiling runs the narrower kernels.
TEST(ScanKernels, TheChoiceFollowsTheActiveLevel) {
  namespace scan = zt::scan;
  using zt::simd::Level;
  for (Level level : {Level::kScalar, Level::kSsse3, Level::kAvx2, Level::kAvx512}) {
    zt::simd::limit(level);
    EXPECT_EQ(&scan::kernels(), &scan::kernels(std::min(level, zt::simd::best())));
  }
  zt::simd::limit(zt::simd::kWidest);
  EXPECT_EQ(&scan::kernels(), &scan::kernels(zt::simd::best()));
  alignas(4) const zt_wchar units[4] = {};
  EXPECT_EQ(&scan::kernels_for(reinterpret_cast<const char *>(units) + 1),
            &scan::kernels(Level::kScalar));
  EXPECT_EQ(&scan::kernels_for(units), &scan::kernels());
#if defined(__x86_64__)
  const scan::Kernels &scalar = scan::kernels(Level::kScalar), &sse2 = scan::kernels(Level::kSsse3),
                      &avx2 = scan::kernels(Level::kAvx2), &avx512 = scan::kernels(Level::kAvx512);
  EXPECT_NE(sse2.occurrences, scalar.occurrences);
  EXPECT_NE(sse2.count_unit, scalar.count_unit);
  EXPECT_NE(sse2.wide_count_unit, scalar.wide_count_unit);
  EXPECT_NE(avx2.copy, sse2.copy);
  EXPECT_NE(avx2.clear, sse2.clear);
  EXPECT_NE(sse2.wide_length_up_to, scalar.wide_length_up_to);
  EXPECT_EQ(sse2.search, scalar.search);
  EXPECT_NE(avx2.search, sse2.search);
  EXPECT_NE(avx2.length_up_to, sse2.length_up_to);
  EXPECT_NE(avx2.wide_length_up_to, sse2.wide_length_up_to);
  EXPECT_EQ(avx2.span_without, sse2.span_without);
  EXPECT_NE(avx512.casecmp, avx2.casecmp);
  EXPECT_EQ(avx512.wcslen, avx2.wcslen);
  EXPECT_EQ(&scan::kernels(Level::kAvx512Vbmi), &avx512);
#endif
}

}  // namespace

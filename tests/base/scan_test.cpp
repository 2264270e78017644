// The runtime's text scans: wide length, ASCII case-folded comparisons,
// in-place ASCII case changes and the wide substring search. Each is
// checked against a plain unit-by-unit reference, on texts that end right
// before an unreadable page (where a scan that reads too far would fault)
// and on the shapes that make a naive search slow.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "ztcrt.h"

namespace {

namespace crt = zt::crt;

// Two pages, the second unreadable: texts placed to end at the first
// page's last byte.
class GuardedPage {
 public:
  GuardedPage() {
    page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    base_ = static_cast<char *>(
        mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    EXPECT_NE(base_, MAP_FAILED);
    EXPECT_EQ(mprotect(base_ + page_, page_, PROT_NONE), 0);
  }
  ~GuardedPage() { munmap(base_, 2 * page_); }

  // A copy of `text` with its terminator, ending at the page's end.
  template <class Ch>
  Ch *at_end(const std::basic_string<Ch> &text) {
    const size_t bytes = (text.size() + 1) * sizeof(Ch);
    Ch *p = reinterpret_cast<Ch *>(base_ + page_ - bytes);
    std::memcpy(p, text.c_str(), bytes);
    return p;
  }

 private:
  size_t page_;
  char *base_;
};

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

const char16_t *reference_find(const char16_t *s, const char16_t *sub) {
  const std::u16string_view text(s), pattern(sub);
  const size_t at = text.find(pattern);
  return at == std::u16string_view::npos ? nullptr : s + at;
}

std::string letters(std::mt19937 &r, size_t n, const char *alphabet) {
  std::string s(n, ' ');
  const size_t k = std::strlen(alphabet);
  for (char &c : s) c = alphabet[r() % k];
  return s;
}

std::u16string widen(const std::string &s) { return std::u16string(s.begin(), s.end()); }

TEST(Scan, WideLengthAtEveryOffsetAndBeforeAGuardPage) {
  GuardedPage guard;
  for (size_t n = 0; n < 200; ++n) {
    const std::u16string text(n, u'x');
    EXPECT_EQ(crt::wcslen(text.c_str()), n);
    EXPECT_EQ(crt::wcslen(guard.at_end(text)), n);
  }
  const std::u16string with_high = u"\u00E9\uFFFF\u0100a";  // no 0 byte makes a 0 unit
  EXPECT_EQ(crt::wcslen(with_high.c_str()), 4u);
}

TEST(Scan, CaseFoldedComparisonMatchesTheReference) {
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
    const std::u16string wa = widen(a) + u"\u0100", wb = widen(b) + u"\u0100";
    const int wide_expected = reference_casecmp(wa.c_str(), wb.c_str());
    ASSERT_EQ(crt::ascii_casecmp(wa.c_str(), wb.c_str()), wide_expected);
    ASSERT_EQ(crt::ascii_casecmp(wa.c_str(), guard.at_end(wb)), wide_expected);
  }
  // Only ASCII letters fold: U+0141 and U+0161 are not 'A' + 0x100.
  EXPECT_EQ(crt::ascii_casecmp(u"\u0141", u"\u0161"), -1);
  EXPECT_EQ(crt::ascii_casecmp("_", "A"), -1);  // 'a' > '_'
  EXPECT_EQ(crt::ascii_casecmp("\xC1", "\xE1"), -1);
}

TEST(Scan, AsciiCaseChangesInPlace) {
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

TEST(Scan, WideSearchMatchesTheReference) {
  GuardedPage guard;
  std::mt19937 r(3);
  for (int round = 0; round < 4000; ++round) {
    const char *alphabet = round % 2 ? "ab" : "abc";
    const std::u16string text = widen(letters(r, r() % 400, alphabet));
    std::u16string pattern = widen(letters(r, 1 + r() % 12, alphabet));
    if (round % 3 == 0 && text.size() > 4) {
      // A piece of the text, so that there is an occurrence to find.
      const size_t at = r() % (text.size() - 1);
      pattern = text.substr(at, 1 + r() % std::min<size_t>(40, text.size() - at));
    }
    const char16_t *expected = reference_find(text.c_str(), pattern.c_str());
    ASSERT_EQ(crt::wcsstr(text.c_str(), pattern.c_str()), expected);
    const char16_t *g = guard.at_end(text);
    const char16_t *found = crt::wcsstr(g, pattern.c_str());
    ASSERT_EQ(found ? found - g : -1, expected ? expected - text.c_str() : -1);
  }
  const char16_t *abc = u"abc";
  EXPECT_EQ(crt::wcsstr(abc, u""), abc);
  EXPECT_EQ(crt::wcsstr(u"", u"a"), nullptr);
  EXPECT_EQ(crt::wcsstr(u"ab", u"abc"), nullptr);  // the text ends before the pattern
}

// Shapes where a window-by-window comparison does work proportional to the
// pattern at each position (a naive search would take minutes here).
TEST(Scan, WideSearchOnAlmostMatchingShapes) {
  const std::u16string as(100000, u'a');
  const std::u16string a1000(1000, u'a'), a20000(20000, u'a');
  struct Shape {
    std::u16string text, pattern;
    long at;  // -1: not found
  };
  const Shape shapes[] = {
      {as, std::u16string(2000, u'a') + u"b", -1},
      {as, u"b" + std::u16string(2000, u'a'), -1},
      {as, a1000 + u"b" + a1000, -1},
      {as + u"b", std::u16string(3000, u'a') + u"b", 97000},
      {as, std::u16string(99999, u'a'), 0},
      {as, std::u16string(100001, u'a'), -1},
      {std::u16string(50000, u'a') + u"ba" + std::u16string(50000, u'a'), a20000 + u"ba" + a20000,
       30000},
      {as + u"ab" + as, a1000 + u"ab" + a1000, 99000},
  };
  for (const Shape &s : shapes) {
    const char16_t *found = crt::wcsstr(s.text.c_str(), s.pattern.c_str());
    EXPECT_EQ(found ? found - s.text.c_str() : -1, s.at);
  }
}

}  // namespace

// Every size modifier against every conversion, in both widths: the ones
// that fit their conversion print as without a modifier, reading the
// argument of their size; the others make the whole call fail (-1, an
// empty buffer), as the Windows runtime refuses them.
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

#include "platform/wide.h"
#include "zetostandarc.h"

namespace {

using zt::WideString;

const char *const kSizes[] = {"", "hh", "h", "l", "ll", "L", "I32", "I64", "I", "z", "t", "j", "w"};
const std::string kIntegers = "diouxX";
const std::string kFloats = "eEfFgGaA";

bool one_of(const std::string &size, std::initializer_list<const char *> sizes) {
  for (const char *s : sizes)
    if (size == s) return true;
  return false;
}

// Whether `size` fits `conv`.
bool fits(const std::string &size, char conv) {
  if (kIntegers.find(conv) != std::string::npos) return !one_of(size, {"L", "w"});
  if (kFloats.find(conv) != std::string::npos) return one_of(size, {"", "l", "L"});
  if (conv == 'p') return size.empty();
  return one_of(size, {"", "h", "l", "w"});  // c C s S
}

bool is_long_long(const std::string &size) {
  return one_of(size, {"ll", "I64", "I", "z", "t", "j"});
}

// What a call of `f` gives: the output, or "<refused>" when it returns -1
// with an empty buffer; anything else is a failure.
std::string byte_call(const std::string &f, ...) {
  char buf[64];
  std::fill(std::begin(buf), std::end(buf), '#');
  va_list args;
  va_start(args, f);
  const int n = ztstdc__vsnprintf(buf, sizeof buf, f.c_str(), args);
  va_end(args);
  if (n < 0) return buf[0] == '\0' ? "<refused>" : "<refused, buffer not emptied>";
  return std::string(buf, static_cast<size_t>(n));
}

template <class... A>
std::string wide_call(const std::string &f, A... args) {
  const WideString wf(f.begin(), f.end());
  zt_wchar buf[64];
  std::fill(std::begin(buf), std::end(buf), ZT_W('#'));
  const int n = ztstdc__snwprintf(buf, 64, wf.c_str(), args...);
  if (n < 0) return buf[0] == 0 ? "<refused>" : "<refused, buffer not emptied>";
  std::string out;
  for (int i = 0; i < n; ++i) out += static_cast<char>(buf[i]);
  return out;
}

// The output of "[%<size><conv>]" in one width, with an argument of the
// type that the size and conversion read.
std::string formatted(bool wide, const std::string &size, char conv) {
  const std::string f = "[%" + size + conv + "]";
  auto call = [&](auto arg) { return wide ? wide_call(f, arg) : byte_call(f, arg); };
  if (kIntegers.find(conv) != std::string::npos) return is_long_long(size) ? call(5LL) : call(5);
  if (kFloats.find(conv) != std::string::npos) return size == "L" ? call(0.5L) : call(0.5);
  if (conv == 'p') return call(reinterpret_cast<void *>(5));
  if (conv == 'c' || conv == 'C') return call(static_cast<int>('x'));
  // A string argument is wide by l or w, byte by h, and else by the
  // format's width, which the upper-case letter swaps.
  const bool wide_text = one_of(size, {"l", "w"}) || (size.empty() && (conv == 's') == wide);
  return wide_text ? call(ZT_W("x")) : call("x");
}

TEST(FormatSizes, EachSizeFitsOnlyItsConversions) {
  const std::string conversions = kIntegers + kFloats + "pcCsS";
  int differences = 0;
  for (const bool wide : {false, true})
    for (const char *size : kSizes)
      for (const char conv : conversions) {
        const std::string got = formatted(wide, size, conv);
        std::string want = "<refused>";
        if (fits(size, conv)) {
          want = kFloats.find(conv) != std::string::npos     ? got  // its text is the float test's
                 : conv == 'p'                               ? "[0000000000000005]"
                 : kIntegers.find(conv) != std::string::npos ? "[5]"
                                                             : "[x]";
          if (got.size() < 3 || got.front() != '[' || got.back() != ']') want = "[<a number>]";
        }
        if (got != want && ++differences <= 20)
          ADD_FAILURE() << (wide ? "wide " : "byte ") << "%" << size << conv << ": " << got
                        << ", expected " << want;
      }
  EXPECT_EQ(differences, 0);
}

// A refused directive fails the whole call, even after output that fitted.
TEST(FormatSizes, ARefusedDirectiveFailsTheWholeCall) {
  EXPECT_EQ(byte_call("[%Lu|%wx]", 1, 2), "<refused>");
  EXPECT_EQ(byte_call("ab%d%Ld", 1, 2), "<refused>");
  EXPECT_EQ(wide_call("[%Lu|%wx]", 1, 2), "<refused>");
  EXPECT_EQ(byte_call("[%hhs]", "x"), "<refused>");
  EXPECT_EQ(byte_call("[%lp]", nullptr), "<refused>");
  // I alone is the pointer's size; I3 and I6 are no size, and the digit
  // left is no conversion.
  EXPECT_EQ(byte_call("[%I3d]", 5), "<refused>");
  EXPECT_EQ(byte_call("[%I6d]", 5), "<refused>");
}

}  // namespace

// The C++ layer checks a format against its arguments by a grammar of its
// own (the header stands alone, without the engine's): here it reads every
// conversion the formatting engine reads, in both widths, as the engine
// does. Over a fixed table of every flag, width, precision, size and
// conversion, with the malformed forms of each, the two accept the same
// conversions and an accepted one takes the same arguments in the same
// order, so that a change to either grammar alone fails a row.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "crt/ztcrt.h"
#include "zetostr.hpp"

namespace zt::test {
namespace {

using Kind = zt::crt::FormatArgument;
using Needs = std::optional<std::vector<unsigned>>;

// What the header's check asks of the argument the engine reads as `kind`
// (a character travels as an int).
unsigned need_of(Kind kind) {
  switch (kind) {
    case Kind::Int:
    case Kind::ByteChar:
    case Kind::WideChar:
      return zetostr::detail::kInt;
    case Kind::LongLong:
      return zetostr::detail::kLongLong;
    case Kind::Double:
      return zetostr::detail::kDouble;
    case Kind::LongDouble:
      return zetostr::detail::kLongDouble;
    case Kind::Pointer:
      return zetostr::detail::kPointer;
    case Kind::ByteText:
      return zetostr::detail::kByteText;
    case Kind::WideText:
      return zetostr::detail::kWideText;
  }
  return 0;
}

constexpr unsigned kEachNeed[] = {zetostr::detail::kInt,     zetostr::detail::kLongLong,
                                  zetostr::detail::kDouble,  zetostr::detail::kLongDouble,
                                  zetostr::detail::kPointer, zetostr::detail::kByteText,
                                  zetostr::detail::kWideText};
constexpr unsigned kAnyNeed = zetostr::detail::kInt | zetostr::detail::kLongLong |
                              zetostr::detail::kDouble | zetostr::detail::kLongDouble |
                              zetostr::detail::kPointer | zetostr::detail::kByteText |
                              zetostr::detail::kWideText;
// More than any directive of the table reads, so that one read too
// many shows.
constexpr size_t kMostArguments = 4;

template <class Ch>
std::basic_string<Ch> units_of(const std::string &ascii) {
  return std::basic_string<Ch>(ascii.begin(), ascii.end());
}

// The arguments the engine reads for `directive`, or nothing when it refuses
// it: a %p behind the directive is listed only when the engine read
// past it.
template <class Ch>
Needs engine_reads(const std::basic_string<Ch> &directive) {
  const std::basic_string<Ch> format = directive + units_of<Ch>("%p");
  std::vector<Kind> read = zt::crt::format_arguments(format.c_str());
  if (read.empty() || read.back() != Kind::Pointer) return std::nullopt;
  read.pop_back();
  std::vector<unsigned> needs;
  for (Kind kind : read) needs.push_back(need_of(kind));
  return needs;
}

// The needs the header's check asks of the arguments of `directive`, or
// nothing when no arguments fit it: their number is the one it accepts
// when every argument meets every need, and each need is what alone
// passes in its place.
template <class Ch>
Needs header_reads(const std::basic_string<Ch> &directive) {
  for (size_t n = 0; n <= kMostArguments; ++n) {
    std::vector<unsigned> meets(n + 1, kAnyNeed);
    if (!zetostr::detail::fits(directive.c_str(), meets.data(), n)) continue;
    std::vector<unsigned> needs(n, 0);
    for (size_t i = 0; i < n; ++i) {
      for (unsigned need : kEachNeed) {
        meets[i] = need;
        if (zetostr::detail::fits(directive.c_str(), meets.data(), n)) needs[i] |= need;
      }
      meets[i] = kAnyNeed;
    }
    return needs;
  }
  return std::nullopt;
}

// "refused", or "reads" and each need by name ("int|pointer" for one
// that two kinds meet).
std::string describe(const Needs &needs) {
  static const char *const kNames[] = {"int",     "int64",     "double",   "long-double",
                                       "pointer", "byte-text", "wide-text"};
  if (!needs) return "refused";
  std::string text = "reads";
  for (unsigned need : *needs) {
    std::string names;
    for (size_t k = 0; k < std::size(kEachNeed); ++k)
      if (need & kEachNeed[k]) names += (names.empty() ? "" : "|") + std::string(kNames[k]);
    text += " " + (names.empty() ? std::string("nothing") : names);
  }
  return text;
}

template <class Ch>
std::string shown(const std::basic_string<Ch> &directive) {
  std::string text;
  for (Ch c : directive) {
    const unsigned unit = static_cast<std::make_unsigned_t<Ch>>(c);
    if (unit >= 0x20 && unit < 0x7F) {
      text += static_cast<char>(unit);
    } else {
      text += "\\x";
      for (int shift = unit > 0xFF ? 12 : 4; shift >= 0; shift -= 4)
        text += "0123456789abcdef"[(unit >> shift) & 0xF];
    }
  }
  return text;
}

// Each piece of a conversion directive as written, the forms that
// either grammar must refuse among them: flags; widths (past INT_MAX, a
// positional index, digits after a *); precisions (the same, and a sign);
// sizes, the ones that are not among them and the ones that fit only some
// conversions.
const char *const kFlags[] = {"", "-", "+", " ", "#", "0", "-+ #0", "00--"};
const char *const kWidths[] = {"", "7", "10", "*", "2147483647", "2147483648", "1$", "*5", "*$"};
const char *const kPrecisions[] = {"",    ".",           ".0",          ".12", ".*",
                                   ".*3", ".2147483647", ".2147483648", ".-1", "..3"};
const char *const kSizes[] = {"",   "h", "hh", "hhh", "l",   "ll",  "lll", "L", "LL",
                              "Ll", "I", "I3", "I6",  "I16", "I32", "I64", "z", "t",
                              "j",  "w", "ww", "lh",  "hl",  "q",   "wl"};
// Every letter, the escaped %, characters that are no conversion, and
// units whose low byte is a conversion's letter.
std::vector<unsigned> conversions(bool wide) {
  std::vector<unsigned> units;
  for (unsigned c = 'a'; c <= 'z'; ++c) units.push_back(c);
  for (unsigned c = 'A'; c <= 'Z'; ++c) units.push_back(c);
  for (unsigned c : {'%', '@', '!', '{'}) units.push_back(c);
  units.push_back(0x80 | 's');
  if (wide) {
    units.push_back(0x100 | 's');
    units.push_back(0x100 | 'd');
    units.push_back(0xFF00 | 'S');
  }
  return units;
}
// What stands between the % and the size in the rows over every size and
// conversion, and what follows the precision in the rows over every flag,
// width and precision.
const char *const kLeadIns[] = {"", "-+ #0", "*", ".*", "*.*", "08.3", "-*.2"};
const char *const kTails[] = {"d",  "i",  "lld", "I64x", "I32o", "hhu", "hX", "zu", "c",  "C",
                              "hc", "lc", "s",   "S",    "hs",   "ls",  "ws", "p",  "lp", "e",
                              "Lg", "lf", "hf",  "a",    "%",    "n",   "k",  "q"};

template <class Ch>
std::vector<std::basic_string<Ch>> table() {
  std::vector<std::basic_string<Ch>> rows;
  for (const char *lead : kLeadIns)
    for (const char *size : kSizes)
      for (unsigned conversion : conversions(sizeof(Ch) > 1)) {
        std::basic_string<Ch> directive = units_of<Ch>(std::string("%") + lead + size);
        directive.push_back(static_cast<Ch>(conversion));
        rows.push_back(directive);
      }
  for (const char *flags : kFlags)
    for (const char *width : kWidths)
      for (const char *precision : kPrecisions)
        for (const char *tail : kTails)
          rows.push_back(units_of<Ch>(std::string("%") + flags + width + precision + tail));
  return rows;
}

template <class Ch>
std::vector<std::string> disagreements() {
  std::vector<std::string> found;
  for (const std::basic_string<Ch> &directive : table<Ch>()) {
    const std::string header = describe(header_reads(directive));
    const std::string engine = describe(engine_reads(directive));
    if (header != engine)
      found.push_back(shown(directive) + ": header " + header + ", engine " + engine);
  }
  return found;
}

TEST(FormatGrammar, ByteFormatsReadAsTheEngineReadsThem) {
  EXPECT_EQ(disagreements<char>(), std::vector<std::string>());
}

TEST(FormatGrammar, WideFormatsReadAsTheEngineReadsThem) {
  EXPECT_EQ(disagreements<zt_wchar>(), std::vector<std::string>());
}

// The two readings above stand on these: each gives the arguments in
// order, and nothing for a refused conversion.
TEST(FormatGrammar, BothReadingsListTheArgumentsInOrder) {
  EXPECT_EQ(describe(header_reads<char>("%*.*lld")), "reads int int int64");
  EXPECT_EQ(describe(engine_reads<char>("%*.*lld")), "reads int int int64");
  EXPECT_EQ(describe(header_reads<char>("%-5S")), "reads wide-text");
  EXPECT_EQ(describe(engine_reads<char>("%-5S")), "reads wide-text");
  EXPECT_EQ(describe(header_reads(units_of<zt_wchar>("%.*s"))), "reads int wide-text");
  EXPECT_EQ(describe(engine_reads(units_of<zt_wchar>("%.*s"))), "reads int wide-text");
  EXPECT_EQ(describe(header_reads<char>("%*n")), "refused");
  EXPECT_EQ(describe(engine_reads<char>("%*n")), "refused");
}

// A format that ends inside a directive is refused by both.
template <class Ch>
int engine_length(const Ch *format, ...) {
  va_list args;
  va_start(args, format);
  int n;
  if constexpr (sizeof(Ch) == 1)
    n = zt::crt::vsnprintf(nullptr, 0, format, args);
  else
    n = zt::crt::vsnwprintf(nullptr, 0, format, args);
  va_end(args);
  return n;
}

template <class Ch>
void expect_unfinished_refused() {
  std::vector<std::string> pieces = {"-*.*ll"};
  pieces.insert(pieces.end(), std::begin(kFlags), std::end(kFlags));
  pieces.insert(pieces.end(), std::begin(kWidths), std::end(kWidths));
  pieces.insert(pieces.end(), std::begin(kPrecisions), std::end(kPrecisions));
  pieces.insert(pieces.end(), std::begin(kSizes), std::end(kSizes));
  for (const std::string &piece : pieces) {
    const std::basic_string<Ch> format = units_of<Ch>("x%" + piece);
    EXPECT_EQ(describe(header_reads(format)), "refused") << piece;
    // The two ints cover the * of a width and of a precision.
    EXPECT_EQ(engine_length(format.c_str(), 0, 0), -1) << piece;
  }
}

TEST(FormatGrammar, AFormatEndingInsideADirectiveIsRefusedByBoth) {
  expect_unfinished_refused<char>();
  expect_unfinished_refused<zt_wchar>();
}

}  // namespace
}  // namespace zt::test

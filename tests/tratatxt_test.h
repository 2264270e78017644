// What the tests of the text-treatment entries share: the family's tag,
// taking owned results, and generated texts for the round-trip properties.
#ifndef ZT_TESTS_TRATATXT_TEST_H
#define ZT_TESTS_TRATATXT_TEST_H

#include <cstdio>
#include <random>
#include <string>
#include <type_traits>

#include "widestr.h"
#include "zetostr.h"

namespace zt::test {

inline const std::string kTratatxt = "tratatxt (ZETOSTR.DLL)";

// An owned result as a value, released; null is "(null)".
inline std::string take(char *s) {
  std::string r = s ? s : "(null)";
  zetostr_destruye(&s);
  return r;
}
inline WideString take(zt_wchar *s) {
  if (!s) return ZT_W("(null)");
  WideString r = s;
  widestr_fun_destruye(&s);
  return r;
}

template <class Ch>
unsigned code_of(Ch c) {
  return static_cast<std::make_unsigned_t<Ch>>(c);
}

// The code units of the bytes of `bytes`, one each (0x80-0xFF too).
template <class Ch>
std::basic_string<Ch> units(const std::string &bytes) {
  std::basic_string<Ch> out;
  for (char c : bytes) out += static_cast<Ch>(static_cast<unsigned char>(c));
  return out;
}

inline const char begin_hex[] = "FFFF2300";

// The characters the marks and codes are made of, drawn often so that they
// meet each other: number sign, at sign, backslash, space, line feed,
// carriage return, code 3, not sign, colour 255, the colour-code letters
// and digits.
inline const unsigned kMarkCharacters[] = {'#',  '@', '\\', ' ', '\n', '\r', 3,   0xAC,
                                           0xFF, 'c', 'C',  '0', '1',  '6',  '9', 'x'};

// A text of 0 to 24 characters: half of them marks, the others any
// character of the width (bytes 1-255; code units 1-0xFFFF, with paired and
// lone surrogates).
template <class Ch>
std::basic_string<Ch> random_text(std::mt19937 &random) {
  constexpr unsigned kTop = sizeof(Ch) == 1 ? 0xFF : 0xFFFF;
  std::uniform_int_distribution<unsigned> length(0, 24), any(1, kTop), coin(0, 5),
      mark(0, std::size(kMarkCharacters) - 1), surrogate(0, 0x3FF);
  std::basic_string<Ch> t;
  for (unsigned n = length(random); t.size() < n;) {
    const unsigned kind = coin(random);
    if (kind < 3) {
      t += static_cast<Ch>(kMarkCharacters[mark(random)]);
    } else if (kind == 3 && sizeof(Ch) == 2) {
      t += static_cast<Ch>(0xD800 + surrogate(random));  // a pair
      t += static_cast<Ch>(0xDC00 + surrogate(random));
    } else if (kind == 4 && sizeof(Ch) == 2) {
      t += static_cast<Ch>((coin(random) & 1 ? 0xD800 : 0xDC00) + surrogate(random));  // lone
    } else {
      t += static_cast<Ch>(any(random));
    }
  }
  return t;
}

// A text's code units, for failure messages.
template <class Ch>
std::string printable(const std::basic_string<Ch> &t) {
  std::string out;
  char hex[8];
  for (Ch c : t) {
    std::snprintf(hex, sizeof hex, " %X", code_of(c));
    out += hex;
  }
  return out;
}

}  // namespace zt::test

#endif

// The two accent maps: they replace an accented Latin letter by its base
// letter, keeping its case, and leave every other character as it is.
//
//   zt::accent_base(char)      the byte map, on byte values (read as code
//                              page 1252; other code pages get the same
//                              byte values replaced whatever they stand for)
//   zt::accent_base(zt_wchar)  the wide map, on UTF-16 code units
//
// The maps agree on À-Å Ç È-Ë Ì-Ï Ñ Ò-Ö Ù-Ü and their lower-case forms.
// Only the wide map folds Ý, ý and ÿ (to Y, y, y); the byte map leaves
// them. Neither touches Æ Ð × Ø Þ ß æ ð ÷ ø þ, anything below 0xC0 or, in
// the wide map, any code unit above 0xFF. Both are pure functions: callers
// in either width pick the map of their width by overload.
#ifndef ZT_COMUN_ACENTOS_H
#define ZT_COMUN_ACENTOS_H

#include "zetostr_tipos.h"

namespace zt {

namespace accent_detail {

// Base letters of 0xC0..0xFF under the wide map; 0 leaves the character.
inline constexpr char kWideBase[64] = {
    'A', 'A', 'A', 'A', 'A', 'A', 0,   'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',  // C0-CF
    0,   'N', 'O', 'O', 'O', 'O', 'O', 0,   0,   'U', 'U', 'U', 'U', 'Y', 0,   0,    // D0-DF
    'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',  // E0-EF
    0,   'n', 'o', 'o', 'o', 'o', 'o', 0,   0,   'u', 'u', 'u', 'u', 'y', 0,   'y',  // F0-FF
};

// The byte map is the wide one without Ý, ý and ÿ.
constexpr bool byte_map_leaves(unsigned v) { return v == 0xDD || v == 0xFD || v == 0xFF; }

}  // namespace accent_detail

// Wide accent map: the base letter of an accented Latin-1 code unit, or the
// code unit itself.
constexpr zt_wchar accent_base(zt_wchar c) {
  if (c < 0xC0 || c > 0xFF) return c;
  const char base = accent_detail::kWideBase[c - 0xC0];
  return base ? static_cast<zt_wchar>(base) : c;
}

// Byte accent map: the base letter of an accented byte, or the byte itself.
constexpr char accent_base(char c) {
  const unsigned v = static_cast<unsigned char>(c);
  if (accent_detail::byte_map_leaves(v)) return c;
  return static_cast<char>(accent_base(static_cast<zt_wchar>(v)));
}

}  // namespace zt

#endif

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
//
//   zt::fold_accents(s, n, out)  the wide map over a run of n units, sixteen
//                                at a time where the CPU has SSSE3
#ifndef ZT_COMUN_ACENTOS_H
#define ZT_COMUN_ACENTOS_H

#include <cstddef>

#include "accents/fold.h"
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

// Both maps as tables of the 256 values a byte or a unit below 0x100 can
// take, so that a whole text is mapped by one lookup per character.
struct AccentTables {
  char byte[256];
  zt_wchar wide[256];
};

constexpr AccentTables make_accent_tables() {
  AccentTables t{};
  for (unsigned v = 0; v < 256; ++v) {
    const char base = v >= 0xC0 ? accent_detail::kWideBase[v - 0xC0] : 0;
    t.wide[v] = base ? static_cast<zt_wchar>(base) : static_cast<zt_wchar>(v);
    t.byte[v] = base && !accent_detail::byte_map_leaves(v) ? base : static_cast<char>(v);
  }
  return t;
}

inline constexpr AccentTables kAccentTables = make_accent_tables();

// Wide accent map: the base letter of an accented Latin-1 code unit, or the
// code unit itself.
constexpr zt_wchar accent_base(zt_wchar c) { return c < 0x100 ? kAccentTables.wide[c] : c; }

// Byte accent map: the base letter of an accented byte, or the byte itself.
constexpr char accent_base(char c) { return kAccentTables.byte[static_cast<unsigned char>(c)]; }

// The wide accent map over the n units at `s`, into `out` (which may be
// `s`), by the kernel of the active level (src/accents).
inline void fold_accents(const zt_wchar *s, size_t n, zt_wchar *out) {
  accents::kernels().fold(s, n, out);
}

}  // namespace zt

#endif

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

#if defined(__SSE2__)
#include <tmmintrin.h>
#endif

#include "simd/simd.h"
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

namespace accent_detail {

// The wide accent map over the n units at `s`, into `out`, one unit at a
// time. The table is read for every unit and a mask keeps the units above
// 0xFF, so that the loop has no branch to mispredict.
inline void fold_accents_scalar(const zt_wchar *s, size_t n, zt_wchar *out) {
  for (size_t i = 0; i < n; ++i) {
    const unsigned c = s[i];
    const unsigned propia = 0u - static_cast<unsigned>(c > 0xFF);  // all ones above 0xFF
    out[i] = static_cast<zt_wchar>((c & propia) | (kAccentTables.wide[c & 0xFF] & ~propia));
  }
}

#if defined(__SSE2__)

// How far the wide map moves each upper-case unit 0xC0..0xDF down, 0 where
// it stays. A lower-case unit 0xE0..0xFF moves as its upper-case half does
// (0xE1 - 0x80 is 'a' as 0xC1 - 0x80 is 'A'), but for 0xFF (ÿ), which is
// mapped although 0xDF (ß) is not.
struct Shifts {
  alignas(16) unsigned char bytes[32];
};
constexpr Shifts make_shifts() {
  Shifts t{};
  for (unsigned i = 0; i < 32; ++i) {
    const unsigned u = 0xC0 + i;
    t.bytes[i] = static_cast<unsigned char>(u - accent_base(static_cast<zt_wchar>(u)));
  }
  return t;
}
inline constexpr Shifts kShifts = make_shifts();

// Sixteen units a step: each unit's shift is looked up by its upper-case
// half's place among 0xC0..0xDF, in two shuffles of sixteen entries.
__attribute__((target("ssse3"))) inline void fold_accents_ssse3(const zt_wchar *s, size_t n,
                                                                zt_wchar *out) {
  const __m128i primera = _mm_load_si128(reinterpret_cast<const __m128i *>(kShifts.bytes));
  const __m128i segunda = _mm_load_si128(reinterpret_cast<const __m128i *>(kShifts.bytes + 16));
  const __m128i cero = _mm_setzero_si128();
  // The place among 0xC0..0xDF plus one, 0 for a unit outside them.
  const auto place_of = [cero](__m128i v) {
    const __m128i lugar =
        _mm_subs_epu16(_mm_and_si128(v, _mm_set1_epi16(~0x20)), _mm_set1_epi16(0xBF));
    const __m128i dentro = _mm_cmpeq_epi16(_mm_subs_epu16(lugar, _mm_set1_epi16(32)), cero);
    return _mm_and_si128(lugar, dentro);
  };
  // ÿ moves by 0xFF - 'y'.
  const auto apply = [](__m128i v, __m128i salto) {
    const __m128i y_dieresis =
        _mm_and_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(0xFF)), _mm_set1_epi16(0xFF - 'y'));
    return _mm_sub_epi16(v, _mm_or_si128(salto, y_dieresis));
  };
  size_t i = 0;
  for (; n - i >= 16; i += 16) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i + 8));
    // Places 1 to 32 as indices 0 to 31; 0 (outside) becomes 0xFF, which
    // both shuffles turn into a shift of 0, as they do an index of the
    // other half.
    const __m128i indice =
        _mm_sub_epi8(_mm_packus_epi16(place_of(v0), place_of(v1)), _mm_set1_epi8(1));
    const __m128i en_primera = _mm_or_si128(indice, _mm_cmpgt_epi8(indice, _mm_set1_epi8(15)));
    const __m128i en_segunda = _mm_sub_epi8(indice, _mm_set1_epi8(16));
    const __m128i saltos =
        _mm_or_si128(_mm_shuffle_epi8(primera, en_primera), _mm_shuffle_epi8(segunda, en_segunda));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i),
                     apply(v0, _mm_unpacklo_epi8(saltos, cero)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8),
                     apply(v1, _mm_unpackhi_epi8(saltos, cero)));
  }
  fold_accents_scalar(s + i, n - i, out + i);
}

#endif

// The wide accent map over the n units at `s`, into `out` (which may be
// `s`).
inline void fold_accents(const zt_wchar *s, size_t n, zt_wchar *out) {
#if defined(__SSE2__)
  if (simd::active() >= simd::Level::kSsse3) return fold_accents_ssse3(s, n, out);
#endif
  fold_accents_scalar(s, n, out);
}

}  // namespace accent_detail

using accent_detail::fold_accents;

}  // namespace zt

#endif

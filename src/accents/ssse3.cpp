// The SSSE3 kernel, sixteen units a step.
#if defined(__x86_64__)

#include <tmmintrin.h>

#include "accents/internal.h"
#include "comun/acentos.h"

namespace zt::accents {

namespace {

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
constexpr Shifts kShifts = make_shifts();

}  // namespace

// Sixteen units a step: each unit's shift is looked up by its upper-case
// half's place among 0xC0..0xDF, in two shuffles of sixteen entries.
ZT_TARGET_SSSE3 void fold_ssse3(const zt_wchar *s, size_t n, zt_wchar *out) {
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
  fold_scalar(s + i, n - i, out + i);
}

}  // namespace zt::accents

#endif

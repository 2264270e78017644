// The bounded measure of a text (strnlen, wcsnlen for 16-bit units), for
// the steps that must not read past the piece they cut.
//
// The vector form reads aligned 16-byte blocks: an aligned block never
// crosses a page, so reading all of the block that holds the terminator or
// the limit is safe, though it may read bytes of it past either, which are
// never used (ZT_READS_PAST_END keeps the sanitizers from counting them).
// SSE2 is part of every x86-64 processor, so no processor check is needed.
#include <algorithm>

#include "comun/text.h"
#include "simd/simd.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zt {

namespace {

#if defined(__SSE2__)

// One bit per byte of the aligned block at `bloque` that belongs to a zero
// character (both bytes of a 16-bit one).
template <class Ch>
ZT_READS_PAST_END unsigned zeros_in(const char *bloque) {
  const __m128i datos = _mm_load_si128(reinterpret_cast<const __m128i *>(bloque));
  const __m128i cero = _mm_setzero_si128();
  const __m128i iguales =
      sizeof(Ch) == 1 ? _mm_cmpeq_epi8(datos, cero) : _mm_cmpeq_epi16(datos, cero);
  return static_cast<unsigned>(_mm_movemask_epi8(iguales));
}

// A 16-bit text is 2-aligned, so its units fill whole lanes of the aligned
// blocks. Once it reaches a 64-byte boundary, the scan looks at four blocks
// a step while the limit is that far away: four blocks from such a boundary
// lie within one page too.
template <class Ch>
ZT_READS_PAST_END size_t scan(const Ch *s, size_t limite) {
  const char *p = reinterpret_cast<const char *>(s);
  const size_t desfase = reinterpret_cast<uintptr_t>(p) & 15;
  const size_t tope = limite > SIZE_MAX / sizeof(Ch) ? SIZE_MAX : limite * sizeof(Ch);
  const char *bloque = p - desfase;
  // Bytes from p to the block at `bloque`, which the scan has not read.
  size_t visto = 16 - desfase;
  unsigned ceros = zeros_in<Ch>(bloque) >> desfase;
  if (ceros == 0) {
    bloque += 16;
    while (visto < tope) {
      if ((reinterpret_cast<uintptr_t>(bloque) & 63) == 0 && tope - visto >= 64) {
        const unsigned cuatro = zeros_in<Ch>(bloque) | zeros_in<Ch>(bloque + 16) |
                                zeros_in<Ch>(bloque + 32) | zeros_in<Ch>(bloque + 48);
        if (cuatro == 0) {
          bloque += 64;
          visto += 64;
          continue;
        }
      }
      ceros = zeros_in<Ch>(bloque);
      if (ceros != 0) break;
      bloque += 16;
      visto += 16;
    }
    if (ceros == 0) return limite;
  } else {
    visto = 0;
  }
  const size_t en = visto + static_cast<size_t>(__builtin_ctz(ceros));
  return std::min(en, tope) / sizeof(Ch);
}

#else

template <class Ch>
size_t scan(const Ch *s, size_t limite) {
  size_t n = 0;
  while (n < limite && s[n]) ++n;
  return n;
}

#endif

}  // namespace

size_t length_up_to(const char *s, size_t limite) { return scan(s, limite); }
size_t length_up_to(const zt_wchar *s, size_t limite) { return scan(s, limite); }

}  // namespace zt

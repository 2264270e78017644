// Formatting into a new string of any length, shared by the two widths.
//
// The text is measured once with the engine's count-only call and then
// formatted once, into the block it is returned in. The block is the one
// that buffers growing by 65,536 characters give: a text of up to 65,535
// characters in a block of exactly its size, a longer one in the
// zero-filled block of k * 65,536 characters for the smallest k that leaves
// room for its terminator, with zeros behind the text.
#ifndef ZT_COMUN_FORMAT_H
#define ZT_COMUN_FORMAT_H

#include <cstdarg>
#include <cstddef>

#include "comun/family.h"
#include "comun/text.h"
#include "crt/ztcrt.h"
#include "frame/check.h"

namespace zt {

// Characters by which the buffers grow; each holds its size less one.
inline constexpr size_t kFormatStep = 65536;

// The block for a text of `longitud` characters. The measure is an int, so
// k stays far below what a 32-bit size (65,535 steps) would allow.
inline size_t format_block_size(size_t longitud) {
  if (longitud < kFormatStep) return longitud + 1;
  return (longitud / kFormatStep + 1) * kFormatStep;
}

// The engine of each width, with the wrapper's count and terminator
// contract.
template <class Ch>
struct FormatEngine;

template <>
struct FormatEngine<char> {
  // Through the wrapper service's _vsnprintf, whose %s is a byte string.
  static int format(char *buffer, size_t count, const char *formato, va_list args) {
    return svc::ztstdc__vsnprintf(buffer, count, formato, args);
  }
};

template <>
struct FormatEngine<zt_wchar> {
  // Straight to the runtime's bounded wide formatting, with its legacy
  // reading of the format: %s and %c take wide arguments.
  static int format(zt_wchar *buffer, size_t count, const zt_wchar *formato, va_list args) {
    return crt::vsnwprintf(buffer, count, formato, args);
  }
};

template <class F, class Ch = typename F::Char>
Ch *format_new(const F &familia, ByteVia via, const Ch *formato, va_list args) {
  if (!ZT_GIVEN(via, formato)) return nullptr;
  va_list medida;
  va_copy(medida, args);
  const int longitud = FormatEngine<Ch>::format(nullptr, 0, formato, medida);
  va_end(medida);
  // A format the engine rejects (%n, a conversion it cannot make) or a text
  // past INT_MAX characters fails at every size: no block would do.
  if (!ZT_CHECK(via, longitud >= 0)) return nullptr;
  const size_t texto = static_cast<size_t>(longitud);
  const size_t tam_buffer = format_block_size(texto);
  Ch *buffer = new_block<Ch>(tam_buffer);
  if (!ZT_GIVEN(via, buffer)) return nullptr;
  FormatEngine<Ch>::format(buffer, tam_buffer - 1, formato, args);
  buffer[tam_buffer - 1] = 0;
  // A zero character among the arguments ends the string early; a short
  // text is still owed a block of exactly its size.
  if (tam_buffer == texto + 1 && Text<Ch>::length(buffer) < texto) {
    Ch *exacto = familia.copy(buffer);
    release(buffer);
    return exacto;
  }
  return buffer;
}

}  // namespace zt

#endif

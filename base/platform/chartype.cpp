// The C runtime's wide character class iswalnum, by ICU's general categories.
#include <unicode/uchar.h>

#include "platform/platform.h"

namespace zt::platform {

bool iswalnum(zt_wchar c) {
  // Latin-1 as the runtime's table for 00..FF has it.
  if (c == 0xB2 || c == 0xB3 || c == 0xB9) return true;   // superscript digits
  if (c == 0xAA || c == 0xB5 || c == 0xBA) return false;  // ª µ º
  constexpr uint32_t kLettersAndDigits = U_GC_L_MASK | U_GC_ND_MASK | U_GC_NL_MASK;
  return (U_GET_GC_MASK(c) & kLettersAndDigits) != 0;
}

}  // namespace zt::platform

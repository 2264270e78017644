// Character classes by ICU's Unicode properties.
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "platform.h"

namespace zt::platform {

bool IsCharAlphaNumericW(zt_wchar c) {
  if (U16_IS_SURROGATE(c)) {
    return false;
  }
  return u_isalnum(c) || u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) == U_NT_DIGIT;
}

}  // namespace zt::platform

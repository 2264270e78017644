// Shared by the platform sources; not part of the layer's interface.
#ifndef ZT_PLATFORM_INTERNAL_H
#define ZT_PLATFORM_INTERNAL_H

#include <type_traits>

#include <unicode/utypes.h>

#include "platform/platform.h"

namespace zt::platform::detail {

// The layer hands zt_wchar buffers straight to ICU.
static_assert(std::is_same_v<zt_wchar, UChar>);

// Records `code` as the thread's last error and returns 0, the failure result
// of every call of the layer.
inline int fail(uint32_t code) {
  SetLastError(code);
  return 0;
}

// The result of an ICU conversion into `dstlen` units: the count written, the
// count needed when measuring (`dstlen` 0), or a failure.
inline int icu_result(int32_t count, UErrorCode err, int dstlen) {
  if (err == U_BUFFER_OVERFLOW_ERROR) {
    return dstlen == 0 ? count : fail(ERROR_INSUFFICIENT_BUFFER);
  }
  return U_FAILURE(err) ? fail(ERROR_INVALID_PARAMETER) : count;
}

}  // namespace zt::platform::detail

#endif

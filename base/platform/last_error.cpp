/*
 * Holds one error code per thread, zero until set.
 */
#include "platform/platform.h"

namespace zt::platform {

namespace {

thread_local uint32_t last_error = 0;

}  // namespace

// Reading does not reset the code.
uint32_t GetLastError() { return last_error; }

void SetLastError(uint32_t code) { last_error = code; }

}  // namespace zt::platform

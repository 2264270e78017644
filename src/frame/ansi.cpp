#include "frame/ansi.h"

#include "frame/check.h"
#include "frame/services.h"
#include "platform/platform.h"

namespace zt {

zt_wchar *ansi_a_wide(const char *ansi) {
  if (!ZT_GIVEN(kOwnWideVia, ansi)) return nullptr;
  const size_t n = svc::ztstdc_strlen(ansi) + 1;
  auto *wide = static_cast<zt_wchar *>(svc::zetospy_nousar_calloc(n, sizeof(zt_wchar)));
  // Every byte of the ANSI code page has a code unit, so the count is not
  // examined: the block always holds the whole text and its terminator.
  platform::MultiByteToWideChar(platform::CP_ACP, 0, ansi, -1, wide, static_cast<int>(n));
  return wide;
}

}  // namespace zt

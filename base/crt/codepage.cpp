// Windows-1252 <-> UTF-16, one unit per byte, through the platform's ANSI
// code page: the one table of the page, checked against the system's.
#include "crt/ztcrt.h"
#include "platform/platform.h"

namespace zt::crt {

zt_wchar widen_1252(unsigned char byte) {
  const char entrada = static_cast<char>(byte);
  zt_wchar unit = byte;  // the byte's own value, should the page be missing
  platform::MultiByteToWideChar(platform::CP_ACP, 0, &entrada, 1, &unit, 1);
  return unit;
}

char narrow_1252(zt_wchar unit) {
  char byte = '?';
  platform::WideCharToMultiByte(platform::CP_ACP, 0, &unit, 1, &byte, 1, nullptr, nullptr);
  return byte;
}

}  // namespace zt::crt

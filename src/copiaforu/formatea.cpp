// Formatting of wide strings into new strings of any length.
#include <cstdarg>

#include "comun/format.h"
#include "formatea.h"

using namespace zt;

extern "C" zt_wchar *copiaforu_nousar_formatea(const zt_wchar *formato, ...) {
  va_list args;
  va_start(args, formato);
  zt_wchar *texto =
      format_new(WideFamily{kTagCopiaforu, __LINE__}, ByteVia{kTagCopiaforu}, formato, args);
  va_end(args);
  return texto;
}

// Formatting of byte strings into new strings of any length.
#include <cstdarg>

#include "comun/format.h"
#include "formatea.h"

using namespace zt;

extern "C" char *nousar_formatea(const char *formato, ...) {
  va_list args;
  va_start(args, formato);
  char *texto = format_new(ByteFamily{}, ByteVia{kTagCopiafor}, formato, args);
  va_end(args);
  return texto;
}

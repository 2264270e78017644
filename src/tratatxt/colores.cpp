// Colour codes and escapes of stored texts, from text form to internal form.
#include "comun/colores.h"

#include "tratatxt.h"

using namespace zt;

extern "C" {

char *tratatxt_traducir_codigos_color(const char *cadena, zt_bool *con_color) {
  return translate_colour_codes(ByteFamily{}, cadena, con_color);
}

zt_wchar *tratatxt_traducir_codigos_color_u(const zt_wchar *cadena, zt_bool *con_color) {
  return translate_colour_codes(WideFamily{kTagTratatxt, __LINE__}, cadena, con_color);
}

}  // extern "C"

// Difference strings and the special-symbol search.
#include "comun/diferencias.h"

#include "frame/check.h"
#include "tratatxt.h"

using namespace zt;

namespace {

bool is_special_symbol(const zt_wchar *p) {
  switch (*p) {
    case ZT_W('\\'):
    case ZT_W('\n'):
    case ZT_W('#'):
      return true;
    case ZT_W(' '):
      return p[1] == ZT_W('\n') || p[1] == 0;
    default:
      return false;
  }
}

}  // namespace

extern "C" {

zt_wchar *tratatxt_cadena_diferencias(const zt_wchar *cadena1, const zt_wchar *cadena2) {
  return mark_differences(WideFamily{kTagTratatxt, __LINE__}, cadena1, cadena2);
}

char *tratatxt_cadena_diferencias_ansi(const char *cadena1, const char *cadena2) {
  return mark_differences(ByteFamily{}, cadena1, cadena2);
}

// The positions before the start are only looked at for the terminator, so
// that a start past the end of the text finds nothing.
zt_bool tratatxt_busca_siguiente_simbolo_especial(const zt_wchar *texto, uint32_t pos_inicial,
                                                  uint32_t *pos_simbolo_especial_out) {
  if (!ZT_GIVEN_BOTH(kTratatxtVia, texto, pos_simbolo_especial_out)) return 0;
  size_t i = 0;
  for (; i < pos_inicial; ++i)
    if (texto[i] == 0) return 0;
  for (; texto[i] != 0; ++i) {
    if (is_special_symbol(texto + i)) {
      *pos_simbolo_especial_out = static_cast<uint32_t>(i);
      return CIERTO;
    }
  }
  return 0;
}

}  // extern "C"

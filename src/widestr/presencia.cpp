// Text presence of wide strings.
#include "frame/check.h"
#include "widestr.h"

using namespace zt;

extern "C" {

// No check: a null string simply has no text. The blank set is the wide
// one (space and line feed; a carriage return is text here).
zt_bool widestr_nousar_hay_texto(const zt_wchar *cadena, const char *modulo_origen,
                                 int32_t linea_modulo_origen) {
  return cadena && cadena[0] != 0 &&
                 !widestr_nousar_es_cadena_en_blanco(cadena, modulo_origen, linea_modulo_origen)
             ? CIERTO
             : 0;
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
zt_bool widestr_fun_hay_texto(const zt_wchar *cadena) {
  return widestr_nousar_hay_texto(cadena, kTagWidestr, __LINE__);
}

}  // extern "C"

// Accent removal of wide strings, in place, by the wide accent map: unlike
// the byte map it also folds Ý, ý and ÿ. (The byte code-page conversions
// are zetostr/conversion.cpp.)
#include "acentos.h"
#include "check.h"
#include "widestr.h"

using namespace zt;

extern "C" {

void widestr_nousar_convertir_cadena_sin_acentos(zt_wchar *cad_sin_sp, const char *modulo_origen,
                                                 int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cad_sin_sp)) return;
  for (zt_wchar *p = cad_sin_sp; *p != 0; ++p) *p = accent_base(*p);
}

// The library's own location for callers that have none to give. Each
// forwarder stays on one line: the caller line it reports is its __LINE__.
// clang-format off
void widestr_fun_convertir_cadena_sin_acentos(zt_wchar *cad_sin_sp) { widestr_nousar_convertir_cadena_sin_acentos(cad_sin_sp, kTagWidestr, __LINE__); }
// clang-format on

}  // extern "C"

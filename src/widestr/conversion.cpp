// Accent removal of wide strings, in place, by the wide accent map: unlike
// the byte map it also folds Ý, ý and ÿ. (The byte code-page conversions
// are zetostr/conversion.cpp.)
#include "comun/acentos.h"
#include "comun/text.h"
#include "frame/check.h"
#include "widestr.h"

using namespace zt;

extern "C" {

void widestr_nousar_convertir_cadena_sin_acentos(zt_wchar *cad_sin_sp, const char *modulo_origen,
                                                 int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cad_sin_sp)) return;
  // A run at a time, measured just before it is mapped: the text is read
  // from memory once.
  constexpr size_t kTramo = 4096;
  for (zt_wchar *p = cad_sin_sp;; p += kTramo) {
    const size_t n = length_up_to(p, kTramo);
    fold_accents(p, n, p);
    if (n < kTramo) return;
  }
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
void widestr_fun_convertir_cadena_sin_acentos(zt_wchar *cad_sin_sp) {
  widestr_nousar_convertir_cadena_sin_acentos(cad_sin_sp, kTagWidestr, __LINE__);
}

}  // extern "C"

// Token extraction of wide strings.
#include "comun/tokens.h"

#include "comun/family.h"
#include "frame/check.h"
#include "widestr.h"

using namespace zt;

extern "C" {

zt_wchar *widestr_nousar_extrae_token(uint16_t numCampo, const zt_wchar *CamposStr,
                                      const zt_wchar *seps, const char *modulo_origen,
                                      int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  const CallerVia via = familia.via();
  if (!ZT_GIVEN(via, CamposStr)) return nullptr;
  if (!ZT_GIVEN(via, seps)) return nullptr;
  ZT_CHECK(via, numCampo > 0);
  return token(familia, numCampo, CamposStr, seps);
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
zt_wchar *widestr_fun_extrae_token(uint16_t numCampo, const zt_wchar *CamposStr,
                                   const zt_wchar *seps) {
  return widestr_nousar_extrae_token(numCampo, CamposStr, seps, kTagWidestr, __LINE__);
}

}  // extern "C"

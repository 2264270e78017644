// Concatenation, insertion and line lists of wide strings.
#include "comun/concatenacion.h"

#include "frame/check.h"
#include "frame/services.h"
#include "widestr.h"

using namespace zt;

extern "C" {

zt_wchar *widestr_nousar_concatena(const zt_wchar *cadena1, const zt_wchar *cadena2,
                                   const char *modulo_origen, int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cadena2)) return nullptr;
  // A null first string is the empty string. The lengths and the total are
  // kept in size_t: a 32-bit count would wrap for the longest texts and make
  // the block shorter than the join. Each text is scanned once; its pieces
  // are then copied by length.
  const size_t longitud1 = cadena1 ? svc::ztstdc_wcslen(cadena1) : 0;
  const size_t longitud2 = svc::ztstdc_wcslen(cadena2);
  const size_t total = longitud1 + longitud2 + 1;
  zt_wchar *bloque = new_block<zt_wchar>(total);
  if (cadena1) {
    const void *resultado = svc::ztstdc_memcpy(bloque, cadena1, longitud1 * sizeof(zt_wchar));
    ZT_CHECK(kOwnWideVia, resultado != NULL);
  }
  const void *resultado =
      svc::ztstdc_memcpy(bloque + longitud1, cadena2, longitud2 * sizeof(zt_wchar));
  ZT_GIVEN(via, resultado);
  bloque[total - 1] = 0;
  return bloque;
}

// Never reallocates: the join is a new block and the old one is released,
// so the variable always receives a new block.
void widestr_nousar_cad_concatena(zt_wchar **cadena1, const zt_wchar *cadena2,
                                  const char *modulo_origen, int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cadena1)) return;
  zt_wchar *unida = widestr_nousar_concatena(*cadena1, cadena2, modulo_origen, linea_modulo_origen);
  // The join has reported a null `cadena2`; the caller's text stays.
  if (!unida) return;
  if (*cadena1) release(*cadena1);
  *cadena1 = unida;
}

void widestr_nousar_concatena_caracter(zt_wchar **cadena1, zt_wchar caracter,
                                       const char *modulo_origen, int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  ZT_CHECK_AS(via, "caracter != L'\\0'", caracter != 0);
  // A zero character makes this the empty string, which changes nothing.
  const zt_wchar par[2] = {caracter, 0};
  widestr_nousar_cad_concatena(cadena1, par, modulo_origen, linea_modulo_origen);
}

void widestr_nousar_inserta_al_principio(zt_wchar **org, const zt_wchar *str,
                                         const char *modulo_origen, int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(familia.via(), org)) return;
  insert_in_front(familia, org, str);
}

void widestr_nousar_anade_linea(zt_wchar ***texto, const zt_wchar *str, uint32_t *numlineas,
                                const char *modulo_origen, int32_t linea_modulo_origen) {
  append_line(WideFamily{modulo_origen, linea_modulo_origen}, texto, str, numlineas);
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
void widestr_fun_cad_concatena(zt_wchar **cadena1, const zt_wchar *cadena2) {
  widestr_nousar_cad_concatena(cadena1, cadena2, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_concatena(const zt_wchar *cadena1, const zt_wchar *cadena2) {
  return widestr_nousar_concatena(cadena1, cadena2, kTagWidestr, __LINE__);
}
void widestr_fun_concatena_caracter(zt_wchar **cadena1, zt_wchar caracter) {
  widestr_nousar_concatena_caracter(cadena1, caracter, kTagWidestr, __LINE__);
}
void widestr_fun_inserta_al_principio(zt_wchar **org, const zt_wchar *str) {
  widestr_nousar_inserta_al_principio(org, str, kTagWidestr, __LINE__);
}
void widestr_fun_anade_linea(zt_wchar ***texto, const zt_wchar *str, uint32_t *numlineas) {
  widestr_nousar_anade_linea(texto, str, numlineas, kTagWidestr, __LINE__);
}

}  // extern "C"

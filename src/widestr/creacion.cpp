// Creation, copies and destruction of wide strings.
#include "comun/creacion.h"

#include "frame/check.h"
#include "frame/services.h"
#include "widestr.h"

using namespace zt;

namespace {

// Fills `n` units with `caracter`: a first stretch unit by unit, then
// copies of it, which the runtime's copy writes with its widest stores. The
// stretch stays small enough to be read from the nearest cache every time.
void fill(zt_wchar *cadena, size_t n, zt_wchar caracter) {
  constexpr size_t kStretch = 2048;
  const size_t tramo = n < kStretch ? n : kStretch;
  for (size_t i = 0; i < tramo; ++i) cadena[i] = caracter;
  for (size_t hecho = tramo; hecho < n; hecho += tramo) {
    const size_t trozo = n - hecho < tramo ? n - hecho : tramo;
    svc::ztstdc_memcpy(cadena + hecho, cadena, trozo * sizeof(zt_wchar));
  }
}

}  // namespace

extern "C" {

zt_wchar *widestr_nousar_creacadena(size_t n) { return new_block<zt_wchar>(n); }

zt_wchar *widestr_nousar_creacadena_con_caracter(size_t n, zt_wchar caracter) {
  const bool rellena = ZT_CHECK_AS(kOwnWideVia, "caracter != L'\\0'", caracter != 0);
  zt_wchar *cadena = new_block<zt_wchar>(with_terminator(n));
  if (rellena) fill(cadena, n, caracter);
  return cadena;
}

zt_wchar *widestr_nousar_copia(const zt_wchar *cadena, const char *modulo_origen,
                               int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cadena)) return nullptr;
  // Kept in a size_t: a 32-bit count would wrap for the longest texts and
  // make the block shorter than the copy.
  const size_t tamanyo = svc::ztstdc_wcslen(cadena) + 1;
  zt_wchar *buffer = new_block<zt_wchar>(tamanyo);
  // The length is known: a copy of that many units, terminator included,
  // rather than a second scan for it.
  const void *resultado = svc::ztstdc_memcpy(buffer, cadena, tamanyo * sizeof(zt_wchar));
  ZT_GIVEN(via, resultado);
  ZT_CHECK_AS(via.with(cadena), "buffer[tamanyo-1] == 0x0000", buffer[tamanyo - 1] == 0);
  return buffer;
}

zt_wchar *widestr_nousar_copia_opcional(const zt_wchar *cadena, const char *modulo_origen,
                                        int32_t linea_modulo_origen) {
  return cadena ? widestr_nousar_copia(cadena, modulo_origen, linea_modulo_origen) : nullptr;
}

void widestr_nousar_copia_si_no_null(zt_wchar **destino, const zt_wchar *cadena,
                                     const char *modulo_origen, int32_t linea_modulo_origen) {
  copy_if_given(WideFamily{modulo_origen, linea_modulo_origen}, destino, cadena);
}

void widestr_nousar_destruye(zt_wchar **cadena, const char *modulo_origen,
                             int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cadena)) return;
  if (!ZT_GIVEN(via, *cadena)) return;
  release(*cadena);
}

void widestr_nousar_destruye_opcional(zt_wchar **cadena, const char *modulo_origen,
                                      int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cadena)) return;
  if (*cadena) release(*cadena);
}

void widestr_nousar_destruyeListaCadenas(uint32_t nlineas, zt_wchar ***lista,
                                         const char *modulo_origen, int32_t linea_modulo_origen) {
  destroy_list(WideFamily{modulo_origen, linea_modulo_origen}, nlineas, lista);
}

void widestr_nousar_sustituye(zt_wchar **org, const zt_wchar *nueva, const char *modulo_origen,
                              int32_t linea_modulo_origen) {
  replace(WideFamily{modulo_origen, linea_modulo_origen}, org, nueva);
}

void widestr_nousar_sustituye_opcional(zt_wchar **org, const zt_wchar *nueva,
                                       const char *modulo_origen, int32_t linea_modulo_origen) {
  replace(WideFamily{modulo_origen, linea_modulo_origen}, org, nueva, ReplaceMode::kOptional);
}

size_t widestr_nousar_longitud(const zt_wchar *cadena, const char *modulo_origen,
                               int32_t linea_modulo_origen) {
  return length(CallerVia{modulo_origen, linea_modulo_origen}, cadena);
}

zt_bool widestr_nousar_es_cadena_vacia(const zt_wchar *cadena, const char *modulo_origen,
                                       int32_t linea_modulo_origen) {
  return is_empty(CallerVia{modulo_origen, linea_modulo_origen}, cadena);
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
zt_wchar *widestr_fun_copia(const zt_wchar *cadena) {
  return widestr_nousar_copia(cadena, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_copia_opcional(const zt_wchar *cadena) {
  return widestr_nousar_copia_opcional(cadena, kTagWidestr, __LINE__);
}
void widestr_fun_copia_si_no_null(zt_wchar **destino, const zt_wchar *cadena) {
  widestr_nousar_copia_si_no_null(destino, cadena, kTagWidestr, __LINE__);
}
void widestr_fun_destruye(zt_wchar **cadena) {
  widestr_nousar_destruye(cadena, kTagWidestr, __LINE__);
}
void widestr_fun_destruye_opcional(zt_wchar **cadena) {
  widestr_nousar_destruye_opcional(cadena, kTagWidestr, __LINE__);
}
void widestr_fun_destruyeListaCadenas(uint32_t nlineas, zt_wchar ***lista) {
  widestr_nousar_destruyeListaCadenas(nlineas, lista, kTagWidestr, __LINE__);
}
void widestr_fun_sustituye(zt_wchar **org, const zt_wchar *nueva) {
  widestr_nousar_sustituye(org, nueva, kTagWidestr, __LINE__);
}
void widestr_fun_sustituye_opcional(zt_wchar **org, const zt_wchar *nueva) {
  widestr_nousar_sustituye_opcional(org, nueva, kTagWidestr, __LINE__);
}
size_t widestr_fun_longitud(const zt_wchar *cadena) {
  return widestr_nousar_longitud(cadena, kTagWidestr, __LINE__);
}
zt_bool widestr_fun_es_cadena_vacia(const zt_wchar *cadena) {
  return widestr_nousar_es_cadena_vacia(cadena, kTagWidestr, __LINE__);
}

}  // extern "C"

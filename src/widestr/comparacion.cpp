// Order and equality of wide strings.
#include "comparacion.h"

#include "acentos.h"
#include "check.h"
#include "servicios.h"
#include "widestr.h"

using namespace zt;

extern "C" {

int32_t widestr_nousar_compara(const zt_wchar *cadena1, const zt_wchar *cadena2,
                               const char *modulo_origen, int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(via, cadena1, cadena2)) return 0;
  return order_ignoring_case(cadena1, cadena2);
}

int32_t widestr_nousar_compara_distinguiendo_may_y_min(const zt_wchar *cad1, const zt_wchar *cad2,
                                                       const char *modulo_origen,
                                                       int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(via, cad1, cad2)) return 0;
  return order(cad1, cad2);
}

// Raw code-unit values, without the C library: the order of wcscmp.
int32_t widestr_nousar_compara_sin_locale_distinguiendo_may_y_min(const zt_wchar *cad1,
                                                                  const zt_wchar *cad2,
                                                                  const char *modulo_origen,
                                                                  int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(via, cad1, cad2)) return 0;
  for (size_t i = 0;; ++i) {
    const zt_wchar a = cad1[i];
    const zt_wchar b = cad2[i];
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == 0) return 0;
  }
}

// One character pair at a time, each folded by the wide accent map into a
// one-character string that _wcsicmp compares: no copies are made. A string
// that ends first is an empty string against a character, so it sorts first.
int32_t widestr_nousar_cadenas_compara_lexico_graficamente(const zt_wchar *cad1,
                                                           const zt_wchar *cad2,
                                                           const char *modulo_origen,
                                                           int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(via, cad1, cad2)) return 0;
  zt_wchar uno[2] = {0, 0};
  zt_wchar otro[2] = {0, 0};
  for (size_t i = 0;; ++i) {
    uno[0] = accent_base(cad1[i]);
    otro[0] = accent_base(cad2[i]);
    const int32_t r = order_of(svc::ztstdc__wcsicmp(uno, otro));
    if (r != 0 || cad1[i] == 0 || cad2[i] == 0) return r;
  }
}

zt_bool widestr_nousar_cadenas_iguales(const zt_wchar *cad1, const zt_wchar *cad2,
                                       const char *modulo_origen, int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(via, cad1, cad2)) return 0;
  return equal(cad1, cad2);
}

zt_bool widestr_nousar_cadenas_iguales_may_o_min(const zt_wchar *cad1, const zt_wchar *cad2,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(via, cad1, cad2)) return 0;
  return equal_ignoring_case(cad1, cad2);
}

// The library's own location for callers that have none to give. Each
// forwarder stays on one line: the caller line it reports is its __LINE__.
// clang-format off
int32_t widestr_fun_compara(const zt_wchar *cadena1, const zt_wchar *cadena2) { return widestr_nousar_compara(cadena1, cadena2, kTagWidestr, __LINE__); }
int32_t widestr_fun_compara_distinguiendo_may_y_min(const zt_wchar *cad1, const zt_wchar *cad2) { return widestr_nousar_compara_distinguiendo_may_y_min(cad1, cad2, kTagWidestr, __LINE__); }
int32_t widestr_fun_compara_sin_locale_distinguiendo_may_y_min(const zt_wchar *cad1, const zt_wchar *cad2) { return widestr_nousar_compara_sin_locale_distinguiendo_may_y_min(cad1, cad2, kTagWidestr, __LINE__); }
int32_t widestr_fun_cadenas_compara_lexico_graficamente(const zt_wchar *cad1, const zt_wchar *cad2) { return widestr_nousar_cadenas_compara_lexico_graficamente(cad1, cad2, kTagWidestr, __LINE__); }
zt_bool widestr_fun_cadenas_iguales(const zt_wchar *cad1, const zt_wchar *cad2) { return widestr_nousar_cadenas_iguales(cad1, cad2, kTagWidestr, __LINE__); }
zt_bool widestr_fun_cadenas_iguales_may_o_min(const zt_wchar *cad1, const zt_wchar *cad2) { return widestr_nousar_cadenas_iguales_may_o_min(cad1, cad2, kTagWidestr, __LINE__); }
// clang-format on

}  // extern "C"

// Order and equality of wide strings.
#include "comun/comparacion.h"

#include <algorithm>

#include "comun/acentos.h"
#include "comun/text.h"
#include "frame/check.h"
#include "frame/services.h"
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

// The order of _wcsicmp on each pair of characters, each folded by the wide
// accent map into a string of its own, from the first pair on; a string
// that ends first is an empty string against a character, so it sorts
// first. _wcsicmp reads two strings position by position, so a run of
// folded pairs asked of it in one call gives what the pairs asked one by
// one would: the pairs are folded into two buffers on the stack, a run at
// a time, and each run is compared in one call. No copies of the strings
// are made.
int32_t widestr_nousar_cadenas_compara_lexico_graficamente(const zt_wchar *cad1,
                                                           const zt_wchar *cad2,
                                                           const char *modulo_origen,
                                                           int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(via, cad1, cad2)) return 0;
  constexpr size_t kTramo = 512;
  zt_wchar uno[kTramo + 2];
  zt_wchar otro[kTramo + 2];
  for (size_t i = 0;; i += kTramo) {
    // The pairs before the first terminator of either, up to the run's
    // size; a run cut short ends with the pair that holds the terminator.
    const zt_wchar *a = cad1 + i;
    const zt_wchar *b = cad2 + i;
    size_t n = std::min(length_up_to(a, kTramo), length_up_to(b, kTramo));
    fold_accents(a, n, uno);
    fold_accents(b, n, otro);
    const bool fin = n < kTramo;
    if (fin) {
      uno[n] = accent_base(a[n]);
      otro[n] = accent_base(b[n]);
      ++n;
    }
    uno[n] = 0;
    otro[n] = 0;
    const int32_t r = order_of(svc::ztstdc__wcsicmp(uno, otro));
    if (r != 0 || fin) return r;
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

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
int32_t widestr_fun_compara(const zt_wchar *cadena1, const zt_wchar *cadena2) {
  return widestr_nousar_compara(cadena1, cadena2, kTagWidestr, __LINE__);
}
int32_t widestr_fun_compara_distinguiendo_may_y_min(const zt_wchar *cad1, const zt_wchar *cad2) {
  return widestr_nousar_compara_distinguiendo_may_y_min(cad1, cad2, kTagWidestr, __LINE__);
}
int32_t widestr_fun_compara_sin_locale_distinguiendo_may_y_min(const zt_wchar *cad1,
                                                               const zt_wchar *cad2) {
  return widestr_nousar_compara_sin_locale_distinguiendo_may_y_min(cad1, cad2, kTagWidestr,
                                                                   __LINE__);
}
int32_t widestr_fun_cadenas_compara_lexico_graficamente(const zt_wchar *cad1,
                                                        const zt_wchar *cad2) {
  return widestr_nousar_cadenas_compara_lexico_graficamente(cad1, cad2, kTagWidestr, __LINE__);
}
zt_bool widestr_fun_cadenas_iguales(const zt_wchar *cad1, const zt_wchar *cad2) {
  return widestr_nousar_cadenas_iguales(cad1, cad2, kTagWidestr, __LINE__);
}
zt_bool widestr_fun_cadenas_iguales_may_o_min(const zt_wchar *cad1, const zt_wchar *cad2) {
  return widestr_nousar_cadenas_iguales_may_o_min(cad1, cad2, kTagWidestr, __LINE__);
}

}  // extern "C"

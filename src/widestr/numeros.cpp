// Number readers and character tests of wide text. The byte readers are
// zetostr/numeros.cpp.
#include "comun/numeros.h"

#include "crt/ztcrt.h"
#include "frame/check.h"
#include "frame/services.h"
#include "widestr.h"

using namespace zt;

extern "C" {

// wcstod and wcstol are the runtime's own, not the wrappers'; the long
// readers take base 10, so "0x1F" reads as 0.
double widestr_nousar_atof(const zt_wchar *str, const char *modulo_origen,
                           int32_t linea_modulo_origen) {
  return read_number(CallerVia{modulo_origen, linea_modulo_origen}, str,
                     [](const zt_wchar *s) { return crt::wcstod(s, nullptr); });
}

int32_t widestr_nousar_atoi(const zt_wchar *str, const char *modulo_origen,
                            int32_t linea_modulo_origen) {
  return read_number(CallerVia{modulo_origen, linea_modulo_origen}, str,
                     [](const zt_wchar *s) { return svc::ztstdc__wtoi(s); });
}

int64_t widestr_nousar_atoi64(const zt_wchar *str, const char *modulo_origen,
                              int32_t linea_modulo_origen) {
  return read_number(CallerVia{modulo_origen, linea_modulo_origen}, str,
                     [](const zt_wchar *s) { return svc::ztstdc__wtoi64(s); });
}

zt_long widestr_nousar_atol(const zt_wchar *str, const char *modulo_origen,
                            int32_t linea_modulo_origen) {
  return read_number(CallerVia{modulo_origen, linea_modulo_origen}, str,
                     [](const zt_wchar *s) { return crt::wcstol(s, nullptr, 10); });
}

zt_ulong widestr_nousar_atoul(const zt_wchar *str, const char *modulo_origen,
                              int32_t linea_modulo_origen) {
  return read_number(CallerVia{modulo_origen, linea_modulo_origen}, str,
                     [](const zt_wchar *s) { return svc::ztstdc_wcstoul(s, nullptr, 10); });
}

zt_bool widestr_es_digito(zt_wchar caracter) { return is_ascii_digit(caracter); }

zt_bool widestr_es_caracter_alfabetico(zt_wchar caracter) {
  const bool mayuscula = caracter >= 0x41 && caracter <= 0x5A;
  const bool minuscula = caracter >= 0x61 && caracter <= 0x7A;
  return mayuscula || minuscula ? CIERTO : 0;
}

zt_bool widestr_es_caracter_alfa_numerico(zt_wchar caracter) {
  return svc::ztstdc_iswalnum(caracter) != 0 ? CIERTO : 0;
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
double widestr_fun_atof(const zt_wchar *str) {
  return widestr_nousar_atof(str, kTagWidestr, __LINE__);
}
int32_t widestr_fun_atoi(const zt_wchar *str) {
  return widestr_nousar_atoi(str, kTagWidestr, __LINE__);
}
int64_t widestr_fun_atoi64(const zt_wchar *str) {
  return widestr_nousar_atoi64(str, kTagWidestr, __LINE__);
}
zt_long widestr_fun_atol(const zt_wchar *str) {
  return widestr_nousar_atol(str, kTagWidestr, __LINE__);
}
zt_ulong widestr_fun_atoul(const zt_wchar *str) {
  return widestr_nousar_atoul(str, kTagWidestr, __LINE__);
}

}  // extern "C"

// Number readers and the digit test of byte strings. The wide readers are
// widestr/numeros.cpp.
#include "comun/numeros.h"

#include "frame/check.h"
#include "frame/services.h"
#include "zetostr.h"

using namespace zt;

extern "C" {

// All through the wrappers of the C library's readers.
double cad_atof(const char *str) {
  return read_number(kZetostrVia, str, [](const char *s) { return svc::ztstdc_atof(s); });
}

int32_t cad_atoi(const char *str) {
  return read_number(kZetostrVia, str, [](const char *s) { return svc::ztstdc_atoi(s); });
}

int64_t cad_atoi64(const char *str) {
  return read_number(kZetostrVia, str, [](const char *s) { return svc::ztstdc__atoi64(s); });
}

zt_long cad_atol(const char *str) {
  return read_number(kZetostrVia, str, [](const char *s) { return svc::ztstdc_atol(s); });
}

zt_bool zetostr_es_digito(int32_t caracter) { return is_ascii_digit(caracter); }

}  // extern "C"

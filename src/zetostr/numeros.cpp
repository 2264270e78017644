// Number readers and the digit test of byte strings. The wide readers are
// widestr/numeros.cpp.
#include "numeros.h"

#include "check.h"
#include "servicios.h"
#include "zetostr.h"

using namespace zt;

extern "C" {

double cad_atof(const char *str) {
  return read_number(ByteFamily{}, str, &ByteFamily::read_double);
}

int32_t cad_atoi(const char *str) { return read_number(ByteFamily{}, str, &ByteFamily::read_int); }

int64_t cad_atoi64(const char *str) {
  return read_number(ByteFamily{}, str, &ByteFamily::read_int64);
}

zt_long cad_atol(const char *str) { return read_number(ByteFamily{}, str, &ByteFamily::read_long); }

zt_bool zetostr_es_digito(int32_t caracter) { return is_ascii_digit(caracter); }

}  // extern "C"

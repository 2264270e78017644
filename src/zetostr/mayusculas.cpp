// Case conversion of byte strings, in place. The wrappers' _mbsupr and
// _mbslwr follow the C library's current locale and multibyte code page, so
// a double-byte character is converted as one; the wide family converts by
// the system's mapping instead (widestr/mayusculas.cpp).
#include "frame/check.h"
#include "frame/services.h"
#include "zetostr.h"

using namespace zt;

namespace {

unsigned char *bytes(char *cadena) { return reinterpret_cast<unsigned char *>(cadena); }

}  // namespace

extern "C" {

void cad_convertir_a_mayusculas(char *cadena) {
  if (!ZT_GIVEN(kZetostrVia, cadena)) return;
  svc::ztstdc__mbsupr(bytes(cadena));
}

void cad_convertir_a_minusculas(char *cadena) {
  if (!ZT_GIVEN(kZetostrVia, cadena)) return;
  svc::ztstdc__mbslwr(bytes(cadena));
}

}  // extern "C"

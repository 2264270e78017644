// Order and equality of byte strings.
#include "comun/comparacion.h"

#include "comun/acentos.h"
#include "comun/family.h"
#include "frame/check.h"
#include "zetostr.h"

using namespace zt;

namespace {

// An owned copy of `cadena` with every byte replaced by its entry in the
// byte accent map.
char *accent_folded_copy(const char *cadena) {
  char *copia = byte_copy(cadena);
  for (char *p = copia; *p; ++p) *p = accent_base(*p);
  return copia;
}

}  // namespace

extern "C" {

int32_t cad_cadenas_compara(const char *cad1, const char *cad2) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, cad1, cad2)) return 0;
  return order_ignoring_case(cad1, cad2);
}

int32_t cad_cadenas_compara_distinguiendo_may_y_min(const char *cad1, const char *cad2) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, cad1, cad2)) return 0;
  return order(cad1, cad2);
}

// Folds whole copies and orders them as cad_cadenas_compara does; the wide
// twin reaches the same order without copies.
int32_t cad_cadenas_compara_lexico_graficamente(const char *cad1, const char *cad2) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, cad1, cad2)) return 0;
  char *uno = accent_folded_copy(cad1);
  char *otro = accent_folded_copy(cad2);
  const int32_t r = cad_cadenas_compara(uno, otro);
  zetostr_destruye(&uno);
  zetostr_destruye(&otro);
  return r;
}

zt_bool cad_cadenas_iguales(const char *cad1, const char *cad2) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, cad1, cad2)) return 0;
  return equal(cad1, cad2);
}

zt_bool cad_cadenas_iguales_may_o_min(const char *cad1, const char *cad2) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, cad1, cad2)) return 0;
  return equal_ignoring_case(cad1, cad2);
}

}  // extern "C"

// Removal of a known prefix or suffix from a caller-held byte string, and
// of the first occurrence of a substring.
//
// A failed prefix or suffix test is reported and the removal still takes
// off as many characters as the prefix or suffix has; a string shorter than
// that is left as it is.
#include "comun/supresion.h"

#include "comun/family.h"
#include "frame/check.h"
#include "zetostr.h"

using namespace zt;

namespace {

// The exact prefix removal up to the release of the old block, which it
// returns (null when *org did not change).
char *detach_checked_prefix(char **org, const char *inicial) {
  if (!ZT_CHECK(kZetostrVia.with(inicial), org != NULL)) return nullptr;
  ZT_CHECK(kZetostrVia.with(inicial), cad_es_subcadena_inicial(*org, inicial) == CIERTO);
  return detach_prefix(ByteFamily{}, org, inicial);
}

}  // namespace

extern "C" {

void cad_suprime_subcadena_inicial(char **org, const char *inicial) {
  char *antigua = detach_checked_prefix(org, inicial);
  zetostr_destruye(&antigua);
}

void cad_suprime_subcadena_inicial_may_o_min(char **org, const char *inicial) {
  if (!ZT_CHECK(kZetostrVia.with(inicial), org != NULL)) return;
  ZT_CHECK(kZetostrVia.with(inicial), cad_es_subcadena_inicial_may_o_min(*org, inicial));
  remove_prefix(ByteFamily{}, org, inicial);
}

void cad_suprime_subcadena_final(char **org, const char *final) {
  if (!ZT_CHECK(kZetostrVia.with(final), org != NULL)) return;
  ZT_CHECK(kZetostrVia.with(final), cad_es_subcadena_final(*org, final));
  remove_suffix(org, final);
}

void cad_suprime_subcadena_final_may_o_min(char **org, const char *final) {
  if (!ZT_CHECK(kZetostrVia.with(final), org != NULL)) return;
  ZT_CHECK(kZetostrVia.with(final), cad_es_subcadena_final_may_o_min(*org, final));
  remove_suffix(org, final);
}

void cad_suprime_subcadenas_inicial_y_final(char **org, const char *inicial, const char *final) {
  // The block the prefix removal replaces is released only after the
  // suffix removal: `final` may be a piece of it.
  char *antigua = detach_checked_prefix(org, inicial);
  cad_suprime_subcadena_final(org, final);
  zetostr_destruye(&antigua);
}

// An absent `cad_a_suprimir` is an ordinary outcome: null, no report.
char *cad_suprime_subcadena(const char *cad_origen, const char *cad_a_suprimir) {
  if (!ZT_CHECK_BOTH(kZetostrVia, cad_origen, cad_a_suprimir)) return nullptr;
  return without_first(ByteFamily{}, cad_origen, cad_a_suprimir);
}

}  // extern "C"

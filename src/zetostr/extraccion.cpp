// Extraction of pieces of byte strings: initial and final pieces, the text
// before or after a separator, and fields by index.
//
// The counts in the signatures are 16-bit, but every length, position and
// count is computed in full width: on a text longer than 65,535 characters
// the pieces cut behind a separator or at a field are exact, and the
// entries never wrap a position.
#include "comun/extraccion.h"

#include "comun/family.h"
#include "frame/check.h"
#include "frame/services.h"
#include "zetostr.h"

using namespace zt;

namespace {

// cad_subcadena_final in full width, with its checks: the pieces cut behind
// an occurrence can be longer than its 16-bit count.
char *final_piece_full_width(const char *org, size_t num_caracteres) {
  using svc::ztstdc_strlen;
  if (!ZT_CHECK(kZetostrVia, org != NULL)) return nullptr;
  const size_t longitud = ztstdc_strlen(org);
  if (!ZT_CHECK_AS(kZetostrVia, "num_caracteres <= ztstdc_strlen(org)", num_caracteres <= longitud))
    return nullptr;
  return final_piece(ByteFamily{}, org, num_caracteres, longitud);
}

}  // namespace

extern "C" {

char *cad_subcadena_inicial(const char *org, uint16_t num_caracteres) {
  const ByteFamily familia;
  if (!ZT_GIVEN(kZetostrVia, org)) return nullptr;
  const size_t longitud = initial_length(familia, org, num_caracteres);
  if (num_caracteres == longitud) return familia.copy(org);
  ZT_CHECK_AS(kZetostrVia, "(unsigned long)num_caracteres < longitud", num_caracteres < longitud);
  return initial_piece(familia, org, num_caracteres, longitud);
}

char *cad_subcadena_inicial_size_t(const char *org, size_t num_caracteres) {
  const ByteFamily familia;
  if (!ZT_GIVEN(kZetostrVia, org)) return nullptr;
  const size_t longitud = initial_length(familia, org, num_caracteres);
  if (num_caracteres == longitud) return familia.copy(org);
  ZT_CHECK(kZetostrVia, num_caracteres < longitud);
  return initial_piece(familia, org, num_caracteres, longitud);
}

char *cad_subcadena_final(const char *org, uint16_t num_caracteres) {
  return final_piece_full_width(org, num_caracteres);
}

char *cad_subcadena_anterior(const char *str, const char *subc) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, str, subc)) return nullptr;
  const char *final = svc::ztstdc_strstr(str, subc);
  if (!ZT_CHECK(kZetostrVia.with(subc), final)) return nullptr;
  return piece_before(ByteFamily{}, str, static_cast<size_t>(final - str));
}

// A null argument is left to the copies, which report it.
char *cad_subcadena_anterior_may_o_min(const char *str, const char *subc) {
  const ByteFamily familia;
  const FoldedMatch match = find_folded(familia, str, subc);
  if (!match.copied) return nullptr;
  if (!ZT_CHECK_AS(kZetostrVia, "(final) != NULL", match.found)) return nullptr;
  // The pieces the case-ignoring steps cut go through the size_t form: the
  // 16-bit counts of the other byte entries could not hold their counts.
  return cad_subcadena_inicial_size_t(str, match.posicion);
}

char *cad_subcadena_posterior(const char *str, const char *subc) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, str, subc)) return nullptr;
  const char *final = svc::ztstdc_strstr(str, subc);
  if (!ZT_GIVEN(kZetostrVia, final)) return nullptr;
  return piece_behind(ByteFamily{}, final, subc);
}

char *cad_subcadena_posterior_may_o_min(const char *str, const char *subc) {
  const ByteFamily familia;
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, str, subc)) return nullptr;
  const FoldedMatch match = find_folded(familia, str, subc);
  if (!ZT_CHECK_AS(kZetostrVia, "(final) != NULL", match.found)) return nullptr;
  return final_piece_full_width(str, match.detras);
}

// Unlike the wide twin's, this entry's `texto` had no check of its own; a
// null one is reported on the byte path rather than read.
char *cad_subcadena(const char *texto, char separador, uint32_t num) {
  return field(ByteFamily{}, texto, separador, num);
}

}  // extern "C"

// Extraction of pieces of wide strings: initial and final pieces, the text
// before or after a separator, and fields by index. Counts and positions
// are 32-bit; the emptiness and count checks of the pieces name the library
// (own wide path), every other check the caller.
#include "comun/extraccion.h"

#include "comun/family.h"
#include "frame/check.h"
#include "frame/services.h"
#include "widestr.h"

using namespace zt;

extern "C" {

// Cuts pieces out of a wide string, which it takes as const: by a count of characters, before or
// after a separator text, or by field number. Each widestr_nousar_ entry packs the caller's module
// and line into a WideFamily, which carries them to the checks and to the helpers that build the
// piece. The searches through find_folded only locate the match and hand its position to the two
// entries that work by count. The widestr_fun_ entries forward with the library's own tag and
// line.
zt_wchar *widestr_nousar_subcadena_inicial(const zt_wchar *org, uint32_t num_caracteres,
                                           const char *modulo_origen, int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(familia.via(), org)) return nullptr;
  // The count goes in along with the text, unlike the plain length call of the final piece; the
  // result is what both comparisons below rely on.
  const size_t longitud = initial_length(familia, org, num_caracteres);
  // With a length of 3, a count of 3 ends here with a copy of the whole text and a count of 2 goes
  // on to initial_piece. The caller gets a separate string even when nothing is cut off.
  if (num_caracteres == longitud) return familia.copy(org);
  ZT_CHECK(kOwnWideVia, num_caracteres < longitud);
  return initial_piece(familia, org, num_caracteres, longitud);
}

// Unlike the initial piece, a count beyond the length ends the call here with null, so final_piece
// runs only with a count from 0 up to the length.
zt_wchar *widestr_nousar_subcadena_final(const zt_wchar *org, uint32_t num_caracteres,
                                         const char *modulo_origen, int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(familia.via(), org)) return nullptr;
  const size_t longitud = svc::ztstdc_wcslen(org);
  // Equality is allowed: for a text of 5 units the counts 0 to 5 pass, and 6 is reported under the
  // library's own path and gives null.
  if (!ZT_CHECK(kOwnWideVia, num_caracteres <= longitud)) return nullptr;
  return final_piece(familia, org, num_caracteres, longitud);
}

// A subc that does not occur is reported as a fault and gives null, so callers that only want to
// know whether it is there need another test first.
zt_wchar *widestr_nousar_subcadena_anterior(const zt_wchar *str, const zt_wchar *subc,
                                            const char *modulo_origen,
                                            int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(familia.via(), str, subc)) return nullptr;
  const zt_wchar *final = svc::ztstdc_wcsstr(str, subc);
  if (!ZT_CHECK(familia.via(), final)) return nullptr;
  // The pointer difference counts zt_wchar units, not bytes: for "clave=valor" and "=" it is 5,
  // the length of the text before the first match.
  return piece_before(familia, str, static_cast<size_t>(final - str));
}

// The match is passed on as a count to the initial piece, so that entry's own null and count
// checks run too, with the same caller location.
zt_wchar *widestr_nousar_subcadena_anterior_may_o_min(const zt_wchar *str, const zt_wchar *subc,
                                                      const char *modulo_origen,
                                                      int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(familia.via(), str, subc)) return nullptr;
  const FoldedMatch match = find_folded(familia, str, subc);
  // The report text is written out because there is no pointer called final here, only the found
  // flag of the match. The position may be used only after this test.
  if (!ZT_CHECK_AS(familia.via(), "final", match.found)) return nullptr;
  return widestr_nousar_subcadena_inicial(str, static_cast<uint32_t>(match.posicion), modulo_origen,
                                          linea_modulo_origen);
}

// Searches like the anterior entry but keeps the found pointer instead of a count; piece_behind
// also needs subc, since final points at the start of the match and not behind it.
zt_wchar *widestr_nousar_subcadena_posterior(const zt_wchar *str, const zt_wchar *subc,
                                             const char *modulo_origen,
                                             int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(familia.via(), str, subc)) return nullptr;
  const zt_wchar *final = svc::ztstdc_wcsstr(str, subc);
  if (!ZT_GIVEN(familia.via(), final)) return nullptr;
  return piece_behind(familia, final, subc);
}

// Hands match.detras to the final piece, where the anterior counterpart hands on match.posicion.
// Swapping the two would still compile.
zt_wchar *widestr_nousar_subcadena_posterior_may_o_min(const zt_wchar *str, const zt_wchar *subc,
                                                       const char *modulo_origen,
                                                       int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(familia.via(), str, subc)) return nullptr;
  const FoldedMatch match = find_folded(familia, str, subc);
  if (!ZT_CHECK_AS(familia.via(), "(final) != NULL", match.found)) return nullptr;
  return widestr_nousar_subcadena_final(str, static_cast<uint32_t>(match.detras), modulo_origen,
                                        linea_modulo_origen);
}

// Nothing is tested here: a null text, a zero separator and a num beyond the last field all reach
// field() as they came.
zt_wchar *widestr_nousar_subcadena(const zt_wchar *texto, zt_wchar separador, uint32_t num,
                                   const char *modulo_origen, int32_t linea_modulo_origen) {
  return field(WideFamily{modulo_origen, linea_modulo_origen}, texto, separador, num);
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
zt_wchar *widestr_fun_subcadena_inicial(const zt_wchar *org, uint32_t num_caracteres) {
  return widestr_nousar_subcadena_inicial(org, num_caracteres, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_subcadena_final(const zt_wchar *org, uint32_t num_caracteres) {
  return widestr_nousar_subcadena_final(org, num_caracteres, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_subcadena_anterior(const zt_wchar *str, const zt_wchar *subc) {
  return widestr_nousar_subcadena_anterior(str, subc, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_subcadena_anterior_may_o_min(const zt_wchar *str, const zt_wchar *subc) {
  return widestr_nousar_subcadena_anterior_may_o_min(str, subc, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_subcadena_posterior(const zt_wchar *str, const zt_wchar *subc) {
  return widestr_nousar_subcadena_posterior(str, subc, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_subcadena_posterior_may_o_min(const zt_wchar *str, const zt_wchar *subc) {
  return widestr_nousar_subcadena_posterior_may_o_min(str, subc, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_subcadena(const zt_wchar *texto, zt_wchar separador, uint32_t num) {
  return widestr_nousar_subcadena(texto, separador, num, kTagWidestr, __LINE__);
}

}  // extern "C"

// Removal of a known prefix or suffix from a caller-held wide string, and
// of the first occurrence of a substring.
//
// A failed prefix or suffix test is reported and the removal still takes
// off as many characters as the prefix or suffix has; a string shorter than
// that is left as it is.
#include "comun/supresion.h"

#include "comun/family.h"
#include "frame/check.h"
#include "frame/services.h"
#include "widestr.h"

using namespace zt;

namespace {

// The detail text of a failed exact suffix test, "[*org], [final]", cut to
// 999 characters so that it ends with its terminator.
constexpr size_t kDetalle = 1000;

// The prefix removal of both prefix entries, which differ only in their
// test: the address is checked first, then `test` makes and reports the
// prefix test (the removal goes on whatever it found).
template <class PrefixTest>
void remove_tested_prefix(const WideFamily &familia, zt_wchar **org, const zt_wchar *inicial,
                          PrefixTest test) {
  if (!ZT_GIVEN(familia.via(), org)) return;
  test();
  remove_prefix(familia, org, inicial);
}

// The suffix removal after its test: the string and the suffix must be
// there (the address was checked first and has not changed).
void remove_checked_suffix(const WideFamily &familia, zt_wchar **org, const zt_wchar *final) {
  if (ZT_GIVEN_BOTH(familia.via(), *org, final)) remove_suffix(org, final);
}

}  // namespace

extern "C" {

void widestr_nousar_suprime_subcadena_inicial(zt_wchar **org, const zt_wchar *inicial,
                                              const char *modulo_origen,
                                              int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  const CallerVia via = familia.via();
  remove_tested_prefix(familia, org, inicial, [&] {
    ZT_CHECK(via, widestr_nousar_es_subcadena_inicial(*org, inicial, modulo_origen,
                                                      linea_modulo_origen) == CIERTO);
  });
}

void widestr_nousar_suprime_subcadena_inicial_may_o_min(zt_wchar **org, const zt_wchar *inicial,
                                                        const char *modulo_origen,
                                                        int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  const CallerVia via = familia.via();
  remove_tested_prefix(familia, org, inicial, [&] {
    ZT_CHECK(via, widestr_nousar_es_subcadena_inicial_may_o_min(*org, inicial, modulo_origen,
                                                                linea_modulo_origen) == CIERTO);
  });
}

void widestr_nousar_suprime_subcadena_final(zt_wchar **org, const zt_wchar *final,
                                            const char *modulo_origen,
                                            int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  const CallerVia via = familia.via();
  if (!ZT_GIVEN(via, org)) return;
  const bool sufijo =
      widestr_nousar_es_subcadena_final(*org, final, modulo_origen, linea_modulo_origen) != 0;
  if (!sufijo) {
    zt_wchar detalle[kDetalle] = {};
    svc::ztstdc__snwprintf(detalle, kDetalle - 1, ZT_W("[%s], [%s]"), *org, final);
    ZT_CHECK_AS(via.with(detalle), "es_subcadena_final", sufijo);
  }
  remove_checked_suffix(familia, org, final);
}

void widestr_nousar_suprime_subcadena_final_may_o_min(zt_wchar **org, const zt_wchar *final,
                                                      const char *modulo_origen,
                                                      int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  const CallerVia via = familia.via();
  if (!ZT_GIVEN(via, org)) return;
  ZT_CHECK(via, widestr_nousar_es_subcadena_final_may_o_min(*org, final, modulo_origen,
                                                            linea_modulo_origen));
  remove_checked_suffix(familia, org, final);
}

// An absent `cad_a_suprimir` is an ordinary outcome: null, no report.
zt_wchar *widestr_nousar_suprime_subcadena(const zt_wchar *cad_origen,
                                           const zt_wchar *cad_a_suprimir,
                                           const char *modulo_origen, int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(familia.via(), cad_origen, cad_a_suprimir)) return nullptr;
  return without_first(familia, cad_origen, cad_a_suprimir);
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
void widestr_fun_suprime_subcadena_inicial(zt_wchar **org, const zt_wchar *inicial) {
  widestr_nousar_suprime_subcadena_inicial(org, inicial, kTagWidestr, __LINE__);
}
void widestr_fun_suprime_subcadena_inicial_may_o_min(zt_wchar **org, const zt_wchar *inicial) {
  widestr_nousar_suprime_subcadena_inicial_may_o_min(org, inicial, kTagWidestr, __LINE__);
}
void widestr_fun_suprime_subcadena_final(zt_wchar **org, const zt_wchar *final) {
  widestr_nousar_suprime_subcadena_final(org, final, kTagWidestr, __LINE__);
}
void widestr_fun_suprime_subcadena_final_may_o_min(zt_wchar **org, const zt_wchar *final) {
  widestr_nousar_suprime_subcadena_final_may_o_min(org, final, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_suprime_subcadena(const zt_wchar *cad_origen,
                                        const zt_wchar *cad_a_suprimir) {
  return widestr_nousar_suprime_subcadena(cad_origen, cad_a_suprimir, kTagWidestr, __LINE__);
}

}  // extern "C"

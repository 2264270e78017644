// Substring tests, word search, blank test, first character and character
// search of wide strings.
#include "comun/busqueda.h"

#include "frame/check.h"
#include "frame/services.h"
#include "widestr.h"

using namespace zt;

// The entries taking two strings check both, first then second.

extern "C" {

// The answer 0 has two meanings: the substring is absent, or one of the strings was null and has
// been reported against the caller's module and line.
zt_bool widestr_nousar_es_subcadena(const zt_wchar *str, const zt_wchar *subc,
                                    const char *modulo_origen, int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  // contains is handed no location, so a null string has to be caught here, while the caller's is
  // still at hand.
  if (!ZT_GIVEN_BOTH(via, str, subc)) return 0;
  return contains(str, subc);
}

// Unlike the exact-case search, this makes no check of its own: the strings go on as they came,
// and the family takes the caller's location to the helper.
zt_bool widestr_nousar_es_subcadena_may_o_min(const zt_wchar *str, const zt_wchar *subc,
                                              const char *modulo_origen,
                                              int32_t linea_modulo_origen) {
  return contains_ignoring_case(WideFamily{modulo_origen, linea_modulo_origen}, str, subc);
}

// The text comes first and the prefix second; swapping them still compiles, since both have the
// same type. With "casa" and "ca" the prefix test holds, with "ca" and "casa" it does not.
zt_bool widestr_nousar_es_subcadena_inicial(const zt_wchar *org, const zt_wchar *inicial,
                                            const char *modulo_origen,
                                            int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(via, org, inicial)) return 0;
  return begins_with(org, inicial);
}

zt_bool widestr_nousar_es_subcadena_inicial_may_o_min(const zt_wchar *org, const zt_wchar *inicial,
                                                      const char *modulo_origen,
                                                      int32_t linea_modulo_origen) {
  // A family rather than a bare via, because the helper needs it as well; its via() serves the
  // null check with the same location.
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(familia.via(), org, inicial)) return 0;
  return begins_with_ignoring_case(familia, org, inicial);
}

zt_bool widestr_nousar_es_subcadena_final(const zt_wchar *org, const zt_wchar *final,
                                          const char *modulo_origen, int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(via, org, final)) return 0;
  return ends_with(org, final);
}

// The suffix helper takes only the two strings, so a plain via for the null check is enough here,
// where the prefix version builds a family.
zt_bool widestr_nousar_es_subcadena_final_may_o_min(const zt_wchar *org, const zt_wchar *final,
                                                    const char *modulo_origen,
                                                    int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN_BOTH(via, org, final)) return 0;
  return ends_with_ignoring_case(org, final);
}

zt_wchar *widestr_nousar_busca_palabra(const zt_wchar *cadena, const zt_wchar *palabra,
                                       const char *modulo_origen, int32_t linea_modulo_origen) {
  const zt_wchar *p = find_word(WideFamily{modulo_origen, linea_modulo_origen}, cadena, palabra);
  // The cast only drops the const that the C signature lacks; no copy is made, so the caller
  // receives the very pointer the helper found.
  return const_cast<zt_wchar *>(p);
}

zt_bool widestr_nousar_es_cadena_en_blanco(const zt_wchar *cadena, const char *modulo_origen,
                                           int32_t linea_modulo_origen) {
  // The null test is left to the helper, which is why the location is passed along with the
  // string.
  return is_blank_string(CallerVia{modulo_origen, linea_modulo_origen}, cadena);
}

// Returns 0 both for a null string and for an empty one, and each case is reported first, so an
// empty string counts here as a caller's error and not as a normal input.
zt_wchar widestr_nousar_obten_primer_char_cadena(const zt_wchar *cadena, const char *modulo_origen,
                                                 int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cadena)) return 0;
  // The message speaks of a length, but looking at the first unit settles the same question
  // without scanning the text. It must follow the null check, since it reads through the pointer.
  if (!ZT_CHECK_AS(via, "ztstdc_wcslen(cadena) > 0", cadena[0] != 0)) return 0;
  return cadena[0];
}

// For c = 0, the terminator.
zt_wchar *widestr_nousar_strchr(const zt_wchar *cadena, zt_wchar c, const char *modulo_origen,
                                int32_t linea_modulo_origen) {
  // A null text yields a null pointer, as does a character that does not occur. For "abc" and c =
  // 0 the result points at index 3, so it is not null.
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cadena)) return nullptr;
  return svc::ztstdc_wcschr(cadena, c);
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
zt_bool widestr_fun_es_subcadena(const zt_wchar *str, const zt_wchar *subc) {
  return widestr_nousar_es_subcadena(str, subc, kTagWidestr, __LINE__);
}
zt_bool widestr_fun_es_subcadena_may_o_min(const zt_wchar *str, const zt_wchar *subc) {
  return widestr_nousar_es_subcadena_may_o_min(str, subc, kTagWidestr, __LINE__);
}
zt_bool widestr_fun_es_subcadena_inicial(const zt_wchar *org, const zt_wchar *inicial) {
  return widestr_nousar_es_subcadena_inicial(org, inicial, kTagWidestr, __LINE__);
}
zt_bool widestr_fun_es_subcadena_inicial_may_o_min(const zt_wchar *org, const zt_wchar *inicial) {
  return widestr_nousar_es_subcadena_inicial_may_o_min(org, inicial, kTagWidestr, __LINE__);
}
zt_bool widestr_fun_es_subcadena_final(const zt_wchar *org, const zt_wchar *final) {
  return widestr_nousar_es_subcadena_final(org, final, kTagWidestr, __LINE__);
}
zt_bool widestr_fun_es_subcadena_final_may_o_min(const zt_wchar *org, const zt_wchar *final) {
  return widestr_nousar_es_subcadena_final_may_o_min(org, final, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_busca_palabra(const zt_wchar *cadena, const zt_wchar *palabra) {
  return widestr_nousar_busca_palabra(cadena, palabra, kTagWidestr, __LINE__);
}
zt_bool widestr_fun_es_cadena_en_blanco(const zt_wchar *cadena) {
  return widestr_nousar_es_cadena_en_blanco(cadena, kTagWidestr, __LINE__);
}
zt_wchar widestr_fun_obten_primer_char_cadena(const zt_wchar *cadena) {
  return widestr_nousar_obten_primer_char_cadena(cadena, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_strchr(const zt_wchar *cadena, zt_wchar c) {
  return widestr_nousar_strchr(cadena, c, kTagWidestr, __LINE__);
}

}  // extern "C"

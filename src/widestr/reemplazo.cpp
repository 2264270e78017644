// Replacement in wide strings: ranges, occurrences and characters.
#include "comun/reemplazo.h"

#include "frame/check.h"
#include "widestr.h"

using namespace zt;

extern "C" {

// Takes the address of the caller's pointer so that replace_range can leave a different string in
// *org. The caller should read *org again afterwards and not rely on earlier copies of the
// pointer. The range is not compared with the text's length at this level.
void widestr_nousar_sustituye_subcadena(zt_wchar **org, uint32_t comienzo, uint32_t num_caracteres,
                                        const zt_wchar *sustituto, const char *modulo_origen,
                                        int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, org)) return;
  // This test must follow the one on org, since it reads through it. For sustituto only null is
  // refused: an empty text passes and reaches replace_range.
  if (!ZT_GIVEN(via, *org)) return;
  if (!ZT_GIVEN(via, sustituto)) return;
  replace_range(via, org, comienzo, num_caracteres, sustituto);
}

// Each failed check returns nullptr before replace_first runs, leaving the text untouched. inicio
// is the one pointer without a check: null is passed along, and what it means is decided in
// replace_first.
zt_wchar *widestr_nousar_reemplaza_texto(zt_wchar **texto_completo,
                                         const zt_wchar *subcadena_a_buscar,
                                         const zt_wchar *subcadena_a_reemplazar,
                                         const zt_wchar *inicio, const char *modulo_origen,
                                         int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, texto_completo)) return nullptr;
  if (!ZT_GIVEN(via, *texto_completo)) return nullptr;
  if (!ZT_GIVEN(via, subcadena_a_buscar)) return nullptr;
  if (!ZT_GIVEN(via, subcadena_a_reemplazar)) return nullptr;
  return replace_first(via, texto_completo, subcadena_a_buscar, subcadena_a_reemplazar, inicio);
}

// The checks go from the outer pointer inwards, and the emptiness test comes last because it reads
// the first character of subcadena_a_buscar, which must be known to be non-null by then. An empty
// replacement text is accepted.
void widestr_nousar_reemplaza_todas_cadenas(zt_wchar **cadena, const zt_wchar *subcadena_a_buscar,
                                            const zt_wchar *subcadena_a_reemplazar,
                                            const char *modulo_origen,
                                            int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cadena)) return;
  if (!ZT_GIVEN(via, *cadena)) return;
  if (!ZT_GIVEN(via, subcadena_a_buscar)) return;
  if (!ZT_GIVEN(via, subcadena_a_reemplazar)) return;
  // An empty search text would match everywhere without end.
  if (!ZT_CHECK_AS(via, "*subcadena_a_buscar != L'\\0'", *subcadena_a_buscar != 0)) return;
  // No caller location goes into replace_all, so whatever must be reported against the caller has
  // to be tested above this call.
  replace_all(cadena, subcadena_a_buscar, subcadena_a_reemplazar);
}

// Only the pointer value is handed on and nothing is returned, so the result stays in the caller's
// buffer.
void widestr_nousar_reemplaza_saltos_linea_por_espacios(zt_wchar *cadena, const char *modulo_origen,
                                                        int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cadena)) return;
  breaks_to_spaces(cadena);
}

// Both characters are single zt_wchar units, so a character encoded as two units cannot be named
// in one call. Neither value is tested here, 0 included.
void widestr_nousar_sustituye_caracter(zt_wchar *cadena_existente, zt_wchar caracter_buscado,
                                       zt_wchar caracter_nuevo, const char *modulo_origen,
                                       int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cadena_existente)) return;
  replace_char(cadena_existente, caracter_buscado, caracter_nuevo);
}

// The string comes by pointer and not by address, in contrast to the substring entries above: the
// caller's pointer cannot be changed, and the shortened text stays in the same buffer.
void widestr_nousar_elimina_caracter(zt_wchar *cadena_existente, zt_wchar caracter,
                                     const char *modulo_origen, int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cadena_existente)) return;
  delete_char(cadena_existente, caracter);
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
void widestr_fun_sustituye_subcadena(zt_wchar **org, uint32_t comienzo, uint32_t num_caracteres,
                                     const zt_wchar *sustituto) {
  // The address is forwarded as it came, so the pointer that may change is the caller's own and
  // not a copy held here.
  widestr_nousar_sustituye_subcadena(org, comienzo, num_caracteres, sustituto, kTagWidestr,
                                     __LINE__);
}
zt_wchar *widestr_fun_reemplaza_texto(zt_wchar **texto_completo, const zt_wchar *subcadena_a_buscar,
                                      const zt_wchar *subcadena_a_reemplazar,
                                      const zt_wchar *inicio) {
  return widestr_nousar_reemplaza_texto(texto_completo, subcadena_a_buscar, subcadena_a_reemplazar,
                                        inicio, kTagWidestr, __LINE__);
}
void widestr_fun_reemplaza_todas_cadenas(zt_wchar **cadena, const zt_wchar *subcadena_a_buscar,
                                         const zt_wchar *subcadena_a_reemplazar) {
  // The null checks and the refusal of an empty search text are made in the located entry, so this
  // forwarder needs none.
  widestr_nousar_reemplaza_todas_cadenas(cadena, subcadena_a_buscar, subcadena_a_reemplazar,
                                         kTagWidestr, __LINE__);
}
void widestr_fun_reemplaza_saltos_linea_por_espacios(zt_wchar *cadena) {
  widestr_nousar_reemplaza_saltos_linea_por_espacios(cadena, kTagWidestr, __LINE__);
}
void widestr_fun_sustituye_caracter(zt_wchar *cadena_existente, zt_wchar caracter_buscado,
                                    zt_wchar caracter_nuevo) {
  widestr_nousar_sustituye_caracter(cadena_existente, caracter_buscado, caracter_nuevo, kTagWidestr,
                                    __LINE__);
}
void widestr_fun_elimina_caracter(zt_wchar *cadena_existente, zt_wchar caracter) {
  // A null string is stopped in the located entry. Its report then carries the library's tag, so
  // it does not tell which user of this short form passed the null.
  widestr_nousar_elimina_caracter(cadena_existente, caracter, kTagWidestr, __LINE__);
}

}  // extern "C"

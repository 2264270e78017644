// Trimming, squeezing, padding, abbreviation and underlining of wide
// strings.
#include "comun/recorte.h"

#include "frame/check.h"
#include "widestr.h"

using namespace zt;

extern "C" {

// Works in place on the caller's buffer. Only the pointer value goes on to trim_right and nothing
// is returned, so the caller's own pointer names the same buffer afterwards; the text must be
// writable.
void widestr_nousar_RTrim(zt_wchar *linea, const char *modulo_origen, int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, linea)) return;
  trim_right(linea);
}

void widestr_nousar_LTrim(zt_wchar *cad, const char *modulo_origen, int32_t linea_modulo_origen) {
  const CallerVia via{modulo_origen, linea_modulo_origen};
  // A null string ends the call here, because trim_left receives no location with which to name
  // the caller in a report.
  if (!ZT_GIVEN(via, cad)) return;
  trim_left(cad);
}

// There is no check at this level, unlike in the in-place trims above: a null cadena goes on to
// trimmed_copy together with the family that carries the caller's location. The source is const,
// and the answer is the returned pointer.
zt_wchar *widestr_nousar_RTrim_cadena(const zt_wchar *cadena, const char *modulo_origen,
                                      int32_t linea_modulo_origen) {
  return trimmed_copy(WideFamily{modulo_origen, linea_modulo_origen}, cadena);
}

void widestr_nousar_elimina_espacios_no_necesarios(zt_wchar *cadena, const char *modulo_origen,
                                                   int32_t linea_modulo_origen) {
  // The check uses via and squeeze gets a family built from the same two values, so both work with
  // one caller location.
  const CallerVia via{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(via, cadena)) return;
  squeeze(WideFamily{modulo_origen, linea_modulo_origen}, cadena);
}

// Neither cadena nor size is tested here. Both go on unchanged, so the treatment of a null text or
// of a size shorter than the text belongs in pad_right and not in this wrapper.
zt_wchar *widestr_nousar_pad_cadena(const zt_wchar *cadena, size_t size, const char *modulo_origen,
                                    int32_t linea_modulo_origen) {
  return pad_right(WideFamily{modulo_origen, linea_modulo_origen}, cadena, size);
}

zt_wchar *widestr_nousar_pad_cadena_izq(const zt_wchar *cadena, size_t size,
                                        const char *modulo_origen, int32_t linea_modulo_origen) {
  return pad_left(WideFamily{modulo_origen, linea_modulo_origen}, cadena, size);
}

// This entry does not reduce rellenar_derecha to CIERTO or 0 first; the value goes on as the
// caller passed it.
zt_wchar *widestr_nousar_pad_cadena_centrada(const zt_wchar *cadena, size_t size,
                                             zt_bool rellenar_derecha, const char *modulo_origen,
                                             int32_t linea_modulo_origen) {
  return pad_centre(WideFamily{modulo_origen, linea_modulo_origen}, cadena, size, rellenar_derecha);
}

// The size limit has 16 bits, whereas the pad entries take a size_t. A larger argument is
// converted modulo 65536 before the body runs, so 65546 would arrive as 10; callers that compute
// the limit must keep it within 65535.
zt_wchar *widestr_nousar_abrevia_cadena_con_puntos(const zt_wchar *cad_a_abreviar,
                                                   uint16_t tamMaxCad_destino, zt_bool rellenar,
                                                   const char *modulo_origen,
                                                   int32_t linea_modulo_origen) {
  return abbreviate(WideFamily{modulo_origen, linea_modulo_origen}, cad_a_abreviar,
                    tamMaxCad_destino, rellenar);
}

zt_wchar *widestr_nousar_genera_subrayado(const zt_wchar *org, const char *modulo_origen,
                                          int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  // A null org is answered with nullptr before underline runs.
  if (!ZT_GIVEN(familia.via(), org)) return nullptr;
  return underline(familia, org);
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
void widestr_fun_RTrim(zt_wchar *linea) { widestr_nousar_RTrim(linea, kTagWidestr, __LINE__); }
void widestr_fun_LTrim(zt_wchar *cad) { widestr_nousar_LTrim(cad, kTagWidestr, __LINE__); }
zt_wchar *widestr_fun_RTrim_cadena(const zt_wchar *cadena) {
  // The tag fills the source name and __LINE__ the caller line, so code added above this point
  // changes the number reported.
  return widestr_nousar_RTrim_cadena(cadena, kTagWidestr, __LINE__);
}
void widestr_fun_elimina_espacios_no_necesarios(zt_wchar *cadena) {
  widestr_nousar_elimina_espacios_no_necesarios(cadena, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_pad_cadena(const zt_wchar *cadena, size_t size) {
  return widestr_nousar_pad_cadena(cadena, size, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_pad_cadena_izq(const zt_wchar *cadena, size_t size) {
  return widestr_nousar_pad_cadena_izq(cadena, size, kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_pad_cadena_centrada(const zt_wchar *cadena, size_t size,
                                          zt_bool rellenar_derecha) {
  return widestr_nousar_pad_cadena_centrada(cadena, size, rellenar_derecha, kTagWidestr, __LINE__);
}
// The 16-bit limit of the located entry holds here too, since the parameter has the same type.
zt_wchar *widestr_fun_abrevia_cadena_con_puntos(const zt_wchar *cad_a_abreviar,
                                                uint16_t tamMaxCad_destino, zt_bool rellenar) {
  return widestr_nousar_abrevia_cadena_con_puntos(cad_a_abreviar, tamMaxCad_destino, rellenar,
                                                  kTagWidestr, __LINE__);
}
zt_wchar *widestr_fun_genera_subrayado(const zt_wchar *org) {
  return widestr_nousar_genera_subrayado(org, kTagWidestr, __LINE__);
}

}  // extern "C"

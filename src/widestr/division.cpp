// Splitting wide strings into string lists: at a separator string (with or
// without the trailing spaces) or unit, into an argument list, into words;
// and the count of an argument list's pieces. Counts and positions are
// 32-bit or wider; every check names the caller.
#include "comun/division.h"

#include "comun/family.h"
#include "frame/check.h"
#include "widestr.h"

using namespace zt;

extern "C" {

uint32_t widestr_nousar_lista_de_subcadenas(const zt_wchar *texto, const zt_wchar *cad_separador,
                                            zt_wchar ***lista, const char *modulo_origen,
                                            int32_t linea_modulo_origen) {
  return split_at(WideFamily{modulo_origen, linea_modulo_origen}, texto, cad_separador, lista,
                  Blanks::kTrimmed);
}

uint32_t widestr_nousar_lista_de_subcadenas_sin_eliminar_blancos(const zt_wchar *texto,
                                                                 const zt_wchar *cad_separador,
                                                                 zt_wchar ***lista,
                                                                 const char *modulo_origen,
                                                                 int32_t linea_modulo_origen) {
  return split_at(WideFamily{modulo_origen, linea_modulo_origen}, texto, cad_separador, lista,
                  Blanks::kKept);
}

// A zero separator makes the empty separator string, which never occurs.
uint32_t widestr_nousar_lista_de_subcadenas_un_separador(const zt_wchar *texto, zt_wchar separador,
                                                         zt_wchar ***lista,
                                                         const char *modulo_origen,
                                                         int32_t linea_modulo_origen) {
  const zt_wchar cad_separador[2] = {separador, 0};
  return widestr_nousar_lista_de_subcadenas(texto, cad_separador, lista, modulo_origen,
                                            linea_modulo_origen);
}

// The null entry that ends the list is counted and, like every null entry,
// reported by the wide list destroy when the list is released.
uint32_t widestr_nousar_lista_de_subcadenas_para_parametros(const zt_wchar *texto,
                                                            zt_wchar separador, zt_wchar ***lista,
                                                            const char *modulo_origen,
                                                            int32_t linea_modulo_origen) {
  return split_arguments(WideFamily{modulo_origen, linea_modulo_origen}, texto, separador, lista);
}

uint32_t widestr_nousar_lista_de_subcadenas_separadas_por_n_espacios(const zt_wchar *txt,
                                                                     zt_wchar ***lista,
                                                                     const char *modulo_origen,
                                                                     int32_t linea_modulo_origen) {
  return split_words(WideFamily{modulo_origen, linea_modulo_origen}, txt, lista);
}

uint32_t widestr_nousar_numero_de_subcadenas(const zt_wchar *txt, zt_wchar separador,
                                             const char *modulo_origen,
                                             int32_t linea_modulo_origen) {
  const WideFamily familia{modulo_origen, linea_modulo_origen};
  if (!ZT_GIVEN(familia.via(), txt)) return 0;
  return count_arguments(familia, txt, separador);
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
uint32_t widestr_fun_lista_de_subcadenas(const zt_wchar *texto, const zt_wchar *cad_separador,
                                         zt_wchar ***lista) {
  return widestr_nousar_lista_de_subcadenas(texto, cad_separador, lista, kTagWidestr, __LINE__);
}
uint32_t widestr_fun_lista_de_subcadenas_sin_eliminar_blancos(const zt_wchar *texto,
                                                              const zt_wchar *cad_separador,
                                                              zt_wchar ***lista) {
  return widestr_nousar_lista_de_subcadenas_sin_eliminar_blancos(texto, cad_separador, lista,
                                                                 kTagWidestr, __LINE__);
}
uint32_t widestr_fun_lista_de_subcadenas_un_separador(const zt_wchar *texto, zt_wchar separador,
                                                      zt_wchar ***lista) {
  return widestr_nousar_lista_de_subcadenas_un_separador(texto, separador, lista, kTagWidestr,
                                                         __LINE__);
}
uint32_t widestr_fun_lista_de_subcadenas_para_parametros(const zt_wchar *texto, zt_wchar separador,
                                                         zt_wchar ***lista) {
  return widestr_nousar_lista_de_subcadenas_para_parametros(texto, separador, lista, kTagWidestr,
                                                            __LINE__);
}
uint32_t widestr_fun_lista_de_subcadenas_separadas_por_n_espacios(const zt_wchar *txt,
                                                                  zt_wchar ***lista) {
  return widestr_nousar_lista_de_subcadenas_separadas_por_n_espacios(txt, lista, kTagWidestr,
                                                                     __LINE__);
}
uint32_t widestr_fun_numero_de_subcadenas(const zt_wchar *txt, zt_wchar separador) {
  return widestr_nousar_numero_de_subcadenas(txt, separador, kTagWidestr, __LINE__);
}

}  // extern "C"

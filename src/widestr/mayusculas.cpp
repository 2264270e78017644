// Case conversion of wide strings and single wide characters, in place.
// Unlike the byte family (zetostr/mayusculas.cpp), which follows the C
// library's locale, wide text is converted by the system's simple case
// mapping, and the language service decides whether the user locale's
// linguistic casing is tried first.
#include <algorithm>
#include <climits>

#include "comun/family.h"
#include "comun/text.h"
#include "frame/check.h"
#include "frame/services.h"
#include "platform/platform.h"
#include "widestr.h"

using namespace zt;

namespace {

// The wide conversion's direction value.
enum Direction : uint16_t { kMayusculas = 0, kMinusculas = 1 };

// Language codes of the language service: 0 to kUltimoIdioma are known, and
// kIdiomaLinguistico is the one whose text gets linguistic casing.
constexpr int32_t kUltimoIdioma = 41;
constexpr int32_t kIdiomaLinguistico = 33;

// The single-character entries take no caller location; their reports name
// this source instead.
constexpr char kFuentePropia[] = "src/widestr/mayusculas.cpp";

// The simple mapping of n units. The system call counts in 32 bits, so a
// longer text goes in parts.
void plain_case(zt_wchar *cadena, size_t n, Direction direccion) {
  while (n > 0) {
    const auto parte = static_cast<uint32_t>(std::min<size_t>(n, UINT32_MAX));
    if (direccion == kMinusculas)
      platform::CharLowerBuffW(cadena, parte);
    else
      platform::CharUpperBuffW(cadena, parte);
    cadena += parte;
    n -= parte;
  }
}

// The user locale's linguistic casing of the len_cadena units of `cadena`
// and its terminator, through a copy. False when the mapping could not be
// made, so that the simple mapping takes over.
bool linguistic_case(const WideFamily &familia, zt_wchar *cadena, size_t len_cadena,
                     Direction direccion) {
  const CallerVia via = familia.via();
  if (!ZT_GIVEN(via, cadena)) return false;
  if (len_cadena == 0) return true;
  // The system call counts in int; a longer text is left to the simple
  // mapping.
  if (len_cadena >= INT_MAX) return false;
  zt_wchar *copia = familia.copy(cadena);
  // The copy ends at the text's first terminator: for the character 0 of a
  // single-character entry it is one unit shorter than len_cadena + 1, and
  // the mapping must not be let write past it.
  const size_t sitio = std::min(len_cadena, Text<zt_wchar>::length(copia)) + 1;
  const uint32_t flags =
      platform::LCMAP_LINGUISTIC_CASING |
      (direccion == kMinusculas ? platform::LCMAP_LOWERCASE : platform::LCMAP_UPPERCASE);
  const int res = platform::LCMapStringEx(nullptr, flags, cadena, static_cast<int>(len_cadena + 1),
                                          copia, static_cast<int>(sitio), nullptr, nullptr, 0);
  bool hecho = false;
  if (res == 0) {
    // Lack of room means the linguistic form is longer than the text: the
    // simple mapping is then the expected answer, not a fault.
    const uint32_t ultimo_error = platform::GetLastError();
    ZT_CHECK_AS(via.with(cadena), "le == ERROR_INSUFFICIENT_BUFFER",
                ultimo_error == platform::ERROR_INSUFFICIENT_BUFFER);
  } else {
    ZT_CHECK_AS(via.with(cadena), "(DWORD)res == (len_cadena + 1)",
                static_cast<uint32_t>(res) == len_cadena + 1);
    const zt_wchar *resultado = svc::ztstdc_wcsncpy(cadena, copia, len_cadena + 1);
    ZT_GIVEN(via, resultado);
    hecho = true;
  }
  release(copia);
  return hecho;
}

// The wide conversion of n units of `cadena`. The language is asked anew on
// every call.
void convert(const WideFamily &familia, zt_wchar *cadena, size_t n, Direction direccion) {
  const int32_t idioma = svc::msidioma_dame_idioma();
  if (idioma < 0 || idioma > kUltimoIdioma) {
    svc::error_interno_default_error(nullptr, nullptr, kTagWidestr, __LINE__, 0);
    return;
  }
  if (idioma == kIdiomaLinguistico && linguistic_case(familia, cadena, n, direccion)) return;
  plain_case(cadena, n, direccion);
}

void convert_string(const WideFamily &familia, zt_wchar *cadena, Direction direccion) {
  if (!ZT_GIVEN(familia.via(), cadena)) return;
  convert(familia, cadena, Text<zt_wchar>::length(cadena), direccion);
}

zt_wchar convert_character(zt_wchar caracter, Direction direccion, int32_t linea) {
  zt_wchar buffer[2] = {caracter, 0};
  convert(WideFamily{kFuentePropia, linea}, buffer, 1, direccion);
  return buffer[0];
}

}  // namespace

extern "C" {

void widestr_nousar_convertir_a_mayusculas(zt_wchar *cadena, const char *modulo_origen,
                                           int32_t linea_modulo_origen) {
  convert_string(WideFamily{modulo_origen, linea_modulo_origen}, cadena, kMayusculas);
}

void widestr_nousar_convertir_a_minusculas(zt_wchar *cadena, const char *modulo_origen,
                                           int32_t linea_modulo_origen) {
  convert_string(WideFamily{modulo_origen, linea_modulo_origen}, cadena, kMinusculas);
}

zt_wchar widestr_convertir_caracter_a_mayusculas(zt_wchar caracter) {
  return convert_character(caracter, kMayusculas, __LINE__);
}

zt_wchar widestr_convertir_caracter_a_minusculas(zt_wchar caracter) {
  return convert_character(caracter, kMinusculas, __LINE__);
}

// The library's own location for callers that have none to give: the
// caller line each forwarder reports is the line of its __LINE__.
void widestr_fun_convertir_a_mayusculas(zt_wchar *cadena) {
  widestr_nousar_convertir_a_mayusculas(cadena, kTagWidestr, __LINE__);
}
void widestr_fun_convertir_a_minusculas(zt_wchar *cadena) {
  widestr_nousar_convertir_a_minusculas(cadena, kTagWidestr, __LINE__);
}

}  // extern "C"

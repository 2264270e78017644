// Substring tests, word search, blank test and first character of byte
// strings.
#include "comun/busqueda.h"

#include "frame/check.h"
#include "frame/services.h"
#include "zetostr.h"

using namespace zt;

namespace {

// Blanks that end the initial word, by isspace. Bytes 0x80-0xFF are not
// blank: sign-extended they fall outside the values isspace is defined for.
bool is_space(char c) {
  const unsigned char v = static_cast<unsigned char>(c);
  return v < 0x80 && svc::ztstdc_isspace(v) != 0;
}

// The ASCII characters that isspace calls blank, skipped as one run.
constexpr char kSpaces[] = " \t\n\v\f\r";

}  // namespace

// The entries taking two strings check both, first then second; each
// check's report carries the other string as its message.

extern "C" {

zt_bool cad_es_subcadena(const char *str, const char *subc) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, str, subc)) return 0;
  return contains(str, subc);
}

zt_bool cad_es_subcadena_may_min(const char *str, const char *subc) {
  return contains_ignoring_case(ByteFamily{}, str, subc);
}

zt_bool cad_es_subcadena_inicial(const char *org, const char *inicial) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, org, inicial)) return 0;
  return begins_with(org, inicial);
}

zt_bool cad_es_subcadena_inicial_may_o_min(const char *org, const char *inicial) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, org, inicial)) return 0;
  return begins_with_ignoring_case(ByteFamily{}, org, inicial);
}

zt_bool cad_es_subcadena_final(const char *org, const char *final) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, org, final)) return 0;
  return ends_with(org, final);
}

zt_bool cad_es_subcadena_final_may_o_min(const char *org, const char *final) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, org, final)) return 0;
  return ends_with_ignoring_case(org, final);
}

char *cad_busca_palabra(const char *cadena, const char *palabra) {
  const char *p = find_word(ByteFamily{}, cadena, palabra);
  return const_cast<char *>(p);
}

// Only blanks end the word here, unlike the word search: "hola," does not
// begin with the word "hola".
zt_bool cad_es_palabra_inicial(const char *org, const char *inicial) {
  if (!ZT_BOTH_NOT_NULL(kZetostrVia, org, inicial)) return 0;
  const char *t = org + svc::ztstdc_strspn(org, kSpaces);
  // The comparison stops at the shorter text's end: the rest of a long text
  // is not read.
  const size_t n = svc::ztstdc_strlen(inicial);
  if (svc::ztstdc_strncmp(t, inicial, n) != 0) return 0;
  return answer(t[n] == '\0' || is_space(t[n]));
}

zt_bool cad_es_cadena_en_blanco(const char *cadena) { return is_blank_string(kZetostrVia, cadena); }

char cad_obten_primer_char_cadena(const char *cadena) {
  if (!ZT_GIVEN(kZetostrVia, cadena)) return 0;
  if (!ZT_CHECK_AS(kZetostrVia, "ztstdc_strlen(cadena)>0", cadena[0] != '\0')) return 0;
  return cadena[0];
}

}  // extern "C"

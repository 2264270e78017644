// Creation, copies and destruction of byte strings.
#include "comun/creacion.h"

#include "frame/check.h"
#include "frame/services.h"
#include "zetostr.h"

using namespace zt;

namespace {

// The copy of `cadena` in a block of its length + 1 that `take` gives.
char *copy_in_block(const char *cadena, void *(*take)(size_t, size_t)) {
  if (!ZT_CHECK(kZetostrVia, cadena != NULL)) return nullptr;
  const size_t tamanyo = svc::ztstdc_strlen(cadena) + 1;
  auto *nueva = static_cast<char *>(take(tamanyo, sizeof(char)));
  if (!ZT_CHECK(kZetostrVia, nueva != NULL)) return nullptr;
  // The length is known: a copy of that many bytes, terminator included,
  // rather than a second scan for it.
  svc::ztstdc_memcpy(nueva, cadena, tamanyo);
  return nueva;
}

}  // namespace

char *zt::byte_copy(const char *cadena) {
  return copy_in_block(cadena, svc::zetospy_nousar_calloc);
}

extern "C" {

char *creacadena(size_t n) { return new_block<char>(n); }

char *creacadena_con_caracter(size_t n, char caracter) {
  const bool fill = ZT_CHECK(kZetostrVia, caracter != '\0');
  char *cadena = creacadena(with_terminator(n));
  if (fill) svc::ztstdc_memset(cadena, static_cast<unsigned char>(caracter), n);
  return cadena;
}

// A host's memory service may give no block here: the copy reports it and
// gives null.
char *cad_copia_cadena(const char *cadena) {
  return copy_in_block(cadena, svc::zetospy_nousar_calloc_as_given);
}

char *cad_copia_cadena_opcional(const char *cadena) {
  return cadena ? cad_copia_cadena(cadena) : nullptr;
}

void zetostr_copia_si_no_null(char **destino, const char *cadena) {
  copy_if_given(ByteFamily{}, destino, cadena);
}

// No check. A null address is not passed on: the memory service is only
// promised the address of a variable.
void zetostr_destruye(char **cadena) {
  if (cadena) svc::zetospy_nousar_free_pp(cadena, sizeof(char));
}

void zetostr_destruye_opcional(char **str) {
  if (!ZT_GIVEN(kZetostrVia, str)) return;
  zetostr_destruye(str);
}

void zetostr_destruyeListaCadenas(uint32_t nlineas, char ***lista) {
  destroy_list(ByteFamily{}, nlineas, lista);
}

void zetostr_sustituye(char **org, const char *nueva) { replace(ByteFamily{}, org, nueva); }

size_t cad_longitud_cadena(const char *cadena) { return length(kZetostrVia, cadena); }

zt_bool cad_es_cadena_vacia(const char *cadena) { return is_empty(kZetostrVia, cadena); }

}  // extern "C"

// Concatenation, insertion and line lists of byte strings.
#include "comun/concatenacion.h"

#include <functional>

#include "frame/check.h"
#include "frame/services.h"
#include "zetostr.h"

using namespace zt;

extern "C" {

// Grows the caller's block in place: one reallocation to exactly the joined
// length plus one.
void cad_concatena(char **org, const char *str) {
  if (!ZT_CHECK(kZetostrVia.with(str), org != NULL)) return;
  if (!ZT_CHECK(kZetostrVia, str != NULL)) return;
  if (*org == nullptr) {
    *org = cad_copia_cadena(str);
    return;
  }
  const size_t longitud = svc::ztstdc_strlen(*org);
  const size_t anadida = svc::ztstdc_strlen(str);
  // `str` may be the caller's own text or a tail of it (s = s + s): the
  // reallocation may move it, so it is found again in the new block.
  const char *inicio = *org;
  const bool propia = std::less_equal<const char *>()(inicio, str) &&
                      std::less_equal<const char *>()(str, inicio + longitud);
  const size_t desde = propia ? static_cast<size_t>(str - inicio) : 0;
  char *bloque = static_cast<char *>(svc::zetospy_nousar_realloc(*org, longitud + anadida + 1));
  *org = bloque;
  // Copied by length, not as a string, since a tail of the block itself is
  // read while its terminator is overwritten.
  svc::ztstdc_memcpy(bloque + longitud, propia ? bloque + desde : str, anadida);
  bloque[longitud + anadida] = '\0';
}

void cad_concatena_caracter(char **org, char caracter) {
  ZT_CHECK(kZetostrVia, caracter != '\0');
  // A zero character makes this the empty string, which changes nothing.
  const char par[2] = {caracter, '\0'};
  cad_concatena(org, par);
}

void cad_concatena_original(char **org, char **str) {
  if (!ZT_GIVEN(kZetostrVia, str)) return;
  cad_concatena(org, *str);
  zetostr_destruye(str);
}

void zetostr_inserta_al_principio(char **org, const char *str) {
  if (!ZT_CHECK(kZetostrVia.with(str), org != NULL)) return;
  insert_in_front(ByteFamily{}, org, str);
}

void zetostr_union_si_no_null(char **destino, const char *cadena1, const char *cadena2) {
  // Both strings are checked before anything else: the second check reads
  // nothing, so a null first string does not hide a null second one.
  const bool hay_cadena1 = ZT_GIVEN(kZetostrVia, cadena1);
  const bool hay_cadena2 = ZT_GIVEN(kZetostrVia, cadena2);
  if (!destino || !hay_cadena1 || !hay_cadena2) return;
  // The join is built apart and stored whole: a copy that the memory
  // service gave no block for has been reported, and leaves the
  // destination as it was. The old value is the caller's: overwritten, not
  // released.
  char *union_ = cad_copia_cadena(cadena1);
  if (!union_) return;
  cad_concatena(&union_, " - ");
  cad_concatena(&union_, cadena2);
  *destino = union_;
}

void cad_anade_linea(char ***texto, const char *str, uint32_t *numlineas) {
  append_line(ByteFamily{}, texto, str, numlineas);
}

void cad_anade_linea_sin_interpretar(char ***texto, const char *str, uint32_t *numlineas) {
  if (!ZT_CHECK(kZetostrVia, texto && numlineas)) return;
  push_line(ByteFamily{}, texto, numlineas, str);
}

}  // extern "C"

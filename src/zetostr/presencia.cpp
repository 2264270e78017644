// Text presence and replace-if-different of byte strings.
#include "frame/check.h"
#include "zetostr.h"

using namespace zt;

extern "C" {

// No check: a null string simply has no text.
zt_bool zetostr_hay_texto(const char *cadena) {
  return cadena && cadena[0] != '\0' && !cad_es_cadena_en_blanco(cadena) ? CIERTO : 0;
}

void zetostr_sustituye_cadena(char **cadena_existente, const char *nueva, zt_bool *hay_cambios) {
  if (!ZT_GIVEN(kZetostrVia, cadena_existente)) return;
  const bool have_flag = ZT_GIVEN(kZetostrVia, hay_cambios);
  if (cad_cadenas_iguales(*cadena_existente, nueva)) return;
  // A change that could not be recorded is not made.
  if (!have_flag) return;
  // Copied before the old string goes, so that `nueva` may be a piece of it.
  // A null `nueva` has been reported; the old string stays.
  char *copia = cad_copia_cadena(nueva);
  if (!copia) return;
  zetostr_destruye(cadena_existente);
  *cadena_existente = copia;
  // Only ever set: the caller clears the flag and may share it between calls.
  *hay_cambios = CIERTO;
}

}  // extern "C"

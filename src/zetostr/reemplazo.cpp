// Replacement in byte strings: ranges, occurrences and characters.
#include "comun/reemplazo.h"

#include "frame/check.h"
#include "zetostr.h"

using namespace zt;

extern "C" {

// The order of the checks matters: `*org` may be read only once `org` is known not to be null. The
// first two reports carry `sustituto` as their message before it has been checked itself, so it
// may be null there. The range is handed on as the caller gave it.
void cad_sustituye_subcadena(char **org, uint32_t comienzo, uint32_t num_caracteres,
                             const char *sustituto) {
  if (!ZT_CHECK(kZetostrVia.with(sustituto), org != NULL)) return;
  if (!ZT_CHECK(kZetostrVia.with(sustituto), *org != NULL)) return;
  if (!ZT_CHECK(kZetostrVia, sustituto != NULL)) return;
  replace_range(kZetostrVia, org, comienzo, num_caracteres, sustituto);
}

// A failed check gives null and leaves the text as it was. `inicio` is the one argument not
// checked here: a null one reaches replace_first as it is.
char *cad_reemplaza_texto(char **texto_completo, const char *subcadena_a_buscar,
                          const char *subcadena_a_reemplazar, const char *inicio) {
  if (!ZT_GIVEN(kZetostrVia, texto_completo)) return nullptr;
  if (!ZT_GIVEN(kZetostrVia, *texto_completo)) return nullptr;
  if (!ZT_GIVEN(kZetostrVia, subcadena_a_buscar)) return nullptr;
  if (!ZT_GIVEN(kZetostrVia, subcadena_a_reemplazar)) return nullptr;
  return replace_first(kZetostrVia, texto_completo, subcadena_a_buscar, subcadena_a_reemplazar,
                       inicio);
}

// The replacement's length is taken in full width, so a text longer than
// 65,535 bytes is never searched again.
void cad_reemplaza_todas_cadenas(char **cadena, const char *subcadena_a_buscar,
                                 const char *subcadena_a_reemplazar) {
  if (!ZT_GIVEN(kZetostrVia, cadena)) return;
  // The expression is spelled out because the report shows this text, not the condition that is
  // tested.
  if (!ZT_CHECK_AS(kZetostrVia, "(texto) != NULL", *cadena != nullptr)) return;
  if (!ZT_GIVEN(kZetostrVia, subcadena_a_buscar)) return;
  if (!ZT_GIVEN(kZetostrVia, subcadena_a_reemplazar)) return;
  // An empty search text would match everywhere without end.
  if (!ZT_CHECK(kZetostrVia, *subcadena_a_buscar != '\0')) return;
  // The search text has at least one character by now, so each match covers some text.
  replace_all(cadena, subcadena_a_buscar, subcadena_a_reemplazar);
}

// Takes the string itself, not its address, so the caller's pointer cannot be changed from here.
void cad_reemplaza_saltos_linea_por_espacios(char *cadena) {
  if (!ZT_GIVEN(kZetostrVia, cadena)) return;
  breaks_to_spaces(cadena);
}

void zetostr_sustituye_caracter(char *cadena_existente, char caracter_buscado,
                                char caracter_nuevo) {
  if (!ZT_GIVEN(kZetostrVia, cadena_existente)) return;
  replace_char(cadena_existente, caracter_buscado, caracter_nuevo);
}

// Removing characters can only shorten the text, so the caller's block is large enough and no
// address of the pointer is needed.
void zetostr_elimina_caracter(char *cadena_existente, char caracter) {
  if (!ZT_GIVEN(kZetostrVia, cadena_existente)) return;
  delete_char(cadena_existente, caracter);
}

}  // extern "C"

// Marks of stored texts: marking both ends, reading the end marks back,
// escaping character by character, and the line-break test.
#include "comun/marcas.h"

#include "frame/check.h"
#include "tratatxt.h"
#include "widestr.h"

using namespace zt;

extern "C" {

// No entry here tests `cadena`; a null one reaches the shared template as it is.
char *tratatxt_prepara_almohadilla_espacios_y_salto_linea(const char *cadena) {
  return prepare_for_storage(ByteFamily{}, cadena);
}

zt_wchar *tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(const zt_wchar *cadena) {
  // The wide family is built anew in each call, with this module's tag and the line of this
  // statement; the byte family takes neither.
  return prepare_for_storage(WideFamily{kTagTratatxt, __LINE__}, cadena);
}

char *tratatxt_convierte_espacio_y_salto_linea(const char *cadena) {
  return read_end_marks(ByteFamily{}, cadena);
}

zt_wchar *tratatxt_convierte_espacio_y_salto_linea_u(const zt_wchar *cadena) {
  return read_end_marks(WideFamily{kTagTratatxt, __LINE__}, cadena);
}

char *tratatxt_recupera_espacio_y_salto_linea(const char *cadena) {
  // Despite `recupera` in the name, this direction escapes; reading end marks back is the
  // `convierte` pair's work.
  return escape_for_storage(ByteFamily{}, cadena);
}

zt_wchar *tratatxt_recupera_espacio_y_salto_linea_u(const zt_wchar *cadena) {
  return escape_for_storage(WideFamily{kTagTratatxt, __LINE__}, cadena);
}

zt_bool tratatxt_texto_posee_salto_linea(const zt_wchar *texto) {
  // Only a line feed is sought, so "\r\n" counts through its second character.
  return widestr_nousar_es_subcadena(texto, ZT_W("\n"), kTagTratatxt, __LINE__);
}

}  // extern "C"

/* The public headers compile as C11 and their entries link from C. */
#include "formatea.h"
#include "tratatxt.h"
#include "widestr.h"
#include "zetostr.h"
#include "zetostr_tipos.h"
#include "zetostrhex.h"

int zt_c_usa_las_cabeceras(void) {
  static const zt_wchar texto[] = {'a', 'b', 0};
  char *copia = cad_copia_cadena("abc");
  char *formado = nousar_formatea("%s-%d", "ab", 7);
  char *hex = zetostrhex_nousar_buffer_a_cadena_hexadecimal("\xAB", 1);
  /* Read all three strings before the releases below; one byte, 0xAB, must give two hex digits. */
  const int bien = cad_longitud_cadena(copia) == 3 && widestr_fun_longitud(texto) == 2 &&
                   cad_cadenas_iguales(formado, "ab-7") && cad_longitud_cadena(hex) == 2;
  zetostr_destruye(&copia);
  zetostr_destruye(&formado);
  zetostr_destruye(&hex);
  /* Passing the variable's address lets the release null it, and the result is 1 only if that
     happened too. */
  return bien && copia == NULL;
}

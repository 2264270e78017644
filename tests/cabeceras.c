/* The public headers compile as C11 and their entries link from C. */
#include "formatea.h"
#include "tratatxt.h"
#include "widestr.h"
#include "zetostr.h"
#include "zetostr_tipos.h"

int zt_c_usa_las_cabeceras(void) {
  static const zt_wchar texto[] = {'a', 'b', 0};
  char *copia = cad_copia_cadena("abc");
  char *formado = nousar_formatea("%s-%d", "ab", 7);
  const int bien = cad_longitud_cadena(copia) == 3 && widestr_fun_longitud(texto) == 2 &&
                   cad_cadenas_iguales(formado, "ab-7");
  zetostr_destruye(&copia);
  zetostr_destruye(&formado);
  return bien && copia == NULL;
}

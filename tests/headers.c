/* The public headers compile as C11 and their entries link from C. */
#include "formatea.h"
#include "strgetlasterror.h"
#include "tratatxt.h"
#include "widestr.h"
#include "zetostr.h"
#include "zetostr_tipos.h"
#include "zetostrhex.h"
#include "ztmsgid.h"

int zt_c_usa_las_cabeceras(void) {
  static const zt_wchar texto[] = {'a', 'b', 0};
  char *copia = cad_copia_cadena("abc");
  char *formado = nousar_formatea("%s-%d", "ab", 7);
  char *hex = zetostrhex_nousar_buffer_a_cadena_hexadecimal("\xAB", 1);
  char *corregido = ztmsgid_corrige_texto_ansi_de_msg_si_procede("<1>x");
  zt_wchar *error = strgetlasterror_texto_cod_error(87);
  /* These checks read the strings, so they come before the releases. The one byte 0xAB must give
     two hex digits; the error text need only be non-null and non-empty, so its wording does not
     matter. */
  const int bien = cad_longitud_cadena(copia) == 3 && widestr_fun_longitud(texto) == 2 &&
                   cad_cadenas_iguales(formado, "ab-7") && cad_longitud_cadena(hex) == 2 &&
                   cad_cadenas_iguales(corregido, "<1>x") && error != NULL && error[0] != 0;
  zetostr_destruye(&copia);
  zetostr_destruye(&formado);
  zetostr_destruye(&hex);
  zetostr_destruye(&corregido);
  widestr_fun_destruye(&error);
  /* The destroy takes the variable's address, so a null copia here shows that it cleared the
     caller's pointer. */
  return bien && copia == NULL;
}

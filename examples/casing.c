/* Whole-alphabet case from C. The byte case entries follow the C runtime's
 * locale, which in a program that never calls setlocale is the "C" locale:
 * only the ASCII letters change, and «García» upper-cases to «GARCíA». The
 * wide entries case every letter by the system's case mapping. So the text
 * goes to the wide width, is cased there and comes back, through the
 * formatting entries: %S is a byte text in a wide format and a wide text in
 * a byte format. */
#include <formatea.h>
#include <iconv.h>
#include <stdio.h>
#include <string.h>
#include <widestr.h>
#include <zetostr.h>

/* The byte format that takes a wide text. The compiler's printf check reads
 * %S as the platform's own wchar_t (32-bit here), not the library's 16-bit
 * units, so the format is given through a variable, which it does not
 * check. */
static const char *de_ancho = "%S";

/* A new byte string: `texto` cased by the wide entry `convierte`. */
static char *cased(const char *texto, void (*convierte)(zt_wchar *)) {
  zt_wchar *ancho = copiaforu_nousar_formatea(ZT_W("%S"), texto);
  convierte(ancho);
  char *resultado = nousar_formatea(de_ancho, ancho);
  widestr_fun_destruye(&ancho);
  return resultado;
}

/* Writes `rotulo`, the Windows-1252 text `texto` as UTF-8 and a line break
 * to stdout. One byte of the code page takes at most 3 bytes of UTF-8. */
static int print_utf8(iconv_t a_utf8, const char *rotulo, char *texto) {
  char salida[3 * 256 + 1];
  char *entrada = texto, *escrito = salida;
  size_t quedan = strlen(texto), libres = sizeof salida - 1;
  if (iconv(a_utf8, &entrada, &quedan, &escrito, &libres) == (size_t)-1) return 0;
  *escrito = 0;
  return printf("%-14s%s\n", rotulo, salida) >= 0;
}

int main(void) {
  iconv_t a_utf8 = iconv_open("UTF-8", "WINDOWS-1252");
  if (a_utf8 == (iconv_t)-1) {
    perror("iconv_open");
    return 1;
  }
  const char *nombre =
      "Garc\xED"
      "a Mu\xF1oz, \xC1ngel"; /* García Muñoz, Ángel */

  char *bytes = cad_copia_cadena(nombre);
  cad_convertir_a_mayusculas(bytes);
  char *mayusculas = cased(nombre, widestr_fun_convertir_a_mayusculas);
  char *minusculas = cased(nombre, widestr_fun_convertir_a_minusculas);
  const int bien = print_utf8(a_utf8, "byte entry:", bytes) &&
                   print_utf8(a_utf8, "through wide:", mayusculas) &&
                   print_utf8(a_utf8, "lower case:", minusculas);

  zetostr_destruye(&bytes);
  zetostr_destruye(&mayusculas);
  zetostr_destruye(&minusculas);
  iconv_close(a_utf8);
  return bien ? 0 : 1;
}

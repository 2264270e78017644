/* Byte texts written in a UTF-8 source. Built through the CMake target
 * zetostr::ansi_literals, or with $(pkg-config --variable=ansi_cflags
 * zetostr), this file's string literals are compiled in Windows-1252, the
 * library's byte encoding: "café" is the four bytes that the entries read
 * and compare. Built without it, the same "café" is five bytes of UTF-8,
 * which the entries count and compare as Windows-1252 («cafÃ©»): a text of
 * the code page from a file or another module holds «é» as one byte and
 * never matches it, and this program says so. Under the option a character
 * the code page lacks is a compile error (GCC cannot convert it). */
#include <iconv.h>
#include <stdio.h>
#include <string.h>
#include <zetostr.h>

/* Writes the Windows-1252 text `texto` and a line break to stdout as UTF-8.
 * One byte of the code page takes at most 3 bytes of UTF-8. */
static int print_utf8(iconv_t a_utf8, char *texto) {
  char salida[3 * 256 + 1];
  char *entrada = texto, *escrito = salida;
  size_t quedan = strlen(texto), libres = sizeof salida - 1;
  if (iconv(a_utf8, &entrada, &quedan, &escrito, &libres) == (size_t)-1) return 0;
  *escrito = 0;
  return puts(salida) >= 0;
}

int main(void) {
  iconv_t a_utf8 = iconv_open("UTF-8", "WINDOWS-1252");
  if (a_utf8 == (iconv_t)-1) {
    perror("iconv_open");
    return 1;
  }
  char *pedido = cad_copia_cadena("un café y una caña");
  cad_reemplaza_todas_cadenas(&pedido, "café", "té");
  /* One byte a character: the escapes are bytes under any option. */
  const int bytes = strcmp(pedido,
                           "un t\xE9 y una ca\xF1"
                           "a") == 0;
  const int bien = print_utf8(a_utf8, pedido) &&
                   printf("%u characters, %s\n", (unsigned)cad_longitud_cadena(pedido),
                          bytes ? "one byte each" : "not Windows-1252") >= 0;
  zetostr_destruye(&pedido);
  iconv_close(a_utf8);
  return bien && bytes ? 0 : 1;
}

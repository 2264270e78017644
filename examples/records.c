/* A first module in C11: it reads the records of a Windows-1252 file, one a
 * line with its fields separated by ';', splits each into its fields, trims
 * them, upper-cases the name, formats one line per record and prints it in
 * UTF-8. The library's byte strings are Windows-1252 throughout; the text
 * is converted to UTF-8 only on its way out, with the system's iconv.
 *
 *   records FILE */
#include <formatea.h>
#include <iconv.h>
#include <stdio.h>
#include <string.h>
#include <zetostr.h>

/* Writes the Windows-1252 text `texto` and a line break to stdout as UTF-8.
 * One byte of the code page takes at most 3 bytes of UTF-8. */
static int print_utf8(iconv_t a_utf8, char *texto) {
  char salida[3 * 512 + 1];
  char *entrada = texto, *escrito = salida;
  size_t quedan = strlen(texto), libres = sizeof salida - 1;
  if (iconv(a_utf8, &entrada, &quedan, &escrito, &libres) == (size_t)-1) return 0;
  *escrito = 0;
  return puts(salida) >= 0;
}

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: records FILE\n");
    return 2;
  }
  FILE *fichero = fopen(argv[1], "rb");
  if (fichero == NULL) {
    perror(argv[1]);
    return 1;
  }
  iconv_t a_utf8 = iconv_open("UTF-8", "WINDOWS-1252");
  if (a_utf8 == (iconv_t)-1) {
    perror("iconv_open");
    return 1;
  }

  int bien = 1;
  unsigned numero = 0;
  char linea[512];
  while (bien && fgets(linea, sizeof linea, fichero) != NULL) {
    ++numero;
    linea[strcspn(linea, "\r\n")] = 0; /* a Windows file ends its lines in CR LF */

    /* The list and each of its fields are the library's blocks, now ours. */
    char **campos = NULL;
    const uint32_t n = cad_lista_de_subcadenas(linea, ';', &campos);
    if (n != 3) {
      fprintf(stderr, "line %u skipped: it has %u field(s), not 3\n", numero, (unsigned)n);
      zetostr_destruyeListaCadenas(n, &campos);
      continue;
    }
    for (uint32_t i = 0; i < n; ++i) cad_elimina_espacios_no_necesarios(campos[i]);
    /* ASCII letters only, as in the C library's "C" locale: ñ stays. */
    cad_convertir_a_mayusculas(campos[0]);

    /* Widths count bytes, one a character in Windows-1252: formatting before
     * the conversion keeps the columns. */
    char *salida = nousar_formatea("%-14s|%5d| %s", campos[0], (int)cad_atoi(campos[1]), campos[2]);
    bien = print_utf8(a_utf8, salida);
    zetostr_destruye(&salida);
    zetostr_destruyeListaCadenas(n, &campos);
  }

  iconv_close(a_utf8);
  fclose(fichero);
  return bien ? 0 : 1;
}

/* A suite module written in C11: it copies, joins, compares, splits into
 * fields, formats and lists byte and wide strings, gives back every block it
 * was handed, and installs a receiver for the reports of the internal-error
 * service, which shows the one argument fault it makes on purpose. Byte
 * strings are Windows-1252. */
#include <formatea.h>
#include <stdio.h>
#include <widestr.h>
#include <zetostr.h>
#include <ztassert.h>

static int informes = 0;

static void recibe(const ztassert_informe *informe, void *contexto) {
  (void)contexto;
  ++informes;
  printf("report: %s [%s]\n", informe->expresion ? informe->expresion : "(wide text)",
         informe->modulo);
}

int main(void) {
  ztassert_pon_receptor(recibe, NULL);

  /* New strings belong to this module until it gives them back. */
  char *saludo = cad_copia_cadena("Hola");
  cad_concatena(&saludo, ", mundo");
  printf("%s (%u characters)\n", saludo, (unsigned)cad_longitud_cadena(saludo));

  char *par = NULL;
  zetostr_union_si_no_null(&par, "clave", "valor");
  printf("%s\n", par);

  /* "camión" in Windows-1252 orders as "CAMION" once accents and case go. */
  printf("order: %d\n", (int)cad_cadenas_compara_lexico_graficamente("cami\xF3n", "CAMION"));
  printf("prefix: %d\n", (int)cad_es_subcadena_inicial(saludo, "Hola"));

  /* The second field of a record, and a formatted line of any length. */
  char *campo = cad_subcadena("uno;dos;tres", ';', 1);
  char *linea = nousar_formatea("%s = %d%%", campo, 42);
  printf("%s\n", linea);

  char **lineas = NULL;
  uint32_t n = 0;
  cad_anade_linea(&lineas, saludo, &n);
  cad_anade_linea(&lineas, par, &n);
  cad_anade_linea(&lineas, linea, &n);
  for (uint32_t i = 0; i < n; ++i) printf("line %u: %s\n", (unsigned)i, lineas[i]);

  /* A record split into a list of its fields; the count comes back with it. */
  char **campos = NULL;
  const uint32_t ncampos = zetostr_lista_de_subcadenas("ana;31;Lugo", ";", &campos);
  for (uint32_t i = 0; i < ncampos; ++i) printf("field %u: %s\n", (unsigned)i, campos[i]);
  zetostr_destruyeListaCadenas(ncampos, &campos);

  zt_wchar *senal = widestr_fun_concatena(ZT_W("se"), ZT_W("ñal"));
  printf("wide: %u code units, equal %d\n", (unsigned)widestr_fun_longitud(senal),
         (int)widestr_fun_cadenas_iguales(senal, ZT_W("señal")));

  /* A fault on purpose: the copy reports it and returns null. */
  char *nada = cad_copia_cadena(NULL);

  zetostr_destruyeListaCadenas(n, &lineas);
  zetostr_destruye(&saludo);
  zetostr_destruye(&par);
  zetostr_destruye(&campo);
  zetostr_destruye(&linea);
  zetostr_destruye(&nada);
  widestr_fun_destruye(&senal);

  ztassert_pon_receptor(NULL, NULL);
  printf("reports: %d\n", informes);
  return informes == 1 && saludo == NULL && lineas == NULL && campos == NULL ? 0 : 1;
}

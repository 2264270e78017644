// zetostr_host CASE: a host that brings its own memory service
// (memoria.cpp, loaded under the service's name before the first call),
// whose call number ZT_MEMORIA_NULA gives no block. It runs the entry of
// CASE and prints "returned" if that comes back: an entry must end the
// process with a message naming the request instead of writing through
// the null block. The byte copy alone tests its block: it reports "nueva
// != NULL" (the default receiver's line on stderr) and gives null, which
// the host prints as "(null)". Its message-text service (textos.cpp)
// lacks the service's entry: the case "ids" must end with a message naming
// it.
#include <cstdio>
#include <cstring>

#include "formatea.h"
#include "widestr.h"
#include "zetostr.h"
#include "ztmsgid.h"

int main(int argc, char **argv) {
  if (argc != 2) return 2;
  const char *caso = argv[1];
  if (std::strcmp(caso, "copia") == 0) {
    char *s = cad_copia_cadena("abc");
    std::printf("%s\n", s ? s : "(null)");
    zetostr_destruye(&s);
  } else if (std::strcmp(caso, "compara_sin_acentos") == 0) {
    // The comparison folds accents in copies of its own, which it writes.
    std::printf("%d\n", cad_cadenas_compara_lexico_graficamente("a", "b"));
  } else if (std::strcmp(caso, "vacio") == 0) {
    // A block of no bytes may be null: nothing is written into it.
    char *s = creacadena(0);
    std::printf("%s\n", s ? "block" : "(null)");
    zetostr_destruye(&s);
  } else if (std::strcmp(caso, "ids") == 0) {
    char *s = ztmsgid_corrige_texto_ansi_de_msg_si_procede("<1> texto");
    zetostr_destruye(&s);
  } else if (std::strcmp(caso, "copia_ancha") == 0) {
    zt_wchar *s = widestr_fun_copia(ZT_W("abc"));
    widestr_fun_destruye(&s);
  } else if (std::strcmp(caso, "con_caracter") == 0) {
    char *s = creacadena_con_caracter(3, 'x');
    zetostr_destruye(&s);
  } else if (std::strcmp(caso, "concatena") == 0) {
    char *s = cad_copia_cadena("ab");  // the first block; the join asks the second
    cad_concatena(&s, "cd");
    zetostr_destruye(&s);
  } else if (std::strcmp(caso, "anade_linea") == 0) {
    char **lista = nullptr;
    uint32_t n = 0;
    cad_anade_linea(&lista, "a", &n);
    zetostr_destruyeListaCadenas(n, &lista);
  } else if (std::strcmp(caso, "informe") == 0) {
    // A failed check on the caller path: the location text needs a block.
    widestr_nousar_copia(nullptr, "ejemplo", 120);
  } else if (std::strcmp(caso, "formatea") == 0) {
    char *s = nousar_formatea("%d", 5);
    zetostr_destruye(&s);
  } else {
    return 2;
  }
  std::printf("returned\n");
  return 0;
}

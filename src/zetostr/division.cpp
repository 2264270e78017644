// Splitting byte strings into string lists: at a separator string or
// character, into an argument list, into words; and the count of an
// argument list's pieces.
//
// Pieces are cut and sized in full width: a piece longer than 65,535 bytes
// is given whole.
#include "comun/division.h"

#include "comun/family.h"
#include "frame/check.h"
#include "zetostr.h"

using namespace zt;

extern "C" {

uint32_t zetostr_lista_de_subcadenas(const char *texto, const char *cad_separador, char ***lista) {
  return split_at(ByteFamily{}, texto, cad_separador, lista, Blanks::kTrimmed);
}

// A zero separator makes the empty separator string, which never occurs.
uint32_t cad_lista_de_subcadenas(const char *texto, char separador, char ***lista) {
  const char cad_separador[2] = {separador, '\0'};
  return zetostr_lista_de_subcadenas(texto, cad_separador, lista);
}

uint32_t cad_lista_de_subcadenas_para_parametros(const char *texto, char separador, char ***lista) {
  return split_arguments(ByteFamily{}, texto, separador, lista);
}

uint32_t cad_lista_de_subcadenas_separadas_por_n_espacios(const char *txt, char ***lista) {
  return split_words(ByteFamily{}, txt, lista);
}

uint32_t cad_numero_de_subcadenas(const char *txt, char separador) {
  if (!ZT_CHECK(kZetostrVia, txt)) return 0;
  return count_arguments(ByteFamily{}, txt, separador);
}

}  // extern "C"

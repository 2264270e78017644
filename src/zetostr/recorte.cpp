// Trimming, squeezing, padding, abbreviation and underlining of byte
// strings.
#include "comun/recorte.h"

#include "frame/check.h"
#include "zetostr.h"

using namespace zt;

extern "C" {

// Edits the caller's own buffer and returns nothing, so the caller's pointer stays the one to use.
// A null line is reported and left alone.
void RTrim(char *linea) {
  if (!ZT_CHECK(kZetostrVia, linea != NULL)) return;
  trim_right(linea);
}

void cad_LTrim(char *cad) {
  if (!ZT_GIVEN(kZetostrVia, cad)) return;
  trim_left(cad);
}

// Takes const text and returns a pointer instead of editing in place. A null `cadena` is not
// stopped here but goes on to the shared template.
char *cad_RTrim_cadena(const char *cadena) { return trimmed_copy(ByteFamily{}, cadena); }

void cad_elimina_espacios_no_necesarios(char *cadena) {
  if (!ZT_GIVEN(kZetostrVia, cadena)) return;
  squeeze(ByteFamily{}, cadena);
}

char *cad_pad_cadena(const char *cadena, size_t size) {
  return pad_right(ByteFamily{}, cadena, size);
}

char *cad_pad_cadena_izq(const char *cadena, size_t size) {
  return pad_left(ByteFamily{}, cadena, size);
}

char *cad_pad_cadena_centrada(const char *cadena, size_t size, zt_bool rellenar_derecha) {
  return pad_centre(ByteFamily{}, cadena, size, rellenar_derecha);
}

// The limit is 16 bits wide, unlike the size_t of the padding entries: a caller's 65,536 arrives
// as 0 and 70,000 as 4,464.
char *cad_abrevia_cadena_con_puntos(const char *cad_a_abreviar, uint16_t tamMaxCad_destino,
                                    zt_bool rellenar) {
  return abbreviate(ByteFamily{}, cad_a_abreviar, tamMaxCad_destino, rellenar);
}

char *cad_genera_subrayado(const char *org) {
  if (!ZT_CHECK(kZetostrVia, org != NULL)) return nullptr;
  return underline(ByteFamily{}, org);
}

}  // extern "C"

// The two families of strings as the shared steps see them: one type per
// width, handed to the templates of src/comun as one argument.
//
//   ByteFamily  calls the cad_ / zetostr_ entries; the steps' checks
//               report on the byte path.
//   WideFamily  calls the widestr_nousar_ entries with the caller location
//               it carries, so every inner call and report names the
//               outermost caller.
//
// A family holds only what every subject needs: the report paths, copy,
// destroy, a new block, length, append and the direction of the case fold.
// What one subject does differently per width is a small traits type beside
// that subject's step (src/comun/<subject>.h); what one entry file needs it
// calls directly.
#ifndef ZT_COMUN_FAMILY_H
#define ZT_COMUN_FAMILY_H

#include <cstdint>

#include "comun/text.h"
#include "frame/check.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt {

// cad_copia_cadena for the library's own steps, which write into the copy
// (src/zetostr/creacion.cpp): its block is never null (the binding's
// check ends the process first), where the entry reports "nueva != NULL".
char *byte_copy(const char *cadena);

struct ByteFamily {
  using Char = char;

  ByteVia via() const { return kZetostrVia; }
  // The checks the wide family takes on its own path (the pieces'
  // emptiness and counts, the centring's width) are byte checks here.
  ByteVia own_via() const { return kZetostrVia; }

  char *copy(const char *s) const { return byte_copy(s); }
  // Reports nothing: a null entry or string has nothing to release.
  void destroy(char **s) const { zetostr_destruye(s); }
  // A zero-filled block of n characters, through the byte creation entry.
  char *new_string(size_t n) const { return creacadena(n); }
  size_t length(const char *s) const { return cad_longitud_cadena(s); }
  // Grows the caller's block by reallocation to exactly the joined length
  // plus one; the block may move.
  void append(char **org, const char *texto) const { cad_concatena(org, texto); }
  // The case-ignoring steps upper-case their copies, in place, by the C
  // library's "C" locale: ASCII letters only.
  void fold(char *s) const { cad_convertir_a_mayusculas(s); }
};

struct WideFamily {
  using Char = zt_wchar;

  const char *modulo_origen;
  int32_t linea_modulo_origen;

  CallerVia via() const { return {modulo_origen, linea_modulo_origen}; }
  // The pieces' emptiness and count checks and the centring's width check
  // name the library, not the caller.
  ByteVia own_via() const { return kOwnWideVia; }

  zt_wchar *copy(const zt_wchar *s) const {
    return widestr_nousar_copia(s, modulo_origen, linea_modulo_origen);
  }
  // Reports a null address and a null string: the caller meant to release one.
  void destroy(zt_wchar **s) const {
    widestr_nousar_destruye(s, modulo_origen, linea_modulo_origen);
  }
  // A zero-filled block of n characters, straight from the memory service.
  zt_wchar *new_string(size_t n) const { return new_block<zt_wchar>(n); }
  size_t length(const zt_wchar *s) const {
    return widestr_nousar_longitud(s, modulo_origen, linea_modulo_origen);
  }
  // Never reallocates: joins into a new block and releases the old one, so
  // the caller's variable always receives a new block.
  void append(zt_wchar **org, const zt_wchar *texto) const {
    widestr_nousar_cad_concatena(org, texto, modulo_origen, linea_modulo_origen);
  }
  // The case-ignoring steps lower-case their copies, in place, by the
  // system's simple case mapping of every code unit.
  void fold(zt_wchar *s) const {
    widestr_nousar_convertir_a_minusculas(s, modulo_origen, linea_modulo_origen);
  }
};

}  // namespace zt

#endif

// Token extraction and numbered-parameter substitution of byte strings.
#include "comun/tokens.h"

#include <cstdint>

#include "comun/division.h"
#include "comun/family.h"
#include "frame/check.h"
#include "frame/services.h"
#include "zetostr.h"

using namespace zt;

namespace {

// The parameters a placeholder can name: the first nine words of the
// parameter text. `cuenta` counts them all (num_de_parametros).
struct Parameters {
  const char *inicio[9];
  size_t n[9];
  size_t cuenta;
};

// The words of `parametros`, as the split at runs of spaces sees them (its
// checks included); a blank text is one empty parameter.
Parameters parameters_of(const char *parametros) {
  Parameters p{};
  Words<char> palabras = words_of(ByteFamily{}, parametros);
  const char *palabra;
  size_t n;
  while (palabras.next(palabra, n)) {
    if (p.cuenta < 9) {
      p.inicio[p.cuenta] = palabra;
      p.n[p.cuenta] = n;
    }
    ++p.cuenta;
  }
  if (p.cuenta == 0) p = Parameters{{parametros}, {0}, 1};
  return p;
}

// The walk's position is 16-bit: its text stays shorter than 65,536
// characters. Every walk that would never end grows its text (each
// parameter that names one from its second character on is longer than the
// placeholder it replaces), so this bound ends those walks too.
bool walkable(size_t longitud) { return ZT_CHECK(kZetostrVia, longitud <= UINT16_MAX); }

// The substituted text, built in one block of the memory service that
// holds what the walk has passed, [0, hecho), at its front and what it has
// still to read, [cima, capacidad), at its back; a parameter put in for a
// placeholder goes in front of what is still to read. The block ends the
// walk holding the result in exactly its length + 1.
class Walk {
 public:
  Walk(const char *texto, size_t longitud) {
    capacidad_ = longitud * 2 + 64;
    if (capacidad_ > kMaxBlock) capacidad_ = kMaxBlock;
    bloque_ = creacadena(capacidad_);
    cima_ = capacidad_ - longitud;
    svc::ztstdc_memcpy(bloque_ + cima_, texto, longitud);
  }

  bool at_end() const { return cima_ == capacidad_; }
  char next() const { return bloque_[cima_]; }
  // The character behind the next one, or the terminator.
  char after_next() const { return cima_ + 1 < capacidad_ ? bloque_[cima_ + 1] : '\0'; }
  size_t length() const { return hecho_ + (capacidad_ - cima_); }

  // Passes over the next character: it is part of the result as it is.
  void pass() { bloque_[hecho_++] = bloque_[cima_++]; }

  // Puts the `n` characters at `parametro` in the place of the next two.
  void replace_next_two(const char *parametro, size_t n) {
    cima_ += 2;
    if (cima_ - hecho_ < n + 1) grow(length() + n + 1);
    cima_ -= n;
    svc::ztstdc_memcpy(bloque_ + cima_, parametro, n);
  }

  // The result, in a block of exactly its length + 1.
  char *finish() {
    const size_t longitud = length();
    svc::ztstdc_memmove(bloque_ + hecho_, bloque_ + cima_, capacidad_ - cima_);
    bloque_[longitud] = '\0';
    if (longitud + 1 == capacidad_) return bloque_;
    return static_cast<char *>(svc::zetospy_nousar_realloc(bloque_, longitud + 1));
  }

 private:
  // The longest walkable text and its terminator.
  static constexpr size_t kMaxBlock = static_cast<size_t>(UINT16_MAX) + 1;

  // At least `necesaria` characters, the part still to read kept at the back.
  void grow(size_t necesaria) {
    size_t nueva = capacidad_ * 2;
    if (nueva < necesaria) nueva = necesaria;
    if (nueva > kMaxBlock) nueva = kMaxBlock;
    const size_t resto = capacidad_ - cima_;
    bloque_ = static_cast<char *>(svc::zetospy_nousar_realloc(bloque_, nueva));
    svc::ztstdc_memmove(bloque_ + nueva - resto, bloque_ + cima_, resto);
    capacidad_ = nueva;
    cima_ = nueva - resto;
  }

  char *bloque_;
  size_t capacidad_;
  size_t hecho_ = 0;
  size_t cima_;
};

}  // namespace

extern "C" {

char *cad_extrae_token(uint16_t numCampo, const char *CamposStr, const char *seps) {
  if (!ZT_CHECK(kZetostrVia, CamposStr != NULL)) return nullptr;
  if (!ZT_CHECK(kZetostrVia.with(CamposStr), seps != NULL)) return nullptr;
  ZT_CHECK(kZetostrVia.with(CamposStr), numCampo > 0);
  return token(ByteFamily{}, numCampo, CamposStr, seps);
}

// Each placeholder "%1" to "%9" is replaced by its parameter, and the walk
// goes on at the second character of what was put in (so a placeholder
// there is replaced in turn, one at its first character is not). A faulty
// placeholder, or a text that would reach 65,536 characters, is reported
// and ends the walk: the result is the text as far as it got, the rest as
// it was.
char *cad_sustituye_parametros(const char *cadena_con_porcentaje, const char *parametros) {
  if (!ZT_CHECK(kZetostrVia, cadena_con_porcentaje)) return nullptr;
  if (!ZT_CHECK(kZetostrVia, parametros)) return nullptr;
  if (!svc::ztstdc_strchr(cadena_con_porcentaje, '%'))
    return cad_copia_cadena(cadena_con_porcentaje);
  const Parameters p = parameters_of(parametros);
  const size_t num_de_parametros = p.cuenta;
  const size_t longitud = svc::ztstdc_strlen(cadena_con_porcentaje);
  if (!walkable(longitud)) return cad_copia_cadena(cadena_con_porcentaje);
  Walk walk(cadena_con_porcentaje, longitud);
  while (!walk.at_end()) {
    if (walk.next() != '%') {
      walk.pass();
      continue;
    }
    const unsigned char car_param = static_cast<unsigned char>(walk.after_next());
    if (!ZT_CHECK(kZetostrVia, car_param != '\0')) break;
    const bool digito = ZT_CHECK_AS(kZetostrVia, "ztstdc_isdigit(car_param)!=0",
                                    car_param >= '0' && car_param <= '9');
    if (!ZT_CHECK(kZetostrVia, car_param >= '0') || !digito) break;
    size_t parametro = car_param - '0';
    if (!ZT_CHECK_AS(kZetostrVia, "parametro >=1", parametro >= 1)) break;
    --parametro;
    if (!ZT_CHECK(kZetostrVia.with(parametros), parametro < num_de_parametros)) break;
    const size_t n = p.n[parametro];
    if (!walkable(walk.length() - 2 + n)) break;
    walk.replace_next_two(p.inicio[parametro], n);
    // The walk goes on at the next position: whatever now stands at this
    // one (the parameter's first character, or the character behind the
    // placeholder) is passed over unread. Past the end there is nothing.
    if (!walk.at_end()) walk.pass();
  }
  return walk.finish();
}

}  // extern "C"

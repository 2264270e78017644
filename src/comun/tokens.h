// Token extraction, shared by the two widths: the n-th token of a text as
// the C library's tokenizer sees it, read from a working copy through the
// width's tokenizer.
#ifndef ZT_COMUN_TOKENS_H
#define ZT_COMUN_TOKENS_H

#include <cstdint>

#include "comun/family.h"
#include "crt/tokens.h"

namespace zt {

// The tokenizer of each width.
template <class Ch>
struct Tokenizer;

template <>
struct Tokenizer<char> {
  // The C library's tokenizer through its wrapper, which keeps the scan
  // position between calls for the calling thread alone: `contexto` is
  // not used.
  static char *next(char *s, const char *seps, char **) { return svc::ztstdc_strtok(s, seps); }
};

template <>
struct Tokenizer<zt_wchar> {
  // The runtime's wcstok_s, straight, with the scan position in the
  // entry's own `contexto`.
  static zt_wchar *next(zt_wchar *s, const zt_wchar *seps, zt_wchar **contexto) {
    return crt::wcstok_s(s, seps, contexto);
  }
};

// A new copy of token number `numCampo` (from 1; 0 counts as 1) of
// `CamposStr` (already checked), tokens being the maximal runs of
// characters not in `seps`; null when there are fewer tokens.
template <class F, class Ch = typename F::Char>
Ch *token(const F &familia, uint16_t numCampo, const Ch *CamposStr, const Ch *seps) {
  Ch *copia = familia.copy(CamposStr);
  Ch *contexto = nullptr;
  Ch *token = Tokenizer<Ch>::next(copia, seps, &contexto);
  // 16-bit like the token number: the counter stops at it, so it never wraps.
  uint16_t contador = 1;
  while (token && contador < numCampo) {
    ++contador;
    token = Tokenizer<Ch>::next(nullptr, seps, &contexto);
  }
  Ch *resultado = token ? familia.copy(token) : nullptr;
  familia.destroy(&copia);
  return resultado;
}

}  // namespace zt

#endif

// Token extraction, shared by the two widths: the n-th token of a text as
// the C library's tokenizer sees it, read from a working copy through the
// width's tokenizer (the family's next_token).
#ifndef ZT_COMUN_TOKENS_H
#define ZT_COMUN_TOKENS_H

#include <cstdint>

#include "familia.h"

namespace zt {

// A new copy of token number `numCampo` (from 1; 0 counts as 1) of
// `CamposStr` (already checked), tokens being the maximal runs of
// characters not in `seps`; null when there are fewer tokens.
template <class F, class Ch = typename F::Char>
Ch *token(const F &familia, uint16_t numCampo, const Ch *CamposStr, const Ch *seps) {
  Ch *copia = familia.copy(CamposStr);
  Ch *contexto = nullptr;
  Ch *token = familia.next_token(copia, seps, &contexto);
  // 16-bit like the token number: the counter stops at it, so it never wraps.
  uint16_t contador = 1;
  while (token && contador < numCampo) {
    ++contador;
    token = familia.next_token(nullptr, seps, &contexto);
  }
  Ch *resultado = token ? familia.copy(token) : nullptr;
  familia.destroy(&copia);
  return resultado;
}

}  // namespace zt

#endif

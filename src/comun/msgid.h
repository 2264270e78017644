// Message texts that open with their id between angle brackets
// ("<12>Hola"), shared by the two widths. When the suite shows texts with
// their ids, the correction copies the text without that prefix; otherwise
// it copies the text whole.
#ifndef ZT_COMUN_MSGID_H
#define ZT_COMUN_MSGID_H

#include <cstddef>

#include "comun/family.h"
#include "frame/check.h"
#include "frame/services.h"

namespace zt {

inline constexpr ByteVia kZtmsgidVia{kTagZtmsgid};

// Where the text starts once its id is taken off: past the first '>' after
// a leading '<', provided something follows it; otherwise 0. The index is a
// size_t, so that a text past 4 Gi characters cannot send it round.
template <class Ch>
size_t after_id(const Ch *texto_msg) {
  if (texto_msg[0] != '<') return 0;
  size_t i = 1;
  while (texto_msg[i] != 0 && texto_msg[i] != '>') ++i;
  if (texto_msg[i] == '>') ++i;
  return texto_msg[i] == 0 ? 0 : i;
}

// A new copy of the corrected text. The service is asked first, once,
// whatever the text; a null text is not looked at but left to the copy's
// own check.
template <class F, class Ch = typename F::Char>
Ch *correct_message(const F &familia, const Ch *texto_msg) {
  const bool con_id = svc::msgids_textos_con_id() == 1;
  const size_t inicio = con_id && texto_msg ? after_id(texto_msg) : 0;
  return familia.copy(inicio ? texto_msg + inicio : texto_msg);
}

// The corrected copy of the text in *texto_msg, which is then released
// (the wide destroy reports a variable holding null).
template <class F, class Ch = typename F::Char>
Ch *correct_and_release(const F &familia, Ch **texto_msg) {
  if (!ZT_GIVEN(kZtmsgidVia, texto_msg)) return nullptr;
  Ch *corregido = correct_message(familia, *texto_msg);
  familia.destroy(texto_msg);
  return corregido;
}

}  // namespace zt

#endif

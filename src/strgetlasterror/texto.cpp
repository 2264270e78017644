// The system's text for an error code, as a new wide string.
#include "frame/check.h"
#include "platform/platform.h"
#include "strgetlasterror.h"
#include "widestr.h"

using namespace zt;

extern "C" zt_wchar *strgetlasterror_texto_cod_error(uint32_t cod_error) {
  using namespace zt::platform;
  // Inserts ("%1") are left as they stand: there are no arguments to put in
  // them, and reading some would read what the caller never passed.
  const uint32_t flags =
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  // The system sets the pointer only when it writes a text, so it starts
  // null and is read only when the call says it wrote one.
  zt_wchar *texto_sistema = nullptr;
  const uint32_t escritos =
      FormatMessageW(flags, nullptr, cod_error, LANG_USER_DEFAULT,
                     reinterpret_cast<zt_wchar *>(&texto_sistema), 0, nullptr);
  zt_wchar *texto =
      widestr_nousar_copia(escritos > 0 ? texto_sistema : ZT_W(""), kTagStrgetlasterror, __LINE__);
  LocalFree(texto_sistema);
  return texto;
}

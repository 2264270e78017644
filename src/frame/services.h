// The suite's services, bound on first use.
//
// Loading libzetostr.so loads no service. The first call of a service entry
// opens the service library by its name (so a host's own library found first
// on the search path, or already loaded, is the one used), looks the entry
// up once, and keeps it. A service or entry that cannot be found is a broken
// installation: the call says which one and aborts.
//
// Calls read as the service's own: `svc::ztstdc_strlen(s)`.
#ifndef ZT_FRAME_SERVICES_H
#define ZT_FRAME_SERVICES_H

#include <utility>

#include "textomsg.h"
#include "zetomem.h"
#include "zetomsgs.h"
#include "zetostandarc.h"
#include "ztassert.h"

namespace zt::svc {

// The address of `entrada` in the service library `biblioteca`; aborts with
// a message when either is missing.
void *bind(const char *biblioteca, const char *entrada);

}  // namespace zt::svc

#define ZT_SERVICE_ENTRY(biblioteca, entrada)                                                  \
  namespace zt::svc {                                                                          \
  template <class... Args>                                                                     \
  inline auto entrada(Args &&...args) {                                                        \
    static const auto fn = reinterpret_cast<decltype(&::entrada)>(bind(biblioteca, #entrada)); \
    return fn(std::forward<Args>(args)...);                                                    \
  }                                                                                            \
  }

// The services' file names, as each system names its shared libraries.
#if defined(_WIN32)
#define ZT_SERVICE_FILE(name) name ".dll"
#else
#define ZT_SERVICE_FILE(name) "lib" name ".so"
#endif
#define ZT_ASSERT_LIB ZT_SERVICE_FILE("ztassert")
#define ZT_MEM_LIB ZT_SERVICE_FILE("zetomem")
#define ZT_STDC_LIB ZT_SERVICE_FILE("zetostandarc")
#define ZT_MSGS_LIB ZT_SERVICE_FILE("zetomsgs")
#define ZT_TEXTOMSG_LIB ZT_SERVICE_FILE("textomsg")

ZT_SERVICE_ENTRY(ZT_ASSERT_LIB, error_interno)
ZT_SERVICE_ENTRY(ZT_ASSERT_LIB, error_interno_msg)
ZT_SERVICE_ENTRY(ZT_ASSERT_LIB, error_interno_msg_u)
ZT_SERVICE_ENTRY(ZT_ASSERT_LIB, error_interno_default_error)

// The memory service's two entries that hand out blocks. The service built
// here never gives a null block, but a host's own may: then the process
// ends here with a message naming the request, rather than let an entry
// write through the null pointer. A request of no bytes may be met by null,
// as the C library's are; nothing is written into such a block.
namespace zt::svc {
[[noreturn]] void no_block(size_t n, size_t tam);
[[noreturn]] void no_block(const void *bloque, size_t tam);

// The block as the service gives it, null included, for the one caller
// that tests it: the byte copy entry, which reports a null block.
inline void *zetospy_nousar_calloc_as_given(size_t n, size_t tam) {
  static const auto fn = reinterpret_cast<decltype(&::zetospy_nousar_calloc)>(
      bind(ZT_MEM_LIB, "zetospy_nousar_calloc"));  // GCOVR_EXCL_BR_LINE: first-use guard
  return fn(n, tam);
}

inline void *zetospy_nousar_calloc(size_t n, size_t tam) {
  void *bloque = zetospy_nousar_calloc_as_given(n, tam);
  if (!bloque && n != 0 && tam != 0) no_block(n, tam);
  return bloque;
}

inline void *zetospy_nousar_realloc(void *bloque, size_t tam) {
  static const auto fn = reinterpret_cast<decltype(&::zetospy_nousar_realloc)>(
      bind(ZT_MEM_LIB, "zetospy_nousar_realloc"));  // GCOVR_EXCL_BR_LINE: first-use guard
  void *nuevo = fn(bloque, tam);
  if (!nuevo && tam != 0) no_block(bloque, tam);
  return nuevo;
}
}  // namespace zt::svc
ZT_SERVICE_ENTRY(ZT_MEM_LIB, zetospy_nousar_free_pp)

ZT_SERVICE_ENTRY(ZT_MSGS_LIB, msidioma_dame_idioma)
ZT_SERVICE_ENTRY(ZT_TEXTOMSG_LIB, msgids_textos_con_id)

ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_strlen)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_strcmp)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc__stricmp)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_strncmp)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_strchr)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_strstr)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_strtok)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_strspn)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_strcpy)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_strncpy)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_strcat)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc__mbsupr)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc__mbslwr)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_isspace)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_atoi)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_atol)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc__atoi64)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_atof)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_memset)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_memcpy)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_memmove)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_wcslen)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_wcscmp)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc__wcsicmp)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_wcsncmp)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_wcschr)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_wcsstr)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_wcsspn)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_wcscpy)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_wcscat)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_wcsncpy)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_iswalnum)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc__wtoi)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc__wtoi64)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc_wcstoul)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc__snwprintf)
ZT_SERVICE_ENTRY(ZT_STDC_LIB, ztstdc__vsnprintf)

#endif

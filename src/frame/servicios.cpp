#include "servicios.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace zt::svc {

void *bind(const char *biblioteca, const char *entrada) {
  // RTLD_NOW: a service missing a symbol of its own fails here, at the first
  // call, rather than later at some other one.
  void *handle = dlopen(biblioteca, RTLD_NOW | RTLD_GLOBAL);
  if (!handle) {
    std::fprintf(stderr, "zetostr: cannot load the service %s for %s: %s\n", biblioteca, entrada,
                 dlerror());
    std::abort();
  }
  void *fn = dlsym(handle, entrada);
  if (!fn) {
    std::fprintf(stderr, "zetostr: the service %s has no entry %s\n", biblioteca, entrada);
    std::abort();
  }
  // The handle is kept open for the life of the process, as the entry is.
  return fn;
}

}  // namespace zt::svc

#include "servicios.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zt::svc {

namespace {

// RTLD_NOW: a service missing a symbol of its own fails here, at the first
// call, rather than later at some other one.
constexpr int kMode = RTLD_NOW | RTLD_GLOBAL;

// The service as installed beside this library, the place a plain install
// puts it. Named explicitly rather than through the library's run path,
// which an interposed dlopen (a sanitizer's, say) does not see.
void *open_beside_library(const char *biblioteca) {
  Dl_info info;
  if (!dladdr(reinterpret_cast<void *>(&bind), &info) || !info.dli_fname) return nullptr;
  std::string path = info.dli_fname;
  const size_t slash = path.rfind('/');
  path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + biblioteca;
  return dlopen(path.c_str(), kMode);
}

}  // namespace

void *bind(const char *biblioteca, const char *entrada) {
  // A library of that name already in the process, or first on the search
  // path, is the host's choice and comes first.
  void *handle = dlopen(biblioteca, kMode);
  if (!handle) handle = open_beside_library(biblioteca);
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

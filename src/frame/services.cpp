#include "frame/services.h"

#include <cstdio>
#include <cstdlib>

#include "frame/module.h"

namespace zt::svc {

void *bind(const char *biblioteca, const char *entrada) {
  // A library of that name already in the process, or first on the search
  // path, is the host's choice and comes first; then the one installed
  // beside this library, the place a plain install puts it.
  void *handle = open_module(biblioteca);
  if (!handle) handle = open_module_beside(biblioteca, reinterpret_cast<const void *>(&bind));
  if (!handle) {
    std::fprintf(stderr, "zetostr: cannot load the service %s for %s: %s\n", biblioteca, entrada,
                 module_error().c_str());
    std::abort();
  }
  void *fn = find_in_module(handle, entrada);
  if (!fn) {
    std::fprintf(stderr, "zetostr: the service %s has no entry %s\n", biblioteca, entrada);
    std::abort();
  }
  // The handle is kept open for the life of the process, as the entry is.
  return fn;
}

void no_block(size_t n, size_t tam) {
  std::fprintf(stderr,
               "zetostr: the memory service gave no block for zetospy_nousar_calloc(%zu, %zu)\n", n,
               tam);
  std::abort();
}

void no_block(const void *bloque, size_t tam) {
  std::fprintf(stderr,
               "zetostr: the memory service gave no block for zetospy_nousar_realloc(%p, %zu)\n",
               bloque, tam);
  std::abort();
}

}  // namespace zt::svc

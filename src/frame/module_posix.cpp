#include <dlfcn.h>

#include "frame/module.h"

namespace zt::svc {

namespace {

// RTLD_NOW: a service missing a symbol of its own fails here, at the first
// call, rather than later at some other one.
constexpr int kMode = RTLD_NOW | RTLD_GLOBAL;

}  // namespace

void *open_module(const char *name) { return dlopen(name, kMode); }

// Named by its full path rather than through the library's run path, which
// an interposed dlopen (a sanitizer's, say) does not see.
void *open_module_beside(const char *name, const void *anchor) {
  Dl_info info;
  // GCOVR_EXCL_BR_START: the anchor is this library's own code, and its
  // path names a folder
  if (!dladdr(anchor, &info) || !info.dli_fname) return nullptr;
  std::string path = info.dli_fname;
  const size_t slash = path.rfind('/');
  path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
  // GCOVR_EXCL_BR_STOP
  return dlopen(path.c_str(), kMode);
}

void *find_in_module(void *module, const char *entry) { return dlsym(module, entry); }

std::string module_error() {
  const char *text = dlerror();
  return text ? text : "";
}

}  // namespace zt::svc

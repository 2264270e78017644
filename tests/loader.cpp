// zetostr_loader LIBRARY: loads the library the way a host does and shows
// which services are in the process before and after a first call.
//
// It links no service, so any service found in the process was loaded by
// the library itself. Prints one line per step; a call that needs a missing
// service ends the process in the library.
#include <cstddef>
#include <cstdio>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

#if defined(_WIN32)
const char *const kServices[] = {"ztassert.dll", "zetomem.dll", "zetostandarc.dll", "zetomsgs.dll",
                                 "textomsg.dll"};
bool is_loaded(const char *service) { return GetModuleHandleA(service) != nullptr; }
void *open_library(const char *path) { return LoadLibraryA(path); }
void *entry_of(void *lib, const char *name) {
  return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(lib), name));
}
#else
const char *const kServices[] = {"libztassert.so", "libzetomem.so", "libzetostandarc.so",
                                 "libzetomsgs.so", "libtextomsg.so"};
bool is_loaded(const char *service) {
  void *h = dlopen(service, RTLD_NOW | RTLD_NOLOAD);
  if (h) dlclose(h);
  return h != nullptr;
}
void *open_library(const char *path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }
void *entry_of(void *lib, const char *name) { return dlsym(lib, name); }
#endif

void show_loaded(const char *when) {
  std::printf("%s:", when);
  for (const char *service : kServices)
    if (is_loaded(service)) std::printf(" %s", service);
  std::printf("\n");
  // The next step may end the process; what was shown so far must be out.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) return 2;
#if defined(_WIN32)
  // Line feeds as they are, on either system.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  void *lib = open_library(argv[1]);
  if (!lib) {
    std::printf("cannot load %s\n", argv[1]);
    return 1;
  }
  show_loaded("loaded");
  using Length = size_t (*)(const char *);
  auto length = reinterpret_cast<Length>(entry_of(lib, "cad_longitud_cadena"));
  if (!length) return 1;
  std::printf("length: %zu\n", length("abc"));
  show_loaded("called");
  return 0;
}

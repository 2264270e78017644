// zetostr_carga LIBRARY: loads the library the way a host does and shows
// which services are in the process before and after a first call.
//
// It links no service, so any service found in the process was loaded by
// the library itself. Prints one line per step; a call that needs a missing
// service ends the process in the library.
#include <dlfcn.h>

#include <cstdio>

namespace {

const char *const kServices[] = {"libztassert.so", "libzetomem.so", "libzetostandarc.so",
                                 "libzetomsgs.so", "libtextomsg.so"};

void show_loaded(const char *when) {
  std::printf("%s:", when);
  for (const char *service : kServices) {
    if (void *h = dlopen(service, RTLD_NOW | RTLD_NOLOAD)) {
      std::printf(" %s", service);
      dlclose(h);
    }
  }
  std::printf("\n");
  // The next step may end the process; what was shown so far must be out.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) return 2;
  void *lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    std::printf("dlopen: %s\n", dlerror());
    return 1;
  }
  show_loaded("loaded");
  using Length = size_t (*)(const char *);
  auto length = reinterpret_cast<Length>(dlsym(lib, "cad_longitud_cadena"));
  if (!length) return 1;
  std::printf("length: %zu\n", length("abc"));
  show_loaded("called");
  return 0;
}

#include <windows.h>

#include "frame/module.h"

namespace zt::svc {

// GetModuleHandle first: a DLL of that name that the host already loaded is
// the one to use, whatever the search order would find.
void *open_module(const char *name) {
  if (HMODULE loaded = GetModuleHandleA(name)) return loaded;
  return LoadLibraryA(name);
}

void *open_module_beside(const char *name, const void *anchor) {
  HMODULE self = nullptr;
  if (!GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCSTR>(anchor), &self))
    return nullptr;
  char buffer[MAX_PATH];
  const DWORD n = GetModuleFileNameA(self, buffer, MAX_PATH);
  if (n == 0 || n == MAX_PATH) return nullptr;
  std::string path(buffer, n);
  const size_t slash = path.find_last_of("\\/");
  path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
  return LoadLibraryA(path.c_str());
}

void *find_in_module(void *module, const char *entry) {
  return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(module), entry));
}

std::string module_error() { return "system error " + std::to_string(GetLastError()); }

}  // namespace zt::svc

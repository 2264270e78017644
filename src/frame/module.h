// Shared libraries opened by name, on either system: what the first-use
// binding of the services needs from the loader.
#ifndef ZT_FRAME_MODULE_H
#define ZT_FRAME_MODULE_H

#include <string>

namespace zt::svc {

// A library already in the process or found by the system's search for
// `name`; null when there is none.
void *open_module(const char *name);
// The library `name` in the folder of the module that holds `anchor` (this
// library itself); null when there is none.
void *open_module_beside(const char *name, const void *anchor);
// The address of `entry` in an open library, or null.
void *find_in_module(void *module, const char *entry);
// The loader's account of the last failure, for the abort message.
std::string module_error();

}  // namespace zt::svc

#endif

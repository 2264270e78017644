// The front end's table of entries, kept as one table per family and
// subject (cli/<family>/<subject>.cpp, listed in tables.def), and the small
// helpers their rows share.
#ifndef ZT_CLI_TABLE_H
#define ZT_CLI_TABLE_H

#include <vector>

#include "cli/call.h"

namespace zt::cli {

#define ZT_CLI_TABLE(name) const std::vector<Entry> &name##_entries();
#include "cli/tables.def"
#undef ZT_CLI_TABLE

// The two rows of a wide pair: widestr_nousar_NAME, whose signature is
// `params` and the caller location (m), then its widestr_fun_ twin. The
// body calls the entry as F(...) with the arguments both forms take; the
// located form adds the module tag and line given on the command line.
#define ZT_CLI_WIDE(name, params, ...) \
  ZT_CLI_WIDE_LOCATED(name, params, __VA_ARGS__), ZT_CLI_WIDE_PLAIN(name, params, __VA_ARGS__)
#define ZT_CLI_WIDE_LOCATED(name, params, ...)                                       \
  Entry {                                                                            \
    "widestr_nousar_" #name, params "m", [](Call &c) {                               \
      const auto F = [&c](auto... a) {                                               \
        constexpr int kLocation = sizeof(params) - 1;                                \
        return widestr_nousar_##name(a..., c.modulo(kLocation), c.linea(kLocation)); \
      };                                                                             \
      __VA_ARGS__;                                                                   \
    }                                                                                \
  }
#define ZT_CLI_WIDE_PLAIN(name, params, ...)    \
  Entry {                                       \
    "widestr_fun_" #name, params, [](Call &c) { \
      const auto F = widestr_fun_##name;        \
      __VA_ARGS__;                              \
    }                                           \
  }

// The copy into a variable that overwrites its block without releasing it
// (the caller's to release): the old block is released here, so that a run
// leaks nothing.
template <class Ch, class Copy, class Destroy>
void overwrite(Ch **destino, const Ch *cadena, Copy copy, Destroy destroy) {
  Ch *antes = destino ? *destino : nullptr;
  copy(destino, cadena);
  if (destino && *destino != antes && antes) destroy(&antes);
}

// The string that an in-place entry converts: the caller-held variable's
// block, or null when the run passes a null address.
inline char *in_place(Call &c, int i) {
  char **v = c.var(i);
  return v ? *v : nullptr;
}
inline zt_wchar *in_place_w(Call &c, int i) {
  zt_wchar **v = c.wvar(i);
  return v ? *v : nullptr;
}

// The start pointer of a search into the caller-held string of parameter
// `var`, given as the index of parameter `posicion` (null for the null
// token); an index past the end stops at the terminator.
template <class Ch>
const Ch *start_in(Ch **v, const unsigned long long *posicion) {
  if (!v || !*v || !posicion) return nullptr;
  const Ch *p = *v;
  for (unsigned long long i = 0; i < *posicion && *p; ++i) ++p;
  return p;
}
inline const char *start_point(Call &c, int var, int posicion) {
  return start_in(c.var(var), c.position(posicion));
}
inline const zt_wchar *start_point_w(Call &c, int var, int posicion) {
  return start_in(c.wvar(var), c.wposition(posicion));
}

// A single wide character result, printed as a one-character string.
inline void put_character(Call &c, zt_wchar caracter) {
  const zt_wchar texto[2] = {caracter, 0};
  c.put_view(texto);
}

}  // namespace zt::cli

#endif

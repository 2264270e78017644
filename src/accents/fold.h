// The wide accent map over runs of units (src/comun/acentos.h has the map
// itself): a unit-by-unit kernel and an SSSE3 one, sixteen units a step,
// chosen through the table of base/simd.
#ifndef ZT_ACCENTS_FOLD_H
#define ZT_ACCENTS_FOLD_H

#include <cstddef>

#include "simd/simd.h"
#include "zetostr_tipos.h"

namespace zt::accents {

struct Kernels {
  // The wide accent map over the n units at s, into out (which may be s).
  void (*fold)(const zt_wchar *s, size_t n, zt_wchar *out);
};

// One set per level (kernels.cpp), declared here so that the choice is
// made at the call.
extern const simd::Table<Kernels> kTable;

// The set of `level`, and the set of the active level.
inline const Kernels &kernels(simd::Level level) { return kTable.at(level); }
inline const Kernels &kernels() { return kTable(); }

}  // namespace zt::accents

#endif

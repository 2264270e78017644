// The kernels of each instruction set, as the table sees them.
#ifndef ZT_ACCENTS_INTERNAL_H
#define ZT_ACCENTS_INTERNAL_H

#include <cstddef>

#include "accents/fold.h"

namespace zt::accents {

void fold_scalar(const zt_wchar *s, size_t n, zt_wchar *out);
#if defined(__x86_64__)
void fold_ssse3(const zt_wchar *s, size_t n, zt_wchar *out);
#endif

}  // namespace zt::accents

#endif

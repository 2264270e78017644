// The unit-by-unit kernel: the reference of the vector one.
#include "accents/internal.h"
#include "comun/acentos.h"

namespace zt::accents {

// The wide accent map over the n units at `s`, into `out`, one unit at a
// time. The table is read for every unit and a mask keeps the units above
// 0xFF, so that the loop has no branch to mispredict.
void fold_scalar(const zt_wchar *s, size_t n, zt_wchar *out) {
  for (size_t i = 0; i < n; ++i) {
    const unsigned c = s[i];
    const unsigned propia = 0u - static_cast<unsigned>(c > 0xFF);  // all ones above 0xFF
    out[i] = static_cast<zt_wchar>((c & propia) | (kAccentTables.wide[c & 0xFF] & ~propia));
  }
}

}  // namespace zt::accents

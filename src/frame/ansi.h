// The ANSI-to-wide conversion behind the caller path's location text.
#ifndef ZT_FRAME_ANSI_H
#define ZT_FRAME_ANSI_H

#include "zetostr_tipos.h"

namespace zt {

// A new owned wide string (element size 2) holding `ansi` converted from
// the ANSI code page, or null after reporting a null `ansi` on the own wide
// path.
zt_wchar *ansi_a_wide(const char *ansi);

}  // namespace zt

#endif

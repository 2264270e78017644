// Argument checks and the paths their failures are reported on.
//
//   if (!ZT_CHECK(via, cadena != NULL)) return nullptr;
//
// evaluates the condition and, when it is false, reports its own text
// (byte and wide forms of the stringified condition) and the check's line
// on the path `via` names, then yields false. A report never stops the
// process: the entry decides how it goes on.
#ifndef ZT_FRAME_CHECK_H
#define ZT_FRAME_CHECK_H

#include <cstddef>
#include <cstdint>

#include "zetostr_tipos.h"

namespace zt {

// The module tags the families report under.
inline constexpr const char kTagZetostr[] = "zetostr (ZETOSTR.DLL)";
inline constexpr const char kTagWidestr[] = "widestr (ZETOSTR.DLL)";
inline constexpr const char kTagZetostrhex[] = "zetostrhex (ZETOSTR.DLL)";
inline constexpr const char kTagTratatxt[] = "tratatxt (ZETOSTR.DLL)";
inline constexpr const char kTagCopiafor[] = "copiafor (ZETOSTR.DLL)";
inline constexpr const char kTagCopiaforu[] = "copiaforu (ZETOSTR.DLL)";
inline constexpr const char kTagZtmsgid[] = "ztmsgid (ZETOSTR.DLL)";
inline constexpr const char kTagStrgetlasterror[] = "strgetlasterror (ZETOSTR.DLL)";

// A check's text, as a byte and as a wide string.
struct Expr {
  const char *byte;
  const zt_wchar *wide;
};

// Byte path: error_interno(expression, tag, line, 0). With kTagWidestr it is
// the own wide path of the wide entries that take no caller location.
struct ByteVia {
  const char *tag;
};
inline constexpr ByteVia kZetostrVia{kTagZetostr};
inline constexpr ByteVia kOwnWideVia{kTagWidestr};

// Message path: error_interno_msg(expression, tag, line, message, 0); the
// message is one of the entry's own string arguments and may be null.
struct MessageVia {
  const char *tag;
  const char *message;
};

// Caller path: error_interno_msg_u with the wide expression, kTagWidestr, the
// check's line and the location text "(modulo, linea)", followed by a line
// break and `extra` when a check passes the text it was working on.
struct CallerVia {
  const char *modulo;
  int32_t linea;
  const zt_wchar *extra = nullptr;
  // The same location with an extra text.
  CallerVia with(const zt_wchar *text) const { return {modulo, linea, text}; }
};

void report(ByteVia via, Expr expr, int line);
void report(MessageVia via, Expr expr, int line);
void report(CallerVia via, Expr expr, int line);

template <class Via>
inline bool check(bool ok, const Via &via, Expr expr, int line) {
  if (!ok) report(via, expr, line);
  return ok;
}

}  // namespace zt

#if defined(_WIN32)
#define ZT_WIDE_LITERAL_(s) L##s
#else
#define ZT_WIDE_LITERAL_(s) u##s
#endif
// The condition is stringified here, in the macro that receives it, so
// that its text is the source's (NULL stays NULL, not its expansion).
#define ZT_CHECK(via, cond) \
  ::zt::check(static_cast<bool>(cond), (via), ::zt::Expr{#cond, ZT_WIDE_LITERAL_(#cond)}, __LINE__)

#endif

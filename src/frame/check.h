// Argument checks and the paths their failures are reported on. Each form
// evaluates to whether its check held:
//
//   ZT_CHECK(via, cadena != NULL)         the report's text is the condition
//                                         as written
//   ZT_GIVEN(via, cadena)                 an argument given: "(cadena) != NULL"
//   ZT_CHECK_AS(via, "len>0", len > 0)    the report's text as a literal,
//                                         beside the condition in clean C++
//
// and, for two arguments checked together, first then second (both are
// always checked, so both may report):
//
//   ZT_GIVEN_BOTH(via, str, subc)         "(str) != NULL", "(subc) != NULL"
//   ZT_BOTH_NOT_NULL(via, str, subc)      "str != NULL" with `subc` as its
//                                         message, "subc != NULL" with `str`
//                                         (a byte path with messages)
//   ZT_CHECK_BOTH(via, a, b)              two conditions, each its own text
//
// The rule: ZT_CHECK only where the report's text is the condition exactly
// as the code would write it anyway. Wherever the text is anything else (its
// own spacing or parentheses, a cast, a wide literal, a name or a call the
// code does not make), the text goes beside a clean condition in
// ZT_CHECK_AS. No variable, parameter name or line break exists for a
// text's sake: the arguments' names in a check are the entry's own.
//
// A failed check reports its text (byte and wide forms from the one
// literal) and the check's line on the path `via` names. A report never
// stops the process: the entry decides how it goes on.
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
struct MessageVia;
struct ByteVia {
  const char *tag;
  // The message path of the same family, carrying `message`.
  constexpr MessageVia with(const char *message) const;
};
inline constexpr ByteVia kZetostrVia{kTagZetostr};
inline constexpr ByteVia kOwnWideVia{kTagWidestr};
inline constexpr ByteVia kTratatxtVia{kTagTratatxt};
inline constexpr ByteVia kZetostrhexVia{kTagZetostrhex};

// Message path: error_interno_msg(expression, tag, line, message, 0); the
// message is one of the entry's own string arguments and may be null.
struct MessageVia {
  const char *tag;
  const char *message;
};
constexpr MessageVia ByteVia::with(const char *message) const { return {tag, message}; }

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

// Two checks made in order (a braced list evaluates left to right): whether
// both held.
struct Both {
  bool first;
  bool second;
  constexpr bool held() const { return first && second; }
};

}  // namespace zt

// Each condition is stringified in the macro that receives it from the
// entry, so that its text is the source's (NULL stays NULL, not its
// expansion).
#define ZT_CHECK(via, cond) ZT_CHECK_AS(via, #cond, cond)
#define ZT_GIVEN(via, arg) ZT_CHECK_AS(via, "(" #arg ") != NULL", (arg) != nullptr)
#define ZT_CHECK_AS(via, text, cond) \
  ::zt::check(static_cast<bool>(cond), (via), ::zt::Expr{text, ZT_W(text)}, __LINE__)
#define ZT_BOTH(check1, check2) (::zt::Both{check1, check2}.held())
#define ZT_GIVEN_BOTH(via, a, b) ZT_BOTH(ZT_GIVEN(via, a), ZT_GIVEN(via, b))
#define ZT_BOTH_NOT_NULL(via, a, b)                                  \
  ZT_BOTH(ZT_CHECK_AS((via).with(b), #a " != NULL", (a) != nullptr), \
          ZT_CHECK_AS((via).with(a), #b " != NULL", (b) != nullptr))
#define ZT_CHECK_BOTH(via, a, b) ZT_BOTH(ZT_CHECK_AS(via, #a, a), ZT_CHECK_AS(via, #b, b))

#endif

// Where the system's own calls answer otherwise than this system's
// stand-ins (Windows under Wine against Linux over ICU), a test states both
// answers with kWindows.
#ifndef ZT_TESTS_BASE_SYSTEMS_H
#define ZT_TESTS_BASE_SYSTEMS_H

namespace zt::test {

#if defined(_WIN32)
inline constexpr bool kWindows = true;
#else
inline constexpr bool kWindows = false;
#endif

}  // namespace zt::test

#endif

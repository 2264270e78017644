// An _ansi literal is read as UTF-8: an escaped byte past ASCII, which is a
// byte of the code page already, does not compile in one (a test that
// passes when this file does not compile).
#include "zetostr.hpp"

using namespace zetostr::literals;

const char *texto() { return "A\xF1o"_ansi; }

// A character that Windows-1252 has no byte for does not compile in an
// _ansi literal, and the compiler's message names it (a test that passes
// when this file does not compile, with that name).
#include "zetostr.hpp"

using namespace zetostr::literals;

const char *texto() { return "caf\u00E9 \u4E2D"_ansi; }

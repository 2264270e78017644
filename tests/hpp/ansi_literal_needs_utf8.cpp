// Built with the literals compiled in the code page itself (as
// zetostr::ansi_literals compiles them), an _ansi literal does not compile,
// and the message names that target (a test that passes when this file
// does not compile).
#include "zetostr.hpp"

using namespace zetostr::literals;

const char *texto() { return "caf\u00E9"_ansi; }

// Built as C++20, a literal byte format whose bytes past ASCII read as
// UTF-8 (as a UTF-8 source writes "A\u00F1o") does not compile, and the
// message names the fixes (a test that passes when this file does not
// compile).
#include "zetostr.hpp"

zetostr::String texto() { return zetostr::format("A\u00F1o %d", 1996); }

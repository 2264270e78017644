// Built as C++20, a literal format whose conversion does not fit its
// argument is a compile error (a test that passes when this file does not
// compile): %s wants a string, 42 is a number.
#include "zetostr.hpp"

zetostr::String texto() { return zetostr::format("%s", 42); }

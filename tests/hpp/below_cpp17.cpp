// Built as C++14, the header stops with its own message (a test that passes
// when this file does not compile).
#include "zetostr.hpp"

// The byte formatting entry's declaration carries the compiler's printf
// format check: a literal format whose conversion does not fit its argument
// is a warning, an error here (a test that passes when this file does not
// compile): %s wants a string, 42 is a number.
#include "formatea.h"

char *texto() { return nousar_formatea("%s", 42); }

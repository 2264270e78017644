/* zetomsgs: the suite's language service. The current language is a code
 * that the host sets (0 until it does). The library knows the codes 0 to
 * 41: code 33 is the language whose wide case conversion tries the user
 * locale's linguistic casing first, and the codes 10, 11, 12, 18, 25, 34,
 * 35, 36 and 39 leave a text unchanged where cad_convertir_ansi_cadena
 * would turn it into the OEM code page; any other code is reported as an
 * unexpected value by the conversions that ask for it. */
#ifndef ZETOMSGS_H
#define ZETOMSGS_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* The current language code, as the host last set it; 0 until it does. The
 * library asks anew on every conversion that depends on it, so a change
 * takes effect at the next call. Safe to call from any thread.
 * Returns: the code.
 * See: msidioma_pon_idioma. */
ZT_EXPORT int32_t msidioma_dame_idioma(void);
/* Sets the code msidioma_dame_idioma answers from now on, for every thread.
 * idioma: the code, kept as given, known to the library or not.
 * See: msidioma_dame_idioma. */
ZT_EXPORT void msidioma_pon_idioma(int32_t idioma);

ZT_EXTERN_C_END

#endif

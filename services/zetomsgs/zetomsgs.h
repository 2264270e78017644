/* zetomsgs: the suite's language service. The current language is a code
 * that the host sets (0 until it does). */
#ifndef ZETOMSGS_H
#define ZETOMSGS_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

ZT_EXPORT int32_t msidioma_dame_idioma(void);
ZT_EXPORT void msidioma_pon_idioma(int32_t idioma);

ZT_EXTERN_C_END

#endif

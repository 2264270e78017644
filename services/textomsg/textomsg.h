/* textomsg: the suite's message-text service. It says whether the message
 * texts of the suite carry their ids (0 until the host says so). */
#ifndef TEXTOMSG_H
#define TEXTOMSG_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

ZT_EXPORT int16_t msgids_textos_con_id(void);
ZT_EXPORT void msgids_pon_textos_con_id(int16_t con_id);

ZT_EXTERN_C_END

#endif

/* textomsg: the suite's message-text service. It says whether the message
 * texts of the suite carry their ids (0 until the host says so). */
#ifndef TEXTOMSG_H
#define TEXTOMSG_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* Whether the suite's message texts are shown with their leading ids
 * ("<12>Hola"), as the host last set it; 0 until it does. The ztmsgid
 * entries of the library ask it on every call and strip the id only when
 * the answer is exactly 1. Safe to call from any thread.
 * Returns: 1 for texts with ids; whatever else the host set otherwise.
 * See: msgids_pon_textos_con_id. */
ZT_EXPORT int16_t msgids_textos_con_id(void);
/* Sets the answer of msgids_textos_con_id for every later call, from any
 * thread: a host's own setting.
 * con_id: the answer, kept as given; only 1 means "with ids".
 * See: msgids_textos_con_id. */
ZT_EXPORT void msgids_pon_textos_con_id(int16_t con_id);

ZT_EXTERN_C_END

#endif

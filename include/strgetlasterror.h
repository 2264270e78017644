/* strgetlasterror: the system's text for an error code. */
#ifndef STRGETLASTERROR_H
#define STRGETLASTERROR_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* A new wide string holding the system's text for the error code
 * `cod_error`.
 *
 * The text is as the system gives it, trailing line break (CR LF) included:
 * "A parameter is not valid.\r\n" for 87. On this system the common Windows
 * codes (GetLastError values) have English texts of the library's own and
 * the C library's other errno values strerror_r's text, in the language of
 * LC_MESSAGES. Inserts in a text ("%1") are left as they stand. No check of
 * its own.
 * cod_error: the error code.
 * Returns: the text, the caller's (widestr_fun_destruye releases it); the
 *   empty string for a code the system has no text for.
 * Reports: none. */
ZT_EXPORT zt_wchar *strgetlasterror_texto_cod_error(uint32_t cod_error);

ZT_EXTERN_C_END

#endif

/* ztmsgid: message texts of the suite without their leading ids.
 *
 * A message text may open with its id between angle brackets: "<12>Hola".
 * When the suite's message-text service says texts are shown with their ids
 * (msgids_textos_con_id answers exactly 1; it is asked once per call, before
 * the text is looked at), these entries return a copy of the text without
 * that prefix: everything up to and including the first '>' after the
 * leading '<', provided at least one character follows it. Otherwise, and
 * for a text that does not qualify, they return a copy of the whole text:
 *   "<12>Hola" -> "Hola"     "<>Hola" -> "Hola"     "<12>>Hola" -> ">Hola"
 *   "<12>", "<12", "<", "Hola <12>" -> copied whole
 *
 * Ownership. The result is always a new string of the suite's memory
 * service, never the argument, owned by the caller: release a byte result
 * (the _ansi_ entries) with zetostr_destruye and a wide one with
 * widestr_fun_destruye. The destruyendo entries also release the text they
 * are given, after the copy is made.
 *
 * Reports. A null text is the copy's to report: "cadena != NULL" under
 * "zetostr (ZETOSTR.DLL)" for byte texts, and L"(cadena) != NULL" on the
 * caller path with the location "(ztmsgid (ZETOSTR.DLL), line)" for wide
 * ones; the result is then null. */
#ifndef ZTMSGID_H
#define ZTMSGID_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* The corrected copy of the message text `texto_msg`: without its leading
 * id when the message-text service says so.
 * texto_msg: the text, not changed; null is reported.
 * Returns: the copy, always a new string of the caller's: zetostr_destruye
 *   releases a byte one, widestr_fun_destruye a wide one; null for null.
 * Reports:
 * - "cadena != NULL" under "zetostr (ZETOSTR.DLL)" (byte) or
 *   L"(cadena) != NULL" on the caller path (wide) for a null `texto_msg`.
 * See: ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede. */
ZT_EXPORT char *ztmsgid_corrige_texto_ansi_de_msg_si_procede(const char *texto_msg);
ZT_EXPORT zt_wchar *ztmsgid_corrige_texto_de_msg_si_procede(const zt_wchar *texto_msg);

/* The corrected copy of the owned string `texto_msg`, which is then
 * released.
 *
 * The caller's variable still holds the released pointer and must not be
 * used again.
 * texto_msg: an owned string, released by the call; null is reported.
 * Returns: the copy, a new string of the caller's: zetostr_destruye
 *   releases a byte one, widestr_fun_destruye a wide one; null for null.
 * Reports:
 * - "cadena != NULL" (byte) or L"(cadena) != NULL" (wide) for a null
 *   `texto_msg`; the wide entry then also reports L"(*cadena) != NULL", as
 *   its destroy does.
 * See: ztmsgid_corrige_texto_ansi_de_msg_si_procede,
 *   ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede. */
ZT_EXPORT char *ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede(char *texto_msg);
ZT_EXPORT zt_wchar *ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede(zt_wchar *texto_msg);

/* The corrected copy of the string held in *texto_msg, which is then
 * released and the variable set to null.
 * texto_msg: the caller's variable holding an owned string; a null address
 *   and a variable holding null are reported.
 * Returns: the copy, a new string of the caller's: zetostr_destruye
 *   releases a byte one, widestr_fun_destruye a wide one; null after a
 *   report.
 * Reports:
 * - "(texto_msg) != NULL" under "ztmsgid (ZETOSTR.DLL)" for a null address.
 * - "cadena != NULL" (byte) or L"(cadena) != NULL" (wide) for a variable
 *   holding null; the wide entry then also reports L"(*cadena) != NULL", as
 *   its destroy does.
 * See: ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede. */
ZT_EXPORT char *ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede(char **texto_msg);
ZT_EXPORT zt_wchar *ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede(zt_wchar **texto_msg);

ZT_EXTERN_C_END

#endif

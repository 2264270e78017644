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

/* The corrected copy of `texto_msg`, which is not changed. */
ZT_EXPORT char *ztmsgid_corrige_texto_ansi_de_msg_si_procede(const char *texto_msg);
ZT_EXPORT zt_wchar *ztmsgid_corrige_texto_de_msg_si_procede(const zt_wchar *texto_msg);

/* The corrected copy of the owned string `texto_msg`, which is then
 * released: the caller's variable still holds the released pointer and
 * must not be used again. The wide entry reports a null `texto_msg` a
 * second time, as its destroy does: L"(*cadena) != NULL". */
ZT_EXPORT char *ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede(char *texto_msg);
ZT_EXPORT zt_wchar *ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede(zt_wchar *texto_msg);

/* The corrected copy of the string held in *texto_msg, which is then
 * released and the variable set to null. A null `texto_msg` reports
 * "(texto_msg) != NULL" under "ztmsgid (ZETOSTR.DLL)" and returns null; a
 * variable holding null is reported by the copy (and, wide, by the destroy:
 * L"(*cadena) != NULL"). */
ZT_EXPORT char *ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede(char **texto_msg);
ZT_EXPORT zt_wchar *ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede(zt_wchar **texto_msg);

ZT_EXTERN_C_END

#endif

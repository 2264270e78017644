// Message texts without their leading ids, both widths.
#include "comun/msgid.h"
#include "ztmsgid.h"

using namespace zt;

extern "C" {

char *ztmsgid_corrige_texto_ansi_de_msg_si_procede(const char *texto_msg) {
  return correct_message(ByteFamily{}, texto_msg);
}

zt_wchar *ztmsgid_corrige_texto_de_msg_si_procede(const zt_wchar *texto_msg) {
  return correct_message(WideFamily{kTagZtmsgid, __LINE__}, texto_msg);
}

// The by-value forms release the caller's block through a variable of their
// own; the caller's variable is left holding the released pointer.
char *ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede(char *texto_msg) {
  return correct_and_release(ByteFamily{}, &texto_msg);
}

zt_wchar *ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede(zt_wchar *texto_msg) {
  return correct_and_release(WideFamily{kTagZtmsgid, __LINE__}, &texto_msg);
}

char *ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede(char **texto_msg) {
  return correct_and_release(ByteFamily{}, texto_msg);
}

zt_wchar *ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede(zt_wchar **texto_msg) {
  return correct_and_release(WideFamily{kTagZtmsgid, __LINE__}, texto_msg);
}

}  // extern "C"

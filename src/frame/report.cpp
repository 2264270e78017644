#include "frame/ansi.h"
#include "frame/check.h"
#include "frame/services.h"

namespace zt {

void report(ByteVia via, Expr expr, int line) { svc::error_interno(expr.byte, via.tag, line, 0); }

void report(MessageVia via, Expr expr, int line) {
  svc::error_interno_msg(expr.byte, via.tag, line, via.message, 0);
}

void report(CallerVia via, Expr expr, int line) {
  zt_wchar *modulo = ansi_a_wide(via.modulo);
  const zt_wchar *const formato = via.extra ? ZT_W("(%s, %d)\n%s") : ZT_W("(%s, %d)");
  // Measured first, then formatted into a block one longer than the text,
  // so that the text always fits with its terminator.
  const int medida = svc::ztstdc__snwprintf(nullptr, 0, formato, modulo, via.linea, via.extra);
  const size_t len = medida > 0 ? static_cast<size_t>(medida) : 0;
  auto *texto = static_cast<zt_wchar *>(svc::zetospy_nousar_calloc(len + 1, sizeof(zt_wchar)));
  svc::ztstdc__snwprintf(texto, len + 1, formato, modulo, via.linea, via.extra);
  svc::zetospy_nousar_free_pp(&modulo, sizeof(zt_wchar));
  svc::error_interno_msg_u(expr.wide, kTagWidestr, line, texto, 0);
  svc::zetospy_nousar_free_pp(&texto, sizeof(zt_wchar));
}

}  // namespace zt

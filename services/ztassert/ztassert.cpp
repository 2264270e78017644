/*
 * Turns failed internal checks into one report record and hands it to the installed receptor, or
 * prints it to stderr when none is installed. The entry points differ only in which fields they
 * fill; control returns to the caller once the report is delivered, unless the receptor does
 * otherwise.
 */
#include "ztassert.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "text/utf8.h"

namespace {

// Guards the two variables below, so that a receptor is read with its own context.
std::mutex receptor_mutex;
ztassert_receptor receptor_actual = nullptr;
void *contexto_actual = nullptr;

void print_line(const ztassert_informe &i) {
  std::string expr =
      i.expresion_u ? zt::text::utf8_of_utf16(i.expresion_u) : (i.expresion ? i.expresion : "");
  std::string line = "ztassert: " + std::string(i.modulo ? i.modulo : "(null)") + ":" +
                     std::to_string(i.linea) + ": ";
  if (i.entrada == ZTASSERT_ERROR_INTERNO_DEFAULT_ERROR) {
    line += "unexpected value";
  } else {
    line += "failed check ";
    line += expr;
  }
  if (i.mensaje_u) {
    line += ' ';
    line += zt::text::utf8_of_utf16(i.mensaje_u);
  }
  if (i.mensaje) {
    line += " [";
    line += i.mensaje;
    line += ']';
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

// The pair is copied under the lock and called after its release, so a receptor may install
// another without deadlock. A call under way can still use the replaced context. The record lasts
// only for the call.
void deliver(const ztassert_informe &informe) {
  ztassert_receptor receptor;
  void *contexto;
  {
    std::lock_guard<std::mutex> lock(receptor_mutex);
    receptor = receptor_actual;
    contexto = contexto_actual;
  }
  if (receptor)
    receptor(&informe, contexto);
  else
    print_line(informe);
}

}  // namespace

extern "C" {

void ztassert_pon_receptor(ztassert_receptor receptor, void *contexto) {
  std::lock_guard<std::mutex> lock(receptor_mutex);
  receptor_actual = receptor;
  contexto_actual = contexto;
}

void error_interno(const char *expresion, const char *modulo, int32_t linea, int) {
  deliver({ZTASSERT_ERROR_INTERNO, expresion, nullptr, modulo, linea, nullptr, nullptr});
}

void error_interno_msg(const char *expresion, const char *modulo, int32_t linea,
                       const char *mensaje, int16_t) {
  deliver({ZTASSERT_ERROR_INTERNO_MSG, expresion, nullptr, modulo, linea, mensaje, nullptr});
}

void error_interno_msg_u(const zt_wchar *expresion, const char *modulo, int32_t linea,
                         const zt_wchar *mensaje, int16_t) {
  deliver({ZTASSERT_ERROR_INTERNO_MSG_U, nullptr, expresion, modulo, linea, nullptr, mensaje});
}

// Neither pointer reaches the report, which carries only the place.
void error_interno_default_error(const void *, const void *, const char *modulo, int32_t linea,
                                 int16_t) {
  deliver(
      {ZTASSERT_ERROR_INTERNO_DEFAULT_ERROR, nullptr, nullptr, modulo, linea, nullptr, nullptr});
}

}  // extern "C"

/* ztassert: the suite's internal-error service. It receives the reports of
 * failed argument checks. By default each report is one line on stderr; a
 * host or a test may install its own receiver. */
#ifndef ZTASSERT_H
#define ZTASSERT_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

ZT_EXPORT void error_interno(const char *expresion, const char *modulo, int32_t linea, int cero);
ZT_EXPORT void error_interno_msg(const char *expresion, const char *modulo, int32_t linea,
                                 const char *mensaje, int16_t cero);
ZT_EXPORT void error_interno_msg_u(const zt_wchar *expresion, const char *modulo, int32_t linea,
                                   const zt_wchar *mensaje, int16_t cero);
ZT_EXPORT void error_interno_default_error(const void *nulo1, const void *nulo2, const char *modulo,
                                           int32_t linea, int16_t cero);

/* Which entry a report came through. */
typedef enum {
  ZTASSERT_ERROR_INTERNO,
  ZTASSERT_ERROR_INTERNO_MSG,
  ZTASSERT_ERROR_INTERNO_MSG_U,
  ZTASSERT_ERROR_INTERNO_DEFAULT_ERROR
} ztassert_entrada;

/* One report as received. Exactly one of each byte/wide pair is set, as the
 * entry gives it; texts are valid only during the call of the receiver. */
typedef struct {
  ztassert_entrada entrada;
  const char *expresion;
  const zt_wchar *expresion_u;
  const char *modulo;
  int32_t linea;
  const char *mensaje;
  const zt_wchar *mensaje_u;
} ztassert_informe;

typedef void (*ztassert_receptor)(const ztassert_informe *informe, void *contexto);

/* Installs the receiver of every later report; null restores the default
 * line on stderr. */
ZT_EXPORT void ztassert_pon_receptor(ztassert_receptor receptor, void *contexto);

ZT_EXTERN_C_END

#endif

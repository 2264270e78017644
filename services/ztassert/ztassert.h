/* ztassert: the suite's internal-error service. It receives the reports of
 * failed argument checks. By default each report is one line on stderr; a
 * host or a test may install its own receiver.
 *
 * The default line is
 *   ztassert: MODULE:LINE: failed check EXPRESSION WIDE-MESSAGE [MESSAGE]
 * with wide texts written as UTF-8, each message only when given, and
 * "unexpected value" in place of the check for error_interno_default_error.
 * Every entry is safe to call from any thread; a receiver is called on the
 * reporting thread. */
#ifndef ZTASSERT_H
#define ZTASSERT_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* Receives a failed check. Any text may be null.
 * expresion: the check's text, as "cadena != NULL"; null allowed.
 * modulo: the module tag of the family that made it, as
 *   "zetostr (ZETOSTR.DLL)"; null allowed.
 * linea: the check's line.
 * cero: always 0.
 * See: error_interno_msg, error_interno_msg_u. */
ZT_EXPORT void error_interno(const char *expresion, const char *modulo, int32_t linea, int cero);
/* Receives a failed check with a byte message beside it (the other argument
 * of a two-argument check, or a text the entry was given).
 * expresion: the check's text; null allowed.
 * modulo: the module tag; null allowed.
 * linea: the check's line.
 * mensaje: the message; null allowed.
 * cero: always 0.
 * See: error_interno, error_interno_msg_u. */
ZT_EXPORT void error_interno_msg(const char *expresion, const char *modulo, int32_t linea,
                                 const char *mensaje, int16_t cero);
/* Receives a failed check on the wide caller path.
 * expresion: the wide text of the check; null allowed.
 * modulo: the module tag; null allowed.
 * linea: the check's line.
 * mensaje: the caller's location "(modulo_origen, linea_modulo_origen)",
 *   followed by a line break and the entry's text where the entry adds it;
 *   null allowed.
 * cero: always 0.
 * See: error_interno_msg. */
ZT_EXPORT void error_interno_msg_u(const zt_wchar *expresion, const char *modulo, int32_t linea,
                                   const zt_wchar *mensaje, int16_t cero);
/* Receives a value with no check text of its own: a language code the
 * conversions do not know, a mode outside its range.
 * nulo1: always null.
 * nulo2: always null.
 * modulo: the module tag, which says where; null allowed.
 * linea: the line, which says where.
 * cero: always 0.
 * See: error_interno. */
ZT_EXPORT void error_interno_default_error(const void *nulo1, const void *nulo2, const char *modulo,
                                           int32_t linea, int16_t cero);

/* Which entry a report came through. */
typedef enum {
  ZTASSERT_ERROR_INTERNO,              /* error_interno */
  ZTASSERT_ERROR_INTERNO_MSG,          /* error_interno_msg */
  ZTASSERT_ERROR_INTERNO_MSG_U,        /* error_interno_msg_u */
  ZTASSERT_ERROR_INTERNO_DEFAULT_ERROR /* error_interno_default_error */
} ztassert_entrada;

/* One report as received. Exactly one of each byte/wide pair is set, as the
 * entry gives it; texts are valid only during the call of the receiver. */
typedef struct {
  ztassert_entrada entrada;    /* the entry it came through */
  const char *expresion;       /* the check's byte text, or null */
  const zt_wchar *expresion_u; /* the check's wide text, or null */
  const char *modulo;          /* the module tag */
  int32_t linea;               /* the check's line */
  const char *mensaje;         /* the byte message, or null */
  const zt_wchar *mensaje_u;   /* the wide message (the caller's location), or null */
} ztassert_informe;

/* A host's receiver of reports: called once for each report, on the thread
 * that made it, with the report and the context given to
 * ztassert_pon_receptor. */
typedef void (*ztassert_receptor)(const ztassert_informe *informe, void *contexto);

/* Installs the receiver of every later report.
 * receptor: the host's receiver, called once for each report on the thread
 *   that made it; null restores the default line on stderr.
 * contexto: passed to the receiver as it is; any value, null included. */
ZT_EXPORT void ztassert_pon_receptor(ztassert_receptor receptor, void *contexto);

ZT_EXTERN_C_END

#endif

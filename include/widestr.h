/* widestr: wide strings (UTF-16 code units, zt_wchar).
 *
 * Each widestr_nousar_ entry ends with the caller location (modulo_origen,
 * linea_modulo_origen): the caller's module tag and line, used only in
 * reports. Its widestr_fun_ twin takes the same arguments without them and
 * passes "widestr (ZETOSTR.DLL)" and its own line. A failed argument check
 * of a widestr_nousar_ entry is reported with error_interno_msg_u and the
 * location text "(modulo_origen, linea_modulo_origen)"; the entry then
 * returns a neutral result (null, 0, or its argument unchanged) unless its
 * comment says otherwise. New strings and lists are owned by the caller, as
 * in zetostr.h, and are released with widestr_fun_destruye and
 * widestr_fun_destruyeListaCadenas. */
#ifndef WIDESTR_H
#define WIDESTR_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* Records whether the process runs under Wine. Nothing reads it. */
ZT_EXPORT void widestr_set_estamos_en_wine(zt_bool estamos_en_wine);

/* ---- Creation, copies and destruction ---- */

/* A zero-filled block of n wide characters (terminator included). */
ZT_EXPORT zt_wchar *widestr_nousar_creacadena(size_t n);
/* n times `caracter` in a block of n + 1; a zero `caracter` is reported
 * (under "widestr (ZETOSTR.DLL)", no caller location) and gives the empty
 * string in a block of n + 1. n must not exceed 4,294,967,295. */
ZT_EXPORT zt_wchar *widestr_nousar_creacadena_con_caracter(size_t n, zt_wchar caracter);
/* A copy of `cadena` in a block of exactly its length + 1. */
ZT_EXPORT zt_wchar *widestr_nousar_copia(const zt_wchar *cadena, const char *modulo_origen,
                                         int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_copia(const zt_wchar *cadena);
/* The copy of `cadena`, or null for null (no report). */
ZT_EXPORT zt_wchar *widestr_nousar_copia_opcional(const zt_wchar *cadena, const char *modulo_origen,
                                                  int32_t linea_modulo_origen);
ZT_EXPORT zt_wchar *widestr_fun_copia_opcional(const zt_wchar *cadena);
/* Stores a copy of `cadena` in *destino when `destino` is not null, without
 * releasing what the variable held. */
ZT_EXPORT void widestr_nousar_copia_si_no_null(zt_wchar **destino, const zt_wchar *cadena,
                                               const char *modulo_origen,
                                               int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_copia_si_no_null(zt_wchar **destino, const zt_wchar *cadena);
/* Releases the string in *cadena and sets the variable to null. A null
 * address and a variable holding null are both reported. */
ZT_EXPORT void widestr_nousar_destruye(zt_wchar **cadena, const char *modulo_origen,
                                       int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_destruye(zt_wchar **cadena);
/* As widestr_nousar_destruye, but a variable holding null is no fault. */
ZT_EXPORT void widestr_nousar_destruye_opcional(zt_wchar **cadena, const char *modulo_origen,
                                                int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_destruye_opcional(zt_wchar **cadena);
/* Releases the nlineas entries of *lista (each null entry is reported),
 * then the array. With nlineas = 0 an array still in *lista is reported and
 * left to the caller. */
ZT_EXPORT void widestr_nousar_destruyeListaCadenas(uint32_t nlineas, zt_wchar ***lista,
                                                   const char *modulo_origen,
                                                   int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_destruyeListaCadenas(uint32_t nlineas, zt_wchar ***lista);
/* Releases *org (a null *org is reported) and stores a copy of `nueva`. */
ZT_EXPORT void widestr_nousar_sustituye(zt_wchar **org, const zt_wchar *nueva,
                                        const char *modulo_origen, int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_sustituye(zt_wchar **org, const zt_wchar *nueva);
/* Releases *org if it holds a string and stores the copy of `nueva`, or
 * null when `nueva` is null. */
ZT_EXPORT void widestr_nousar_sustituye_opcional(zt_wchar **org, const zt_wchar *nueva,
                                                 const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT void widestr_fun_sustituye_opcional(zt_wchar **org, const zt_wchar *nueva);
/* Code units before the terminator. */
ZT_EXPORT size_t widestr_nousar_longitud(const zt_wchar *cadena, const char *modulo_origen,
                                         int32_t linea_modulo_origen);
ZT_EXPORT size_t widestr_fun_longitud(const zt_wchar *cadena);
/* CIERTO when `cadena` is the empty string, else 0. */
ZT_EXPORT zt_bool widestr_nousar_es_cadena_vacia(const zt_wchar *cadena, const char *modulo_origen,
                                                 int32_t linea_modulo_origen);
ZT_EXPORT zt_bool widestr_fun_es_cadena_vacia(const zt_wchar *cadena);

ZT_EXTERN_C_END

#endif

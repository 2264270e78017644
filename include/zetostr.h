/* zetostr: byte strings (8-bit characters of the ANSI code page).
 *
 * Conventions of every entry below:
 * - A new string is an owned block of the suite's memory service; the
 *   caller releases it with zetostr_destruye.
 * - A caller-held string is passed by the address of the caller's variable;
 *   the entry may release, resize or replace its block and stores the
 *   current block back in the variable.
 * - A string list is an array of owned strings (8 bytes an entry) plus a
 *   separate 32-bit count; the array is null exactly when the count is 0.
 * - A failed argument check is reported to the internal-error service under
 *   "zetostr (ZETOSTR.DLL)"; the entry then returns a neutral result (null,
 *   0, or its argument unchanged) unless its comment says otherwise. */
#ifndef ZETOSTR_H
#define ZETOSTR_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* ---- Creation, copies and destruction ---- */

/* A zero-filled block of n characters (terminator included): the empty
 * string. No check: n is used as given. */
ZT_EXPORT char *creacadena(size_t n);
/* A string of n times `caracter`, in a block of n + 1. A zero `caracter` is
 * reported and gives the empty string in a zero-filled block of n + 1. */
ZT_EXPORT char *creacadena_con_caracter(size_t n, char caracter);
/* A copy of `cadena` in a block of exactly its length + 1. */
ZT_EXPORT char *cad_copia_cadena(const char *cadena);
/* The copy of `cadena`, or null for null (no report). */
ZT_EXPORT char *cad_copia_cadena_opcional(const char *cadena);
/* Stores a copy of `cadena` in *destino when `destino` is not null. The
 * variable's previous value is overwritten, not released. */
ZT_EXPORT void zetostr_copia_si_no_null(char **destino, const char *cadena);
/* Releases the string in *cadena and sets the variable to null. A variable
 * holding null releases nothing; a null address is ignored. */
ZT_EXPORT void zetostr_destruye(char **cadena);
/* As zetostr_destruye; a null address is reported. */
ZT_EXPORT void zetostr_destruye_opcional(char **str);
/* Releases the nlineas entries of *lista (null entries release nothing),
 * then the array. With nlineas = 0 an array still in *lista is reported and
 * left to the caller. The caller's count is not changed. */
ZT_EXPORT void zetostr_destruyeListaCadenas(uint32_t nlineas, char ***lista);
/* Releases *org and stores a copy of `nueva` in it. */
ZT_EXPORT void zetostr_sustituye(char **org, const char *nueva);
/* Characters before the terminator. */
ZT_EXPORT size_t cad_longitud_cadena(const char *cadena);
/* CIERTO when `cadena` is the empty string, else 0. */
ZT_EXPORT zt_bool cad_es_cadena_vacia(const char *cadena);

ZT_EXTERN_C_END

#endif

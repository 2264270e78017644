// The two families of strings as the shared steps see them: one type per
// width, handed to the templates of src/comun as one argument.
//
//   Familia<char>      calls the cad_ / zetostr_ entries; the steps'
//                      checks report on the byte path.
//   Familia<zt_wchar>  calls the widestr_nousar_ entries with the caller
//                      location it carries, so every inner call and report
//                      names the outermost caller.
//
// Each member that differs between the widths says why, once, here. The
// subjects add their members in sections of their own.
#ifndef ZT_COMUN_FAMILIA_H
#define ZT_COMUN_FAMILIA_H

#include <cstdarg>
#include <cstdint>

#include "check.h"
#include "formatea.h"
#include "servicios.h"
#include "texto.h"
#include "widestr.h"
#include "zetostr.h"
#include "ztcrt.h"

namespace zt {

template <class Ch>
struct Familia;

// cad_subcadena_final in full width (src/zetostr/extraccion.cpp), with its
// checks: the pieces cut behind an occurrence can be longer than its 16-bit
// count.
char *final_piece_full_width(const char *org, size_t num_caracteres);

// cad_copia_cadena for the library's own steps, which write into the copy
// (src/zetostr/creacion.cpp): its block is never null (the binding's
// check ends the process first), where the entry reports "nueva != NULL".
char *byte_copy(const char *cadena);

template <>
struct Familia<char> {
  using Char = char;

  ByteVia via() const { return kZetostrVia; }

  // ---- Creation, copies and destruction ----
  char *copy(const char *s) const { return byte_copy(s); }
  char *copy_optional(const char *s) const { return cad_copia_cadena_opcional(s); }
  // Reports nothing: a null entry or string has nothing to release.
  void destroy(char **s) const { zetostr_destruye(s); }
  void destroy_optional(char **s) const { zetostr_destruye_opcional(s); }
  bool is_empty(const char *s) const { return cad_es_cadena_vacia(s) != 0; }

  // ---- Concatenation ----
  // Grows the caller's block by reallocation to exactly the joined length
  // plus one; the block may move.
  void append(char **org, const char *texto) const { cad_concatena(org, texto); }

  // ---- Case conversion ----
  // In place, by the C library's "C" locale: ASCII letters only.
  void to_upper(char *s) const { cad_convertir_a_mayusculas(s); }
  void to_lower(char *s) const { cad_convertir_a_minusculas(s); }

  // ---- Number readers ----
  // All through the wrappers of the C library's readers.
  double read_double(const char *s) const { return svc::ztstdc_atof(s); }
  int32_t read_int(const char *s) const { return svc::ztstdc_atoi(s); }
  int64_t read_int64(const char *s) const { return svc::ztstdc__atoi64(s); }
  zt_long read_long(const char *s) const { return svc::ztstdc_atol(s); }

  // ---- Formatting ----
  // Through the wrapper service's _vsnprintf, whose %s is a byte string.
  int format(char *buffer, size_t count, const char *formato, va_list args) const {
    return svc::ztstdc__vsnprintf(buffer, count, formato, args);
  }

  // ---- Text treatment ----
  size_t length(const char *s) const { return cad_longitud_cadena(s); }
  // Byte texts may carry their leading number sign in hexadecimal, as
  // «FFFF2300»; the preparing step writes it as «\#».
  bool begins_with_hex_number_sign(const char *s) const {
    return cad_es_subcadena_inicial(s, "FFFF2300") != 0;
  }
  // The text form of colour code `color`, «\cNN», as a new string.
  char *format_colour_code(unsigned color) const {
    return nousar_formatea("\\c%02d", static_cast<int>(color));
  }

  // ---- Extraction and removal ----
  // The emptiness and count checks of the pieces, and the width check of
  // the centring: byte entries report them on the byte path like every
  // other check.
  ByteVia own_via() const { return kZetostrVia; }
  // A zero-filled block of n characters: byte blocks come through the byte
  // creation entry.
  char *new_string(size_t n) const { return creacadena(n); }
  // The pieces the case-ignoring steps cut go through the size_t form: the
  // 16-bit counts of the other byte entries could not hold their counts.
  char *initial_piece(const char *org, size_t n) const {
    return cad_subcadena_inicial_size_t(org, n);
  }
  char *final_piece(const char *org, size_t n) const { return final_piece_full_width(org, n); }
  // The case-ignoring extractions upper-case their copies.
  void fold(char *s) const { to_upper(s); }
  // The suffix removal shrinks the caller's block to n characters.
  void shrink(char **org, size_t n) const {
    *org = static_cast<char *>(svc::zetospy_nousar_realloc(*org, n));
  }

  // ---- Trimming, padding and layout ----
  char *run_of(size_t n, char caracter) const { return creacadena_con_caracter(n, caracter); }
  // The byte copy without trailing spaces is shrunk to its new length + 1.
  char *fit_trimmed_copy(char *copia, size_t longitud) const {
    return resize_block(copia, longitud);
  }

  // ---- Splitting and tokens ----
  // The C library's tokenizer through its wrapper, which keeps the scan
  // position between calls for the calling thread alone: `contexto` is
  // not used.
  char *next_token(char *s, const char *seps, char **) const { return svc::ztstdc_strtok(s, seps); }
};

template <>
struct Familia<zt_wchar> {
  using Char = zt_wchar;

  const char *modulo_origen;
  int32_t linea_modulo_origen;

  CallerVia via() const { return {modulo_origen, linea_modulo_origen}; }

  // ---- Creation, copies and destruction ----
  zt_wchar *copy(const zt_wchar *s) const {
    return widestr_nousar_copia(s, modulo_origen, linea_modulo_origen);
  }
  zt_wchar *copy_optional(const zt_wchar *s) const {
    return widestr_nousar_copia_opcional(s, modulo_origen, linea_modulo_origen);
  }
  // Reports a null address and a null string: the caller meant to release one.
  void destroy(zt_wchar **s) const {
    widestr_nousar_destruye(s, modulo_origen, linea_modulo_origen);
  }
  void destroy_optional(zt_wchar **s) const {
    widestr_nousar_destruye_opcional(s, modulo_origen, linea_modulo_origen);
  }
  bool is_empty(const zt_wchar *s) const {
    return widestr_nousar_es_cadena_vacia(s, modulo_origen, linea_modulo_origen) != 0;
  }

  // ---- Concatenation ----
  // Never reallocates: joins into a new block and releases the old one, so
  // the caller's variable always receives a new block.
  void append(zt_wchar **org, const zt_wchar *texto) const {
    widestr_nousar_cad_concatena(org, texto, modulo_origen, linea_modulo_origen);
  }

  // ---- Case conversion ----
  // In place, by the system's simple case mapping of every code unit.
  void to_upper(zt_wchar *s) const {
    widestr_nousar_convertir_a_mayusculas(s, modulo_origen, linea_modulo_origen);
  }
  void to_lower(zt_wchar *s) const {
    widestr_nousar_convertir_a_minusculas(s, modulo_origen, linea_modulo_origen);
  }

  // ---- Number readers ----
  // wcstod and wcstol are the runtime's own, not the wrappers'; the long
  // readers take base 10, so "0x1F" reads as 0.
  double read_double(const zt_wchar *s) const { return crt::wcstod(s, nullptr); }
  int32_t read_int(const zt_wchar *s) const { return svc::ztstdc__wtoi(s); }
  int64_t read_int64(const zt_wchar *s) const { return svc::ztstdc__wtoi64(s); }
  zt_long read_long(const zt_wchar *s) const { return crt::wcstol(s, nullptr, 10); }
  zt_ulong read_ulong(const zt_wchar *s) const { return svc::ztstdc_wcstoul(s, nullptr, 10); }

  // ---- Formatting ----
  // Straight to the runtime's bounded wide formatting, with its legacy
  // reading of the format: %s and %c take wide arguments.
  int format(zt_wchar *buffer, size_t count, const zt_wchar *formato, va_list args) const {
    return crt::vsnwprintf(buffer, count, formato, args);
  }

  // ---- Text treatment ----
  size_t length(const zt_wchar *s) const {
    return widestr_nousar_longitud(s, modulo_origen, linea_modulo_origen);
  }
  // Wide texts have no hexadecimal number sign: one that begins «FFFF2300»
  // is taken as it is.
  bool begins_with_hex_number_sign(const zt_wchar *) const { return false; }
  // The wide formatting takes no caller location.
  zt_wchar *format_colour_code(unsigned color) const {
    return copiaforu_nousar_formatea(ZT_W("\\c%02d"), static_cast<int>(color));
  }

  // ---- Extraction and removal ----
  // The emptiness and count checks of the pieces, and the width check of
  // the centring, take the own wide path: they name the library, not the
  // caller.
  ByteVia own_via() const { return kOwnWideVia; }
  // A zero-filled block of n characters, straight from the memory service.
  zt_wchar *new_string(size_t n) const { return new_block<zt_wchar>(n); }
  // Wide counts and positions are 32-bit throughout.
  zt_wchar *initial_piece(const zt_wchar *org, size_t n) const {
    return widestr_nousar_subcadena_inicial(org, static_cast<uint32_t>(n), modulo_origen,
                                            linea_modulo_origen);
  }
  zt_wchar *final_piece(const zt_wchar *org, size_t n) const {
    return widestr_nousar_subcadena_final(org, static_cast<uint32_t>(n), modulo_origen,
                                          linea_modulo_origen);
  }
  // The case-ignoring extractions lower-case their copies.
  void fold(zt_wchar *s) const { to_lower(s); }
  // The suffix removal shrinks the caller's block to n characters (2n bytes).
  void shrink(zt_wchar **org, size_t n) const {
    *org = static_cast<zt_wchar *>(svc::zetospy_nousar_realloc(*org, n * sizeof(zt_wchar)));
  }

  // ---- Trimming, padding and layout ----
  zt_wchar *run_of(size_t n, zt_wchar caracter) const {
    return widestr_nousar_creacadena_con_caracter(n, caracter);
  }
  // The wide copy without trailing spaces keeps the block of the full copy.
  zt_wchar *fit_trimmed_copy(zt_wchar *copia, size_t) const { return copia; }

  // ---- Splitting and tokens ----
  // The runtime's wcstok_s, straight, with the scan position in the
  // entry's own `contexto`.
  zt_wchar *next_token(zt_wchar *s, const zt_wchar *seps, zt_wchar **contexto) const {
    return crt::wcstok_s(s, seps, contexto);
  }
};

using ByteFamily = Familia<char>;
using WideFamily = Familia<zt_wchar>;

}  // namespace zt

#endif

// zetostr/functions.hpp: the functions over the C entries, each calling one
// entry (the widestr_fun_ twin for wide strings) with the same arguments and
// returning its result in an owner. Part of zetostr.hpp.
//
// The entries that no function calls, each for its reason (a located wide
// entry goes with its widestr_fun_ twin); call them through the C header:
//
//   cad_subcadena_inicial         a 16-bit count: prefix takes a size_t one,
//                                 through cad_subcadena_inicial_size_t
//   zetostr_copia_si_no_null      an owner is given a copy by assignment:
//   widestr_fun_copia_si_no_null  texto = zetostr::copy(otro)
//   zetostr_destruye_opcional     an owner gives its block back by itself,
//   widestr_fun_destruye_opcional null or not
//   ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede
//   ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede
//                                 leave the caller a released pointer;
//                                 without_msg_id(std::move(owner)) takes the
//                                 owner through the forms that clear it
//   zetostrhex_codifica_caracter_u    one character's two digits: to_hex and
//   zetostrhex_decodifica_caracter_u  from_hex take whole texts
//   zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal
//                                 writes into the caller's buffer: to_hex
//                                 gives an owner
//   zetostrhex_nousar_cadena_hex_a_buffer
//                                 from_hex calls the form that returns the
//                                 buffer
//   widestr_set_estamos_en_wine   the platform layer's setting for a host
//                                 under Wine, not a text operation
#ifndef ZETOSTR_FUNCTIONS_HPP
#define ZETOSTR_FUNCTIONS_HPP

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "strgetlasterror.h"
#include "tratatxt.h"
#include "widestr.h"
#include "zetostr.h"
#include "zetostrhex.h"
#include "ztmsgid.h"

#include "zetostr/builder.hpp"
#include "zetostr/owners.hpp"

namespace zetostr {

// ---- Creation, copies and replacement ----

// cad_copia_cadena, widestr_fun_copia.
inline String copy(Arg cadena) { return String(cad_copia_cadena(cadena.get())); }
inline WideString copy(WideArg cadena) { return WideString(widestr_fun_copia(cadena.get())); }
// cad_copia_cadena_opcional, widestr_fun_copia_opcional: null is no fault.
inline String copy_optional(Arg cadena) { return String(cad_copia_cadena_opcional(cadena.get())); }
inline WideString copy_optional(WideArg cadena) {
  return WideString(widestr_fun_copia_opcional(cadena.get()));
}
// creacadena_con_caracter, widestr_nousar_creacadena_con_caracter.
inline String repeat(size_t n, char caracter) {
  return String(creacadena_con_caracter(n, caracter));
}
inline WideString repeat(size_t n, zt_wchar caracter) {
  return WideString(widestr_nousar_creacadena_con_caracter(n, caracter));
}
// zetostr_sustituye, widestr_fun_sustituye: `org` holds a copy of `nueva`.
inline void replace(String &org, Arg nueva) { zetostr_sustituye(org.addr(), nueva.get()); }
inline void replace(WideString &org, WideArg nueva) {
  widestr_fun_sustituye(org.addr(), nueva.get());
}
// widestr_fun_sustituye_opcional: null `nueva` leaves `org` empty, with no
// report.
inline void replace_optional(WideString &org, WideArg nueva) {
  widestr_fun_sustituye_opcional(org.addr(), nueva.get());
}
// zetostr_sustituye_cadena: whether `org` was replaced by a copy of `nueva`
// (only when they differ).
inline bool replace_if_different(String &org, Arg nueva) {
  zt_bool hay_cambios = 0;
  zetostr_sustituye_cadena(org.addr(), nueva.get(), &hay_cambios);
  return hay_cambios != 0;
}

// ---- Joining ----

// cad_concatena, widestr_fun_cad_concatena: `str` appended to `org`.
inline void append(String &org, Arg str) { cad_concatena(org.addr(), str.get()); }
inline void append(WideString &org, WideArg str) {
  widestr_fun_cad_concatena(org.addr(), str.get());
}
// cad_concatena_caracter, widestr_fun_concatena_caracter.
inline void append(String &org, char caracter) { cad_concatena_caracter(org.addr(), caracter); }
inline void append(WideString &org, zt_wchar caracter) {
  widestr_fun_concatena_caracter(org.addr(), caracter);
}
// cad_concatena_original: `str` appended to `org`, then released.
inline void append_and_release(String &org, String &&str) {
  cad_concatena_original(org.addr(), str.addr());
}
// widestr_fun_concatena: a new string, `cadena1` followed by `cadena2`.
inline WideString concat(WideArg cadena1, WideArg cadena2) {
  return WideString(widestr_fun_concatena(cadena1.get(), cadena2.get()));
}
// zetostr_union_si_no_null: the new string "cadena1 - cadena2" (none when the
// copy of `cadena1` gets no block from a host's memory service).
inline String join_with_dash(Arg cadena1, Arg cadena2) {
  String destino;
  zetostr_union_si_no_null(destino.addr(), cadena1.get(), cadena2.get());
  return destino;
}
// zetostr_inserta_al_principio, widestr_fun_inserta_al_principio.
inline void prepend(String &org, Arg str) { zetostr_inserta_al_principio(org.addr(), str.get()); }
inline void prepend(WideString &org, WideArg str) {
  widestr_fun_inserta_al_principio(org.addr(), str.get());
}
// cad_anade_linea, widestr_fun_anade_linea: a copy of `str` appended to
// the list.
inline void add_line(List &lista, Arg str) {
  cad_anade_linea(lista.array(), str.get(), lista.count());
}
inline void add_line(WideList &lista, WideArg str) {
  widestr_fun_anade_linea(lista.array(), str.get(), lista.count());
}
// cad_anade_linea_sin_interpretar: as add_line, a null `str` adding a null
// entry.
inline void add_line_raw(List &lista, Arg str) {
  cad_anade_linea_sin_interpretar(lista.array(), str.get(), lista.count());
}
// The entries of `lista` with `separador` between them, in one new string
// built by a Builder (the interface has no join entry): one block of
// exactly the joined length + 1, no report.
template <class Ch>
BasicString<Ch> join(const BasicList<Ch> &lista, std::basic_string_view<Ch> separador) {
  BasicBuilder<Ch> texto;
  for (auto it = lista.begin(); it != lista.end(); ++it) {
    if (it != lista.begin()) texto.append(separador);
    texto.append(*it);
  }
  return texto.take();
}
inline String join(const List &lista, std::string_view separador) {
  return join<char>(lista, separador);
}
inline WideString join(const WideList &lista, wide_view separador) {
  return join<zt_wchar>(lista, separador);
}

// ---- Measures, presence, comparison and search ----

// cad_longitud_cadena, widestr_fun_longitud.
inline size_t length(Arg cadena) { return cad_longitud_cadena(cadena.get()); }
inline size_t length(WideArg cadena) { return widestr_fun_longitud(cadena.get()); }
// zetostr_hay_texto, widestr_fun_hay_texto: something other than blanks.
inline bool has_text(Arg cadena) { return zetostr_hay_texto(cadena.get()) != 0; }
inline bool has_text(WideArg cadena) { return widestr_fun_hay_texto(cadena.get()) != 0; }
// cad_cadenas_compara_distinguiendo_may_y_min,
// widestr_fun_compara_distinguiendo_may_y_min: -1, 0 or 1.
inline int32_t compare(Arg cad1, Arg cad2) {
  return cad_cadenas_compara_distinguiendo_may_y_min(cad1.get(), cad2.get());
}
inline int32_t compare(WideArg cad1, WideArg cad2) {
  return widestr_fun_compara_distinguiendo_may_y_min(cad1.get(), cad2.get());
}
// cad_cadenas_compara, widestr_fun_compara: -1, 0 or 1, ignoring case.
inline int32_t compare_ignoring_case(Arg cad1, Arg cad2) {
  return cad_cadenas_compara(cad1.get(), cad2.get());
}
inline int32_t compare_ignoring_case(WideArg cad1, WideArg cad2) {
  return widestr_fun_compara(cad1.get(), cad2.get());
}
// cad_cadenas_iguales, widestr_fun_cadenas_iguales.
inline bool equal(Arg cad1, Arg cad2) { return cad_cadenas_iguales(cad1.get(), cad2.get()) != 0; }
inline bool equal(WideArg cad1, WideArg cad2) {
  return widestr_fun_cadenas_iguales(cad1.get(), cad2.get()) != 0;
}
// cad_cadenas_compara_lexico_graficamente and its wide twin: -1, 0 or 1,
// ignoring case after accented letters are folded to their base letters.
inline int32_t compare_folding_accents(Arg cad1, Arg cad2) {
  return cad_cadenas_compara_lexico_graficamente(cad1.get(), cad2.get());
}
inline int32_t compare_folding_accents(WideArg cad1, WideArg cad2) {
  return widestr_fun_cadenas_compara_lexico_graficamente(cad1.get(), cad2.get());
}
// widestr_fun_compara_sin_locale_distinguiendo_may_y_min: by raw code
// units, without the C library.
inline int32_t compare_units(WideArg cad1, WideArg cad2) {
  return widestr_fun_compara_sin_locale_distinguiendo_may_y_min(cad1.get(), cad2.get());
}
// cad_cadenas_iguales_may_o_min, widestr_fun_cadenas_iguales_may_o_min.
inline bool equal_ignoring_case(Arg cad1, Arg cad2) {
  return cad_cadenas_iguales_may_o_min(cad1.get(), cad2.get()) != 0;
}
inline bool equal_ignoring_case(WideArg cad1, WideArg cad2) {
  return widestr_fun_cadenas_iguales_may_o_min(cad1.get(), cad2.get()) != 0;
}
// cad_es_cadena_vacia, widestr_fun_es_cadena_vacia: the empty text (the
// null string is reported, and is not).
inline bool is_empty_text(Arg cadena) { return cad_es_cadena_vacia(cadena.get()) != 0; }
inline bool is_empty_text(WideArg cadena) { return widestr_fun_es_cadena_vacia(cadena.get()) != 0; }
// cad_es_cadena_en_blanco, widestr_fun_es_cadena_en_blanco: empty or blanks
// only.
inline bool is_blank(Arg cadena) { return cad_es_cadena_en_blanco(cadena.get()) != 0; }
inline bool is_blank(WideArg cadena) { return widestr_fun_es_cadena_en_blanco(cadena.get()) != 0; }
// cad_es_subcadena, widestr_fun_es_subcadena.
inline bool contains(Arg str, Arg subc) { return cad_es_subcadena(str.get(), subc.get()) != 0; }
inline bool contains(WideArg str, WideArg subc) {
  return widestr_fun_es_subcadena(str.get(), subc.get()) != 0;
}
// cad_es_subcadena_inicial, widestr_fun_es_subcadena_inicial.
inline bool starts_with(Arg org, Arg inicial) {
  return cad_es_subcadena_inicial(org.get(), inicial.get()) != 0;
}
inline bool starts_with(WideArg org, WideArg inicial) {
  return widestr_fun_es_subcadena_inicial(org.get(), inicial.get()) != 0;
}
// cad_es_subcadena_final, widestr_fun_es_subcadena_final.
inline bool ends_with(Arg org, Arg final) {
  return cad_es_subcadena_final(org.get(), final.get()) != 0;
}
inline bool ends_with(WideArg org, WideArg final) {
  return widestr_fun_es_subcadena_final(org.get(), final.get()) != 0;
}

// ---- Case and accents ----

// cad_convertir_a_mayusculas / _minusculas and their wide twins, in place.
inline void to_upper(String &cadena) { cad_convertir_a_mayusculas(cadena.get()); }
inline void to_upper(WideString &cadena) { widestr_fun_convertir_a_mayusculas(cadena.get()); }
inline void to_lower(String &cadena) { cad_convertir_a_minusculas(cadena.get()); }
inline void to_lower(WideString &cadena) { widestr_fun_convertir_a_minusculas(cadena.get()); }
// widestr_convertir_caracter_a_mayusculas / _minusculas.
inline zt_wchar to_upper(zt_wchar caracter) {
  return widestr_convertir_caracter_a_mayusculas(caracter);
}
inline zt_wchar to_lower(zt_wchar caracter) {
  return widestr_convertir_caracter_a_minusculas(caracter);
}
// widestr_fun_convertir_cadena_sin_acentos, in place.
inline void remove_accents(WideString &cadena) {
  widestr_fun_convertir_cadena_sin_acentos(cadena.get());
}
// cad_convertir_ansi_cadena in place, `modo` 0 (OEM by the language's
// table), 1 (no change) or 2 (plain ASCII look-alikes).
inline void convert_ansi(String &cadena, int32_t modo) {
  cad_convertir_ansi_cadena(cadena.get(), modo);
}
// cad_convertir_cadena_ansi_ascii, cad_convertir_cadena_ascii_ansi, in
// place: the system's ANSI to OEM translation and back.
inline void ansi_to_oem(String &cadena) { cad_convertir_cadena_ansi_ascii(cadena.get()); }
inline void oem_to_ansi(String &cadena) { cad_convertir_cadena_ascii_ansi(cadena.get()); }

// ---- Search ----

// cad_es_subcadena_may_min, widestr_fun_es_subcadena_may_o_min.
inline bool contains_ignoring_case(Arg str, Arg subc) {
  return cad_es_subcadena_may_min(str.get(), subc.get()) != 0;
}
inline bool contains_ignoring_case(WideArg str, WideArg subc) {
  return widestr_fun_es_subcadena_may_o_min(str.get(), subc.get()) != 0;
}
// cad_es_subcadena_inicial_may_o_min, widestr_fun_es_subcadena_inicial_may_o_min.
inline bool starts_with_ignoring_case(Arg org, Arg inicial) {
  return cad_es_subcadena_inicial_may_o_min(org.get(), inicial.get()) != 0;
}
inline bool starts_with_ignoring_case(WideArg org, WideArg inicial) {
  return widestr_fun_es_subcadena_inicial_may_o_min(org.get(), inicial.get()) != 0;
}
// cad_es_subcadena_final_may_o_min, widestr_fun_es_subcadena_final_may_o_min.
inline bool ends_with_ignoring_case(Arg org, Arg final) {
  return cad_es_subcadena_final_may_o_min(org.get(), final.get()) != 0;
}
inline bool ends_with_ignoring_case(WideArg org, WideArg final) {
  return widestr_fun_es_subcadena_final_may_o_min(org.get(), final.get()) != 0;
}

namespace detail {
// The position in `texto` of a pointer an entry returned into it.
template <class Ch>
size_t position(const Ch *texto, const Ch *hallado) noexcept {
  return hallado ? static_cast<size_t>(hallado - texto) : std::basic_string_view<Ch>::npos;
}
}  // namespace detail

// cad_busca_palabra, widestr_fun_busca_palabra: where `palabra` first
// stands as a whole word in `cadena`, or npos.
inline size_t find_word(Arg cadena, Arg palabra) {
  return detail::position(cadena.get(), cad_busca_palabra(cadena.get(), palabra.get()));
}
inline size_t find_word(WideArg cadena, WideArg palabra) {
  return detail::position(cadena.get(), widestr_fun_busca_palabra(cadena.get(), palabra.get()));
}

// cad_es_palabra_inicial: whether `org`, past its leading blanks, begins
// with the word `inicial`.
inline bool starts_with_word(Arg org, Arg inicial) {
  return cad_es_palabra_inicial(org.get(), inicial.get()) != 0;
}
// cad_obten_primer_char_cadena, widestr_fun_obten_primer_char_cadena.
inline char first_char(Arg cadena) { return cad_obten_primer_char_cadena(cadena.get()); }
inline zt_wchar first_char(WideArg cadena) {
  return widestr_fun_obten_primer_char_cadena(cadena.get());
}
// widestr_fun_strchr: where `c` first stands in `cadena`, or npos.
inline size_t find_char(WideArg cadena, zt_wchar c) {
  return detail::position(cadena.get(), widestr_fun_strchr(cadena.get(), c));
}

// ---- Numbers and character classes ----

// cad_atof, cad_atoi, cad_atoi64, cad_atol and their wide twins: the
// number at the start of the text.
inline double to_double(Arg str) { return cad_atof(str.get()); }
inline double to_double(WideArg str) { return widestr_fun_atof(str.get()); }
inline int32_t to_int(Arg str) { return cad_atoi(str.get()); }
inline int32_t to_int(WideArg str) { return widestr_fun_atoi(str.get()); }
inline int64_t to_int64(Arg str) { return cad_atoi64(str.get()); }
inline int64_t to_int64(WideArg str) { return widestr_fun_atoi64(str.get()); }
inline zt_long to_long(Arg str) { return cad_atol(str.get()); }
inline zt_long to_long(WideArg str) { return widestr_fun_atol(str.get()); }
// widestr_fun_atoul.
inline zt_ulong to_ulong(WideArg str) { return widestr_fun_atoul(str.get()); }
// zetostr_es_digito, widestr_es_digito: '0' to '9'.
inline bool is_digit(char caracter) { return zetostr_es_digito(caracter) != 0; }
inline bool is_digit(zt_wchar caracter) { return widestr_es_digito(caracter) != 0; }
// widestr_es_caracter_alfabetico (ASCII letters), widestr_es_caracter_alfa_numerico.
inline bool is_letter(zt_wchar caracter) { return widestr_es_caracter_alfabetico(caracter) != 0; }
inline bool is_letter_or_digit(zt_wchar caracter) {
  return widestr_es_caracter_alfa_numerico(caracter) != 0;
}

// ---- Substring extraction ----

// cad_subcadena_inicial_size_t, widestr_fun_subcadena_inicial: the first
// `num_caracteres` characters.
inline String left(Arg org, size_t num_caracteres) {
  return String(cad_subcadena_inicial_size_t(org.get(), num_caracteres));
}
inline WideString left(WideArg org, uint32_t num_caracteres) {
  return WideString(widestr_fun_subcadena_inicial(org.get(), num_caracteres));
}
// cad_subcadena_final, widestr_fun_subcadena_final: the last
// `num_caracteres` characters.
inline String right(Arg org, uint16_t num_caracteres) {
  return String(cad_subcadena_final(org.get(), num_caracteres));
}
inline WideString right(WideArg org, uint32_t num_caracteres) {
  return WideString(widestr_fun_subcadena_final(org.get(), num_caracteres));
}
// cad_subcadena_anterior, widestr_fun_subcadena_anterior: the text before
// the first `subc`.
inline String before(Arg str, Arg subc) {
  return String(cad_subcadena_anterior(str.get(), subc.get()));
}
inline WideString before(WideArg str, WideArg subc) {
  return WideString(widestr_fun_subcadena_anterior(str.get(), subc.get()));
}
// cad_subcadena_anterior_may_o_min, widestr_fun_subcadena_anterior_may_o_min.
inline String before_ignoring_case(Arg str, Arg subc) {
  return String(cad_subcadena_anterior_may_o_min(str.get(), subc.get()));
}
inline WideString before_ignoring_case(WideArg str, WideArg subc) {
  return WideString(widestr_fun_subcadena_anterior_may_o_min(str.get(), subc.get()));
}
// cad_subcadena_posterior, widestr_fun_subcadena_posterior: the text after
// the first `subc`.
inline String after(Arg str, Arg subc) {
  return String(cad_subcadena_posterior(str.get(), subc.get()));
}
inline WideString after(WideArg str, WideArg subc) {
  return WideString(widestr_fun_subcadena_posterior(str.get(), subc.get()));
}
// cad_subcadena_posterior_may_o_min, widestr_fun_subcadena_posterior_may_o_min.
inline String after_ignoring_case(Arg str, Arg subc) {
  return String(cad_subcadena_posterior_may_o_min(str.get(), subc.get()));
}
inline WideString after_ignoring_case(WideArg str, WideArg subc) {
  return WideString(widestr_fun_subcadena_posterior_may_o_min(str.get(), subc.get()));
}
// cad_subcadena, widestr_fun_subcadena: field number `num` (from 0) of
// `texto`, fields separated by `separador`. fields() walks them all in one
// pass.
inline String field(Arg texto, char separador, uint32_t num) {
  return String(cad_subcadena(texto.get(), separador, num));
}
inline WideString field(WideArg texto, zt_wchar separador, uint32_t num) {
  return WideString(widestr_fun_subcadena(texto.get(), separador, num));
}

// ---- Prefix, suffix and substring removal ----

// cad_suprime_subcadena_inicial, widestr_fun_suprime_subcadena_inicial.
inline void remove_prefix(String &org, Arg inicial) {
  cad_suprime_subcadena_inicial(org.addr(), inicial.get());
}
inline void remove_prefix(WideString &org, WideArg inicial) {
  widestr_fun_suprime_subcadena_inicial(org.addr(), inicial.get());
}
// cad_suprime_subcadena_inicial_may_o_min and its wide twin.
inline void remove_prefix_ignoring_case(String &org, Arg inicial) {
  cad_suprime_subcadena_inicial_may_o_min(org.addr(), inicial.get());
}
inline void remove_prefix_ignoring_case(WideString &org, WideArg inicial) {
  widestr_fun_suprime_subcadena_inicial_may_o_min(org.addr(), inicial.get());
}
// cad_suprime_subcadena_final, widestr_fun_suprime_subcadena_final.
inline void remove_suffix(String &org, Arg final) {
  cad_suprime_subcadena_final(org.addr(), final.get());
}
inline void remove_suffix(WideString &org, WideArg final) {
  widestr_fun_suprime_subcadena_final(org.addr(), final.get());
}
// cad_suprime_subcadena_final_may_o_min and its wide twin.
inline void remove_suffix_ignoring_case(String &org, Arg final) {
  cad_suprime_subcadena_final_may_o_min(org.addr(), final.get());
}
inline void remove_suffix_ignoring_case(WideString &org, WideArg final) {
  widestr_fun_suprime_subcadena_final_may_o_min(org.addr(), final.get());
}
// cad_suprime_subcadenas_inicial_y_final.
inline void remove_prefix_and_suffix(String &org, Arg inicial, Arg final) {
  cad_suprime_subcadenas_inicial_y_final(org.addr(), inicial.get(), final.get());
}
// cad_suprime_subcadena, widestr_fun_suprime_subcadena: a new string
// without the first `cad_a_suprimir`; empty when it does not occur.
inline String without_first(Arg cad_origen, Arg cad_a_suprimir) {
  return String(cad_suprime_subcadena(cad_origen.get(), cad_a_suprimir.get()));
}
inline WideString without_first(WideArg cad_origen, WideArg cad_a_suprimir) {
  return WideString(widestr_fun_suprime_subcadena(cad_origen.get(), cad_a_suprimir.get()));
}

// ---- Replacement ----

// cad_sustituye_subcadena, widestr_fun_sustituye_subcadena: the
// `num_caracteres` characters at `comienzo` replaced by `sustituto`.
inline void replace_range(String &org, uint32_t comienzo, uint32_t num_caracteres, Arg sustituto) {
  cad_sustituye_subcadena(org.addr(), comienzo, num_caracteres, sustituto.get());
}
inline void replace_range(WideString &org, uint32_t comienzo, uint32_t num_caracteres,
                          WideArg sustituto) {
  widestr_fun_sustituye_subcadena(org.addr(), comienzo, num_caracteres, sustituto.get());
}
// cad_reemplaza_texto, widestr_fun_reemplaza_texto: the first `buscar`
// from position `desde` replaced by `reemplazar`; where the inserted text
// begins, or npos when there is none. A `desde` past the text (its
// terminator is the last start) calls no entry: nothing is replaced or
// reported, and the answer is npos. An empty owner is passed on as null,
// whatever `desde`.
inline size_t replace_first(String &texto, Arg buscar, Arg reemplazar, size_t desde = 0) {
  if (texto && desde > texto.size()) return std::string_view::npos;
  const char *inicio = texto ? texto.get() + desde : nullptr;
  const char *hallado = cad_reemplaza_texto(texto.addr(), buscar.get(), reemplazar.get(), inicio);
  return detail::position<char>(texto.get(), hallado);
}
inline size_t replace_first(WideString &texto, WideArg buscar, WideArg reemplazar,
                            size_t desde = 0) {
  if (texto && desde > texto.size()) return wide_view::npos;
  const zt_wchar *inicio = texto ? texto.get() + desde : nullptr;
  const zt_wchar *hallado =
      widestr_fun_reemplaza_texto(texto.addr(), buscar.get(), reemplazar.get(), inicio);
  return detail::position<zt_wchar>(texto.get(), hallado);
}
// cad_reemplaza_todas_cadenas, widestr_fun_reemplaza_todas_cadenas.
inline void replace_all(String &cadena, Arg buscar, Arg reemplazar) {
  cad_reemplaza_todas_cadenas(cadena.addr(), buscar.get(), reemplazar.get());
}
inline void replace_all(WideString &cadena, WideArg buscar, WideArg reemplazar) {
  widestr_fun_reemplaza_todas_cadenas(cadena.addr(), buscar.get(), reemplazar.get());
}
// cad_reemplaza_saltos_linea_por_espacios and its wide twin, in place.
inline void line_breaks_to_spaces(String &cadena) {
  cad_reemplaza_saltos_linea_por_espacios(cadena.get());
}
inline void line_breaks_to_spaces(WideString &cadena) {
  widestr_fun_reemplaza_saltos_linea_por_espacios(cadena.get());
}
// zetostr_sustituye_caracter, widestr_fun_sustituye_caracter, in place.
inline void replace_char(String &cadena, char buscado, char nuevo) {
  zetostr_sustituye_caracter(cadena.get(), buscado, nuevo);
}
inline void replace_char(WideString &cadena, zt_wchar buscado, zt_wchar nuevo) {
  widestr_fun_sustituye_caracter(cadena.get(), buscado, nuevo);
}
// zetostr_elimina_caracter, widestr_fun_elimina_caracter, in place.
inline void remove_char(String &cadena, char caracter) {
  zetostr_elimina_caracter(cadena.get(), caracter);
}
inline void remove_char(WideString &cadena, zt_wchar caracter) {
  widestr_fun_elimina_caracter(cadena.get(), caracter);
}

// ---- Trimming, padding and layout ----

// RTrim, widestr_fun_RTrim: the trailing spaces removed, in place.
inline void rtrim(String &linea) { RTrim(linea.get()); }
inline void rtrim(WideString &linea) { widestr_fun_RTrim(linea.get()); }
// cad_LTrim, widestr_fun_LTrim: the leading spaces removed, in place.
inline void ltrim(String &cad) { cad_LTrim(cad.get()); }
inline void ltrim(WideString &cad) { widestr_fun_LTrim(cad.get()); }
// cad_RTrim_cadena, widestr_fun_RTrim_cadena: a new copy without its
// trailing spaces.
inline String rtrimmed(Arg cadena) { return String(cad_RTrim_cadena(cadena.get())); }
inline WideString rtrimmed(WideArg cadena) {
  return WideString(widestr_fun_RTrim_cadena(cadena.get()));
}
// cad_elimina_espacios_no_necesarios and its wide twin, in place: the
// ends trimmed and each run of spaces inside made one.
inline void squeeze(String &cadena) { cad_elimina_espacios_no_necesarios(cadena.get()); }
inline void squeeze(WideString &cadena) {
  widestr_fun_elimina_espacios_no_necesarios(cadena.get());
}
// cad_pad_cadena, widestr_fun_pad_cadena: spaces behind, to `size`.
inline String pad_right(Arg cadena, size_t size) {
  return String(cad_pad_cadena(cadena.get(), size));
}
inline WideString pad_right(WideArg cadena, size_t size) {
  return WideString(widestr_fun_pad_cadena(cadena.get(), size));
}
// cad_pad_cadena_izq, widestr_fun_pad_cadena_izq: right-aligned in `size`.
inline String pad_left(Arg cadena, size_t size) {
  return String(cad_pad_cadena_izq(cadena.get(), size));
}
inline WideString pad_left(WideArg cadena, size_t size) {
  return WideString(widestr_fun_pad_cadena_izq(cadena.get(), size));
}
// cad_pad_cadena_centrada, widestr_fun_pad_cadena_centrada: centred in
// `size`, the spaces after the text left out unless `rellenar_derecha`.
inline String center(Arg cadena, size_t size, bool rellenar_derecha = true) {
  return String(cad_pad_cadena_centrada(cadena.get(), size, rellenar_derecha ? CIERTO : 0));
}
inline WideString center(WideArg cadena, size_t size, bool rellenar_derecha = true) {
  return WideString(
      widestr_fun_pad_cadena_centrada(cadena.get(), size, rellenar_derecha ? CIERTO : 0));
}
// cad_abrevia_cadena_con_puntos and its wide twin: cut to fit
// `tamMaxCad_destino` with "...", padded to it with `rellenar`.
inline String abbreviate(Arg cad_a_abreviar, uint16_t tamMaxCad_destino, bool rellenar = false) {
  return String(cad_abrevia_cadena_con_puntos(cad_a_abreviar.get(), tamMaxCad_destino,
                                              rellenar ? CIERTO : 0));
}
inline WideString abbreviate(WideArg cad_a_abreviar, uint16_t tamMaxCad_destino,
                             bool rellenar = false) {
  return WideString(widestr_fun_abrevia_cadena_con_puntos(cad_a_abreviar.get(), tamMaxCad_destino,
                                                          rellenar ? CIERTO : 0));
}
// cad_genera_subrayado, widestr_fun_genera_subrayado: the underline of
// `org`.
inline String underline(Arg org) { return String(cad_genera_subrayado(org.get())); }
inline WideString underline(WideArg org) {
  return WideString(widestr_fun_genera_subrayado(org.get()));
}

// ---- Splitting and tokens ----

namespace detail {
// The list a split stores, taken with the count it returns.
template <class Ch, class Split>
BasicList<Ch> list_of(Split &&split) {
  Ch **lista = nullptr;
  const uint32_t n = split(&lista);
  return BasicList<Ch>(lista, n);
}
}  // namespace detail

// zetostr_lista_de_subcadenas, widestr_fun_lista_de_subcadenas: the pieces
// of `texto` between the occurrences of `separador`, its trailing spaces
// removed first.
inline List split(Arg texto, Arg separador) {
  return detail::list_of<char>(
      [&](char ***l) { return zetostr_lista_de_subcadenas(texto.get(), separador.get(), l); });
}
inline WideList split(WideArg texto, WideArg separador) {
  return detail::list_of<zt_wchar>([&](zt_wchar ***l) {
    return widestr_fun_lista_de_subcadenas(texto.get(), separador.get(), l);
  });
}
// cad_lista_de_subcadenas, widestr_fun_lista_de_subcadenas_un_separador:
// as split, at one character.
inline List split(Arg texto, char separador) {
  return detail::list_of<char>(
      [&](char ***l) { return cad_lista_de_subcadenas(texto.get(), separador, l); });
}
inline WideList split(WideArg texto, zt_wchar separador) {
  return detail::list_of<zt_wchar>([&](zt_wchar ***l) {
    return widestr_fun_lista_de_subcadenas_un_separador(texto.get(), separador, l);
  });
}
// widestr_fun_lista_de_subcadenas_sin_eliminar_blancos: as split, the
// trailing spaces kept.
inline WideList split_keeping_blanks(WideArg texto, WideArg separador) {
  return detail::list_of<zt_wchar>([&](zt_wchar ***l) {
    return widestr_fun_lista_de_subcadenas_sin_eliminar_blancos(texto.get(), separador.get(), l);
  });
}
// cad_lista_de_subcadenas_para_parametros and its wide twin: the argument
// list, a null entry (an empty view) last.
inline List split_parameters(Arg texto, char separador) {
  return detail::list_of<char>([&](char ***l) {
    return cad_lista_de_subcadenas_para_parametros(texto.get(), separador, l);
  });
}
inline WideList split_parameters(WideArg texto, zt_wchar separador) {
  return detail::list_of<zt_wchar>([&](zt_wchar ***l) {
    return widestr_fun_lista_de_subcadenas_para_parametros(texto.get(), separador, l);
  });
}
// cad_lista_de_subcadenas_separadas_por_n_espacios and its wide twin: the
// words of `txt` (runs of characters other than the space).
inline List words(Arg txt) {
  return detail::list_of<char>(
      [&](char ***l) { return cad_lista_de_subcadenas_separadas_por_n_espacios(txt.get(), l); });
}
inline WideList words(WideArg txt) {
  return detail::list_of<zt_wchar>([&](zt_wchar ***l) {
    return widestr_fun_lista_de_subcadenas_separadas_por_n_espacios(txt.get(), l);
  });
}
// cad_numero_de_subcadenas, widestr_fun_numero_de_subcadenas: the non-null
// entries of the argument list.
inline uint32_t count_parameters(Arg txt, char separador) {
  return cad_numero_de_subcadenas(txt.get(), separador);
}
inline uint32_t count_parameters(WideArg txt, zt_wchar separador) {
  return widestr_fun_numero_de_subcadenas(txt.get(), separador);
}
// cad_extrae_token, widestr_fun_extrae_token: token number `num` (from 1)
// of `texto` at the separator set `seps`; empty when there are fewer.
inline String token(uint16_t num, Arg texto, Arg seps) {
  return String(cad_extrae_token(num, texto.get(), seps.get()));
}
inline WideString token(uint16_t num, WideArg texto, WideArg seps) {
  return WideString(widestr_fun_extrae_token(num, texto.get(), seps.get()));
}
// cad_sustituye_parametros: `mensaje` with %1..%9 replaced by the words of
// `parametros`.
inline String substitute(Arg mensaje, Arg parametros) {
  return String(cad_sustituye_parametros(mensaje.get(), parametros.get()));
}

// ---- Hexadecimal and Base64 ----

namespace detail {
// A buffer's size as the entries take it: one past 32 bits is passed as
// the largest, which they refuse with their report.
inline uint32_t byte_count(size_t n) noexcept {
  return n > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(n);
}
}  // namespace detail

// zetostrhex_nousar_buffer_a_cadena_hexadecimal: the lowercase hexadecimal
// text of `datos`.
inline String to_hex(std::string_view datos) {
  return String(zetostrhex_nousar_buffer_a_cadena_hexadecimal(detail::data_of(datos),
                                                              detail::byte_count(datos.size())));
}
// zetostrhex_nousar_cadena_hexadecimal_a_buffer: the bytes of a
// hexadecimal text.
inline Bytes from_hex(Arg cadena_hexadecimal) {
  uint32_t num_bytes = 0;
  char *buffer =
      zetostrhex_nousar_cadena_hexadecimal_a_buffer(cadena_hexadecimal.get(), &num_bytes);
  return Bytes(String(buffer), num_bytes);
}
// zetostrhex_nousar_buffer_a_cadena_Base64: the Base64 text of `datos`.
inline String to_base64(std::string_view datos) {
  return String(zetostrhex_nousar_buffer_a_cadena_Base64(detail::data_of(datos),
                                                         detail::byte_count(datos.size())));
}
// zetostrhex_nousar_cadena_Base64_a_buffer: the bytes of a Base64 text,
// read as leniently as the entry reads it.
inline Bytes from_base64(Arg cadena_base64) {
  uint32_t num_bytes = 0;
  char *buffer = zetostrhex_nousar_cadena_Base64_a_buffer(cadena_base64.get(), &num_bytes);
  return Bytes(String(buffer), num_bytes);
}

// ---- Text treatment ----

// tratatxt_prepara_almohadilla_espacios_y_salto_linea(_u): the ends of
// `cadena` marked for storage.
inline String mark_ends(Arg cadena) {
  return String(tratatxt_prepara_almohadilla_espacios_y_salto_linea(cadena.get()));
}
inline WideString mark_ends(WideArg cadena) {
  return WideString(tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(cadena.get()));
}
// tratatxt_convierte_espacio_y_salto_linea(_u): the space and line-break
// marks read back.
inline String unmark_ends(Arg cadena) {
  return String(tratatxt_convierte_espacio_y_salto_linea(cadena.get()));
}
inline WideString unmark_ends(WideArg cadena) {
  return WideString(tratatxt_convierte_espacio_y_salto_linea_u(cadena.get()));
}
// tratatxt_recupera_espacio_y_salto_linea(_u): at signs, backslashes and
// colour codes escaped.
inline String escape_marks(Arg cadena) {
  return String(tratatxt_recupera_espacio_y_salto_linea(cadena.get()));
}
inline WideString escape_marks(WideArg cadena) {
  return WideString(tratatxt_recupera_espacio_y_salto_linea_u(cadena.get()));
}
// tratatxt_traducir_codigos_color(_u): escapes and colour codes in
// internal form; `con_color`, when given, as the entry sets it.
inline String read_colour_codes(Arg cadena, zt_bool *con_color = nullptr) {
  return String(tratatxt_traducir_codigos_color(cadena.get(), con_color));
}
inline WideString read_colour_codes(WideArg cadena, zt_bool *con_color = nullptr) {
  return WideString(tratatxt_traducir_codigos_color_u(cadena.get(), con_color));
}
// tratatxt_texto_posee_salto_linea.
inline bool has_line_break(WideArg texto) {
  return tratatxt_texto_posee_salto_linea(texto.get()) != 0;
}
// tratatxt_cadena_diferencias_ansi, tratatxt_cadena_diferencias: the
// longer text with an at sign where the two differ.
inline String differences(Arg cadena1, Arg cadena2) {
  return String(tratatxt_cadena_diferencias_ansi(cadena1.get(), cadena2.get()));
}
inline WideString differences(WideArg cadena1, WideArg cadena2) {
  return WideString(tratatxt_cadena_diferencias(cadena1.get(), cadena2.get()));
}
// tratatxt_busca_siguiente_simbolo_especial: the position of the first
// special symbol from `pos_inicial` on, if any.
inline std::optional<uint32_t> next_special_symbol(WideArg texto, uint32_t pos_inicial) {
  uint32_t pos = 0;
  if (!tratatxt_busca_siguiente_simbolo_especial(texto.get(), pos_inicial, &pos))
    return std::nullopt;
  return pos;
}

// ---- Message ids and system error texts ----

// ztmsgid_corrige_texto_ansi_de_msg_si_procede,
// ztmsgid_corrige_texto_de_msg_si_procede: a copy of a message text
// without its leading id, when texts carry ids.
inline String without_msg_id(Arg texto_msg) {
  return String(ztmsgid_corrige_texto_ansi_de_msg_si_procede(texto_msg.get()));
}
inline WideString without_msg_id(WideArg texto_msg) {
  return WideString(ztmsgid_corrige_texto_de_msg_si_procede(texto_msg.get()));
}
// ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede and its wide
// twin: the same, the owner given released.
inline String without_msg_id(String &&texto_msg) {
  return String(ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede(texto_msg.addr()));
}
inline WideString without_msg_id(WideString &&texto_msg) {
  return WideString(ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede(texto_msg.addr()));
}
// strgetlasterror_texto_cod_error: the system's text for an error code.
inline WideString system_error_text(uint32_t cod_error) {
  return WideString(strgetlasterror_texto_cod_error(cod_error));
}

}  // namespace zetostr

#endif

// zetostr.hpp: C++ owners over the C interface (header-only, C++17).
//
// The C entries hand out blocks that the caller must give back through the
// library. These types do it for you:
//
//   zetostr::String       owns a byte string (char *), released with
//                         zetostr_destruye
//   zetostr::WideString   owns a wide string (zt_wchar *), released with
//                         widestr_fun_destruye
//   zetostr::List         owns a byte string list and its count, released
//   zetostr::WideList     with zetostr_destruyeListaCadenas or
//                         widestr_fun_destruyeListaCadenas
//
// They are move-only: exactly one owner holds a block, and it goes back when
// the owner is destroyed or reset. `release()` hands the block on to code
// that releases it itself. Views (`std::string_view`, and for wide strings
// `zetostr::wide_view`, which is `std::u16string_view` outside Windows)
// borrow the block and are valid while the owner holds it unchanged.
//
// The functions of this header are thin: each calls one C entry (the
// widestr_fun_ twin for wide strings, where there is one) with the same
// arguments and returns its result in an owner. No entry behaves
// differently through them: a null argument is passed on, reported by the
// entry as the C header says, and answered with the entry's neutral result
// (an empty owner for a null string). Byte strings are in the ANSI code page (Windows-1252), not
// UTF-8.
//
//   zetostr::String saludo = zetostr::copy("hola");
//   zetostr::append(saludo, " mundo");
//   if (zetostr::starts_with(saludo, "hola")) use(saludo.view());
#ifndef ZETOSTR_HPP
#define ZETOSTR_HPP

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "formatea.h"
#include "widestr.h"
#include "zetostr.h"

namespace zetostr {

using wide_view = std::basic_string_view<zt_wchar>;

// The destroy entries of each width, which the owners release through.
template <class Ch>
struct Width;

template <>
struct Width<char> {
  static void destroy(char **cadena) { zetostr_destruye(cadena); }
  static void destroy_list(uint32_t nlineas, char ***lista) {
    zetostr_destruyeListaCadenas(nlineas, lista);
  }
};

template <>
struct Width<zt_wchar> {
  static void destroy(zt_wchar **cadena) { widestr_fun_destruye(cadena); }
  static void destroy_list(uint32_t nlineas, zt_wchar ***lista) {
    widestr_fun_destruyeListaCadenas(nlineas, lista);
  }
};

// The owner of one string of the library: a block of the memory service,
// or nothing.
template <class Ch>
class BasicString {
 public:
  using view_type = std::basic_string_view<Ch>;

  BasicString() noexcept = default;
  // Takes ownership of a string that an entry returned (null is nothing).
  explicit BasicString(Ch *owned) noexcept : p_(owned) {}
  BasicString(BasicString &&other) noexcept : p_(other.release()) {}
  BasicString &operator=(BasicString &&other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  BasicString(const BasicString &) = delete;
  BasicString &operator=(const BasicString &) = delete;
  ~BasicString() { reset(); }

  // Releases the string held, if any, and holds `owned` instead.
  void reset(Ch *owned = nullptr) noexcept {
    // Only a held string is destroyed: the wide destroy reports a variable
    // that holds null, which an empty owner is not a fault of.
    if (p_) Width<Ch>::destroy(&p_);
    p_ = owned;
  }
  // Hands the block on: the caller now releases it; the owner is empty.
  [[nodiscard]] Ch *release() noexcept { return std::exchange(p_, nullptr); }

  Ch *get() const noexcept { return p_; }
  const Ch *c_str() const noexcept { return p_; }
  // The caller-held variable, for the entries that take its address and
  // may release, resize or replace the block (cad_concatena(s.addr(), x)).
  // The owner holds whatever the entry leaves there.
  Ch **addr() noexcept { return &p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }

  // The text held, or an empty view when the owner is empty.
  view_type view() const noexcept { return p_ ? view_type(p_) : view_type(); }
  operator view_type() const noexcept { return view(); }

 private:
  Ch *p_ = nullptr;
};

using String = BasicString<char>;
using WideString = BasicString<zt_wchar>;

// The owner of one string list of the library: the array of owned strings
// and its 32-bit count, released together, entries first.
template <class Ch>
class BasicList {
 public:
  using view_type = std::basic_string_view<Ch>;

  BasicList() noexcept = default;
  // Takes ownership of a list that an entry made (array and count).
  BasicList(Ch **lista, uint32_t nlineas) noexcept : lista_(lista), n_(nlineas) {}
  BasicList(BasicList &&other) noexcept { lista_ = other.release(n_); }
  BasicList &operator=(BasicList &&other) noexcept {
    if (this != &other) {
      uint32_t n = 0;
      Ch **lista = other.release(n);
      reset(lista, n);
    }
    return *this;
  }
  BasicList(const BasicList &) = delete;
  BasicList &operator=(const BasicList &) = delete;
  ~BasicList() { reset(); }

  // Releases the list held, if any, and holds (lista, nlineas) instead.
  void reset(Ch **lista = nullptr, uint32_t nlineas = 0) noexcept {
    if (lista_) Width<Ch>::destroy_list(n_, &lista_);
    lista_ = lista;
    n_ = nlineas;
  }
  // Hands the list on: `nlineas` receives its count, the owner is empty.
  [[nodiscard]] Ch **release(uint32_t &nlineas) noexcept {
    nlineas = std::exchange(n_, 0);
    return std::exchange(lista_, nullptr);
  }

  uint32_t size() const noexcept { return n_; }
  bool empty() const noexcept { return n_ == 0; }
  // Entry i (a list may hold null entries: an empty view).
  view_type operator[](uint32_t i) const noexcept {
    return lista_[i] ? view_type(lista_[i]) : view_type();
  }
  Ch *const *begin() const noexcept { return lista_; }
  Ch *const *end() const noexcept { return lista_ + n_; }

  // The caller's array variable and count, for the entries that fill or
  // grow a list through their addresses (cad_anade_linea(l.array(), s,
  // l.count())). The owner holds whatever the entry leaves there.
  Ch ***array() noexcept { return &lista_; }
  uint32_t *count() noexcept { return &n_; }

 private:
  Ch **lista_ = nullptr;
  uint32_t n_ = 0;
};

using List = BasicList<char>;
using WideList = BasicList<zt_wchar>;

// A text argument of the thin functions: a zero-terminated string, given as
// a pointer (which may be null; a bare nullptr names no width, so give it
// its type) or as an owner. std::string_view is not accepted: it need not
// end with a terminator.
template <class Ch>
class BasicArg {
 public:
  // Implicit, so that a pointer or an owner can be passed as it is.
  BasicArg(const Ch *s) noexcept : p_(s) {}
  BasicArg(const BasicString<Ch> &s) noexcept : p_(s.c_str()) {}
  const Ch *get() const noexcept { return p_; }

 private:
  const Ch *p_;
};

using Arg = BasicArg<char>;
using WideArg = BasicArg<zt_wchar>;

// ---- Creation, copies and replacement ----

// cad_copia_cadena, widestr_fun_copia.
inline String copy(Arg cadena) { return String(cad_copia_cadena(cadena.get())); }
inline WideString copy(WideArg cadena) { return WideString(widestr_fun_copia(cadena.get())); }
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

// ---- Joining ----

// cad_concatena, widestr_fun_cad_concatena: `str` appended to `org`.
inline void append(String &org, Arg str) { cad_concatena(org.addr(), str.get()); }
inline void append(WideString &org, WideArg str) {
  widestr_fun_cad_concatena(org.addr(), str.get());
}
// widestr_fun_concatena: a new string, `cadena1` followed by `cadena2`.
inline WideString concat(WideArg cadena1, WideArg cadena2) {
  return WideString(widestr_fun_concatena(cadena1.get(), cadena2.get()));
}
// zetostr_union_si_no_null: the new string "cadena1 - cadena2".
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

// ---- Measures, comparison and search ----

// cad_longitud_cadena, widestr_fun_longitud.
inline size_t length(Arg cadena) { return cad_longitud_cadena(cadena.get()); }
inline size_t length(WideArg cadena) { return widestr_fun_longitud(cadena.get()); }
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

// ---- Fields and formatting ----

// cad_subcadena, widestr_fun_subcadena: field number `num` (from 0) of
// `texto`, fields separated by `separador`, as a new string.
inline String field(Arg texto, char separador, uint32_t num) {
  return String(cad_subcadena(texto.get(), separador, num));
}
inline WideString field(WideArg texto, zt_wchar separador, uint32_t num) {
  return WideString(widestr_fun_subcadena(texto.get(), separador, num));
}

// ---- Splitting and tokens ----

// zetostr_lista_de_subcadenas, widestr_fun_lista_de_subcadenas: the pieces
// of `texto` between the occurrences of `separador`, trailing spaces of the
// text removed first, as a list.
inline List split(Arg texto, Arg separador) {
  char **lista = nullptr;
  const uint32_t n = zetostr_lista_de_subcadenas(texto.get(), separador.get(), &lista);
  return List(lista, n);
}
inline WideList split(WideArg texto, WideArg separador) {
  zt_wchar **lista = nullptr;
  const uint32_t n = widestr_fun_lista_de_subcadenas(texto.get(), separador.get(), &lista);
  return WideList(lista, n);
}
// cad_lista_de_subcadenas_separadas_por_n_espacios and its wide twin: the
// words of `txt` (runs of characters other than the space).
inline List words(Arg txt) {
  char **lista = nullptr;
  const uint32_t n = cad_lista_de_subcadenas_separadas_por_n_espacios(txt.get(), &lista);
  return List(lista, n);
}
inline WideList words(WideArg txt) {
  zt_wchar **lista = nullptr;
  const uint32_t n = widestr_fun_lista_de_subcadenas_separadas_por_n_espacios(txt.get(), &lista);
  return WideList(lista, n);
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

namespace detail {
// A formatting argument as the C entry receives it: an owner passes the
// string it holds; anything else must be what a C caller could pass through
// `...` (a number, a character, a pointer), and passes unchanged.
template <class Ch>
const Ch *vararg(const BasicString<Ch> &s) noexcept {
  return s.c_str();
}
template <class T>
T vararg(T v) noexcept {
  static_assert(std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_enum_v<T>,
                "a formatting argument must be a number, a character, a pointer or an owner");
  return v;
}
}  // namespace detail

// nousar_formatea, copiaforu_nousar_formatea: a new string of `formato`
// and its arguments (in a wide format %s takes a wide string). Owners may
// be passed for %s.
template <class... Args>
String format(Arg formato, const Args &...args) {
  return String(nousar_formatea(formato.get(), detail::vararg(args)...));
}
template <class... Args>
WideString format(WideArg formato, const Args &...args) {
  return WideString(copiaforu_nousar_formatea(formato.get(), detail::vararg(args)...));
}

// ---- Case ----

// cad_convertir_a_mayusculas / _minusculas and their wide twins, in place.
inline void to_upper(String &cadena) { cad_convertir_a_mayusculas(cadena.get()); }
inline void to_upper(WideString &cadena) { widestr_fun_convertir_a_mayusculas(cadena.get()); }
inline void to_lower(String &cadena) { cad_convertir_a_minusculas(cadena.get()); }
inline void to_lower(WideString &cadena) { widestr_fun_convertir_a_minusculas(cadena.get()); }

}  // namespace zetostr

#endif

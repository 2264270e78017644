// zetostr.hpp: the library for C++ callers (header-only, C++17).
//
// Owners. The C entries hand out blocks that the caller must give back
// through the library. These types do it for you:
//
//   zetostr::String       owns a byte string (char *), released with
//                         zetostr_destruye
//   zetostr::WideString   owns a wide string (zt_wchar *), released with
//                         widestr_fun_destruye
//   zetostr::List         owns a byte string list and its count, released
//   zetostr::WideList     with zetostr_destruyeListaCadenas or
//                         widestr_fun_destruyeListaCadenas
//   zetostr::Bytes        owns a decoded buffer and its size
//
// They are move-only: exactly one owner holds a block, and it goes back when
// the owner is destroyed or reset; `release()` hands the block on to code
// that releases it itself. An owner reads as a value: size(), data(),
// empty(), begin()/end() over its characters, ==, != and < with owners,
// views and literals (exact, as std::string_view compares), std::hash, and
// an explicit str() for a std::string (std::u16string, or std::wstring on
// Windows). A list is a range of views: `for (std::string_view campo :
// lista)`, with size() and operator[].
//
// The empty owner is the null string of the C interface. As a value it is
// the empty text: size() 0, empty(), equal to "", an empty view, data() and
// c_str() null. Given to a function that calls an entry, it is passed on as
// null: the entry reports it as its C header says and answers with its
// neutral result (an empty owner for a null string). What takes a view
// reads it as the empty text: to_utf8, widen, narrow, Builder::append (which
// appends nothing) and fields (one empty field). Views of wide text are
// zetostr::wide_view, std::u16string_view (std::wstring_view on Windows).
//
// Text. Byte strings are in the ANSI code page (Windows-1252), not UTF-8:
// from_utf8 / wide_from_utf8 bring UTF-8 in, to_utf8 and operator<< take it
// out, widen / narrow cross the widths. A character the code page lacks
// becomes what the system's conversion gives, as the formatting entries'
// %S does; malformed UTF-8 gives U+FFFD for each byte that does not start a
// well-formed sequence. A zero character ends a text given to the library.
//
// Functions. Each calls one C entry (the widestr_fun_ twin for wide
// strings) with the same arguments and returns its result in an owner, so
// results and reports are those of the C interface. A text argument is a
// pointer (which may be null; a bare nullptr names no width, so give it its
// type), an owner, a std::string or a std::string_view (copied with a
// terminator, as a view need not end with one) and so a literal.
// zetostr::Builder and zetostr::fields are the linear forms of building a
// text by appends and of walking its fields.
//
//   zetostr::String saludo = zetostr::from_utf8("¡hola");
//   zetostr::append(saludo, " mundo");
//   if (saludo == "\xA1hola mundo") std::cout << saludo << '\n';
#ifndef ZETOSTR_HPP
#define ZETOSTR_HPP

#if !defined(__cplusplus) || \
    (__cplusplus < 201703L && (!defined(_MSVC_LANG) || _MSVC_LANG < 201703L))
#error "zetostr.hpp needs C++17"
#endif

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "formatea.h"
#include "strgetlasterror.h"
#include "tratatxt.h"
#include "widestr.h"
#include "zetostr.h"
#include "zetostrhex.h"
#include "ztmsgid.h"

namespace zetostr {

using wide_view = std::basic_string_view<zt_wchar>;

namespace detail {

// What each width's owners release through, and its new zero-filled block.
template <class Ch>
struct Width;

template <>
struct Width<char> {
  static void destroy(char **cadena) { zetostr_destruye(cadena); }
  static void destroy_list(uint32_t nlineas, char ***lista) {
    zetostr_destruyeListaCadenas(nlineas, lista);
  }
  static char *block(size_t n) { return creacadena(n); }
};

template <>
struct Width<zt_wchar> {
  static void destroy(zt_wchar **cadena) { widestr_fun_destruye(cadena); }
  static void destroy_list(uint32_t nlineas, zt_wchar ***lista) {
    widestr_fun_destruyeListaCadenas(nlineas, lista);
  }
  static zt_wchar *block(size_t n) { return widestr_nousar_creacadena(n); }
};

}  // namespace detail

// The owner of one string of the library: a block of the memory service,
// or nothing (the null string, which reads as the empty text).
template <class Ch>
class BasicString {
 public:
  using view_type = std::basic_string_view<Ch>;
  using value_type = Ch;
  using const_iterator = const Ch *;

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
    if (p_) detail::Width<Ch>::destroy(&p_);
    p_ = owned;
  }
  // Hands the block on: the caller now releases it; the owner is empty.
  [[nodiscard]] Ch *release() noexcept { return std::exchange(p_, nullptr); }

  Ch *get() const noexcept { return p_; }
  const Ch *c_str() const noexcept { return p_; }
  const Ch *data() const noexcept { return p_; }
  // The caller-held variable, for the entries that take its address and
  // may release, resize or replace the block (cad_concatena(s.addr(), x)).
  // The owner holds whatever the entry leaves there.
  Ch **addr() noexcept { return &p_; }
  // Whether a string is held: the empty text "" is held, the null string
  // is not.
  explicit operator bool() const noexcept { return p_ != nullptr; }

  // The text held (measured on each call), or an empty view.
  view_type view() const noexcept { return p_ ? view_type(p_) : view_type(); }
  operator view_type() const noexcept { return view(); }
  size_t size() const noexcept { return view().size(); }
  bool empty() const noexcept { return !p_ || *p_ == Ch(); }
  const Ch *begin() const noexcept { return p_; }
  const Ch *end() const noexcept { return p_ + size(); }
  // A copy of the text in the standard library's string.
  std::basic_string<Ch> str() const { return std::basic_string<Ch>(view()); }

  friend bool operator==(const BasicString &a, const BasicString &b) noexcept {
    return a.view() == b.view();
  }
  friend bool operator==(const BasicString &a, view_type b) noexcept { return a.view() == b; }
  friend bool operator==(view_type a, const BasicString &b) noexcept { return a == b.view(); }
  friend bool operator!=(const BasicString &a, const BasicString &b) noexcept {
    return a.view() != b.view();
  }
  friend bool operator!=(const BasicString &a, view_type b) noexcept { return a.view() != b; }
  friend bool operator!=(view_type a, const BasicString &b) noexcept { return a != b.view(); }
  friend bool operator<(const BasicString &a, const BasicString &b) noexcept {
    return a.view() < b.view();
  }
  friend bool operator<(const BasicString &a, view_type b) noexcept { return a.view() < b; }
  friend bool operator<(view_type a, const BasicString &b) noexcept { return a < b.view(); }

 private:
  Ch *p_ = nullptr;
};

using String = BasicString<char>;
using WideString = BasicString<zt_wchar>;

// The owner of one string list of the library: the array of owned strings
// and its 32-bit count, released together, entries first. A range of
// views; a null entry is an empty view.
template <class Ch>
class BasicList {
 public:
  using view_type = std::basic_string_view<Ch>;

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = view_type;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = view_type;

    iterator() noexcept = default;
    explicit iterator(Ch *const *p) noexcept : p_(p) {}
    view_type operator*() const noexcept { return *p_ ? view_type(*p_) : view_type(); }
    iterator &operator++() noexcept {
      ++p_;
      return *this;
    }
    iterator operator++(int) noexcept { return iterator(p_++); }
    friend bool operator==(iterator a, iterator b) noexcept { return a.p_ == b.p_; }
    friend bool operator!=(iterator a, iterator b) noexcept { return a.p_ != b.p_; }

   private:
    Ch *const *p_ = nullptr;
  };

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
    if (lista_) detail::Width<Ch>::destroy_list(n_, &lista_);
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
  view_type operator[](uint32_t i) const noexcept { return *iterator(lista_ + i); }
  iterator begin() const noexcept { return iterator(lista_); }
  iterator end() const noexcept { return iterator(lista_ + n_); }
  // The array as the entries hold it (null entries included).
  Ch *const *data() const noexcept { return lista_; }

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

// A decoded buffer: the block the entry gave (its bytes, then the zeros
// the entry puts behind them) and the size it stored.
class Bytes {
 public:
  Bytes() noexcept = default;
  Bytes(String bloque, uint32_t tamanyo) noexcept : bloque_(std::move(bloque)), size_(tamanyo) {}

  // The bytes, or an empty view when the entry gave no block.
  std::string_view view() const noexcept {
    return bloque_ ? std::string_view(bloque_.get(), size_) : std::string_view();
  }
  const char *data() const noexcept { return bloque_.get(); }
  // The size the entry stored (it may store one without giving a block).
  uint32_t size() const noexcept { return size_; }
  explicit operator bool() const noexcept { return static_cast<bool>(bloque_); }
  const String &block() const noexcept { return bloque_; }

 private:
  String bloque_;
  uint32_t size_ = 0;
};

// A text argument: a zero-terminated string, given as a pointer (null
// passes on as null), an owner or a std::basic_string, or a view, which is
// copied with a terminator for the call.
template <class Ch>
class BasicArg {
 public:
  BasicArg(const Ch *s) noexcept : p_(s) {}
  BasicArg(const BasicString<Ch> &s) noexcept : p_(s.c_str()) {}
  BasicArg(const std::basic_string<Ch> &s) noexcept : p_(s.c_str()) {}
  BasicArg(std::basic_string_view<Ch> s) : copia_(s), p_(copia_.c_str()) {}
  BasicArg(const BasicArg &) = delete;
  BasicArg &operator=(const BasicArg &) = delete;
  const Ch *get() const noexcept { return p_; }

 private:
  std::basic_string<Ch> copia_;
  const Ch *p_;
};

using Arg = BasicArg<char>;
using WideArg = BasicArg<zt_wchar>;

// ---- UTF-8 ----

namespace detail {

using WideText = std::basic_string<zt_wchar>;

// UTF-8 to UTF-16: each byte that does not start a well-formed sequence
// (a stray continuation, a lead without its continuations, an overlong
// form, a surrogate, a value past U+10FFFF) is one U+FFFD.
inline WideText utf16_of_utf8(std::string_view utf8) {
  WideText out;
  out.reserve(utf8.size());
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
  for (size_t i = 0; i < utf8.size();) {
    const unsigned lead = byte(i);
    const size_t len = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    uint32_t c = len == 1 ? lead : lead & (0x7Fu >> len);
    bool ok = len != 0 && i + len <= utf8.size();
    for (size_t k = 1; ok && k < len; ++k) {
      ok = (byte(i + k) & 0xC0) == 0x80;
      c = (c << 6) | (byte(i + k) & 0x3F);
    }
    ok = ok && !(len == 3 && c < 0x800) && !(len == 4 && (c < 0x10000 || c > 0x10FFFF)) &&
         !(c >= 0xD800 && c <= 0xDFFF);
    if (!ok) {
      out.push_back(static_cast<zt_wchar>(0xFFFD));
      ++i;
      continue;
    }
    if (c >= 0x10000) {
      out.push_back(static_cast<zt_wchar>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<zt_wchar>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<zt_wchar>(c));
    }
    i += len;
  }
  return out;
}

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
inline std::string utf8_of_utf16(wide_view w) {
  std::string out;
  out.reserve(w.size());
  for (size_t i = 0; i < w.size(); ++i) {
    uint32_t c = static_cast<uint16_t>(w[i]);
    const uint32_t next = i + 1 < w.size() ? static_cast<uint16_t>(w[i + 1]) : 0;
    if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The characters of a view, never null: an empty view without data is
// still a text (or a buffer) to the entries.
template <class Ch>
const Ch *data_of(std::basic_string_view<Ch> texto) noexcept {
  static constexpr Ch kVacio[1] = {};
  return texto.data() ? texto.data() : kVacio;
}

// The formatting entries are given formats the compiler's check cannot
// read (wide %S, a format held in a variable) from here on.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#endif

// A format the formatting entries refuse before they read any argument:
// the call made instead of one whose format does not fit its arguments, so
// that the entry reports it ("longitud >= 0") and gives no string.
template <class Ch>
BasicString<Ch> refused_format() {
  if constexpr (std::is_same_v<Ch, char>)
    return String(nousar_formatea("%n"));
  else
    return WideString(copiaforu_nousar_formatea(ZT_W("%n")));
}

}  // namespace detail

// The ANSI text `ansi` in UTF-16, through the formatting entry's %S.
inline WideString widen(std::string_view ansi) {
  // A text past INT_MAX characters is one the entry refuses.
  if (ansi.size() > INT_MAX) return detail::refused_format<zt_wchar>();
  return WideString(copiaforu_nousar_formatea(ZT_W("%.*S"), static_cast<int>(ansi.size()),
                                              detail::data_of(ansi)));
}
// The wide text `wide` in the ANSI code page, through the formatting
// entry's %S: a character the page lacks becomes what the system's
// conversion gives.
inline String narrow(wide_view wide) {
  if (wide.size() > INT_MAX) return detail::refused_format<char>();
  return String(nousar_formatea("%.*S", static_cast<int>(wide.size()), detail::data_of(wide)));
}

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// UTF-8 text as an ANSI byte string.
inline String from_utf8(std::string_view utf8) { return narrow(detail::utf16_of_utf8(utf8)); }
// UTF-8 text as a wide string, copied by widestr_fun_copia.
inline WideString wide_from_utf8(std::string_view utf8) {
  return WideString(widestr_fun_copia(detail::utf16_of_utf8(utf8).c_str()));
}
// An ANSI text, or a wide one, as UTF-8.
inline std::string to_utf8(std::string_view ansi) {
  return detail::utf8_of_utf16(widen(ansi).view());
}
inline std::string to_utf8(wide_view wide) { return detail::utf8_of_utf16(wide); }

// Owners write themselves as UTF-8.
inline std::ostream &operator<<(std::ostream &os, const String &s) {
  return os << to_utf8(s.view());
}
inline std::ostream &operator<<(std::ostream &os, const WideString &s) {
  return os << to_utf8(s.view());
}

// ---- Linear building ----

// A text built by appends (of the width's own characters: ANSI bytes for
// a Builder) in a buffer of its own on the C heap, which keeps its length
// and grows geometrically, so n appends cost O(n). take() hands the text
// over in one block of the memory service, of exactly its length + 1,
// released as every string of the library is. Only take() touches the
// library.
template <class Ch>
class BasicBuilder {
 public:
  using view_type = std::basic_string_view<Ch>;

  BasicBuilder() noexcept = default;
  BasicBuilder(BasicBuilder &&other) noexcept
      : p_(std::exchange(other.p_, nullptr)),
        n_(std::exchange(other.n_, 0)),
        cap_(std::exchange(other.cap_, 0)) {}
  BasicBuilder &operator=(BasicBuilder &&other) noexcept {
    if (this != &other) {
      std::free(p_);
      p_ = std::exchange(other.p_, nullptr);
      n_ = std::exchange(other.n_, 0);
      cap_ = std::exchange(other.cap_, 0);
    }
    return *this;
  }
  BasicBuilder(const BasicBuilder &) = delete;
  BasicBuilder &operator=(const BasicBuilder &) = delete;
  ~BasicBuilder() { std::free(p_); }

  BasicBuilder &append(view_type texto) {
    if (texto.size() > cap_ - n_) grow(texto);
    if (!texto.empty()) std::memcpy(p_ + n_, texto.data(), texto.size() * sizeof(Ch));
    n_ += texto.size();
    return *this;
  }
  BasicBuilder &append(Ch caracter) { return append(view_type(&caracter, 1)); }
  // Room for `n` characters in all, so that appends up to it do not grow.
  void reserve(size_t n) {
    if (n > cap_) resize_buffer(n);
  }

  size_t size() const noexcept { return n_; }
  bool empty() const noexcept { return n_ == 0; }
  view_type view() const noexcept { return view_type(p_, n_); }
  void clear() noexcept { n_ = 0; }

  // The text in a new string of the library (a zero character in it ends
  // that string's text); the builder is empty after, its buffer kept.
  BasicString<Ch> take() {
    BasicString<Ch> texto(detail::Width<Ch>::block(n_ + 1));
    if (n_ != 0) std::memcpy(texto.get(), p_, n_ * sizeof(Ch));
    n_ = 0;
    return texto;
  }

 private:
  // Makes room for `texto`, which may be a piece of this buffer.
  void grow(view_type &texto) {
    const size_t max = SIZE_MAX / sizeof(Ch) - 1;
    if (texto.size() > max - n_) throw std::length_error("zetostr::Builder: text too long");
    const size_t needed = n_ + texto.size();
    const size_t doubled = cap_ > max / 2 ? max : cap_ * 2;
    const bool inside = std::less_equal<const Ch *>()(p_, texto.data()) &&
                        std::less<const Ch *>()(texto.data(), p_ + n_);
    const size_t offset = inside ? static_cast<size_t>(texto.data() - p_) : 0;
    resize_buffer(needed > doubled ? needed : (doubled < 64 ? 64 : doubled));
    if (inside) texto = view_type(p_ + offset, texto.size());
  }
  void resize_buffer(size_t cap) {
    void *nuevo = std::realloc(p_, cap * sizeof(Ch));
    if (!nuevo) throw std::bad_alloc();
    p_ = static_cast<Ch *>(nuevo);
    cap_ = cap;
  }

  Ch *p_ = nullptr;
  size_t n_ = 0;
  size_t cap_ = 0;
};

using Builder = BasicBuilder<char>;
using WideBuilder = BasicBuilder<zt_wchar>;

// The fields of a text, separated by one character, as cad_subcadena and
// widestr_fun_subcadena number them (two separators in a row, or one at
// either end, give an empty field; a zero separator separates nothing),
// found in one walk of the text. A range of views into the text, which
// must outlive it.
template <class Ch>
class BasicFields {
 public:
  using view_type = std::basic_string_view<Ch>;

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = view_type;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = view_type;

    iterator() noexcept = default;
    iterator(view_type texto, Ch separador) noexcept
        : inicio_(texto.data()),
          limite_(texto.data() + texto.size()),
          sep_(separador),
          abierto_(true) {
      fin_ = next(inicio_);
    }
    view_type operator*() const noexcept {
      return view_type(inicio_, static_cast<size_t>(fin_ - inicio_));
    }
    iterator &operator++() noexcept {
      if (fin_ == limite_) {
        *this = iterator();
      } else {
        inicio_ = fin_ + 1;
        fin_ = next(inicio_);
      }
      return *this;
    }
    iterator operator++(int) noexcept {
      iterator antes = *this;
      ++*this;
      return antes;
    }
    friend bool operator==(const iterator &a, const iterator &b) noexcept {
      return a.abierto_ == b.abierto_ && a.inicio_ == b.inicio_;
    }
    friend bool operator!=(const iterator &a, const iterator &b) noexcept { return !(a == b); }

   private:
    // The separator that ends the field starting at `p`, or the text's end.
    const Ch *next(const Ch *p) const noexcept {
      if (sep_ == Ch() || p == limite_) return limite_;
      const Ch *hallado = std::char_traits<Ch>::find(p, static_cast<size_t>(limite_ - p), sep_);
      return hallado ? hallado : limite_;
    }

    const Ch *inicio_ = nullptr;
    const Ch *fin_ = nullptr;
    const Ch *limite_ = nullptr;
    Ch sep_ = Ch();
    bool abierto_ = false;
  };

  BasicFields(view_type texto, Ch separador) noexcept : texto_(texto), sep_(separador) {}
  iterator begin() const noexcept { return iterator(texto_, sep_); }
  iterator end() const noexcept { return iterator(); }

 private:
  view_type texto_;
  Ch sep_;
};

inline BasicFields<char> fields(std::string_view texto, char separador) noexcept {
  return BasicFields<char>(texto, separador);
}
inline BasicFields<zt_wchar> fields(wide_view texto, zt_wchar separador) noexcept {
  return BasicFields<zt_wchar>(texto, separador);
}
// The views would outlive the owner.
void fields(String &&, char) = delete;
void fields(WideString &&, zt_wchar) = delete;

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
// begins, or npos when there is none. A `desde` past the text is passed on
// as a pointer past it, which the entry refuses.
inline size_t replace_first(String &texto, Arg buscar, Arg reemplazar, size_t desde = 0) {
  const char *inicio = texto.get() ? texto.get() + desde : nullptr;
  const char *hallado = cad_reemplaza_texto(texto.addr(), buscar.get(), reemplazar.get(), inicio);
  return detail::position<char>(texto.get(), hallado);
}
inline size_t replace_first(WideString &texto, WideArg buscar, WideArg reemplazar,
                            size_t desde = 0) {
  const zt_wchar *inicio = texto.get() ? texto.get() + desde : nullptr;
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

// ---- Formatting ----

namespace detail {

template <class T>
struct identity {
  using type = T;
};
template <class T>
using identity_t = typename identity<T>::type;

template <class T>
struct is_text_value : std::false_type {};
template <class Ch>
struct is_text_value<BasicString<Ch>> : std::true_type {};
template <class Ch>
struct is_text_value<std::basic_string<Ch>> : std::true_type {};

template <class T>
struct is_view : std::false_type {};
template <class Ch>
struct is_view<std::basic_string_view<Ch>> : std::true_type {};

// What a conversion reads from the arguments.
enum Need : unsigned {
  kInt = 1,         // an int: %d %c %* and the like
  kLongLong = 2,    // a 64-bit integer: %lld %I64d %zu
  kDouble = 4,      // %f %e %g %a
  kLongDouble = 8,  // %Lf
  kPointer = 16,    // %p
  kByteText = 32,   // a byte string: %s in a byte format
  kWideText = 64,   // a wide string: %S in a byte format
};

// The needs an argument of type T meets: numbers as the call passes them
// (promoted), strings and their owners, views (passed as a terminated
// copy) and null.
template <class T>
constexpr unsigned meets() {
  using U = std::decay_t<T>;
  if constexpr (std::is_same_v<U, std::nullptr_t>) {
    return kPointer | kByteText | kWideText;
  } else if constexpr (std::is_enum_v<U> || std::is_integral_v<U>) {
    return sizeof(U) <= sizeof(int) ? kInt : sizeof(U) == 8 ? kLongLong : 0u;
  } else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>) {
    return kDouble;
  } else if constexpr (std::is_same_v<U, long double>) {
    return kLongDouble;
  } else if constexpr (std::is_pointer_v<U>) {
    using P = std::remove_cv_t<std::remove_pointer_t<U>>;
    return kPointer | (std::is_same_v<P, char> ? kByteText : 0u) |
           (std::is_same_v<P, zt_wchar> ? kWideText : 0u);
  } else if constexpr (is_text_value<U>::value || is_view<U>::value) {
    return std::is_same_v<typename U::value_type, char> ? kByteText : kWideText;
  } else {
    return 0;
  }
}

template <class Ch>
constexpr bool is_digit(Ch c) {
  return c >= Ch('0') && c <= Ch('9');
}
template <class Ch>
constexpr bool one_of(Ch c, const char *set) {
  for (; *set; ++set)
    if (c == Ch(*set)) return true;
  return false;
}
// Digits of a width or precision, as far as they go; false past INT_MAX.
template <class Ch>
constexpr bool digits(const Ch *&f) {
  long long v = 0;
  for (; is_digit(*f); ++f)
    if ((v = v * 10 + (*f - Ch('0'))) > INT_MAX) return false;
  return true;
}

enum class Size { None, HH, H, L, LL, BigL, I32, I64, W };

template <class Ch>
constexpr Size size_of(const Ch *&f) {
  switch (*f) {
    case Ch('h'):
      return *++f == Ch('h') ? (++f, Size::HH) : Size::H;
    case Ch('l'):
      return *++f == Ch('l') ? (++f, Size::LL) : Size::L;
    case Ch('L'):
      return ++f, Size::BigL;
    case Ch('I'):
      ++f;
      if (f[0] == Ch('3') && f[1] == Ch('2')) return f += 2, Size::I32;
      if (f[0] == Ch('6') && f[1] == Ch('4')) f += 2;
      return Size::I64;
    case Ch('z'):
    case Ch('t'):
    case Ch('j'):
      return ++f, Size::I64;
    case Ch('w'):
      return ++f, Size::W;
    default:
      return Size::None;
  }
}

// What conversion `c` with size `size` reads in a format of width Ch, or
// 0 for one the formatting entries refuse (%n among them).
template <class Ch>
constexpr unsigned need_of(Ch c, Size size) {
  constexpr bool kWideFormat = !std::is_same_v<Ch, char>;
  const bool integer32 = size == Size::None || size == Size::L || size == Size::I32 ||
                         size == Size::HH || size == Size::H;
  if (one_of(c, "diuoxX"))
    return integer32 ? kInt : (size == Size::LL || size == Size::I64) ? kLongLong : 0u;
  if (one_of(c, "eEfFgGaA"))
    return (size == Size::None || size == Size::L) ? kDouble
           : size == Size::BigL                    ? kLongDouble
                                                   : 0u;
  if (c == Ch('p')) return size == Size::None ? kPointer : 0u;
  if (!one_of(c, "cCsS")) return 0;
  // Wide or byte: the format's own width, swapped by the upper-case
  // letter, or h (byte), l and w (wide).
  const bool upper = c == Ch('C') || c == Ch('S');
  bool wide = kWideFormat != upper;
  if (size == Size::H)
    wide = false;
  else if (size == Size::L || size == Size::W)
    wide = true;
  else if (size != Size::None)
    return 0;
  if (c == Ch('c') || c == Ch('C')) return kInt;
  return wide ? kWideText : kByteText;
}

// Whether `formato`, read as the formatting entries read it, makes
// conversions that the arguments, whose needs met are `meets`, fit one by
// one and in number. A null format reads none (the entry reports it).
template <class Ch>
constexpr bool fits(const Ch *f, const unsigned *meets, size_t n) {
  if (!f) return true;
  size_t used = 0;
  const auto take = [&](unsigned need) {
    return need != 0 && used < n && (meets[used++] & need) != 0;
  };
  while (*f) {
    if (*f++ != Ch('%')) continue;
    while (one_of(*f, "-+ #0")) ++f;
    if (*f == Ch('*')) {
      ++f;
      if (!take(kInt)) return false;
    } else if (!digits(f) || *f == Ch('$')) {
      return false;
    }
    if (*f == Ch('.')) {
      ++f;
      if (*f == Ch('*')) {
        ++f;
        if (!take(kInt)) return false;
      } else if (!digits(f)) {
        return false;
      }
    }
    const Size size = size_of(f);
    const Ch c = *f;
    if (c == Ch()) return false;
    ++f;
    if (c != Ch('%') && !take(need_of(c, size))) return false;
  }
  return used == n;
}

template <class Ch, class... A>
constexpr bool format_fits(const Ch *formato) {
  const unsigned kinds[sizeof...(A) + 1] = {meets<A>()..., 0u};
  return fits(formato, kinds, sizeof...(A));
}

// Reached only when a literal format does not fit its arguments: a call
// that no constant evaluation can make, so the mismatch is a compile
// error naming this function.
inline void format_does_not_fit_its_arguments() {}

// An argument as the entry receives it, held for the call: a view as a
// terminated copy, anything else as it is.
template <class T>
decltype(auto) hold(const T &v) {
  if constexpr (is_view<T>::value)
    return std::basic_string<typename T::value_type>(v);
  else
    return (v);
}
template <class T>
auto pass(const T &v) noexcept {
  using U = std::decay_t<const T>;
  if constexpr (std::is_enum_v<U>)
    return static_cast<std::underlying_type_t<U>>(v);
  else if constexpr (std::is_same_v<U, std::nullptr_t>)
    return static_cast<const void *>(nullptr);
  else if constexpr (is_text_value<U>::value)
    return v.c_str();
  else
    return static_cast<U>(v);
}

}  // namespace detail

// A format known only at run time (held in a variable or an owner):
// checked against its arguments at each call.
template <class Ch>
struct RuntimeFormat {
  const Ch *formato;
};
inline RuntimeFormat<char> runtime_format(Arg formato) { return {formato.get()}; }
inline RuntimeFormat<zt_wchar> runtime_format(WideArg formato) { return {formato.get()}; }

// The format of a call of format() with arguments of types A... A literal
// is checked when the program is compiled (under C++20: a format that does
// not fit is a compile error); under C++17, and for a runtime_format, at
// the call.
template <class Ch, class... A>
class BasicFormat {
 public:
#if __cplusplus >= 202002L || (defined(_MSVC_LANG) && _MSVC_LANG >= 202002L)
  consteval BasicFormat(const Ch *formato) : p_(formato), checked_(true) {
    if (!detail::format_fits<Ch, A...>(formato)) detail::format_does_not_fit_its_arguments();
  }
#else
  constexpr BasicFormat(const Ch *formato) noexcept : p_(formato) {}
#endif
  constexpr BasicFormat(RuntimeFormat<Ch> formato) noexcept : p_(formato.formato) {}
  constexpr const Ch *get() const noexcept { return p_; }
  // Whether the format is known to fit, or still to be checked.
  constexpr bool fits() const noexcept { return checked_ || detail::format_fits<Ch, A...>(p_); }

 private:
  const Ch *p_;
  bool checked_ = false;
};

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#endif

// nousar_formatea, copiaforu_nousar_formatea: a new string of `formato`
// and its arguments (in a wide format %s takes a wide string, %S a byte
// one). Numbers, characters, pointers, owners, std::strings and views may
// be passed. A format whose conversions do not fit the arguments, in kind
// or in number, is never formatted: under C++20 a literal one does not
// compile; otherwise the entry is given a format it refuses before reading
// any argument, so the call is reported as such a format is ("longitud >=
// 0" under the entry's tag) and gives the empty owner.
template <class... A>
String format(BasicFormat<char, detail::identity_t<A>...> formato, const A &...args) {
  if (!formato.fits()) return detail::refused_format<char>();
  return String(nousar_formatea(formato.get(), detail::pass(detail::hold(args))...));
}
template <class... A>
WideString format(BasicFormat<zt_wchar, detail::identity_t<A>...> formato, const A &...args) {
  if (!formato.fits()) return detail::refused_format<zt_wchar>();
  return WideString(copiaforu_nousar_formatea(formato.get(), detail::pass(detail::hold(args))...));
}

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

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

// Owners hash as their views.
namespace std {
template <>
struct hash<zetostr::String> {
  size_t operator()(const zetostr::String &s) const noexcept {
    return hash<string_view>()(s.view());
  }
};
template <>
struct hash<zetostr::WideString> {
  size_t operator()(const zetostr::WideString &s) const noexcept {
    return hash<zetostr::wide_view>()(s.view());
  }
};
}  // namespace std

#endif

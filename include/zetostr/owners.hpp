// zetostr/owners.hpp: the owners of the blocks the C entries hand out
// (String, WideString, List, WideList, Bytes) and the text argument the
// functions take (Arg, WideArg). Part of zetostr.hpp, which describes them.
#ifndef ZETOSTR_OWNERS_HPP
#define ZETOSTR_OWNERS_HPP

#if !defined(__cplusplus) || \
    (__cplusplus < 201703L && (!defined(_MSVC_LANG) || _MSVC_LANG < 201703L))
#error "zetostr.hpp needs C++17"
#endif

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#if __cplusplus >= 202002L || (defined(_MSVC_LANG) && _MSVC_LANG >= 202002L)
#include <compare>
#endif

#include "widestr.h"
#include "zetostr.h"

namespace zetostr {

// A view of wide text: std::u16string_view (std::wstring_view on Windows).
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
  // The view of the owner's width.
  using view_type = std::basic_string_view<Ch>;
  // A character of the owner's width.
  using value_type = Ch;
  // An iterator over the text's characters.
  using const_iterator = const Ch *;

  BasicString() noexcept = default;
  // Takes ownership of a string that an entry returned (null is nothing).
  explicit BasicString(Ch *owned) noexcept : p_(owned) {}
  // Takes the string of `other`, which is left empty.
  BasicString(BasicString &&other) noexcept : p_(other.release()) {}
  // Releases the string held and takes that of `other`, which is left
  // empty.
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

  // The string held, or null: still the owner's.
  Ch *get() const noexcept { return p_; }
  // The string held, or null, for a call that reads it.
  const Ch *c_str() const noexcept { return p_; }
  // The string held, or null, for a call that reads it.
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
  // The text held, or an empty view, as view() gives it.
  operator view_type() const noexcept { return view(); }
  // The text's length in characters (measured on each call); 0 for none.
  size_t size() const noexcept { return view().size(); }
  // Whether the text is empty: the empty string or none.
  bool empty() const noexcept { return !p_ || *p_ == Ch(); }
  // The text's first character.
  const Ch *begin() const noexcept { return p_; }
  // The end of the text's characters.
  const Ch *end() const noexcept { return p_ + size(); }
  // A copy of the text in the standard library's string.
  std::basic_string<Ch> str() const { return std::basic_string<Ch>(view()); }

  // Comparisons of the texts, with owners and views (and so literals), as
  // the views compare: exact, by code value as unsigned units, a prefix
  // first (the empty owner equals ""); all six ways, and <=> under C++20.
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
  friend bool operator>(const BasicString &a, const BasicString &b) noexcept {
    return a.view() > b.view();
  }
  friend bool operator>(const BasicString &a, view_type b) noexcept { return a.view() > b; }
  friend bool operator>(view_type a, const BasicString &b) noexcept { return a > b.view(); }
  friend bool operator<=(const BasicString &a, const BasicString &b) noexcept {
    return a.view() <= b.view();
  }
  friend bool operator<=(const BasicString &a, view_type b) noexcept { return a.view() <= b; }
  friend bool operator<=(view_type a, const BasicString &b) noexcept { return a <= b.view(); }
  friend bool operator>=(const BasicString &a, const BasicString &b) noexcept {
    return a.view() >= b.view();
  }
  friend bool operator>=(const BasicString &a, view_type b) noexcept { return a.view() >= b; }
  friend bool operator>=(view_type a, const BasicString &b) noexcept { return a >= b.view(); }
#if __cplusplus >= 202002L || (defined(_MSVC_LANG) && _MSVC_LANG >= 202002L)
  friend auto operator<=>(const BasicString &a, const BasicString &b) noexcept {
    return a.view() <=> b.view();
  }
  friend auto operator<=>(const BasicString &a, view_type b) noexcept { return a.view() <=> b; }
#endif

 private:
  Ch *p_ = nullptr;
};

// The owner of a byte string, released with zetostr_destruye.
using String = BasicString<char>;
// The owner of a wide string, released with widestr_fun_destruye.
using WideString = BasicString<zt_wchar>;

// The owner of one string list of the library: the array of owned strings
// and its 32-bit count, released together, entries first. A range of
// views; a null entry is an empty view.
template <class Ch>
class BasicList {
 public:
  // The view of the list's width, which each entry reads as.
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
  // Takes the list of `other`, which is left empty.
  BasicList(BasicList &&other) noexcept { lista_ = other.release(n_); }
  // Releases the list held and takes that of `other`, which is left empty.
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

  // The list's count.
  uint32_t size() const noexcept { return n_; }
  // Whether the list has no entry.
  bool empty() const noexcept { return n_ == 0; }
  // Entry `i` (below size()) as a view; a null entry is an empty view.
  view_type operator[](uint32_t i) const noexcept { return *iterator(lista_ + i); }
  // The first entry, read as a view.
  iterator begin() const noexcept { return iterator(lista_); }
  // The end of the entries.
  iterator end() const noexcept { return iterator(lista_ + n_); }
  // The array as the entries hold it (null entries included).
  Ch *const *data() const noexcept { return lista_; }

  // The caller's array variable and count, for the entries that fill or
  // grow a list through their addresses (cad_anade_linea(l.array(), s,
  // l.count())). The owner holds whatever the entry leaves there.
  Ch ***array() noexcept { return &lista_; }
  // The caller's count variable, with array().
  uint32_t *count() noexcept { return &n_; }

 private:
  Ch **lista_ = nullptr;
  uint32_t n_ = 0;
};

// The owner of a byte string list, released with
// zetostr_destruyeListaCadenas.
using List = BasicList<char>;
// The owner of a wide string list, released with
// widestr_fun_destruyeListaCadenas.
using WideList = BasicList<zt_wchar>;

// A decoded buffer: the block the entry gave (its bytes, then the zeros
// the entry puts behind them) and the size it stored.
class Bytes {
 public:
  Bytes() noexcept = default;
  // Takes the block an entry gave and the size it stored.
  Bytes(String bloque, uint32_t tamanyo) noexcept : bloque_(std::move(bloque)), size_(tamanyo) {}

  // The bytes, or an empty view when the entry gave no block.
  std::string_view view() const noexcept {
    return bloque_ ? std::string_view(bloque_.get(), size_) : std::string_view();
  }
  // The bytes, or null when the entry gave no block.
  const char *data() const noexcept { return bloque_.get(); }
  // The size the entry stored (it may store one without giving a block).
  uint32_t size() const noexcept { return size_; }
  // Whether the entry gave a block.
  explicit operator bool() const noexcept { return static_cast<bool>(bloque_); }
  // The block itself, still the owner's.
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
  // A zero-terminated string, or null, passed on as it is.
  BasicArg(const Ch *s) noexcept : p_(s) {}
  // The owner's string, or null for the empty owner.
  BasicArg(const BasicString<Ch> &s) noexcept : p_(s.c_str()) {}
  // The string's text.
  BasicArg(const std::basic_string<Ch> &s) noexcept : p_(s.c_str()) {}
  // A copy of the view's text with a terminator, which lives as long as the
  // argument.
  BasicArg(std::basic_string_view<Ch> s) : copia_(s), p_(copia_.c_str()) {}
  BasicArg(const BasicArg &) = delete;
  BasicArg &operator=(const BasicArg &) = delete;
  // The pointer the entry is given.
  const Ch *get() const noexcept { return p_; }

 private:
  std::basic_string<Ch> copia_;
  const Ch *p_;
};

// A byte text argument.
using Arg = BasicArg<char>;
// A wide text argument.
using WideArg = BasicArg<zt_wchar>;

namespace detail {

// The characters of a view, never null: an empty view without data is
// still a text (or a buffer) to the entries.
template <class Ch>
const Ch *data_of(std::basic_string_view<Ch> texto) noexcept {
  static constexpr Ch kVacio[1] = {};
  return texto.data() ? texto.data() : kVacio;
}

}  // namespace detail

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

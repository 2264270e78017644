// zetostr/format.hpp: format() and the check of its format against its
// arguments, which reads a format as the formatting entries read it. Part of
// zetostr.hpp.
#ifndef ZETOSTR_FORMAT_HPP
#define ZETOSTR_FORMAT_HPP

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "formatea.h"
#include "zetostr_tipos.h"

#include "zetostr/ansi.hpp"
#include "zetostr/owners.hpp"

namespace zetostr {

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

// The grammar below reads a format as base/crt's formatting engine reads
// it. The header stands alone, so it cannot use the engine's: the test of
// tests/hpp/format_grammar_test.cpp holds the two together over every
// piece of a conversion directive.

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
// one and in number; `f` is not null.
template <class Ch>
constexpr bool text_fits(const Ch *f, const unsigned *meets, size_t n) {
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

// As text_fits; a null format reads none (the entry reports it).
template <class Ch>
constexpr bool fits(const Ch *f, const unsigned *meets, size_t n) {
  return !f || text_fits(f, meets, n);
}

// Whether `formato` fits arguments of types A...: format_text_fits for a
// literal array, never null, whose address is not compared with null (under
// -fno-delete-null-pointer-checks, as the sanitizers build, the compiler
// cannot make that comparison at compile time for an _ansi literal's
// constant); format_fits for any format, null included.
template <class Ch, class... A>
constexpr bool format_text_fits(const Ch *formato) {
  const unsigned kinds[sizeof...(A) + 1] = {meets<A>()..., 0u};
  return text_fits(formato, kinds, sizeof...(A));
}
template <class Ch, class... A>
constexpr bool format_fits(const Ch *formato) {
  return !formato || format_text_fits<Ch, A...>(formato);
}

// Reached only when a literal format does not fit its arguments: a call
// that no constant evaluation can make, so the mismatch is a compile
// error naming this function.
inline void format_does_not_fit_its_arguments() {}
// Reached only when a literal byte format reads as UTF-8 (the mark of a
// UTF-8 source's "Año"), which the byte entries would print as «AÃ±o»: the
// compile error names the two fixes, the format written as the code page's
// bytes ("Año %d"_ansi) or, for bytes that only look like UTF-8, the format
// passed through ansi_format.
inline void format_reads_as_utf8_write_it_as_an_ansi_literal_or_pass_it_through_ansi_format() {}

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
  const Ch *formato;  // the format's text, or null
};
// A format held in a variable or an owner, for format(): checked against
// its arguments when it is called.
inline RuntimeFormat<char> runtime_format(Arg formato) { return {formato.get()}; }
inline RuntimeFormat<zt_wchar> runtime_format(WideArg formato) { return {formato.get()}; }

// A literal byte format whose bytes are the code page's even where they
// read as UTF-8 ("\xC3\xB1" is «Ã±» in Windows-1252): checked against its
// arguments as any literal is, not for UTF-8.
struct AnsiFormat {
  const char *formato;  // the format's text
};
// A literal byte format of the code page's bytes that only look like
// UTF-8, for format(): ansi_format("\xC3\xB1 %d").
constexpr AnsiFormat ansi_format(const char *formato) noexcept { return {formato}; }

// The format of a call of format() with arguments of types A... A literal
// is checked when the program is compiled (under C++20: a format that does
// not fit is a compile error, and so is a byte format whose bytes past
// ASCII all read as UTF-8, the mark of a UTF-8 source); under C++17, and
// for a runtime_format, at the call, for its fit only.
template <class Ch, class... A>
class BasicFormat {
 public:
  // A literal format: under C++20 checked as the program is compiled, a
  // format that does not fit its arguments, or a byte format that reads as
  // UTF-8, being a compile error; under C++17 checked at the call, for its
  // fit only.
#if __cplusplus >= 202002L || (defined(_MSVC_LANG) && _MSVC_LANG >= 202002L)
  // A literal array (a string literal, an _ansi literal).
  template <size_t N>
  consteval BasicFormat(const Ch (&formato)[N]) : p_(formato), checked_(true) {
    check_literal(formato);
  }
  // A constant pointer (a constexpr variable, nullptr), checked as a
  // literal is; an array goes to the constructor above. A null format
  // reads none (the entry reports it).
  template <class P, std::enable_if_t<std::is_convertible_v<P, const Ch *> &&
                                          !std::is_array_v<std::remove_reference_t<P>>,
                                      int> = 0>
  consteval BasicFormat(P &&formato) : p_(formato), checked_(true) {
    if (p_) check_literal(p_);
  }
  // A byte format given through ansi_format: checked for its fit only.
  template <class C = Ch, std::enable_if_t<std::is_same_v<C, char>, int> = 0>
  consteval BasicFormat(AnsiFormat formato) : p_(formato.formato), checked_(true) {
    if (!detail::format_fits<Ch, A...>(p_)) detail::format_does_not_fit_its_arguments();
  }
#else
  constexpr BasicFormat(const Ch *formato) noexcept : p_(formato) {}
  // A byte format given through ansi_format: checked for its fit only.
  template <class C = Ch, std::enable_if_t<std::is_same_v<C, char>, int> = 0>
  constexpr BasicFormat(AnsiFormat formato) noexcept : p_(formato.formato) {}
#endif
  // A format known at run time, checked at the call.
  constexpr BasicFormat(RuntimeFormat<Ch> formato) noexcept : p_(formato.formato) {}
  // The format's text.
  constexpr const Ch *get() const noexcept { return p_; }
  // Whether the format is known to fit, or still to be checked.
  constexpr bool fits() const noexcept { return checked_ || detail::format_fits<Ch, A...>(p_); }

 private:
#if __cplusplus >= 202002L || (defined(_MSVC_LANG) && _MSVC_LANG >= 202002L)
  // The compile-time check of a literal format, not null: a byte format
  // must not read as UTF-8, and every format must fit its arguments.
  static consteval void check_literal(const Ch *formato) {
    if constexpr (std::is_same_v<Ch, char>) {
      if (detail::reads_as_utf8(formato, detail::length_of(formato)))
        detail::format_reads_as_utf8_write_it_as_an_ansi_literal_or_pass_it_through_ansi_format();
    }
    if (!detail::format_text_fits<Ch, A...>(formato)) detail::format_does_not_fit_its_arguments();
  }
#endif

  const Ch *p_;
  bool checked_ = false;
};

// The formatting entries are given formats the compiler's check cannot
// read (%n, a format held in a variable) from here on.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#endif

namespace detail {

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

// nousar_formatea, copiaforu_nousar_formatea: a new string of `formato`
// and its arguments (in a wide format %s takes a wide string, %S a byte
// one). Numbers, characters, pointers, owners, std::strings and views may
// be passed. A format whose conversions do not fit the arguments, in kind
// or in number, is never formatted: under C++20 a literal one does not
// compile; otherwise the entry is given a format it refuses before reading
// any argument, so the call is reported as such a format is ("longitud >=
// 0" under the entry's tag) and gives the empty owner.
//
// A byte format is Windows-1252, as every byte text is. Under C++20 a
// literal byte format that reads as UTF-8 does not compile: "Año %d" in a
// UTF-8 source would print «AÃ±o»; write "Año %d"_ansi, or escape the byte
// ("A\xF1o %d", which does not read as UTF-8). Bytes of the code page that
// only look like UTF-8 ("\xC3\xB1", «Ã±») pass as ansi_format("\xC3\xB1").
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

}  // namespace zetostr

#endif

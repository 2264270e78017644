// zetostr/builder.hpp: the linear forms of building a text by appends
// (Builder, WideBuilder) and of walking its fields (fields). Part of
// zetostr.hpp.
#ifndef ZETOSTR_BUILDER_HPP
#define ZETOSTR_BUILDER_HPP

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "zetostr_tipos.h"

#include "zetostr/owners.hpp"

namespace zetostr {

// A text built by appends (of the width's own characters: ANSI bytes for
// a Builder) in a buffer of its own on the C heap, which keeps its length
// and grows geometrically, so n appends cost O(n). take() hands the text
// over in one block of the memory service, of exactly its length + 1,
// released as every string of the library is. Only take() touches the
// library.
template <class Ch>
class BasicBuilder {
 public:
  // The view of the builder's width.
  using view_type = std::basic_string_view<Ch>;

  BasicBuilder() noexcept = default;
  // Takes the text and the buffer of `other`, which is left empty.
  BasicBuilder(BasicBuilder &&other) noexcept
      : p_(std::exchange(other.p_, nullptr)),
        n_(std::exchange(other.n_, 0)),
        cap_(std::exchange(other.cap_, 0)) {}
  // Frees its buffer and takes the text and the buffer of `other`, which
  // is left empty.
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

  // Appends `texto`, which may be a piece of the text built; the empty view
  // appends nothing. Throws std::length_error for a text past what a size
  // can count, std::bad_alloc when the C heap has no room.
  BasicBuilder &append(view_type texto) {
    if (texto.size() > cap_ - n_) grow(texto);
    if (!texto.empty()) std::memcpy(p_ + n_, texto.data(), texto.size() * sizeof(Ch));
    n_ += texto.size();
    return *this;
  }
  // Appends one character (zero included), as append(view_type) does.
  BasicBuilder &append(Ch caracter) { return append(view_type(&caracter, 1)); }
  // Room for `n` characters in all, so that appends up to it do not grow.
  // Past the longest text a block can hold with its terminator
  // (SIZE_MAX / sizeof(Ch) - 1 characters), std::length_error, as an
  // append past it throws; the builder is left as it was.
  void reserve(size_t n) {
    if (n > cap_) resize_buffer(n);
  }

  // The length of the text built, in characters.
  size_t size() const noexcept { return n_; }
  // Whether nothing is built.
  bool empty() const noexcept { return n_ == 0; }
  // The text built, valid up to the next append.
  view_type view() const noexcept { return view_type(p_, n_); }
  // Empties the text; the buffer is kept.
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
  // The longest text: its characters and the terminator take() adds are
  // counted in bytes without wrapping.
  static constexpr size_t kMax = SIZE_MAX / sizeof(Ch) - 1;

  // Makes room for `texto`, which may be a piece of this buffer.
  void grow(view_type &texto) {
    if (texto.size() > kMax - n_) throw std::length_error("zetostr::Builder: text too long");
    const size_t needed = n_ + texto.size();
    const size_t doubled = cap_ > kMax / 2 ? kMax : cap_ * 2;
    const bool inside = std::less_equal<const Ch *>()(p_, texto.data()) &&
                        std::less<const Ch *>()(texto.data(), p_ + n_);
    const size_t offset = inside ? static_cast<size_t>(texto.data() - p_) : 0;
    resize_buffer(needed > doubled ? needed : (doubled < 64 ? 64 : doubled));
    if (inside) texto = view_type(p_ + offset, texto.size());
  }
  void resize_buffer(size_t cap) {
    if (cap > kMax) throw std::length_error("zetostr::Builder: text too long");
    void *nuevo = std::realloc(p_, cap * sizeof(Ch));
    if (!nuevo) throw std::bad_alloc();
    p_ = static_cast<Ch *>(nuevo);
    cap_ = cap;
  }

  Ch *p_ = nullptr;
  size_t n_ = 0;
  size_t cap_ = 0;
};

// A builder of byte text.
using Builder = BasicBuilder<char>;
// A builder of wide text.
using WideBuilder = BasicBuilder<zt_wchar>;

// The fields of a text, separated by one character, as cad_subcadena and
// widestr_fun_subcadena number them (two separators in a row, or one at
// either end, give an empty field; a zero separator separates nothing),
// found in one walk of the text. A range of views into the text, which
// must outlive it.
template <class Ch>
class BasicFields {
 public:
  // The view of the text's width, which each field is.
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

  // The fields of `texto` at `separador`.
  BasicFields(view_type texto, Ch separador) noexcept : texto_(texto), sep_(separador) {}
  // The first field (an empty text has one, empty).
  iterator begin() const noexcept { return iterator(texto_, sep_); }
  // The end of the fields.
  iterator end() const noexcept { return iterator(); }

 private:
  view_type texto_;
  Ch sep_;
};

// The fields of `texto` at `separador`, a range of views into it.
inline BasicFields<char> fields(std::string_view texto, char separador) noexcept {
  return BasicFields<char>(texto, separador);
}
inline BasicFields<zt_wchar> fields(wide_view texto, zt_wchar separador) noexcept {
  return BasicFields<zt_wchar>(texto, separador);
}
// The views would outlive the owner.
void fields(String &&, char) = delete;
void fields(WideString &&, zt_wchar) = delete;

}  // namespace zetostr

#endif

// The printf-style engine: one pass over the format, each piece sent to a
// sink as soon as it is known. Numbers go through the host snprintf.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#include "crt/ztcrt.h"
#include "scan/scan.h"

namespace zt::crt {
namespace {

// Counts every unit of the output and stores those that fit in [buf, buf+count).
// With no room at all (the count-only call) it only counts.
template <typename Ch>
class BoundedSink {
 public:
  BoundedSink(Ch *buf, size_t count) : buf_(buf), count_(count) {}
  void put(const Ch *p, size_t n) {
    if (len_ < count_) scan::copy_run(buf_ + len_, p, std::min(n, count_ - len_));
    len_ += n;
  }
  void fill(Ch c, size_t n) {
    if (len_ < count_) std::fill_n(buf_ + len_, std::min(n, count_ - len_), c);
    len_ += n;
  }
  size_t length() const { return len_; }

 private:
  Ch *buf_;
  size_t count_;
  size_t len_ = 0;
};

enum class Size { None, HH, H, L, LL, BigL, I32, I64, W };

struct Directive {
  bool left = false, plus = false, space = false, alt = false, zero = false;
  int width = 0;
  int precision = -1;  // -1: none
  Size size = Size::None;
};

template <typename Ch>
bool is_digit(Ch c) {
  return c >= '0' && c <= '9';
}

template <typename Ch, typename Sink>
class Engine {
 public:
  Engine(Sink &sink, va_list *ap, const CodePage &cp) : sink_(sink), ap_(ap), cp_(cp) {}
  // An engine that only notes the argument each conversion reads.
  Engine(Sink &sink, std::vector<FormatArgument> &listed)
      : sink_(sink), ap_(nullptr), cp_(kCp1252), listed_(&listed) {}

  bool run(const Ch *f) {
    while (*f) {
      if (*f != '%') {
        const Ch *start = f;
        while (*f && *f != '%') ++f;
        emit(start, static_cast<size_t>(f - start));
        continue;
      }
      ++f;
      if (!conversion(f)) return false;
    }
    return !overflow_;
  }

 private:
  static constexpr bool kWide = !std::is_same_v<Ch, char>;

  // Whether n more units keep the output within INT_MAX; once it does not,
  // nothing more is sent.
  bool room_for(size_t n) {
    if (!overflow_ && n > static_cast<size_t>(INT_MAX) - sink_.length()) overflow_ = true;
    return !overflow_;
  }
  // The next argument, read as T; when listing, its kind is noted and a zero
  // stands in for it.
  template <typename T>
  T next(FormatArgument kind) {
    if (!listed_) return va_arg(*ap_, T);
    listed_->push_back(kind);
    return T{};
  }

  void emit(Ch c) { emit(&c, 1); }
  void emit(const Ch *p, size_t n) {
    if (room_for(n)) sink_.put(p, n);
  }
  void fill(Ch c, size_t n) {
    if (room_for(n)) sink_.fill(c, n);
  }

  // Reads a width or precision written as digits; false when beyond INT_MAX.
  static bool read_number(const Ch *&f, int &out) {
    long long v = 0;
    for (; is_digit(*f); ++f) {
      v = v * 10 + (*f - '0');
      if (v > INT_MAX) return false;
    }
    out = static_cast<int>(v);
    return true;
  }

  static bool read_size(const Ch *&f, Size &size) {
    switch (*f) {
      case 'h':
        ++f;
        size = *f == 'h' ? (++f, Size::HH) : Size::H;
        return true;
      case 'l':
        ++f;
        size = *f == 'l' ? (++f, Size::LL) : Size::L;
        return true;
      case 'L':
        ++f;
        size = Size::BigL;
        return true;
      case 'I':
        ++f;
        if (f[0] == '3' && f[1] == '2') {
          f += 2;
          size = Size::I32;
        } else if (f[0] == '6' && f[1] == '4') {
          f += 2;
          size = Size::I64;
        } else {
          size = Size::I64;
        }
        return true;
      case 'z':
      case 't':
      case 'j':
        ++f;
        size = Size::I64;
        return true;
      case 'w':
        ++f;
        size = Size::W;
        return true;
      default:
        return true;
    }
  }

  bool conversion(const Ch *&f) {
    Directive s;
    for (;; ++f) {
      if (*f == '-')
        s.left = true;
      else if (*f == '+')
        s.plus = true;
      else if (*f == ' ')
        s.space = true;
      else if (*f == '#')
        s.alt = true;
      else if (*f == '0')
        s.zero = true;
      else
        break;
    }
    if (*f == '*') {
      ++f;
      int w = next<int>(FormatArgument::Int);
      if (w < 0) {
        if (w == INT_MIN) return false;
        s.left = true;
        w = -w;
      }
      s.width = w;
    } else {
      if (!read_number(f, s.width)) return false;
      if (*f == '$') return false;
    }
    if (*f == '.') {
      ++f;
      if (*f == '*') {
        ++f;
        int p = next<int>(FormatArgument::Int);
        s.precision = p < 0 ? -1 : p;
      } else if (!read_number(f, s.precision)) {
        return false;
      }
    }
    read_size(f, s.size);
    Ch c = *f;
    if (c == 0) return false;
    ++f;
    switch (c) {
      case '%':
        emit('%');
        return true;
      case 'd':
      case 'i':
        return signed_integer(s, static_cast<char>(c));
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        return unsigned_integer(s, static_cast<char>(c));
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        return floating(s, static_cast<char>(c));
      case 'p':
        return pointer(s);
      case 'c':
      case 'C':
        return character(s, c == 'C');
      case 's':
      case 'S':
        return string(s, c == 'S');
      default:  // %n among them: nothing is ever written through an argument.
        return false;
    }
  }

  // Builds "%<flags>[.*]<length><conv>" for the host snprintf. The width is
  // left out: the engine pads the text itself, so that a wide field costs no
  // buffer of its size.
  static void host_format(char *out, const Directive &s, const char *length, char conv) {
    *out++ = '%';
    if (s.plus) *out++ = '+';
    if (s.space) *out++ = ' ';
    if (s.alt) *out++ = '#';
    if (s.precision >= 0) {
      *out++ = '.';
      *out++ = '*';
    }
    while (*length) *out++ = *length++;
    *out++ = conv;
    *out = 0;
  }

  // Renders a floating-point number with the host snprintf and sends its
  // ASCII text out, padded to the width as the C library pads it: spaces
  // after it for '-'; else zeros after its sign and its 0x prefix for '0',
  // except for an infinity or a NaN; else spaces before.
  template <typename T>
  bool render(const Directive &s, const char *length, char conv, T value) {
    if (listed_) return true;  // a listing renders nothing (a wide precision could be costly)
    char formato[16];
    host_format(formato, s, length, conv);
    char local[128];
    auto print = [&](char *dst, size_t n) {
      return s.precision >= 0 ? std::snprintf(dst, n, formato, s.precision, value)
                              : std::snprintf(dst, n, formato, value);
    };
    const int n = print(local, sizeof local);
    if (n < 0) return false;
    std::string big;
    const char *text = local;
    if (static_cast<size_t>(n) >= sizeof local) {
      big.assign(static_cast<size_t>(n) + 1, '\0');
      print(big.data(), big.size());
      text = big.data();
    }
    const size_t len = static_cast<size_t>(n);
    const size_t padding = static_cast<size_t>(s.width) > len ? s.width - len : 0;
    if (s.left) {
      send_ascii(text, len);
      fill(' ', padding);
      return true;
    }
    size_t head = text[0] == '-' || text[0] == '+' || text[0] == ' ' ? 1 : 0;
    const bool finite = std::isdigit(static_cast<unsigned char>(text[head])) != 0;
    if (!s.zero || !finite) {
      fill(' ', padding);
      send_ascii(text, len);
      return true;
    }
    if (text[head] == '0' && (text[head + 1] == 'x' || text[head + 1] == 'X')) head += 2;
    send_ascii(text, head);
    fill('0', padding);
    send_ascii(text + head, len - head);
    return true;
  }

  // Units of the other width, each converted by `convert`, sent a stretch
  // at a time so that each stretch goes out as one run.
  template <typename Src, typename Convert>
  void send_converted(const Src *p, size_t n, Convert convert) {
    Ch stretch[256];
    while (n > 0 && !overflow_) {
      const size_t k = std::min(n, sizeof stretch / sizeof stretch[0]);
      for (size_t i = 0; i < k; ++i) stretch[i] = convert(p[i]);
      emit(stretch, k);
      p += k;
      n -= k;
    }
  }

  void send_ascii(const char *p, size_t n) {
    if constexpr (kWide)
      send_converted(p, n, [](char c) { return static_cast<Ch>(static_cast<unsigned char>(c)); });
    else
      emit(p, n);
  }

  bool signed_integer(const Directive &s, char conv) {
    long long v;
    switch (s.size) {
      case Size::None:
      case Size::L:
      case Size::I32:
        v = next<int>(FormatArgument::Int);
        break;
      case Size::HH:
        v = static_cast<signed char>(next<int>(FormatArgument::Int));
        break;
      case Size::H:
        v = static_cast<short>(next<int>(FormatArgument::Int));
        break;
      case Size::LL:
      case Size::I64:
        v = next<long long>(FormatArgument::LongLong);
        break;
      default:
        return false;
    }
    const bool negative = v < 0;
    const unsigned long long magnitude =
        negative ? 0 - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    integer(s, conv, negative, magnitude);
    return true;
  }

  bool unsigned_integer(const Directive &s, char conv) {
    unsigned long long v;
    switch (s.size) {
      case Size::None:
      case Size::L:
      case Size::I32:
        v = next<unsigned>(FormatArgument::Int);
        break;
      case Size::HH:
        v = static_cast<unsigned char>(next<int>(FormatArgument::Int));
        break;
      case Size::H:
        v = static_cast<unsigned short>(next<int>(FormatArgument::Int));
        break;
      case Size::LL:
      case Size::I64:
        v = next<unsigned long long>(FormatArgument::LongLong);
        break;
      default:
        return false;
    }
    integer(s, conv, false, v);
    return true;
  }

  // An integer as the C library prints it, without a call of its own: the
  // sign (d i) or the prefix (# with o x X), at least `precision` digits
  // (none for a zero with precision 0), then the width as render pads it,
  // zeros standing in for the 0 flag only when there is no precision.
  void integer(const Directive &s, char conv, bool negative, unsigned long long v) {
    const bool is_signed = conv == 'd' || conv == 'i';
    const unsigned base = conv == 'o' ? 8 : (conv == 'x' || conv == 'X') ? 16 : 10;
    const char *set = conv == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    char buffer[24];
    char *digits = buffer + sizeof buffer;
    for (; v != 0; v /= base) *--digits = set[v % base];
    const size_t nd = static_cast<size_t>(buffer + sizeof buffer - digits);
    const size_t min_digits = s.precision >= 0 ? static_cast<size_t>(s.precision) : 1;
    size_t zeros = min_digits > nd ? min_digits - nd : 0;
    char prefix[2];
    size_t np = 0;
    if (is_signed && negative)
      prefix[np++] = '-';
    else if (is_signed && s.plus)
      prefix[np++] = '+';
    else if (is_signed && s.space)
      prefix[np++] = ' ';
    if (s.alt && conv == 'o' && zeros == 0 && (nd == 0 || digits[0] != '0')) zeros = 1;
    if (s.alt && base == 16 && nd != 0) {
      prefix[np++] = '0';
      prefix[np++] = conv;
    }
    const size_t used = np + zeros + nd;
    const size_t padding = static_cast<size_t>(s.width) > used ? s.width - used : 0;
    if (!s.left && !(s.zero && s.precision < 0)) fill(' ', padding);
    send_ascii(prefix, np);
    fill('0', zeros + (!s.left && s.zero && s.precision < 0 ? padding : 0));
    send_ascii(digits, nd);
    if (s.left) fill(' ', padding);
  }

  bool floating(const Directive &s, char conv) {
    switch (s.size) {
      case Size::None:
      case Size::L: {
        // Without a precision the Windows runtime shows every one of the 13
        // hex digits of a double's fraction; glibc would drop trailing zeros.
        Directive full = s;
        if ((conv == 'a' || conv == 'A') && full.precision < 0) full.precision = 13;
        return render(full, "", conv, next<double>(FormatArgument::Double));
      }
      case Size::BigL:
        return render(s, "L", conv, next<long double>(FormatArgument::LongDouble));
      default:
        return false;
    }
  }

  bool pointer(const Directive &s) {
    if (s.size != Size::None) return false;
    Directive p;
    p.left = s.left;
    p.width = s.width;
    p.precision = 16;
    auto v = static_cast<unsigned long long>(
        reinterpret_cast<uintptr_t>(next<void *>(FormatArgument::Pointer)));
    integer(p, 'X', false, v);
    return true;
  }

  // Whether a %s or %c argument is wide: the default of the format's width
  // (swapped by the upper-case letter), overridden by h (byte) or l/w (wide).
  static bool wide_argument(const Directive &s, bool upper, bool &ok) {
    ok = true;
    switch (s.size) {
      case Size::None:
        return kWide != upper;
      case Size::H:
        return false;
      case Size::L:
      case Size::W:
        return true;
      default:
        ok = false;
        return false;
    }
  }

  void pad(const Directive &s, size_t used) {
    if (static_cast<size_t>(s.width) > used)
      fill(s.zero && !s.left ? Ch('0') : Ch(' '), static_cast<size_t>(s.width) - used);
  }

  template <typename Src>
  void send_units(const Src *p, size_t n) {
    if constexpr (std::is_same_v<Src, Ch>)
      emit(p, n);
    else if constexpr (kWide)
      send_converted(p, n, [this](char c) { return cp_.widen(static_cast<unsigned char>(c)); });
    else
      send_converted(p, n, [this](zt_wchar u) { return cp_.narrow(u); });
  }

  template <typename Src>
  void padded(const Directive &s, const Src *p, size_t n) {
    if (!s.left) pad(s, n);
    send_units(p, n);
    if (s.left) pad(s, n);
  }

  bool character(const Directive &s, bool upper) {
    bool ok;
    bool wide = wide_argument(s, upper, ok);
    if (!ok) return false;
    int v = next<int>(wide ? FormatArgument::WideChar : FormatArgument::ByteChar);
    if (wide) {
      zt_wchar u = static_cast<zt_wchar>(v);
      padded(s, &u, 1);
    } else {
      char b = static_cast<char>(v);
      padded(s, &b, 1);
    }
    return true;
  }

  template <typename Src>
  void send_string(const Directive &s, const Src *p) {
    static constexpr Src kNull[] = {'(', 'n', 'u', 'l', 'l', ')', 0};
    if (!p) p = kNull;
    size_t n = 0;
    if constexpr (std::is_same_v<Src, char>) {
      n = s.precision >= 0 ? strnlen(p, static_cast<size_t>(s.precision)) : std::strlen(p);
    } else {
      n = s.precision >= 0 ? wcsnlen(p, static_cast<size_t>(s.precision)) : wcslen(p);
    }
    padded(s, p, n);
  }

  bool string(const Directive &s, bool upper) {
    bool ok;
    bool wide = wide_argument(s, upper, ok);
    if (!ok) return false;
    if (wide)
      send_string(s, next<const zt_wchar *>(FormatArgument::WideText));
    else
      send_string(s, next<const char *>(FormatArgument::ByteText));
    return true;
  }

  Sink &sink_;
  va_list *ap_;
  const CodePage &cp_;
  std::vector<FormatArgument> *listed_ = nullptr;
  bool overflow_ = false;
};

template <typename Ch, typename Sink>
bool run(Sink &sink, const Ch *fmt, va_list args, const CodePage &cp) {
  va_list ap;
  va_copy(ap, args);
  bool ok = Engine<Ch, Sink>(sink, &ap, cp).run(fmt);
  va_end(ap);
  return ok;
}

template <typename Ch>
std::vector<FormatArgument> arguments_of(const Ch *fmt) {
  std::vector<FormatArgument> listed;
  BoundedSink<Ch> counter(nullptr, 0);
  Engine<Ch, BoundedSink<Ch>>(counter, listed).run(fmt);
  return listed;
}

template <typename Ch>
bool refused(const Ch *fmt) {
  std::vector<FormatArgument> listed;
  BoundedSink<Ch> counter(nullptr, 0);
  return !Engine<Ch, BoundedSink<Ch>>(counter, listed).run(fmt);
}

template <typename Ch>
int bounded(Ch *buf, size_t count, const Ch *fmt, va_list args, const CodePage &cp) {
  if (!fmt || (!buf && count != 0)) return -1;
  BoundedSink<Ch> sink(buf, count);
  if (!run(sink, fmt, args, cp)) {
    if (count > 0) buf[0] = 0;
    return -1;
  }
  size_t len = sink.length();
  if (len < count) buf[len] = 0;
  return len <= count || !buf ? static_cast<int>(len) : -1;
}

}  // namespace

int vsnprintf(char *buf, size_t count, const char *fmt, va_list args, const CodePage &cp) {
  return bounded(buf, count, fmt, args, cp);
}

int vsnwprintf(zt_wchar *buf, size_t count, const zt_wchar *fmt, va_list args, const CodePage &cp) {
  return bounded(buf, count, fmt, args, cp);
}

std::vector<FormatArgument> format_arguments(const char *fmt) { return arguments_of(fmt); }

std::vector<FormatArgument> format_arguments(const zt_wchar *fmt) { return arguments_of(fmt); }

bool format_refused(const char *fmt) { return refused(fmt); }

bool format_refused(const zt_wchar *fmt) { return refused(fmt); }

}  // namespace zt::crt

#include "formato.h"

#if !defined(_WIN32)
#include <ffi.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "utf8.h"

namespace zt::cli {
namespace {

using Kind = FormatArg::Kind;

#if defined(_WIN32)
// The arguments one call can pass (see call_formatted).
constexpr size_t kMaxArgs = 16;
#else
constexpr size_t kMaxArgs = SIZE_MAX;
#endif

// The size letters of a conversion, as the runtime reads them.
enum class Size { None, HH, H, L, LL, BigL, I32, I64, W };

Size read_size(const std::string &f, size_t &i) {
  switch (i < f.size() ? f[i] : '\0') {
    case 'h':
      ++i;
      if (i < f.size() && f[i] == 'h') return ++i, Size::HH;
      return Size::H;
    case 'l':
      ++i;
      if (i < f.size() && f[i] == 'l') return ++i, Size::LL;
      return Size::L;
    case 'L':
      ++i;
      return Size::BigL;
    case 'I':
      ++i;
      if (f.compare(i, 2, "32") == 0) return i += 2, Size::I32;
      if (f.compare(i, 2, "64") == 0) i += 2;
      return Size::I64;
    case 'z':
    case 't':
    case 'j':
      ++i;
      return Size::I64;
    case 'w':
      ++i;
      return Size::W;
    default:
      return Size::None;
  }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// What each conversion of the format takes, in order; empty at the first
// conversion the runtime refuses.
struct Wanted {
  Kind kind;
  bool character;  // %c: a single character, sent as an int
  bool wide;       // of a text or character
};

// Whether a %s or %c argument is wide: the format's default (swapped by the
// upper-case letter) unless h, l or w says otherwise. False in `ok` for a
// size that does not apply.
bool wide_argument(Size size, bool wide_format, bool upper, bool &ok) {
  ok = true;
  switch (size) {
    case Size::None:
      return wide_format != upper;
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

std::vector<Wanted> scan(const std::string &f, bool wide_format) {
  std::vector<Wanted> wanted;
  for (size_t i = 0; i < f.size();) {
    if (f[i++] != '%') continue;
    while (i < f.size() && std::string("-+ #0").find(f[i]) != std::string::npos) ++i;
    // A * or digits, as the runtime reads them: digits after a * are no
    // part of the width.
    if (i < f.size() && f[i] == '*') {
      wanted.push_back({Kind::Int, false, false});
      ++i;
    } else {
      while (i < f.size() && is_digit(f[i])) ++i;
      if (i < f.size() && f[i] == '$') return wanted;
    }
    if (i < f.size() && f[i] == '.') {
      ++i;
      if (i < f.size() && f[i] == '*') {
        wanted.push_back({Kind::Int, false, false});
        ++i;
      } else {
        while (i < f.size() && is_digit(f[i])) ++i;
      }
    }
    const Size size = read_size(f, i);
    if (i >= f.size()) return wanted;
    const char conv = f[i++];
    switch (conv) {
      case '%':
        break;
      case 'd':
      case 'i':
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        if (size == Size::LL || size == Size::I64)
          wanted.push_back({Kind::LongLong, false, false});
        else if (size == Size::BigL || size == Size::W)
          return wanted;
        else
          wanted.push_back({Kind::Int, false, false});
        break;
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (size == Size::None || size == Size::L)
          wanted.push_back({Kind::Double, false, false});
        else if (size == Size::BigL)
          wanted.push_back({Kind::LongDouble, false, false});
        else
          return wanted;
        break;
      case 'p':
        if (size != Size::None) return wanted;
        wanted.push_back({Kind::Pointer, false, false});
        break;
      case 'c':
      case 'C':
      case 's':
      case 'S': {
        bool ok;
        const bool upper = conv == 'C' || conv == 'S';
        const bool wide = wide_argument(size, wide_format, upper, ok);
        if (!ok) return wanted;
        const bool character = conv == 'c' || conv == 'C';
        wanted.push_back(
            {character ? Kind::Int : (wide ? Kind::WideText : Kind::ByteText), character, wide});
        break;
      }
      default:
        return wanted;
    }
  }
  return wanted;
}

bool parse_integer(const std::string &s, long long lo, unsigned long long hi, long long &out) {
  if (s.empty()) return false;
  errno = 0;
  char *end = nullptr;
  if (s[0] == '-') {
    const long long v = std::strtoll(s.c_str(), &end, 0);
    if (errno || *end || v < lo) return false;
    out = v;
  } else {
    const unsigned long long v = std::strtoull(s.c_str(), &end, 0);
    if (errno || *end || v > hi) return false;
    out = static_cast<long long>(v);  // an unsigned value keeps its bits
  }
  return true;
}

bool fill(const Wanted &w, const std::string &a, FormatArg &arg) {
  arg.kind = w.kind;
  char *end = nullptr;
  errno = 0;
  if (w.character) {
    // The empty argument is the zero character.
    if (w.wide) {
      const WideString u = text::utf16_of_utf8(a);
      arg.int_value = u.empty() ? 0 : u[0];
      return u.size() <= 1;
    }
    const std::string b = text::ansi_of_utf8(a);
    arg.int_value = b.empty() ? 0 : static_cast<unsigned char>(b[0]);
    return b.size() <= 1;
  }
  switch (w.kind) {
    case Kind::Int: {
      long long v;
      if (!parse_integer(a, INT32_MIN, UINT32_MAX, v)) return false;
      arg.int_value = static_cast<int>(static_cast<uint32_t>(v));
      return true;
    }
    case Kind::LongLong:
      return parse_integer(a, std::numeric_limits<long long>::min(),
                           std::numeric_limits<unsigned long long>::max(), arg.long_value);
    case Kind::Double:
      arg.double_value = std::strtod(a.c_str(), &end);
      return !a.empty() && !*end;
    case Kind::LongDouble:
      arg.long_double_value = std::strtold(a.c_str(), &end);
      return !a.empty() && !*end;
    case Kind::Pointer: {
      long long v;
      if (!parse_integer(a, 0, UINTPTR_MAX, v)) return false;
      arg.pointer = reinterpret_cast<void *>(static_cast<uintptr_t>(v));
      return true;
    }
    case Kind::ByteText:
      arg.ansi = text::ansi_of_utf8(a);
      return true;
    case Kind::WideText:
      arg.wide = text::utf16_of_utf8(a);
      return true;
  }
  return false;
}

}  // namespace

std::string type_format_args(const std::string &formato, bool wide_format,
                             const std::vector<std::string> &args, std::vector<FormatArg> &out) {
  const std::vector<Wanted> wanted = scan(formato, wide_format);
  if (args.size() < wanted.size()) return "too few arguments for the format";
  if (args.size() > wanted.size()) return "too many arguments for the format";
  if (wanted.size() > kMaxArgs)
    return "the front end passes at most " + std::to_string(kMaxArgs) + " format arguments";
  out.assign(wanted.size(), FormatArg{});
  for (size_t i = 0; i < wanted.size(); ++i)
    if (!fill(wanted[i], args[i], out[i]))
      return "format argument " + std::to_string(i + 1) + " does not fit its conversion";
  return "";
}

size_t format_argument_count(const std::string &formato, bool wide_format) {
  return scan(formato, wide_format).size();
}

#if defined(_WIN32)

// The Windows x64 convention gives every variadic argument one 8-byte slot:
// an integer or a pointer as itself, a double as its bits (the callee reads
// them from the home area of the integer registers), a long double by
// reference. A call with a fixed number of slots then passes any list of up
// to that many: the entry reads only the slots its format names.
void *call_formatted(void (*entrada)(), const void *formato, const std::vector<FormatArg> &args) {
  uint64_t slots[kMaxArgs] = {};
  for (size_t i = 0; i < args.size() && i < kMaxArgs; ++i) {
    const FormatArg &a = args[i];
    switch (a.kind) {
      case Kind::Int:
        slots[i] = static_cast<uint64_t>(static_cast<int64_t>(a.int_value));
        break;
      case Kind::LongLong:
        slots[i] = static_cast<uint64_t>(a.long_value);
        break;
      case Kind::Double:
        std::memcpy(&slots[i], &a.double_value, sizeof(double));
        break;
      case Kind::LongDouble:
        slots[i] = reinterpret_cast<uintptr_t>(&a.long_double_value);
        break;
      case Kind::Pointer:
        slots[i] = reinterpret_cast<uintptr_t>(a.pointer);
        break;
      case Kind::ByteText:
        slots[i] = reinterpret_cast<uintptr_t>(a.ansi.c_str());
        break;
      case Kind::WideText:
        slots[i] = reinterpret_cast<uintptr_t>(a.wide.c_str());
        break;
    }
  }
  const auto fn = reinterpret_cast<void *(*)(const void *, ...)>(entrada);
  return fn(formato, slots[0], slots[1], slots[2], slots[3], slots[4], slots[5], slots[6], slots[7],
            slots[8], slots[9], slots[10], slots[11], slots[12], slots[13], slots[14], slots[15]);
}

#else

// No C++ form calls a variadic function with a list known only at run
// time; libffi builds the call as the ABI lays it out.
void *call_formatted(void (*entrada)(), const void *formato, const std::vector<FormatArg> &args) {
  const size_t n = args.size() + 1;
  std::vector<ffi_type *> types(n);
  std::vector<void *> values(n);
  std::vector<const void *> texts(n);
  types[0] = &ffi_type_pointer;
  values[0] = &formato;
  for (size_t i = 1; i < n; ++i) {
    const FormatArg &a = args[i - 1];
    switch (a.kind) {
      case Kind::Int:
        types[i] = &ffi_type_sint;
        values[i] = const_cast<int *>(&a.int_value);
        break;
      case Kind::LongLong:
        types[i] = &ffi_type_sint64;
        values[i] = const_cast<long long *>(&a.long_value);
        break;
      case Kind::Double:
        types[i] = &ffi_type_double;
        values[i] = const_cast<double *>(&a.double_value);
        break;
      case Kind::LongDouble:
        types[i] = &ffi_type_longdouble;
        values[i] = const_cast<long double *>(&a.long_double_value);
        break;
      case Kind::Pointer:
        types[i] = &ffi_type_pointer;
        values[i] = const_cast<void **>(&a.pointer);
        break;
      case Kind::ByteText:
      case Kind::WideText:
        texts[i] = a.kind == Kind::ByteText ? static_cast<const void *>(a.ansi.c_str())
                                            : static_cast<const void *>(a.wide.c_str());
        types[i] = &ffi_type_pointer;
        values[i] = &texts[i];
        break;
    }
  }
  ffi_cif cif;
  if (ffi_prep_cif_var(&cif, FFI_DEFAULT_ABI, 1, static_cast<unsigned>(n), &ffi_type_pointer,
                       types.data()) != FFI_OK)
    std::abort();  // every type above is one libffi passes through variadic calls
  ffi_arg result = 0;
  ffi_call(&cif, entrada, &result, values.data());
  return reinterpret_cast<void *>(static_cast<uintptr_t>(result));
}

#endif

}  // namespace zt::cli

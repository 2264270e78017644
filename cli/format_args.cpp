#include "cli/format_args.h"

#if !defined(_WIN32)
#include <ffi.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "cli/integer.h"
#include "crt/ztcrt.h"
#include "text/utf8.h"

namespace zt::cli {
namespace {

using Kind = FormatArg::Kind;

#if defined(_WIN32)
// The arguments one call can pass (see call_formatted).
constexpr size_t kMaxArgs = 16;
#else
constexpr size_t kMaxArgs = SIZE_MAX;
#endif

using crt::FormatArgument;

// What each conversion of the format takes, in order, as the runtime's own
// engine reads them; the list ends at the first conversion it refuses.
std::vector<FormatArgument> scan(const std::string &f, bool wide_format) {
  // The conversions are ASCII: in a wide format each byte may stand for a unit.
  return wide_format ? crt::format_arguments(WideString(f.begin(), f.end()).c_str())
                     : crt::format_arguments(f.c_str());
}

// The argument `a` in the type `w` is read as; a character travels as an
// int. Returns what does not fit, or an empty string.
std::string fill(FormatArgument w, const std::string &a, FormatArg &arg) {
  char *end = nullptr;
  errno = 0;
  const auto integer = [&](long long lo, unsigned long long hi, unsigned long long &v) {
    return parse_integer(a, lo, hi, v) ? std::string() : does_not_fit(a, lo, hi);
  };
  const std::string one_character = "'" + a + "' is more than one character";
  const std::string no_number = "'" + a + "' is no number";
  switch (w) {
    // The empty argument is the zero character.
    case FormatArgument::WideChar: {
      arg.kind = Kind::Int;
      const WideString u = text::utf16_of_utf8(a);
      arg.int_value = u.empty() ? 0 : u[0];
      return u.size() <= 1 ? "" : one_character;
    }
    case FormatArgument::ByteChar: {
      arg.kind = Kind::Int;
      const std::string b = text::ansi_of_utf8(a);
      arg.int_value = b.empty() ? 0 : static_cast<unsigned char>(b[0]);
      return b.size() <= 1 ? "" : one_character;
    }
    case FormatArgument::Int: {
      arg.kind = Kind::Int;
      unsigned long long v = 0;
      const std::string fit = integer(INT32_MIN, UINT32_MAX, v);
      arg.int_value = static_cast<int>(static_cast<uint32_t>(v));
      return fit;
    }
    case FormatArgument::LongLong: {
      arg.kind = Kind::LongLong;
      unsigned long long v = 0;
      const std::string fit = integer(std::numeric_limits<long long>::min(),
                                      std::numeric_limits<unsigned long long>::max(), v);
      arg.long_value = static_cast<long long>(v);  // an unsigned value keeps its bits
      return fit;
    }
    case FormatArgument::Double:
      arg.kind = Kind::Double;
      arg.double_value = std::strtod(a.c_str(), &end);
      return !a.empty() && !*end ? "" : no_number;
    case FormatArgument::LongDouble:
      arg.kind = Kind::LongDouble;
      arg.long_double_value = std::strtold(a.c_str(), &end);
      return !a.empty() && !*end ? "" : no_number;
    case FormatArgument::Pointer: {
      arg.kind = Kind::Pointer;
      unsigned long long v = 0;
      const std::string fit = integer(0, UINTPTR_MAX, v);
      arg.pointer = reinterpret_cast<void *>(static_cast<uintptr_t>(v));
      return fit;
    }
    case FormatArgument::ByteText:
      arg.kind = Kind::ByteText;
      arg.ansi = text::ansi_of_utf8(a);
      return "";
    case FormatArgument::WideText:
      arg.kind = Kind::WideText;
      arg.wide = text::utf16_of_utf8(a);
      return "";
  }
  return "'" + a + "' does not fit";  // GCOVR_EXCL_LINE: every kind returns in the switch
}

}  // namespace

namespace {

// Whether the runtime's engine refuses the format as a whole.
bool refused(const std::string &f, bool wide_format) {
  return wide_format ? crt::format_refused(WideString(f.begin(), f.end()).c_str())
                     : crt::format_refused(f.c_str());
}

}  // namespace

size_t format_argument_count(const std::string &formato, bool wide_format) {
  return scan(formato, wide_format).size();
}

std::string format_count_error(const std::string &formato, bool wide_format, size_t given) {
  const size_t wanted = scan(formato, wide_format).size();
  if (given < wanted) return "too few arguments for the format";
  // The entry stops at a conversion the runtime refuses and reads nothing
  // after it: what follows is no argument of its.
  if (given > wanted && !refused(formato, wide_format)) return "too many arguments for the format";
  return "";
}

std::string type_format_args(const std::string &formato, bool wide_format,
                             const std::vector<std::string> &args, std::vector<FormatArg> &out) {
  out.clear();
  const std::vector<FormatArgument> wanted = scan(formato, wide_format);
  const std::string count = format_count_error(formato, wide_format, args.size());
  if (!count.empty()) return count;
  // GCOVR_EXCL_START: the limit of the Windows build; elsewhere there is none
  if (wanted.size() > kMaxArgs)
    return "the front end passes at most " + std::to_string(kMaxArgs) + " format arguments";
  // GCOVR_EXCL_STOP
  out.assign(wanted.size(), FormatArg{});
  for (size_t i = 0; i < wanted.size(); ++i) {
    const std::string fit = fill(wanted[i], args[i], out[i]);
    if (!fit.empty()) return "format argument " + std::to_string(i + 1) + ": " + fit;
  }
  return "";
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
  // GCOVR_EXCL_START: every type above is one libffi passes through variadic
  // calls, so the preparation cannot fail
  if (ffi_prep_cif_var(&cif, FFI_DEFAULT_ABI, 1, static_cast<unsigned>(n), &ffi_type_pointer,
                       types.data()) != FFI_OK)
    std::abort();
  // GCOVR_EXCL_STOP
  ffi_arg result = 0;
  ffi_call(&cif, entrada, &result, values.data());
  return reinterpret_cast<void *>(static_cast<uintptr_t>(result));
}

#endif

}  // namespace zt::cli

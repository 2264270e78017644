// The arguments of a printf-style format given on the command line: each
// typed by the conversion that takes it, then passed to a variadic entry as
// a C caller would pass them.
#ifndef ZT_CLI_FORMAT_ARGS_H
#define ZT_CLI_FORMAT_ARGS_H

#include <string>
#include <vector>

#include "platform/wide.h"
#include "zetostr_tipos.h"

namespace zt::cli {

// One argument, in the type its conversion reads (after the default
// promotions: characters travel as int).
struct FormatArg {
  enum class Kind { Int, LongLong, Double, LongDouble, Pointer, ByteText, WideText };
  Kind kind = Kind::Int;
  int int_value = 0;
  long long long_value = 0;
  double double_value = 0;
  long double long_double_value = 0;
  void *pointer = nullptr;
  std::string ansi;  // ByteText
  WideString wide;   // WideText
};

// Types `args` by the conversions of `formato` (UTF-8; `wide_format` when a
// wide entry reads it, so that %s and %c take wide texts). Each * width or
// precision takes an int. At a conversion the runtime refuses (%n, %1$d,
// an unknown letter or size, a width or precision past INT_MAX) the entry
// stops and reports the format: the arguments before it are typed and
// passed, any after it are no arguments of the format and are not passed.
// Returns an empty string on success, else the usage error.
std::string type_format_args(const std::string &formato, bool wide_format,
                             const std::vector<std::string> &args, std::vector<FormatArg> &out);

// How many arguments `formato` takes, as type_format_args counts them (up
// to a conversion the runtime refuses).
size_t format_argument_count(const std::string &formato, bool wide_format);

// The usage error of `given` arguments for `formato` ("too many arguments
// for the format"), or an empty string when they are as many as it takes
// (or more, after a conversion the runtime refuses).
std::string format_count_error(const std::string &formato, bool wide_format, size_t given);

// entrada(formato, args...) for an entry declared as T *entrada(const C *, ...).
void *call_formatted(void (*entrada)(), const void *formato, const std::vector<FormatArg> &args);

}  // namespace zt::cli

#endif

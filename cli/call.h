// One call of an entry from the command line: its arguments, parsed by the
// entry's signature, and its printed results.
#ifndef ZT_CLI_CALL_H
#define ZT_CLI_CALL_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/signature.h"
#include "platform/wide.h"
#include "zetostr_tipos.h"

namespace zt::cli {

// An entry's signature is one letter of signature.h per parameter. A format's
// arguments are typed by its conversions: an integer for d i u o x X (int;
// long long with ll I64 I z t j) and for each * width or precision, a
// number for e f g a (double; long double with L), an address for p, a text
// for s S and a single character for c C, of the width the conversion
// reads. %% takes none, and the arguments end at a conversion the runtime
// refuses (%n among them).

// One argument as the entry itself receives it, for a caller that makes the
// arguments in memory rather than reading them from a command line (the
// fuzzers): texts are the entry's own bytes or UTF-16 code units, of any
// value, lists their entries, numbers their value.
struct RawArg {
  bool null = false;  // a null pointer (S W l L: a null address; p P: no start)
  std::string bytes;  // s S c x f, m's tag: the byte text or buffer
  WideString wide;    // w W C K F: the wide text
  // l: the entries, each appended by the library's own list append (a
  // nullopt entry appends a null entry); L: the wide entries.
  std::vector<std::optional<std::string>> entries;
  std::vector<WideString> wide_entries;
  unsigned long long number = 0;  // z u i h b B U o p P, m's line
  bool holds_null = false;        // S W: the variable holds a null pointer
  // s w: instead of a text of its own, the text of an earlier s w S W
  // parameter (the block an S W variable holds) from code unit `from` on
  // (up to its terminator): one block seen twice. S W: the same variable
  // as an earlier parameter of the kind.
  int same_as = -1;
  size_t from = 0;
  std::vector<std::string> format_args;  // f F: each as the command line gives it
};

class Call;
using Invoker = void (*)(Call &);

struct Entry {
  const char *name;
  const char *params;
  Invoker invoke;
};

// Every entry the front end knows, in the order of the families' headers.
const std::vector<Entry> &entries();
const Entry *find_entry(const std::string &name);

// The usage error of `args` for `entry` that no value of theirs can mend:
// too few or too many of them. `varies` marks the arguments whose value is
// not known yet (a format among them decides how many follow it); empty
// when the count may fit.
std::string count_error(const Entry &entry, const std::vector<std::string> &args,
                        const std::vector<bool> &varies, size_t literal_from);

// The argument that gives a pointer parameter as null (for a caller-held
// text, a variable that holds null).
inline constexpr char kNullToken[] = "--null";

class Call {
 public:
  struct Options {
    int null_param = -1;  // the parameter to pass as a null pointer (-1 for none)
    // Arguments from this one on are texts, whatever they read.
    size_t literal_from = SIZE_MAX;
    // Every value the call prints on one line, tab-separated, a list's
    // entries joined by '|', with \ written \\, a line feed \n and a tab
    // \t: one line of output per call, whatever the values hold.
    bool one_line = false;
  };
  // `args` are UTF-8 texts.
  Call(const Entry &entry, const std::vector<std::string> &args, std::ostream &out,
       const Options &options);
  Call(const Entry &entry, const std::vector<std::string> &args, std::ostream &out)
      : Call(entry, args, out, Options{}) {}
  // `args` are one per parameter, in order.
  Call(const Entry &entry, std::vector<RawArg> args, std::ostream &out);
  ~Call();
  Call(const Call &) = delete;
  Call &operator=(const Call &) = delete;

  // Whether the arguments matched the signature; `error()` says why not.
  bool ok() const { return error_.empty(); }
  const std::string &error() const { return error_; }
  // What the arguments lost on the way, once per argument: a character of
  // a byte text that the ANSI code page lacks, bytes that are no UTF-8.
  const std::vector<std::string> &notes() const { return notes_; }

  // Runs the entry and prints its result, then the caller-held values.
  void run();

  const char *str(int i);
  const zt_wchar *wstr(int i);
  char **var(int i);
  zt_wchar **wvar(int i);
  char ***list(int i);
  zt_wchar ***wlist(int i);
  uint32_t *count_var(int i);
  uint32_t count(int i);
  const char *modulo(int i);
  int32_t linea(int i);
  size_t size(int i);
  uint32_t u32(int i);
  int32_t i32(int i);
  int16_t i16(int i);
  zt_bool boolean(int i);
  zt_bool *boolean_var(int i);
  uint32_t *u32_var(int i);
  zt_wchar *wchr_var(int i);
  const void *bytes(int i);       // x; its count is count(i)
  char *out_buffer(int i);        // o; its size is count(i)
  char **buffer_var(int i);       // Y
  char ***made_list(int i);       // r
  zt_wchar ***made_wlist(int i);  // R
  // p P: the start index, or null.
  const unsigned long long *position(int i);
  const unsigned long long *wposition(int i);
  char chr(int i);
  zt_wchar wchr(int i);
  // Calls `entrada` with the format of parameter i and its arguments.
  char *formatted(int i, char *(*entrada)(const char *, ...));
  zt_wchar *wformatted(int i, zt_wchar *(*entrada)(const zt_wchar *, ...));

  // Results: owned strings are printed and released; views are only printed.
  void put_owned(char *s);
  void put_owned(zt_wchar *s);
  void put_view(const char *s);
  void put_view(const zt_wchar *s);
  void put_number(long long n);
  void put_unsigned(unsigned long long n);
  void put_double(double d);
  // An owned byte buffer of `n` data bytes, printed in hexadecimal.
  void put_owned_buffer(char *buffer, uint32_t n);
  // The count of the list an entry made in parameter i (r or R), printed
  // as the entry's result.
  void put_list_count(int i, uint32_t n);

 private:
  struct Param;
  Param &param(int i, Kind kind);
  // The text that an aliasing s or w parameter sees: the one of the
  // parameter it names, from its `from` unit on.
  template <class Ch>
  const Ch *aliased(const Param &p);
  void print_after();
  std::string argument_shown(size_t arg, size_t param, bool line) const;
  std::string ansi(const std::string &a, size_t arg, size_t param);
  WideString wide(const std::string &a, size_t arg, size_t param);
  // One printed value: a line, or a field of the call's one line.
  void value(const std::string &v);
  template <class Ch>
  void list_value(Ch *const *lista, uint32_t n);

  const Entry &entry_;
  std::ostream &out_;
  std::vector<Param> params_;
  std::string error_;
  std::vector<std::string> notes_;
  bool one_line_ = false;
  int fields_ = 0;  // values printed on the call's one line
};

}  // namespace zt::cli

#endif

/*
 * Turns a list of arguments into a call of one library entry and prints what comes back. A
 * constructor walks the entry's parameter letters and fills one slot for each, stopping with an
 * error text at the first argument that is missing or does not fit. run() then hands the object to
 * the entry's invoker, which fetches its arguments from the slots by index and prints results
 * through the put functions; afterwards the output parameters are printed from those same slots.
 * The slots must therefore outlive the call, and the destructor frees what they hold.
 */
#include "cli/call.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#include "cli/declarations.h"
#include "cli/format_args.h"
#include "cli/integer.h"
#include "text/utf8.h"
#include "widestr.h"
#include "zetomem.h"
#include "zetostr.h"
#include "zetostr_utf8.hpp"

namespace zt::cli {

// The storage behind one parameter, for input and for what the entry writes back. The accessors
// hand out addresses inside it. It has no destructor: moving a Param copies the raw pointers
// `var`, `wvar`, `list` and `wlist`, and ~Call alone frees them, so the moved-from local does no
// harm.
struct Call::Param {
  Kind kind = Kind::ByteText;
  bool null = false;
  std::string ansi;
  WideString wide;
  char *var = nullptr;
  zt_wchar *wvar = nullptr;
  char **list = nullptr;
  zt_wchar **wlist = nullptr;
  // Entries of a list, or size in bytes of `Bytes` and `OutBuffer` data. For a list the destructor
  // relies on it, so it has to match the list after the call too.
  uint32_t count = 0;
  unsigned long long number = 0;  // a negative number as its two's complement
  std::vector<FormatArg> format_args;
  zt_bool boolean_out = 0;
  uint32_t u32_out = 0;
  zt_wchar wchar_out = 0;
  std::unique_ptr<char[]> out;
  int same_as = -1;  // see RawArg
  // Units to skip into the text of parameter `same_as`; read only when `same_as` is set.
  size_t from = 0;
};

namespace {

// Empty parts are kept: "a||b" gives "a", "" and "b", and "a|" gives "a" and "". Only the wholly
// empty string gives no parts, so a list of one empty entry cannot be written this way.
std::vector<std::string> split_list(const std::string &s) {
  std::vector<std::string> parts;
  if (s.empty()) return parts;
  size_t start = 0;
  for (;;) {
    const size_t bar = s.find('|', start);
    parts.push_back(s.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return parts;
    start = bar + 1;
  }
}

// Builds a list as the library's own lists are: one memory-service block of
// 8 bytes an entry, each entry an owned string.
template <class Ch, class Make>
Ch **make_list(const std::vector<std::string> &parts, Make make) {
  // An empty list is a null pointer with count 0, not an empty block.
  if (parts.empty()) return nullptr;
  auto **list = static_cast<Ch **>(zetospy_nousar_calloc(parts.size(), sizeof(Ch *)));
  for (size_t i = 0; i < parts.size(); ++i) list[i] = make(parts[i]);
  return list;
}

// Two digits make a byte, in either case: "4f" gives 4 * 16 + 15 = 79. The empty string succeeds
// with no bytes. On failure `out` may already hold the bytes before the bad pair.
bool parse_hex_bytes(const std::string &s, std::string &out) {
  if (s.size() % 2 != 0) return false;
  const auto value = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 0; i < s.size(); i += 2) {
    const int high = value(s[i]);
    const int low = value(s[i + 1]);
    if (high < 0 || low < 0) return false;
    out.push_back(static_cast<char>(high * 16 + low));
  }
  return true;
}

// The cast to unsigned char matters: with a signed char, a byte such as 0xE9 would shift to a
// negative index into the digits.
std::string hex_of(const char *bytes, uint32_t n) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (uint32_t i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

}  // namespace

namespace {

// "argument 3, num (32-bit unsigned)": the command-line argument `arg`
// (from 0), parameter `param` of the entry, or the line of its location.
std::string argument_shown(const Entry &entry, size_t arg, size_t param, bool line) {
  const auto names = parameter_names(entry);
  const std::string &name = names.at(param).at(line ? 1 : 0);
  return "argument " + std::to_string(arg + 1) + ", " + name + " (" +
         kind_of(entry.params[param])->what + ")";
}

std::string too_many(size_t taken, size_t given) {
  return "too many arguments: it takes " + std::to_string(taken) + ", not " + std::to_string(given);
}

}  // namespace

// The `cli::` is needed because this member hides the free function of the same name.
std::string Call::argument_shown(size_t arg, size_t param, bool line) const {
  return cli::argument_shown(entry_, arg, param, line);
}

// Checks only the number of arguments, walking the parameters with the same steps as the
// command-line constructor but converting nothing. An empty result means the count is right or
// cannot be judged here. `varies` is indexed like `args`; from index `literal_from` on, the null
// token is ordinary text.
std::string count_error(const Entry &entry, const std::vector<std::string> &args,
                        const std::vector<bool> &varies, size_t literal_from) {
  size_t next = 0;
  for (size_t i = 0; entry.params[i]; ++i) {
    const KindInfo *kind = kind_of(entry.params[i]);
    if (!kind) return "";  // the call itself says so
    // A format takes all remaining arguments, yet needs at least one: the format itself. The
    // arguments after it are counted against its conversions below.
    const size_t needed = kind->arguments == kRest ? 1 : kind->arguments;
    if (next + needed > args.size())
      return "missing " + cli::argument_shown(entry, args.size(), i, next < args.size());
    if (kind->arguments == kRest) {
      // A format that varies says by itself how many arguments follow it;
      // a null one is an error of its own.
      if (varies.at(next) || (next < literal_from && args[next] == kNullToken)) return "";
      // The subtraction cannot wrap, since the check above proved next + 1 <= args.size(). With
      // the format at index 1 of 4 arguments, 4 - 1 - 1 = 2 follow it.
      return format_count_error(args[next], kind->kind == Kind::WideFormat, args.size() - next - 1);
    }
    next += needed;
  }
  return next == args.size() ? "" : too_many(next, args.size());
}

namespace {

// Whether `piece` is no well-formed UTF-8: read and written back, it changes.
bool malformed(const std::string &piece) {
  const WideString units = text::utf16_of_utf8(piece);
  return zetostr::utf8::write(units.data(), units.size()) != piece;
}

// The first character of `a` that `reaches` says does not reach the entry
// as itself, and what the entry gets for it (`gets` of the character), as
// a note; empty when every character reaches it. Bytes that are no UTF-8
// are named by their values: copied into the note, they would make it
// malformed too.
template <class Reaches, class Gets>
std::string first_loss(const std::string &a, Reaches reaches, Gets gets) {
  // Steps one character at a time: a byte, then the continuation bytes (10xxxxxx) after it. "é" is
  // C3 A9, so n becomes 2. The first byte is taken whatever it is, so a stray continuation byte
  // still moves the loop forward.
  for (size_t i = 0; i < a.size();) {
    size_t n = 1;
    while (i + n < a.size() && (static_cast<unsigned char>(a[i + n]) & 0xC0) == 0x80) ++n;
    const std::string character = a.substr(i, n);
    if (!reaches(character)) {
      const std::string what =
          malformed(character)
              ? "malformed UTF-8 (bytes " +
                    hex_of(character.data(), static_cast<uint32_t>(character.size())) + ")"
              : character + " is not in the ANSI code page (Windows-1252)";
      return what + "; the entry gets " + gets(character);
    }
    i += n;
  }
  return "";
}

// A quick way out for the conversions below: ASCII characters are the same in UTF-8, Windows-1252
// and UTF-16, so such a text can lose nothing.
bool ascii(const std::string &a) {
  return std::all_of(a.begin(), a.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// The ANSI code page form of `a`, the argument `arg` of parameter `param`;
// the first character the page lacks is noted, with what the entry gets
// for it.
std::string Call::ansi(const std::string &a, size_t arg, size_t param) {
  std::string converted = text::ansi_of_utf8(a);
  // Loss is found by converting back and comparing. The character-by-character search runs only
  // when the whole text has changed.
  if (ascii(a) || text::utf8_of_ansi(converted.c_str()) == a) return converted;
  const auto gets = [](const std::string &c) {
    return text::utf8_of_ansi(text::ansi_of_utf8(c).c_str());
  };
  const std::string loss = first_loss(
      a, [&](const std::string &c) { return gets(c) == c; }, gets);
  // A note does not stop the call: the converted text is still returned and passed on.
  if (!loss.empty()) notes_.push_back(argument_shown(arg, param, false) + ": " + loss);
  return converted;
}

// The UTF-16 form of `a`, the argument `arg` of parameter `param`; its
// first malformed sequence is noted.
WideString Call::wide(const std::string &a, size_t arg, size_t param) {
  WideString converted = text::utf16_of_utf8(a);
  if (ascii(a)) return converted;
  // UTF-16 can hold every Unicode character, so unlike the ANSI case only malformed input can be
  // lost here.
  const std::string loss = first_loss(
      a, [](const std::string &c) { return !malformed(c); },
      [](const std::string &) { return std::string("U+FFFD"); });
  if (!loss.empty()) notes_.push_back(argument_shown(arg, param, false) + ": " + loss);
  return converted;
}

// Builds the slots from command-line texts. `i` counts parameters and `next` arguments; they drift
// apart because an output parameter may take no argument, a location takes two and a format takes
// the rest. After an error `params_` is shorter than the parameter list, so run() must only follow
// a construction that left `error_` empty.
Call::Call(const Entry &entry, const std::vector<std::string> &args, std::ostream &out,
           const Options &options)
    : entry_(entry), out_(out), one_line_(options.one_line) {
  size_t next = 0;
  const size_t nparams = std::strlen(entry.params);
  params_.reserve(nparams);
  for (size_t i = 0; i < nparams; ++i) {
    const KindInfo *kind = kind_of(entry.params[i]);
    if (!kind) {
      error_ = std::string("unknown parameter kind ") + entry.params[i];
      return;
    }
    Param p;
    p.kind = kind->kind;
    // Chosen by parameter index, so it also reaches outputs that no argument stands for. An
    // argument belonging to the parameter is still consumed and checked.
    p.null = static_cast<int>(i) == options.null_param;
    const size_t needed = kind->arguments == kRest ? 1 : kind->arguments;
    if (next + needed > args.size()) {
      // `next < args.size()` is true only when a two-argument parameter got its first half, so the
      // message then names the location's line and not its tag.
      error_ = "missing " + argument_shown(args.size(), i, next < args.size());
      return;
    }
    // Gives the reference something to bind to when the parameter takes no argument; `args[next]`
    // may then be past the end.
    static const std::string kNone;
    const std::string &a = needed ? args[next] : kNone;
    // The null token stands for a null pointer where a pointer goes.
    if (needed && kind->pointer && next < options.literal_from && a == kNullToken) {
      p.null = true;
      if (p.kind == Kind::ByteVar || p.kind == Kind::WideVar) {
        p.null = false;  // a variable that holds null
      } else if (p.kind == Kind::ByteFormat || p.kind == Kind::WideFormat) {
        if (next + 1 != args.size()) {
          error_ = argument_shown(next, i, false) + ": a null format takes no arguments";
          return;
        }
      }
      // A null tag still has a line after it, which is read and range-checked as usual.
      if (p.kind == Kind::Location &&
          !parse_integer(args[next + 1], INT32_MIN, INT32_MAX, p.number)) {
        error_ = argument_shown(next + 1, i, true) + ": " +
                 does_not_fit(args[next + 1], INT32_MIN, INT32_MAX);
        return;
      }
      params_.push_back(std::move(p));
      next = kind->arguments == kRest ? args.size() : next + needed;
      continue;
    }
    // The range of the last number read, for the error that names it.
    long long lo = 0;
    unsigned long long hi = 0;
    // Reads into `p.number` and records the range tried. Each upper limit used below is above
    // zero, so `hi` still being 0 later means that no number was read.
    const auto number = [&](const std::string &s, long long from, unsigned long long to) {
      lo = from;
      hi = to;
      return parse_integer(s, lo, hi, p.number);
    };
    bool good = true;
    bool line_bad = false;  // the location's line, not its tag, does not fit
    switch (p.kind) {
      case Kind::ByteText:
        p.ansi = ansi(a, next, i);
        break;
      case Kind::WideText:
        p.wide = wide(a, next, i);
        break;
      case Kind::ByteVar:
        // Copied with the library's own function, because the entry receives the address of this
        // pointer and the destructor releases whatever it holds with the matching destroy
        // function.
        p.var = cad_copia_cadena(ansi(a, next, i).c_str());
        break;
      case Kind::WideVar:
        p.wvar = widestr_fun_copia(wide(a, next, i).c_str());
        break;
      case Kind::ByteList: {
        const auto parts = split_list(ansi(a, next, i));
        p.count = static_cast<uint32_t>(parts.size());
        p.list = make_list<char>(parts,
                                 [](const std::string &e) { return cad_copia_cadena(e.c_str()); });
        break;
      }
      case Kind::WideList: {
        wide(a, next, i);  // for its note: the entries are read one by one
        // Splitting the UTF-8 bytes is sound: '|' is ASCII, and the bytes of a multibyte character
        // are all 0x80 or above.
        const auto parts = split_list(a);
        p.count = static_cast<uint32_t>(parts.size());
        p.wlist = make_list<zt_wchar>(parts, [](const std::string &e) {
          return widestr_fun_copia(text::utf16_of_utf8(e).c_str());
        });
        break;
      }
      case Kind::Location:
        p.ansi = ansi(a, next, i);
        line_bad = !number(args[next + 1], INT32_MIN, INT32_MAX);
        good = !line_bad;
        break;
      case Kind::Size:
        good = number(a, 0, SIZE_MAX);
        break;
      case Kind::U32:
      case Kind::BytePosition:
      case Kind::WidePosition:
        good = number(a, 0, UINT32_MAX);
        break;
      case Kind::I32:
        good = number(a, INT32_MIN, INT32_MAX);
        break;
      case Kind::I16:
      case Kind::Bool:
        // Takes both the signed and the unsigned spelling of a 16-bit value: 65535 and -1 have the
        // same low 16 bits, and i16() returns -1 for both.
        good = number(a, INT16_MIN, UINT16_MAX);
        break;
      case Kind::ByteChar:
        p.ansi = ansi(a, next, i);
        // The length is measured after conversion: "é" is two bytes in UTF-8 but one in the code
        // page, so it fits.
        good = p.ansi.size() <= 1;  // the empty argument is the zero character
        break;
      case Kind::WideChar:
        p.wide = wide(a, next, i);
        // A character above U+FFFF needs two UTF-16 units and is refused.
        good = p.wide.size() <= 1;
        break;
      case Kind::Bytes:
        good = parse_hex_bytes(a, p.ansi);
        p.count = static_cast<uint32_t>(p.ansi.size());
        break;
      case Kind::OutBuffer:
        good = number(a, 0, UINT32_MAX);
        p.count = static_cast<uint32_t>(p.number);
        // Exactly its size, so that a write past it is caught.
        if (good) p.out.reset(new char[p.count]());
        break;
      case Kind::BoolVar:
      case Kind::U32Var:
      case Kind::WideCharVar:
      case Kind::BufferVar:
      case Kind::MadeList:
      case Kind::MadeWideList:
        break;
      case Kind::ByteFormat:
      case Kind::WideFormat: {
        const bool wide_format = p.kind == Kind::WideFormat;
        if (wide_format)
          p.wide = this->wide(a, next, i);
        else
          p.ansi = ansi(a, next, i);
        error_ =
            type_format_args(a, wide_format, {args.begin() + next + 1, args.end()}, p.format_args);
        if (!error_.empty()) return;
        // The texts among its arguments are noted as any other text.
        for (size_t k = 0; k < p.format_args.size(); ++k) {
          // Format argument k sits k + 1 places after the format. The converted texts are dropped
          // here: the calls are made only for the notes they add.
          const size_t at = next + 1 + k;
          if (p.format_args[k].kind == FormatArg::Kind::ByteText) ansi(args[at], at, i);
          if (p.format_args[k].kind == FormatArg::Kind::WideText) wide(args[at], at, i);
        }
        break;
      }
    }
    // Moved in before `good` is tested, so that the destructor owns the slot's contents in either
    // case.
    params_.push_back(std::move(p));
    if (!good) {
      const size_t bad = line_bad ? next + 1 : next;
      // With a number the message gives the range recorded by `number`; for a character or hex
      // bytes there is none, so it quotes the argument instead.
      error_ = argument_shown(bad, i, line_bad) + ": " +
               (hi != 0 ? does_not_fit(args[bad], lo, hi) : "'" + args[bad] + "' does not fit");
      return;
    }
    next = kind->arguments == kRest ? args.size() : next + needed;
  }
  if (next != args.size()) error_ = too_many(next, args.size());
}

// Builds the slots from values that are already typed, exactly one per parameter, outputs
// included. No texts are converted, so no notes arise, and numbers are not range-checked: the
// accessors cut them to their width. `args` is taken by value so that its strings can be moved
// out.
Call::Call(const Entry &entry, std::vector<RawArg> args, std::ostream &out)
    : entry_(entry), out_(out) {
  const size_t nparams = std::strlen(entry.params);
  if (args.size() != nparams) {
    error_ = "one argument per parameter";
    return;
  }
  params_.reserve(nparams);
  for (size_t i = 0; i < nparams; ++i) {
    const KindInfo *kind = kind_of(entry.params[i]);
    if (!kind) {
      error_ = std::string("unknown parameter kind ") + entry.params[i];
      return;
    }
    RawArg &a = args[i];
    Param p;
    p.kind = kind->kind;
    p.null = a.null;
    p.number = a.number;
    // Accepts `same_as` only if it names an earlier parameter of a fitting kind. Being strictly
    // earlier is what ends the recursion in str(), wstr(), var() and wvar(). A reference that
    // fails the test is ignored and the parameter uses its own value.
    const auto earlier = [&](Kind k1, Kind k2) {
      if (a.same_as < 0 || static_cast<size_t>(a.same_as) >= i) return false;
      const Kind k = params_[static_cast<size_t>(a.same_as)].kind;
      return k == k1 || k == k2;
    };
    switch (p.kind) {
      case Kind::ByteText:
      case Kind::WideText: {
        const bool byte = p.kind == Kind::ByteText;
        p.ansi = std::move(a.bytes);
        p.wide = std::move(a.wide);
        if (byte ? earlier(Kind::ByteText, Kind::ByteVar)
                 : earlier(Kind::WideText, Kind::WideVar)) {
          p.same_as = a.same_as;
          p.from = a.from;
        }
        break;
      }
      case Kind::ByteVar:
      case Kind::WideVar:
        // A variable that shares an earlier one gets no copy of its own: both parameters then hand
        // out the same address, and its `var` or `wvar` stays null, so nothing is freed twice.
        if (earlier(p.kind, p.kind))
          p.same_as = a.same_as;
        else if (a.holds_null)
          ;
        else if (p.kind == Kind::ByteVar)
          p.var = cad_copia_cadena(a.bytes.c_str());
        else
          p.wvar = widestr_fun_copia(a.wide.c_str());
        break;
      // Grown entry by entry through the library, which gets the addresses of both the list and
      // its count.
      case Kind::ByteList:
        for (const std::optional<std::string> &e : a.entries)
          cad_anade_linea_sin_interpretar(&p.list, e ? e->c_str() : nullptr, &p.count);
        break;
      case Kind::WideList:
        for (const WideString &e : a.wide_entries)
          widestr_fun_anade_linea(&p.wlist, e.c_str(), &p.count);
        break;
      case Kind::Location:
        p.ansi = std::move(a.bytes);
        break;
      case Kind::ByteChar:
      case Kind::Bytes:
        p.ansi = std::move(a.bytes);
        p.count = static_cast<uint32_t>(p.ansi.size());
        break;
      case Kind::WideChar:
        p.wide = std::move(a.wide);
        break;
      case Kind::WideCharVar:
        // The output variables start from the caller's value, so an entry that reads one before
        // writing it sees that value.
        p.wchar_out = a.wide.empty() ? ZT_W('\0') : a.wide[0];
        break;
      case Kind::BoolVar:
        p.boolean_out = static_cast<zt_bool>(a.number);
        break;
      case Kind::U32Var:
        p.u32_out = static_cast<uint32_t>(a.number);
        break;
      case Kind::OutBuffer:
        p.count = static_cast<uint32_t>(a.number);
        p.out.reset(new char[p.count]());
        // The parentheses zero the block, so if the entry writes nothing it prints as an empty
        // text.
        break;
      case Kind::ByteFormat:
      case Kind::WideFormat: {
        // The format as the entry reads it, up to its terminator; its
        // conversions are ASCII, so the other units stand for themselves.
        std::string formato;
        const bool wide = p.kind == Kind::WideFormat;
        if (wide) {
          p.wide = a.wide.c_str();
          // Each unit becomes one byte. Simply narrowing would be wrong: U+0125 would turn into
          // 0x25, a percent sign, and start a conversion that the format does not have.
          for (zt_wchar u : p.wide) formato += u < 0x80 ? static_cast<char>(u) : '\x7f';
        } else {
          p.ansi = a.bytes.c_str();
          formato = p.ansi;
        }
        error_ = type_format_args(formato, wide, a.format_args, p.format_args);
        break;
      }
      case Kind::Size:
      case Kind::U32:
      case Kind::I32:
      case Kind::I16:
      case Kind::Bool:
      case Kind::BufferVar:
      case Kind::MadeList:
      case Kind::MadeWideList:
      case Kind::BytePosition:
      case Kind::WidePosition:
        break;
    }
    params_.push_back(std::move(p));
    if (!error_.empty()) return;
  }
}

// Frees what the slots hold now, which may not be what the constructor put there: the entry can
// have replaced a variable, grown a list or filled a buffer or made list.
Call::~Call() {
  for (Param &p : params_) {
    if (p.var) zetostr_destruye(&p.var);
    if (p.wvar) widestr_fun_destruye(&p.wvar);
    if (p.list) zetostr_destruyeListaCadenas(p.count, &p.list);
    if (p.wlist) {
      // A wide list may hold null entries that its destroy would report.
      for (uint32_t i = 0; i < p.count; ++i) zetospy_nousar_free_pp(&p.wlist[i], sizeof(zt_wchar));
      // The block goes last, since it holds the pointers to the entries freed above.
      zetospy_nousar_free_pp(&p.wlist, sizeof(zt_wchar *));
    }
  }
}

Call::Param &Call::param(int i, Kind kind) {
  Param &p = params_.at(static_cast<size_t>(i));
  // The table and the invokers are written together; a mismatch is a fault
  // of the front end, caught by its own tests.
  if (p.kind != kind) std::abort();
  return p;
}

// Finds the shared text at the moment it is asked for, so for a variable it follows the pointer
// held then. A null variable, or a null address for it, gives null.
template <class Ch>
const Ch *Call::aliased(const Param &p) {
  const Kind kind = params_.at(static_cast<size_t>(p.same_as)).kind;
  const Ch *texto;
  if constexpr (std::is_same_v<Ch, char>) {
    char **v = kind == Kind::ByteVar ? var(p.same_as) : nullptr;
    texto = kind == Kind::ByteVar ? (v ? *v : nullptr) : str(p.same_as);
  } else {
    zt_wchar **v = kind == Kind::WideVar ? wvar(p.same_as) : nullptr;
    texto = kind == Kind::WideVar ? (v ? *v : nullptr) : wstr(p.same_as);
  }
  if (!texto) return nullptr;
  // Walks instead of adding `from` outright, so the result never passes the terminator: `from` 5
  // in "abc" stops at 3, the empty text.
  size_t n = 0;
  while (n < p.from && texto[n]) ++n;
  return texto + n;
}

const char *Call::str(int i) {
  Param &p = param(i, Kind::ByteText);
  if (p.null) return nullptr;
  return p.same_as >= 0 ? aliased<char>(p) : p.ansi.c_str();
}
const zt_wchar *Call::wstr(int i) {
  Param &p = param(i, Kind::WideText);
  if (p.null) return nullptr;
  return p.same_as >= 0 ? aliased<zt_wchar>(p) : p.wide.c_str();
}
// Null here means no variable at all; a variable that holds null gives a valid address whose
// content is null.
char **Call::var(int i) {
  Param &p = param(i, Kind::ByteVar);
  if (p.null) return nullptr;
  return p.same_as >= 0 ? var(p.same_as) : &p.var;
}
zt_wchar **Call::wvar(int i) {
  Param &p = param(i, Kind::WideVar);
  if (p.null) return nullptr;
  return p.same_as >= 0 ? wvar(p.same_as) : &p.wvar;
}
char ***Call::list(int i) {
  Param &p = param(i, Kind::ByteList);
  return p.null ? nullptr : &p.list;
}
zt_wchar ***Call::wlist(int i) {
  Param &p = param(i, Kind::WideList);
  return p.null ? nullptr : &p.wlist;
}
// Skips the kind check that param() makes, because parameters of several kinds use `count`.
uint32_t *Call::count_var(int i) {
  Param &p = params_.at(static_cast<size_t>(i));
  return p.null ? nullptr : &p.count;
}
uint32_t Call::count(int i) { return params_.at(static_cast<size_t>(i)).count; }
const char *Call::modulo(int i) {
  Param &p = param(i, Kind::Location);
  return p.null ? nullptr : p.ansi.c_str();
}
// The cast brings a negative number back: -5 is stored as 2^64 - 5, and its low 32 bits are -5
// again. The line stays readable even when the tag is null.
int32_t Call::linea(int i) { return static_cast<int32_t>(param(i, Kind::Location).number); }
size_t Call::size(int i) { return static_cast<size_t>(param(i, Kind::Size).number); }
uint32_t Call::u32(int i) { return static_cast<uint32_t>(param(i, Kind::U32).number); }
int32_t Call::i32(int i) { return static_cast<int32_t>(param(i, Kind::I32).number); }
int16_t Call::i16(int i) { return static_cast<int16_t>(param(i, Kind::I16).number); }
zt_bool Call::boolean(int i) { return static_cast<zt_bool>(param(i, Kind::Bool).number); }
zt_bool *Call::boolean_var(int i) {
  Param &p = param(i, Kind::BoolVar);
  return p.null ? nullptr : &p.boolean_out;
}
uint32_t *Call::u32_var(int i) {
  Param &p = param(i, Kind::U32Var);
  return p.null ? nullptr : &p.u32_out;
}
zt_wchar *Call::wchr_var(int i) {
  Param &p = param(i, Kind::WideCharVar);
  return p.null ? nullptr : &p.wchar_out;
}
// Goes with count() for the length, as the data may contain zero bytes. Empty data still gives a
// non-null pointer; only a null parameter gives null.
const void *Call::bytes(int i) {
  Param &p = param(i, Kind::Bytes);
  return p.null ? nullptr : p.ansi.data();
}
char *Call::out_buffer(int i) {
  Param &p = param(i, Kind::OutBuffer);
  return p.null ? nullptr : p.out.get();
}
// Uses the same `var` slot as a text variable, so the destructor releases the buffer as it does a
// string.
char **Call::buffer_var(int i) {
  Param &p = param(i, Kind::BufferVar);
  return p.null ? nullptr : &p.var;
}
// Starts as a null list with count 0. The invoker has to report the length through
// put_list_count(), or the list would neither print nor be released in full.
char ***Call::made_list(int i) {
  Param &p = param(i, Kind::MadeList);
  return p.null ? nullptr : &p.list;
}
zt_wchar ***Call::made_wlist(int i) {
  Param &p = param(i, Kind::MadeWideList);
  return p.null ? nullptr : &p.wlist;
}
const unsigned long long *Call::position(int i) {
  Param &p = param(i, Kind::BytePosition);
  return p.null ? nullptr : &p.number;
}
const unsigned long long *Call::wposition(int i) {
  Param &p = param(i, Kind::WidePosition);
  return p.null ? nullptr : &p.number;
}
char Call::chr(int i) {
  Param &p = param(i, Kind::ByteChar);
  return p.ansi.empty() ? '\0' : p.ansi[0];
}
zt_wchar Call::wchr(int i) {
  Param &p = param(i, Kind::WideChar);
  return p.wide.empty() ? ZT_W('\0') : p.wide[0];
}
// Byte and wide entries share one call routine, so the function's type is erased on the way in and
// the result cast back here. The arguments were matched to the format's conversions during
// construction.
char *Call::formatted(int i, char *(*entrada)(const char *, ...)) {
  Param &p = param(i, Kind::ByteFormat);
  const void *formato = p.null ? nullptr : p.ansi.c_str();
  return static_cast<char *>(
      call_formatted(reinterpret_cast<void (*)()>(entrada), formato, p.format_args));
}
zt_wchar *Call::wformatted(int i, zt_wchar *(*entrada)(const zt_wchar *, ...)) {
  Param &p = param(i, Kind::WideFormat);
  const void *formato = p.null ? nullptr : p.wide.c_str();
  return static_cast<zt_wchar *>(
      call_formatted(reinterpret_cast<void (*)()>(entrada), formato, p.format_args));
}

namespace {

std::string shown(const char *s) { return s ? text::utf8_of_ansi(s) : "(null)"; }
std::string shown(const zt_wchar *s) { return s ? text::utf8_of_utf16(s) : "(null)"; }

}  // namespace

// Every printed result passes through here. Normally each value is a line, written as it is; in
// one-line mode values are fields parted by tabs, with their own tabs, line feeds and backslashes
// escaped.
void Call::value(const std::string &v) {
  if (!one_line_) {
    out_ << v << '\n';
    return;
  }
  // Tests the count before raising it, so the first field gets no tab before it.
  if (fields_++) out_ << '\t';
  // A line feed or tab of the value would split its line or field; the
  // backslash is escaped too, so that the escapes read back one way.
  for (char ch : v) {
    switch (ch) {
      case '\\':
        out_ << "\\\\";
        break;
      case '\n':
        out_ << "\\n";
        break;
      case '\t':
        out_ << "\\t";
        break;
      default:
        out_ << ch;
    }
  }
}

// Prints an entry a line, so an empty list prints nothing. In one-line mode the list is a single
// field joined by '|', and an empty list still gives an empty field, which keeps later fields in
// their places.
template <class Ch>
void Call::list_value(Ch *const *lista, uint32_t n) {
  if (!one_line_) {
    for (uint32_t i = 0; lista && i < n; ++i) value(shown(lista[i]));
    return;
  }
  std::string joined;
  for (uint32_t i = 0; lista && i < n; ++i) {
    if (i) joined += '|';
    joined += shown(lista[i]);
  }
  value(joined);
}

// Shown as hex because the bytes may include zeros, which would cut a text short. The caller
// states the length.
void Call::put_owned_buffer(char *buffer, uint32_t n) {
  value(buffer ? hex_of(buffer, n) : "(null)");
  zetostr_destruye(&buffer);
}

// Takes ownership: the string is printed first, then destroyed, so the invoker must not use it
// afterwards.
void Call::put_owned(char *s) {
  put_view(s);
  zetostr_destruye(&s);
}
void Call::put_owned(zt_wchar *s) {
  put_view(s);
  if (s) widestr_fun_destruye(&s);
}
void Call::put_view(const char *s) { value(shown(s)); }
void Call::put_view(const zt_wchar *s) { value(shown(s)); }
void Call::put_number(long long n) { value(std::to_string(n)); }
void Call::put_unsigned(unsigned long long n) { value(std::to_string(n)); }
void Call::put_double(double d) {
  char texto[32];
  // 17 significant digits are enough to read back the same double, so 0.1 prints as
  // 0.10000000000000001. The longest result, with sign, point and a three-digit exponent, is 24
  // characters and fits the 32.
  std::snprintf(texto, sizeof texto, "%.*g", std::numeric_limits<double>::max_digits10, d);
  value(texto);
}
// Besides printing n, stores it in the slot, where print_after() and the destructor look for the
// list's length.
void Call::put_list_count(int i, uint32_t n) {
  params_.at(static_cast<size_t>(i)).count = n;
  put_unsigned(n);
}

// The order fixes the output: first what the invoker prints, then the output parameters in
// parameter order, then the line feed that closes a one-line record.
void Call::run() {
  entry_.invoke(*this);
  print_after();
  if (one_line_) out_ << '\n';
}

void Call::print_after() {
  uint32_t last_count = 0;  // the length of a Y buffer
  for (const Param &p : params_) {
    if (p.null) continue;
    switch (p.kind) {
      case Kind::ByteVar:
        put_view(p.var);
        break;
      case Kind::WideVar:
        put_view(p.wvar);
        break;
      case Kind::ByteList:
      case Kind::MadeList:
        list_value(p.list, p.count);
        break;
      case Kind::WideList:
      case Kind::MadeWideList:
        list_value(p.wlist, p.count);
        break;
      case Kind::BoolVar:
        put_number(p.boolean_out);
        break;
      case Kind::U32Var:
        put_unsigned(p.u32_out);
        // Kept for a buffer variable later in the list: its length has to come from a U32 variable
        // placed before it.
        last_count = p.u32_out;
        break;
      case Kind::WideCharVar: {
        // Adds the terminator that put_view() needs; a zero character therefore prints as an empty
        // text.
        const zt_wchar texto[2] = {p.wchar_out, 0};
        put_view(texto);
        break;
      }
      case Kind::OutBuffer:
        // strnlen bounds the read, since the entry may fill the buffer without a terminator: four
        // bytes "abcd" in a buffer of 4 print whole, and no fifth byte is read.
        put_view(std::string(p.out.get(), strnlen(p.out.get(), p.count)).c_str());
        break;
      case Kind::BufferVar:
        value(p.var ? hex_of(p.var, last_count) : "(null)");
        break;
      // Pure inputs print nothing. Naming them instead of using a default lets a compiler warn
      // when a new kind is not handled.
      case Kind::ByteText:
      case Kind::WideText:
      case Kind::Location:
      case Kind::Size:
      case Kind::U32:
      case Kind::I32:
      case Kind::I16:
      case Kind::Bool:
      case Kind::ByteChar:
      case Kind::WideChar:
      case Kind::ByteFormat:
      case Kind::WideFormat:
      case Kind::Bytes:
      case Kind::BytePosition:
      case Kind::WidePosition:
        break;
    }
  }
}

// The name must match exactly, case included; null when no entry has it.
const Entry *find_entry(const std::string &name) {
  for (const Entry &e : entries())
    if (name == e.name) return &e;
  return nullptr;
}

}  // namespace zt::cli

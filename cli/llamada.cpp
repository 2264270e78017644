#include "llamada.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#include "formato.h"
#include "utf8.h"
#include "widestr.h"
#include "zetomem.h"
#include "zetostr.h"

namespace zt::cli {

struct Call::Param {
  char kind = 0;
  bool null = false;
  std::string ansi;
  WideString wide;
  char *var = nullptr;
  zt_wchar *wvar = nullptr;
  char **list = nullptr;
  zt_wchar **wlist = nullptr;
  uint32_t count = 0;
  long long number = 0;
  unsigned long long unsigned_number = 0;
  std::vector<FormatArg> format_args;
  zt_bool boolean_out = 0;
  uint32_t u32_out = 0;
  zt_wchar wchar_out = 0;
  std::unique_ptr<char[]> out;
  int same_as = -1;  // see RawArg
  size_t from = 0;
};

namespace {

// Empty entries are kept: "a||b" gives "a", "" and "b", and "a|" gives "a" and "". The empty
// string is a list of no entries, not of one empty entry.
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
  // A list of no entries is a null pointer, which goes with a count of zero.
  if (parts.empty()) return nullptr;
  auto **list = static_cast<Ch **>(zetospy_nousar_calloc(parts.size(), sizeof(Ch *)));
  for (size_t i = 0; i < parts.size(); ++i) list[i] = make(parts[i]);
  return list;
}

bool parse_signed(const std::string &s, long long lo, long long hi, long long &out) {
  if (s.empty()) return false;
  errno = 0;
  char *end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 0);
  if (errno || *end || v < lo || v > hi) return false;
  out = v;
  return true;
}

// Appends to `out`, which on failure may already hold the bytes before the bad digit. "4a" gives 4
// * 16 + 10 = 74; an odd number of digits is refused, and the empty string is an empty buffer.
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

std::string hex_of(const char *bytes, uint32_t n) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (uint32_t i = 0; i < n; ++i) {
    // The unsigned cast keeps the table index in range where char is signed: byte 0xE9 gives
    // digits 14 and 9, "e9".
    const auto b = static_cast<unsigned char>(bytes[i]);
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

bool parse_unsigned(const std::string &s, unsigned long long hi, unsigned long long &out) {
  if (s.empty() || s[0] == '-') return false;
  errno = 0;
  char *end = nullptr;
  const unsigned long long v = std::strtoull(s.c_str(), &end, 0);
  if (errno || *end || v > hi) return false;
  out = v;
  return true;
}

}  // namespace

Call::Call(const Entry &entry, const std::vector<std::string> &args, std::ostream &out,
           int null_param)
    : entry_(entry), out_(out) {
  size_t next = 0;
  const size_t nparams = std::strlen(entry.params);
  params_.reserve(nparams);
  for (size_t i = 0; i < nparams; ++i) {
    Param p;
    p.kind = entry.params[i];
    p.null = static_cast<int>(i) == null_param;
    const bool format = p.kind == 'f' || p.kind == 'F';
    const size_t needed = arguments_of(p.kind);
    if (next + needed > args.size()) {
      error_ = "too few arguments";
      return;
    }
    static const std::string kNone;
    const std::string &a = needed ? args[next] : kNone;
    bool good = true;
    switch (p.kind) {
      case 's':
        p.ansi = text::ansi_of_utf8(a);
        break;
      case 'w':
        p.wide = text::utf16_of_utf8(a);
        break;
      case 'S':
        p.var = cad_copia_cadena(text::ansi_of_utf8(a).c_str());
        break;
      case 'W':
        p.wvar = widestr_fun_copia(text::utf16_of_utf8(a).c_str());
        break;
      case 'l': {
        const auto parts = split_list(a);
        p.count = static_cast<uint32_t>(parts.size());
        p.list = make_list<char>(parts, [](const std::string &e) {
          return cad_copia_cadena(text::ansi_of_utf8(e).c_str());
        });
        break;
      }
      case 'L': {
        const auto parts = split_list(a);
        p.count = static_cast<uint32_t>(parts.size());
        p.wlist = make_list<zt_wchar>(parts, [](const std::string &e) {
          return widestr_fun_copia(text::utf16_of_utf8(e).c_str());
        });
        break;
      }
      case 'm':
        p.ansi = text::ansi_of_utf8(a);
        good = parse_signed(args[next + 1], INT32_MIN, INT32_MAX, p.number);
        break;
      case 'z':
        good = parse_unsigned(a, SIZE_MAX, p.unsigned_number);
        break;
      case 'u':
        good = parse_unsigned(a, UINT32_MAX, p.unsigned_number);
        break;
      case 'i':
        good = parse_signed(a, INT32_MIN, INT32_MAX, p.number);
        break;
      case 'h':
      case 'b':
        good = parse_signed(a, INT16_MIN, UINT16_MAX, p.number);
        break;
      case 'B':
        good = parse_signed(a, INT16_MIN, UINT16_MAX, p.number);
        p.boolean_out = static_cast<zt_bool>(p.number);
        break;
      case 'U':
        good = parse_unsigned(a, UINT32_MAX, p.unsigned_number);
        p.u32_out = static_cast<uint32_t>(p.unsigned_number);
        break;
      case 'c':
        p.ansi = text::ansi_of_utf8(a);
        good = p.ansi.size() <= 1;  // the empty argument is the zero character
        break;
      case 'C':
        p.wide = text::utf16_of_utf8(a);
        good = p.wide.size() <= 1;
        break;
      case 'K': {
        const WideString w = text::utf16_of_utf8(a);
        good = w.size() <= 1;
        p.wchar_out = w.empty() ? ZT_W('\0') : w[0];
        break;
      }
      case 'x':
        good = parse_hex_bytes(a, p.ansi);
        p.count = static_cast<uint32_t>(p.ansi.size());
        break;
      case 'o':
        good = parse_unsigned(a, UINT32_MAX, p.unsigned_number);
        p.count = static_cast<uint32_t>(p.unsigned_number);
        // Exactly its size, so that a write past it is caught.
        if (good) p.out.reset(new char[p.count]());
        break;
      case 'Y':
      case 'r':
      case 'R':
        break;
      case 'f':
      case 'F':
        if (p.kind == 'f')
          p.ansi = text::ansi_of_utf8(a);
        else
          p.wide = text::utf16_of_utf8(a);
        error_ = type_format_args(a, p.kind == 'F', {args.begin() + next + 1, args.end()},
                                  p.format_args);
        if (!error_.empty()) return;
        break;
      default:
        error_ = std::string("unknown parameter kind ") + p.kind;
        return;
    }
    params_.push_back(std::move(p));
    if (!good) {
      error_ = "argument " + std::to_string(next + 1) + " does not fit parameter kind " +
               std::string(1, entry.params[i]);
      return;
    }
    next = format ? args.size() : next + needed;
  }
  if (next != args.size()) error_ = "too many arguments";
}

Call::Call(const Entry &entry, std::vector<RawArg> args, std::ostream &out)
    : entry_(entry), out_(out) {
  const size_t nparams = std::strlen(entry.params);
  if (args.size() != nparams) {
    error_ = "one argument per parameter";
    return;
  }
  params_.reserve(nparams);
  for (size_t i = 0; i < nparams; ++i) {
    RawArg &a = args[i];
    Param p;
    p.kind = entry.params[i];
    p.null = a.null;
    p.number = static_cast<long long>(a.number);
    p.unsigned_number = a.number;
    const auto earlier = [&](const char *kinds) {
      return a.same_as >= 0 && static_cast<size_t>(a.same_as) < i &&
             std::strchr(kinds, params_[static_cast<size_t>(a.same_as)].kind);
    };
    switch (p.kind) {
      case 's':
      case 'w':
        p.ansi = std::move(a.bytes);
        p.wide = std::move(a.wide);
        if (earlier(p.kind == 's' ? "sS" : "wW")) {
          p.same_as = a.same_as;
          p.from = a.from;
        }
        break;
      case 'S':
      case 'W':
        if (earlier(p.kind == 'S' ? "S" : "W"))
          p.same_as = a.same_as;
        else if (a.holds_null)
          ;
        else if (p.kind == 'S')
          p.var = cad_copia_cadena(a.bytes.c_str());
        else
          p.wvar = widestr_fun_copia(a.wide.c_str());
        break;
      case 'l':
        for (const std::optional<std::string> &e : a.entries)
          cad_anade_linea_sin_interpretar(&p.list, e ? e->c_str() : nullptr, &p.count);
        break;
      case 'L':
        for (const WideString &e : a.wide_entries)
          widestr_fun_anade_linea(&p.wlist, e.c_str(), &p.count);
        break;
      case 'm':
        p.ansi = std::move(a.bytes);
        p.number = static_cast<int32_t>(a.number);
        break;
      case 'c':
      case 'x':
        p.ansi = std::move(a.bytes);
        p.count = static_cast<uint32_t>(p.ansi.size());
        break;
      case 'C':
        p.wide = std::move(a.wide);
        break;
      case 'K':
        p.wchar_out = a.wide.empty() ? ZT_W('\0') : a.wide[0];
        break;
      case 'B':
        p.boolean_out = static_cast<zt_bool>(a.number);
        break;
      case 'U':
        p.u32_out = static_cast<uint32_t>(a.number);
        break;
      case 'o':
        p.count = static_cast<uint32_t>(a.number);
        p.out.reset(new char[p.count]());
        break;
      case 'f':
      case 'F': {
        // The format as the entry reads it, up to its terminator; its
        // conversions are ASCII, so the other units stand for themselves.
        std::string formato;
        if (p.kind == 'f') {
          p.ansi = a.bytes.c_str();
          formato = p.ansi;
        } else {
          p.wide = a.wide.c_str();
          for (zt_wchar u : p.wide) formato += u < 0x80 ? static_cast<char>(u) : '\x7f';
        }
        error_ = type_format_args(formato, p.kind == 'F', a.format_args, p.format_args);
        break;
      }
      case 'z':
      case 'u':
      case 'i':
      case 'h':
      case 'b':
      case 'Y':
      case 'r':
      case 'R':
        break;
      default:
        error_ = std::string("unknown parameter kind ") + p.kind;
        break;
    }
    params_.push_back(std::move(p));
    if (!error_.empty()) return;
  }
}

// Also runs for a call that failed part way, and frees what had reached params_. It frees the
// pointers as the entry left them, so an entry that replaces a variable's block hands the new one
// to this Call. List counts must match their lists by now.
Call::~Call() {
  for (Param &p : params_) {
    if (p.var) zetostr_destruye(&p.var);
    if (p.wvar) widestr_fun_destruye(&p.wvar);
    if (p.list) zetostr_destruyeListaCadenas(p.count, &p.list);
    if (p.wlist) {
      // A wide list may hold null entries that its destroy would report.
      for (uint32_t i = 0; i < p.count; ++i) zetospy_nousar_free_pp(&p.wlist[i], sizeof(zt_wchar));
      zetospy_nousar_free_pp(&p.wlist, sizeof(zt_wchar *));
    }
  }
}

Call::Param &Call::param(int i, char kind) {
  Param &p = params_.at(static_cast<size_t>(i));
  // The table and the invokers are written together; a mismatch is a fault
  // of the front end, caught by its own tests.
  if (p.kind != kind) std::abort();
  return p;
}

template <class Ch>
const Ch *Call::aliased(const Param &p) {
  const char kind = params_.at(static_cast<size_t>(p.same_as)).kind;
  const Ch *texto;
  if constexpr (std::is_same_v<Ch, char>) {
    char **v = kind == 'S' ? var(p.same_as) : nullptr;
    texto = kind == 'S' ? (v ? *v : nullptr) : str(p.same_as);
  } else {
    zt_wchar **v = kind == 'W' ? wvar(p.same_as) : nullptr;
    texto = kind == 'W' ? (v ? *v : nullptr) : wstr(p.same_as);
  }
  if (!texto) return nullptr;
  size_t n = 0;
  while (n < p.from && texto[n]) ++n;
  return texto + n;
}

const char *Call::str(int i) {
  Param &p = param(i, 's');
  if (p.null) return nullptr;
  return p.same_as >= 0 ? aliased<char>(p) : p.ansi.c_str();
}
const zt_wchar *Call::wstr(int i) {
  Param &p = param(i, 'w');
  if (p.null) return nullptr;
  return p.same_as >= 0 ? aliased<zt_wchar>(p) : p.wide.c_str();
}
char **Call::var(int i) {
  Param &p = param(i, 'S');
  if (p.null) return nullptr;
  return p.same_as >= 0 ? var(p.same_as) : &p.var;
}
zt_wchar **Call::wvar(int i) {
  Param &p = param(i, 'W');
  if (p.null) return nullptr;
  return p.same_as >= 0 ? wvar(p.same_as) : &p.wvar;
}
char ***Call::list(int i) {
  Param &p = param(i, 'l');
  return p.null ? nullptr : &p.list;
}
zt_wchar ***Call::wlist(int i) {
  Param &p = param(i, 'L');
  return p.null ? nullptr : &p.wlist;
}
uint32_t *Call::count_var(int i) {
  Param &p = params_.at(static_cast<size_t>(i));
  return p.null ? nullptr : &p.count;
}
uint32_t Call::count(int i) { return params_.at(static_cast<size_t>(i)).count; }
const char *Call::modulo(int i) {
  Param &p = param(i, 'm');
  return p.null ? nullptr : p.ansi.c_str();
}
int32_t Call::linea(int i) { return static_cast<int32_t>(param(i, 'm').number); }
size_t Call::size(int i) { return static_cast<size_t>(param(i, 'z').unsigned_number); }
uint32_t Call::u32(int i) { return static_cast<uint32_t>(param(i, 'u').unsigned_number); }
int32_t Call::i32(int i) { return static_cast<int32_t>(param(i, 'i').number); }
int16_t Call::i16(int i) { return static_cast<int16_t>(param(i, 'h').number); }
zt_bool Call::boolean(int i) { return static_cast<zt_bool>(param(i, 'b').number); }
zt_bool *Call::boolean_var(int i) {
  Param &p = param(i, 'B');
  return p.null ? nullptr : &p.boolean_out;
}
uint32_t *Call::u32_var(int i) {
  Param &p = param(i, 'U');
  return p.null ? nullptr : &p.u32_out;
}
zt_wchar *Call::wchr_var(int i) {
  Param &p = param(i, 'K');
  return p.null ? nullptr : &p.wchar_out;
}
const void *Call::bytes(int i) {
  Param &p = param(i, 'x');
  return p.null ? nullptr : p.ansi.data();
}
char *Call::out_buffer(int i) {
  Param &p = param(i, 'o');
  return p.null ? nullptr : p.out.get();
}
char **Call::buffer_var(int i) {
  Param &p = param(i, 'Y');
  return p.null ? nullptr : &p.var;
}
char ***Call::made_list(int i) {
  Param &p = param(i, 'r');
  return p.null ? nullptr : &p.list;
}
zt_wchar ***Call::made_wlist(int i) {
  Param &p = param(i, 'R');
  return p.null ? nullptr : &p.wlist;
}
char Call::chr(int i) {
  Param &p = param(i, 'c');
  return p.ansi.empty() ? '\0' : p.ansi[0];
}
zt_wchar Call::wchr(int i) {
  Param &p = param(i, 'C');
  return p.wide.empty() ? ZT_W('\0') : p.wide[0];
}
char *Call::formatted(int i, char *(*entrada)(const char *, ...)) {
  Param &p = param(i, 'f');
  const void *formato = p.null ? nullptr : p.ansi.c_str();
  return static_cast<char *>(
      call_formatted(reinterpret_cast<void (*)()>(entrada), formato, p.format_args));
}
zt_wchar *Call::wformatted(int i, zt_wchar *(*entrada)(const zt_wchar *, ...)) {
  Param &p = param(i, 'F');
  const void *formato = p.null ? nullptr : p.wide.c_str();
  return static_cast<zt_wchar *>(
      call_formatted(reinterpret_cast<void (*)()>(entrada), formato, p.format_args));
}

void Call::put_owned_buffer(char *buffer, uint32_t n) {
  out_ << (buffer ? hex_of(buffer, n) : "(null)") << '\n';
  zetostr_destruye(&buffer);
}

void Call::put_owned(char *s) {
  put_view(s);
  zetostr_destruye(&s);
}
void Call::put_owned(zt_wchar *s) {
  put_view(s);
  if (s) widestr_fun_destruye(&s);
}
void Call::put_view(const char *s) { out_ << (s ? text::utf8_of_ansi(s) : "(null)") << '\n'; }
void Call::put_view(const zt_wchar *s) { out_ << (s ? text::utf8_of_utf16(s) : "(null)") << '\n'; }
void Call::put_number(long long n) { out_ << n << '\n'; }
void Call::put_unsigned(unsigned long long n) { out_ << n << '\n'; }
void Call::put_double(double d) {
  out_.precision(std::numeric_limits<double>::max_digits10);
  out_ << d << '\n';
}
void Call::put_list_count(int i, uint32_t n) {
  params_.at(static_cast<size_t>(i)).count = n;
  put_unsigned(n);
}
void Call::put_owned_list(char **lista, uint32_t n) {
  for (uint32_t i = 0; lista && i < n; ++i) put_view(lista[i]);
  if (lista) zetostr_destruyeListaCadenas(n, &lista);
}
void Call::put_owned_list(zt_wchar **lista, uint32_t n) {
  for (uint32_t i = 0; lista && i < n; ++i) put_view(lista[i]);
  for (uint32_t i = 0; lista && i < n; ++i) zetospy_nousar_free_pp(&lista[i], sizeof(zt_wchar));
  zetospy_nousar_free_pp(&lista, sizeof(zt_wchar *));
}

void Call::run() {
  entry_.invoke(*this);
  print_after();
}

void Call::print_after() {
  uint32_t last_count = 0;  // the length of a Y buffer
  for (const Param &p : params_) {
    if (p.null) continue;
    switch (p.kind) {
      case 'S':
        put_view(p.var);
        break;
      case 'W':
        put_view(p.wvar);
        break;
      case 'l':
      case 'r':
        for (uint32_t i = 0; p.list && i < p.count; ++i) put_view(p.list[i]);
        break;
      case 'L':
      case 'R':
        for (uint32_t i = 0; p.wlist && i < p.count; ++i) put_view(p.wlist[i]);
        break;
      case 'B':
        put_number(p.boolean_out);
        break;
      case 'U':
        put_unsigned(p.u32_out);
        last_count = p.u32_out;
        break;
      case 'K': {
        const zt_wchar texto[2] = {p.wchar_out, 0};
        put_view(texto);
        break;
      }
      case 'o':
        put_view(std::string(p.out.get(), strnlen(p.out.get(), p.count)).c_str());
        break;
      case 'Y':
        out_ << (p.var ? hex_of(p.var, last_count) : "(null)") << '\n';
        break;
      default:
        break;
    }
  }
}

// Names are compared exactly, case included. The address points into what entries() returns, so
// that table must outlive its users.
const Entry *find_entry(const std::string &name) {
  for (const Entry &e : entries())
    if (name == e.name) return &e;
  return nullptr;
}

}  // namespace zt::cli

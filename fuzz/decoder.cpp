// The harnesses' one input decoder. An input is read front to back:
//
//   entry     one byte: the entry of the table (modulo its size)
//   setting   one byte: the current language (modulo 48) and, in its top
//             bit, whether message texts carry their ids
//   then one argument per letter of the entry's signature (cli/signature.h).
//
// A text (s S w W, a list entry, a buffer, a format, a module tag) starts
// with a header byte h:
//   h < 0x80         h code units follow
//   h < 0xC0         ((h & 0x3F) << 8 | next byte) code units follow
//   h < 0xF0         a long text: a chunk of 1 to 8 units (its length from
//                    the next byte) repeated to one of kLongLengths, the
//                    sizes where 16-bit counts and buffers change
//   h < 0xFE         s w: the same block as an earlier s w S W parameter
//                    (h - 0xF0 picks it), from the unit the next byte gives
//                    on, so a string and its own tail meet; S W: the same
//                    variable as an earlier one
//   0xFE             S W: a variable that holds a null pointer
//   0xFF             a null pointer
// A byte unit is one byte of any value; a wide unit is a byte below 0xF0,
// or 0xF0 and more followed by the unit's two bytes (little-endian), so
// that lone surrogates are one step away.
//
// A number (z u i h b B U o p P, a line) starts with a header byte: below 0x40
// it picks one of kSpecial (around 0, the last text's length, 65,535,
// 65,536, UINT32_MAX, SIZE_MAX...), below 0xC0 it is h - 0x40, below 0xE0
// the next two bytes, else the next eight. Missing bytes read as 0.
//
// After each input every result and caller-held value has been released,
// and the memory service's live blocks and bytes must be those before it.
// Reports are counted by a receiver, which also checks that each carries
// the texts every report has.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>
#include <type_traits>
#include <vector>

#include "cli/call.h"
#include "cli/format_args.h"
#include "harness.h"
#include "textomsg.h"
#include "zetomem.h"
#include "zetomsgs.h"
#include "ztassert.h"

namespace zt::fuzz {
namespace {

// Past 65,537 nothing new is crossed, and a split into that many pieces
// already takes seconds under the sanitizer: its list grows by one entry a
// reallocation, and the sanitizer's reallocation always moves the block.
constexpr size_t kLongLengths[] = {255,   256,   257,   4095,  4096,  4097, 32767,
                                   32768, 32769, 65534, 65535, 65536, 65537};

// Parameters whose value is the size of the block that an entry makes,
// whatever its text (the initial piece's block has room for its count even
// when the text is shorter). A value in the gigabytes is a request the
// memory service ends the process for (its own tests cover that), so they
// are kept under kMaxSize here.
struct SizeParam {
  const char *entry;
  int param;
};
constexpr SizeParam kSizeParams[] = {
    {"creacadena", 0},
    {"creacadena_con_caracter", 0},
    {"widestr_nousar_creacadena", 0},
    {"widestr_nousar_creacadena_con_caracter", 0},
    {"cad_subcadena_inicial_size_t", 1},
    {"widestr_fun_subcadena_inicial", 1},
    {"cad_pad_cadena", 1},
    {"cad_pad_cadena_izq", 1},
    {"cad_pad_cadena_centrada", 1},
    {"widestr_fun_pad_cadena", 1},
    {"widestr_fun_pad_cadena_izq", 1},
    {"widestr_fun_pad_cadena_centrada", 1},
    {"widestr_nousar_subcadena_inicial", 1},
    {"widestr_nousar_pad_cadena", 1},
    {"widestr_nousar_pad_cadena_izq", 1},
    {"widestr_nousar_pad_cadena_centrada", 1},
};
constexpr uint64_t kMaxSize = 1u << 20;
// One text of an input may be long; the others are then held to kShortText
// units, since an entry's output may be as long as the product of two of
// its texts (every unit of one replaced by the other), which is no fault.
constexpr size_t kShortText = 256;
// An entry that makes a list ('r', 'R') takes texts of at most kListText
// units: its list grows by one entry a reallocation, and the sanitizer's
// reallocation always moves the block, so a split into 65,536 pieces costs
// seconds there (milliseconds without it).
constexpr size_t kListText = 4097;
// An output buffer ('o') is made by the harness itself.
constexpr uint64_t kMaxBuffer = 1u << 16;
// Formats are held to widths and precisions of 4 digits and to 32
// conversions: the output of "%999999999d" is a gigabyte, which is no fault.
constexpr size_t kMaxFormatDigits = 4;
constexpr size_t kMaxFormatArgs = 32;

class Input {
 public:
  Input(const uint8_t *data, size_t size) : p_(data), end_(data + size) {}
  bool empty() const { return p_ >= end_; }
  uint8_t byte() { return p_ < end_ ? *p_++ : 0; }
  uint16_t u16() {
    const uint16_t lo = byte();
    return static_cast<uint16_t>(lo | byte() << 8);
  }
  uint64_t u64() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t{byte()} << (8 * i);
    return v;
  }

 private:
  const uint8_t *p_;
  const uint8_t *end_;
};

char byte_unit(Input &in) { return static_cast<char>(in.byte()); }
zt_wchar wide_unit(Input &in) {
  const uint8_t b = in.byte();
  return b < 0xF0 ? zt_wchar{b} : static_cast<zt_wchar>(in.u16());
}

template <class Ch>
Ch unit(Input &in) {
  if constexpr (sizeof(Ch) == 1)
    return byte_unit(in);
  else
    return wide_unit(in);
}

// The length a C string of these units has.
template <class Str>
size_t c_length(const Str &s) {
  size_t n = 0;
  while (n < s.size() && s[n]) ++n;
  return n;
}

struct Decoder {
  Input &in;
  const char *params;
  size_t last_length = 0;  // of the last text, for the counts around it
  bool long_seen = false;  // a text longer than kShortText was decoded
  size_t longest = SIZE_MAX;
  // The length of each parameter's text as the entry sees it (an alias's
  // from its starting unit on).
  std::vector<size_t> lengths = std::vector<size_t>(std::strlen(params));

  cli::Kind kind(size_t i) const { return cli::kind_of(params[i])->kind; }

  // A text's header and units. Returns false for a null pointer (0xFF);
  // `alias` gets the parameter an aliasing header names (-1 otherwise),
  // `from` its starting unit, `holds_null` the 0xFE header.
  template <class Str>
  bool text(Str &out, size_t index, std::initializer_list<cli::Kind> alias_kinds, int &alias,
            size_t &from, bool &holds_null) {
    using Ch = typename Str::value_type;
    alias = -1;
    holds_null = false;
    const uint8_t h = in.byte();
    if (h == 0xFF) return false;
    if (h == 0xFE) {
      holds_null = true;
      return true;
    }
    if (h >= 0xF0) {
      std::vector<int> candidates;
      for (size_t i = 0; i < index; ++i)
        if (std::find(alias_kinds.begin(), alias_kinds.end(), kind(i)) != alias_kinds.end())
          candidates.push_back(static_cast<int>(i));
      from = in.byte();
      if (candidates.empty()) return true;  // nothing to alias: the empty text
      alias = candidates[(h - 0xF0) % candidates.size()];
      // A long text seen a second time through its alias counts as a
      // second long text: only its last kShortText units are seen then.
      const size_t total = lengths[static_cast<size_t>(alias)];
      from = std::min(from, total);
      if (long_seen && total - from > kShortText) from = total - kShortText;
      lengths[index] = last_length = total - from;
      return true;
    }
    const size_t most = long_seen ? kShortText : longest;
    if (h >= 0xC0) {
      const size_t total = std::min(most, kLongLengths[(h - 0xC0) % std::size(kLongLengths)]);
      Str chunk;
      for (size_t k = 1 + in.byte() % 8; k > 0; --k) chunk.push_back(unit<Ch>(in));
      out.reserve(total);
      while (out.size() < total) out.push_back(chunk[out.size() % chunk.size()]);
    } else {
      const size_t n = h < 0x80 ? h : (size_t{h & 0x3Fu} << 8 | in.byte());
      for (size_t k = 0; k < n && k < most && !in.empty(); ++k) out.push_back(unit<Ch>(in));
    }
    long_seen = long_seen || out.size() > kShortText;
    last_length = c_length(out);
    if (alias_kinds.size()) lengths[index] = last_length;
    return true;
  }

  // A text that cannot alias: a list entry, a buffer, a tag, a format.
  template <class Str>
  bool plain_text(Str &out) {
    int alias;
    size_t from;
    bool holds_null;
    return text(out, 0, {}, alias, from, holds_null) && !holds_null;
  }

  uint64_t number() {
    const uint64_t n = last_length;
    const uint64_t kSpecial[] = {0,
                                 1,
                                 2,
                                 3,
                                 n - 1,
                                 n,
                                 n + 1,
                                 n + 2,
                                 n / 2,
                                 2 * n,
                                 127,
                                 128,
                                 255,
                                 256,
                                 32767,
                                 32768,
                                 65534,
                                 65535,
                                 65536,
                                 65537,
                                 0x7FFFFFFF,
                                 0x80000000,
                                 0xFFFFFFFE,
                                 0xFFFFFFFF,
                                 0x100000000,
                                 0x100000001,
                                 SIZE_MAX / 2,
                                 SIZE_MAX / 2 + 1,
                                 SIZE_MAX - 1,
                                 SIZE_MAX,
                                 static_cast<uint64_t>(INT16_MIN),
                                 0xFFFF8000};
    const uint8_t h = in.byte();
    if (h < 0x40) return kSpecial[h % std::size(kSpecial)];
    if (h < 0xC0) return h - 0x40u;
    if (h < 0xE0) return in.u16();
    return in.u64();
  }
};

// Whether no width or precision of the format is longer than the harness
// allows.
bool format_within_limits(const std::string &formato) {
  size_t digits = 0;
  for (char c : formato) {
    digits = c >= '0' && c <= '9' ? digits + 1 : 0;
    if (digits > kMaxFormatDigits) return false;
  }
  return true;
}

std::string format_argument(Input &in) {
  // Every kind of conversion takes some of these; "7" takes them all.
  static const char *const kVocabulary[] = {
      "7",   "0",    "1",     "-1",   "65",   "255",   "65535", "65536",
      "-70", "9999", "99999", "3.25", "-0.5", "1e300", "abc",   "",
  };
  const uint8_t h = in.byte();
  if (h < 0xF0) return kVocabulary[h % std::size(kVocabulary)];
  // A short text of printable characters.
  std::string s;
  for (size_t k = in.byte() % 16; k > 0; --k)
    s.push_back(static_cast<char>(0x20 + in.byte() % 0x5F));
  return s;
}

bool size_param(const char *entry, size_t i) {
  for (const SizeParam &s : kSizeParams)
    if (static_cast<size_t>(s.param) == i && std::strcmp(s.entry, entry) == 0) return true;
  return false;
}

// Decodes one argument per parameter; false when the input asks for what
// the harness does not try (see the limits above).
bool decode(const cli::Entry &entry, Input &in, std::vector<cli::RawArg> &args) {
  using cli::Kind;
  Decoder d{in, entry.params};
  const size_t n = std::strlen(entry.params);
  for (size_t i = 0; i < n; ++i)
    if (d.kind(i) == Kind::MadeList || d.kind(i) == Kind::MadeWideList) d.longest = kListText;
  args.resize(n);
  for (size_t i = 0; i < n; ++i) {
    cli::RawArg &a = args[i];
    const Kind kind = d.kind(i);
    int alias = -1;
    size_t from = 0;
    bool holds_null = false;
    switch (kind) {
      case Kind::ByteText:
        a.null = !d.text(a.bytes, i, {Kind::ByteText, Kind::ByteVar}, alias, from, holds_null);
        break;
      case Kind::WideText:
        a.null = !d.text(a.wide, i, {Kind::WideText, Kind::WideVar}, alias, from, holds_null);
        break;
      case Kind::ByteVar:
        a.null = !d.text(a.bytes, i, {Kind::ByteVar}, alias, from, holds_null);
        break;
      case Kind::WideVar:
        a.null = !d.text(a.wide, i, {Kind::WideVar}, alias, from, holds_null);
        break;
      case Kind::ByteList:
        for (size_t k = in.byte() % 6; k > 0; --k) {
          std::string e;
          if (d.plain_text(e))
            a.entries.emplace_back(std::move(e));
          else
            a.entries.emplace_back(std::nullopt);
        }
        a.null = in.byte() == 0xFF;
        break;
      case Kind::WideList:
        for (size_t k = in.byte() % 6; k > 0; --k) {
          WideString e;
          d.plain_text(e);  // the wide append takes no null entry
          a.wide_entries.push_back(std::move(e));
        }
        a.null = in.byte() == 0xFF;
        break;
      case Kind::Location:
        a.null = !d.plain_text(a.bytes);
        a.number = d.number();
        break;
      case Kind::Bytes:
        a.null = !d.plain_text(a.bytes);
        break;
      case Kind::ByteChar:
        a.bytes.assign(1, byte_unit(in));
        break;
      case Kind::WideChar:
      case Kind::WideCharVar:
        a.wide.assign(1, wide_unit(in));
        a.null = kind == Kind::WideCharVar && in.byte() == 0xFF;
        break;
      case Kind::OutBuffer:
        a.number = d.number();
        if (a.number > kMaxBuffer) a.number %= kMaxBuffer + 1;
        a.null = in.byte() == 0xFF;
        break;
      case Kind::Size:
      case Kind::U32:
      case Kind::I32:
      case Kind::I16:
      case Kind::Bool:
        a.number = d.number();
        if (size_param(entry.name, i) && a.number > kMaxSize) a.number %= kMaxSize + 1;
        break;
      case Kind::BoolVar:
      case Kind::U32Var:
      case Kind::BytePosition:
      case Kind::WidePosition:
        a.number = d.number();
        a.null = in.byte() == 0xFF;
        break;
      case Kind::BufferVar:
      case Kind::MadeList:
      case Kind::MadeWideList:
        a.null = in.byte() == 0xFF;
        break;
      case Kind::ByteFormat:
      case Kind::WideFormat: {
        const bool wide = kind == Kind::WideFormat;
        std::string formato;
        if (wide) {
          a.null = !d.plain_text(a.wide);
          for (zt_wchar u : WideString(a.wide.c_str()))
            formato += u < 0x80 ? static_cast<char>(u) : '\x7f';
        } else {
          a.null = !d.plain_text(a.bytes);
          formato = a.bytes.c_str();
        }
        if (!format_within_limits(formato)) return false;
        const size_t wanted = cli::format_argument_count(formato, wide);
        if (wanted > kMaxFormatArgs) return false;
        for (size_t k = 0; k < wanted; ++k) a.format_args.push_back(format_argument(in));
        break;
      }
    }
    a.same_as = alias;
    a.from = from;
    a.holds_null = holds_null;
  }
  return true;
}

// The module tags a report may carry.
bool known_tag(const char *modulo) {
  static const char *const kTags[] = {
      "zetostr (ZETOSTR.DLL)",  "widestr (ZETOSTR.DLL)",         "zetostrhex (ZETOSTR.DLL)",
      "tratatxt (ZETOSTR.DLL)", "copiafor (ZETOSTR.DLL)",        "copiaforu (ZETOSTR.DLL)",
      "ztmsgid (ZETOSTR.DLL)",  "strgetlasterror (ZETOSTR.DLL)",
  };
  for (const char *tag : kTags)
    if (std::strcmp(tag, modulo) == 0) return true;
  return false;
}

unsigned long long reports = 0;

void receive(const ztassert_informe *informe, void *) {
  ++reports;
  bool ok = informe->modulo && known_tag(informe->modulo) && informe->linea > 0;
  switch (informe->entrada) {
    case ZTASSERT_ERROR_INTERNO:
    case ZTASSERT_ERROR_INTERNO_MSG:
      // An unexpected value has an empty expression of its own.
      ok = ok && informe->expresion;
      break;
    case ZTASSERT_ERROR_INTERNO_MSG_U:
      // The caller's location text always opens with its parenthesis.
      ok = ok && informe->expresion_u && informe->mensaje_u && informe->mensaje_u[0] == '(';
      break;
    case ZTASSERT_ERROR_INTERNO_DEFAULT_ERROR:
      break;
  }
  if (!ok) {
    std::fprintf(stderr, "fuzz: a report without its texts (module %s, line %d)\n",
                 informe->modulo ? informe->modulo : "(null)", informe->linea);
    std::abort();
  }
}

// With ZT_FUZZ_TRAZA set, each input's call is shown on stderr: the way to
// read a finding.
template <class Str>
std::string shown(const Str &s) {
  std::string out;
  size_t n = 0;
  for (auto u : s) {
    if (!u) break;
    if (++n > 40) {
      out += "...(" + std::to_string(c_length(s)) + " units)";
      break;
    }
    const unsigned v = static_cast<std::make_unsigned_t<typename Str::value_type>>(u);
    if (v >= 0x20 && v < 0x7F && v != '\\') {
      out += static_cast<char>(v);
    } else {
      char buf[12];
      std::snprintf(buf, sizeof buf, "\\x{%x}", v);
      out += buf;
    }
  }
  return out;
}

void trace(const zt::cli::Entry &entry, const std::vector<cli::RawArg> &args) {
  std::fprintf(stderr, "fuzz: %s(", entry.name);
  for (size_t i = 0; i < args.size(); ++i) {
    const cli::RawArg &a = args[i];
    std::string t;
    if (a.null)
      t = "null";
    else if (a.holds_null)
      t = "&(null)";
    else if (a.same_as >= 0)
      t = "same as " + std::to_string(a.same_as) + " from " + std::to_string(a.from);
    else if (!a.bytes.empty())
      t = '"' + shown(a.bytes) + '"';
    else if (!a.wide.empty())
      t = "u\"" + shown(a.wide) + '"';
    else if (!a.entries.empty() || !a.wide_entries.empty())
      t = "list of " + std::to_string(a.entries.size() + a.wide_entries.size());
    else
      t = std::to_string(a.number);
    if (cli::kind_of(entry.params[i])->kind == cli::Kind::Location)
      t += ", " + std::to_string(static_cast<int32_t>(a.number));
    for (const std::string &f : a.format_args) t += ", " + f;
    std::fprintf(stderr, "%s%s", i ? ", " : "", t.c_str());
  }
  std::fprintf(stderr, ")\n");
}

// Output that is formed (so every result is read to its end) and dropped.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

}  // namespace
}  // namespace zt::fuzz

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  ztassert_pon_receptor(&zt::fuzz::receive, nullptr);
  std::atexit([] { std::fprintf(stderr, "fuzz: %llu reports received\n", zt::fuzz::reports); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace zt::fuzz;
  const std::vector<zt::cli::Entry> &entries = table();
  Input in(data, size);
  const zt::cli::Entry &entry = entries[in.byte() % entries.size()];
  const uint8_t setting = in.byte();
  msidioma_pon_idioma(setting % 48);
  msgids_pon_textos_con_id(setting >> 7);

  const zetomem_cuenta antes = zetomem_dame_cuenta();
  {
    std::vector<zt::cli::RawArg> args;
    if (!decode(entry, in, args)) return -1;  // not kept in the corpus
    static const bool traza = std::getenv("ZT_FUZZ_TRAZA") != nullptr;
    if (traza) trace(entry, args);
    Discard discard;
    std::ostream out(&discard);
    zt::cli::Call call(entry, std::move(args), out);
    if (call.ok()) call.run();
  }
  const zetomem_cuenta despues = zetomem_dame_cuenta();
  if (despues.bloques != antes.bloques || despues.bytes != antes.bytes) {
    std::fprintf(stderr, "fuzz: %s left %zd blocks (%zd bytes) behind\n", entry.name,
                 static_cast<ssize_t>(despues.bloques - antes.bloques),
                 static_cast<ssize_t>(despues.bytes - antes.bytes));
    std::abort();
  }
  return 0;
}

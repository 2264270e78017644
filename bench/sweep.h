// zetostr_sweep: every entry of the library at four sizes (4 KiB to
// 16 MiB characters, or as far as a 16-bit length or count takes it), each
// beside the code a user would write for the same job, on content that
// makes the entry work: partial matches for the searches, a separator every
// 25 characters for the splits, hits at 1% and 10% for the replacements, a
// mark every 20 characters for the text treatment, runs of blanks for the
// trims. scripts/bench --sweep prints the table.
//
// This header is the sweep's frame: the inputs and their generators, the
// timing of one call with its setup and release left out, the registration
// of a row and of a byte entry with its wide twin, and the peers several
// rows share. The rows are in sweep_*.cpp, one file per group of
// subjects. A row names its entry (the entries a row times together are
// joined by "+", a variant of the content follows "@"), its sizes, the
// content, how the input is prepared, the call of ours and of the peer, and
// the goal when the interface forces work the peer does not do. The byte
// entry and its wide twin share a row: `twin` makes both, the generic call
// given the entry of each width.
#ifndef ZT_BENCH_SWEEP_H
#define ZT_BENCH_SWEEP_H

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <absl/strings/escaping.h>
#include <openssl/evp.h>
#include <unicode/uchar.h>

#include "bench.h"
#include "formatea.h"
#include "strgetlasterror.h"
#include "tratatxt.h"
#include "widestr.h"
#include "zetostr.h"
#include "zetostrhex.h"
#include "ztmsgid.h"

namespace zt::sweep {

using zt::bench::Body;
template <class Ch>
using Str = std::basic_string<Ch>;
template <class Ch>
using View = std::basic_string_view<Ch>;

inline const std::vector<int64_t> kSweep = {4096, 65536, 1 << 20, 1 << 24};
// Texts the interface caps at 65,535 characters (a 16-bit length).
inline const std::vector<int64_t> kCapped = {4096, 65535};
// Texts the interface takes below 1,000 characters (a longer one is
// reported).
inline const std::vector<int64_t> kUnder1000 = {62, 999};
// Entries whose work does not depend on any text.
inline const std::vector<int64_t> kConstant = {4096};
// Splits of texts where every character is a separator (a block per piece).
inline const std::vector<int64_t> kDensePieces = {4096, 65536, 1 << 20};

// ---- The inputs -----------------------------------------------------------

// A row's input: a text, a pattern and its replacement, two characters, and
// for an entry that takes a caller-held string, the library's block.
template <class Ch>
struct In {
  using Char = Ch;
  In(Str<Ch> texto = {}, Str<Ch> patron = {}, Str<Ch> reemplazo = {})
      : t(std::move(texto)), p(std::move(patron)), q(std::move(reemplazo)) {}
  Str<Ch> t, p, q;
  Ch c = 0, d = 0;
  size_t k = 0;  // a count or position the row's call takes
  Ch *h = nullptr;
};
using Gen = In<char> (*)(size_t n);

template <class Ch>
inline Str<Ch> as(const std::string &bytes) {
  if constexpr (sizeof(Ch) == 1)
    return bytes;
  else
    return zt::bench::widen(bytes);
}

template <class Ch>
inline In<Ch> as(const In<char> &b) {
  In<Ch> in{as<Ch>(b.t), as<Ch>(b.p), as<Ch>(b.q)};
  in.c = static_cast<Ch>(b.c);
  in.d = static_cast<Ch>(b.d);
  in.k = b.k;
  return in;
}

inline std::string words(size_t n) { return zt::bench::ascii_text(n); }

// Every `step` characters, `mark` in place of the text's own.
inline std::string every(size_t n, size_t step, const std::string &mark, size_t from = 10) {
  std::string t = words(n);
  for (size_t i = from; i + mark.size() < t.size(); i += step) t.replace(i, mark.size(), mark);
  return t;
}

inline const std::string kWord = "palabrita";

inline In<char> text(size_t n) { return {words(n)}; }
// The pattern's first letters every 40 characters, the whole word last.
inline In<char> partial(size_t n) {
  std::string t = every(n, 40, " " + kWord.substr(0, 6) + " ");
  t.replace(t.size() - kWord.size() - 1, kWord.size() + 1, " " + kWord);
  return {t, kWord};
}
inline In<char> partial_upper(size_t n) {
  In<char> in = partial(n);
  in.p = zt::bench::ascii_upper(in.p);
  return in;
}
// Every position a candidate: the pattern's first letter all along, the
// whole word last.
inline In<char> dense_partial(size_t n) {
  return {std::string(n - kWord.size(), kWord[0]) + kWord, kWord};
}
inline In<char> dense_partial_upper(size_t n) {
  In<char> in = dense_partial(n);
  in.p = zt::bench::ascii_upper(in.p);
  return in;
}
// Two equal texts; the second in capitals for the comparisons that ignore
// case.
inline In<char> equal(size_t n) { return {words(n), words(n)}; }
inline In<char> equal_upper(size_t n) { return {words(n), zt::bench::ascii_upper(words(n))}; }
// The text's first and last halves as the pattern.
inline In<char> first_half(size_t n) {
  const std::string t = words(n);
  In<char> in{t, t.substr(0, n / 2)};
  in.k = n / 2;
  return in;
}
inline In<char> last_half(size_t n) {
  const std::string t = words(n);
  In<char> in{t, t.substr(n / 2)};
  in.k = n - n / 2;
  return in;
}
inline In<char> blanks(size_t n) { return {std::string(n, ' ')}; }
inline In<char> leading_blanks(size_t n) { return {std::string(n / 2, ' ') + words(n - n / 2)}; }
inline In<char> trailing_blanks(size_t n) { return {words(n - n / 2) + std::string(n / 2, ' ')}; }
inline In<char> blank_runs(size_t n) { return {every(n, 12, "    ")}; }
// A number after n - 9 blanks.
inline In<char> number(size_t n) { return {std::string(n - 9, ' ') + "123456789"}; }
inline In<char> digits(size_t n) {
  std::string t;
  for (size_t i = 0; i < n; ++i) t += static_cast<char>('0' + i % 10);
  return {t};
}
// k: the last field's number.
inline In<char> separated(size_t n) {
  In<char> in{every(n, 25, ";")};
  in.c = ';';
  in.p = ";";
  in.k = static_cast<size_t>(std::count(in.t.begin(), in.t.end(), ';'));
  return in;
}
// Every character a separator: each piece empty.
inline In<char> dense_separators(size_t n) {
  In<char> in{std::string(n, ';')};
  in.c = ';';
  in.p = ";";
  in.k = n;
  return in;
}
// One-character fields, each followed by its separator; k: the last
// field's number.
inline In<char> dense_fields(size_t n) {
  In<char> in;
  for (size_t i = 0; i < n; ++i) in.t += i % 2 ? ';' : 'x';
  in.c = ';';
  in.p = ";";
  in.k = (n + 1) / 2 - 1;
  return in;
}
// One-letter words, a space after each.
inline In<char> dense_words(size_t n) {
  In<char> in;
  for (size_t i = 0; i < n; ++i) in.t += i % 2 ? ' ' : 'x';
  return in;
}
// A comma every 25 characters, to be replaced by a semicolon.
inline In<char> commas(size_t n) {
  In<char> in{every(n, 25, ",")};
  in.c = ',';
  in.d = ';';
  return in;
}
// A text of one repeated letter, and a pattern of two of it: an occurrence
// at every position, none of them a word of its own.
inline In<char> one_letter(size_t n) { return {std::string(n, 'a'), "aa"}; }
// Mixed-case letter words, each letter about one character in sixty (the
// word's first one among them), and the word only at the end.
inline In<char> common_first_letter(size_t n) {
  return {words(n - kWord.size() - 1) + " " + kWord, kWord};
}
inline In<char> spaced(size_t n) { return {every(n, 25, "   ")}; }
inline In<char> hits(size_t n, size_t step, const char *by) {
  In<char> in{every(n, step, "abc"), "abc", by};
  in.c = 'a';
  in.d = 'b';
  return in;
}
inline In<char> hits_1pct(size_t n) { return hits(n, 300, "xyz"); }
inline In<char> hits_10pct(size_t n) { return hits(n, 30, "xyz"); }
inline In<char> growing_10pct(size_t n) { return hits(n, 30, "wxyz"); }
inline In<char> lines(size_t n) { return {every(n, 20, "\n")}; }
// Marks for storage (at signs, backslashes, colour codes) and their text
// forms, one in 20 characters.
inline In<char> marks(size_t n) {
  std::string t = words(n);
  const char *const kMarks[] = {"@", "\\", "\x03\x05"};
  size_t k = 0;
  for (size_t i = 10; i + 4 < t.size(); i += 20, ++k) {
    const std::string m = kMarks[k % 3];
    t.replace(i, m.size(), m);
  }
  return {t};
}
inline In<char> text_marks(size_t n) {
  std::string t = words(n);
  const char *const kMarks[] = {"\\@", "\\\\", "\\c05"};
  size_t k = 0;
  for (size_t i = 10; i + 5 < t.size(); i += 20, ++k) {
    const std::string m = kMarks[k % 3];
    t.replace(i, m.size(), m);
  }
  return {t};
}
// A prefix and a suffix of a quarter each.
inline In<char> ends(size_t n) {
  const std::string t = words(n);
  return {t, t.substr(0, n / 4), t.substr(n - n / 4)};
}
// The middle half replaced: k its start.
inline In<char> middle(size_t n) {
  In<char> in{words(n), "", "xyz"};
  in.k = n / 4;
  return in;
}
// Half the size as text, the whole size as the width to pad to.
inline In<char> half_text(size_t n) {
  In<char> in{words(n / 2)};
  in.k = n;
  return in;
}
// A text shorter than the width: 60,000 characters of width.
inline In<char> past_width(size_t n) {
  In<char> in{words(n)};
  in.k = 60000;
  return in;
}
inline In<char> half_width(size_t n) {
  In<char> in{words(n)};
  in.k = n / 2;
  return in;
}
// Two texts differing at one character in 16.
inline In<char> differing(size_t n) {
  std::string b = words(n);
  for (size_t i = 5; i < n; i += 16) b[i] = '#';
  return {words(n), b};
}
inline In<char> accented(size_t n) { return {zt::bench::accented_text(n)}; }
// Words with an accented letter every 7 characters (code page 1252: á é í
// ó ú ñ ü in turn): runs of plain letters between them.
inline In<char> sparse_accents(size_t n) {
  std::string t = words(n);
  static const char kAccents[] = "\xE1\xE9\xED\xF3\xFA\xF1\xFC";
  for (size_t i = 3, k = 0; i < t.size(); i += 7, ++k) t[i] = kAccents[k % 7];
  return {t};
}
inline In<char> formats(size_t n) { return {std::string("%s"), words(n)}; }
// Placeholders %1 .. %9 every 25 characters, and their nine values.
inline In<char> placeholders(size_t n) {
  std::string t = words(n);
  for (size_t i = 10, k = 0; i + 3 < t.size(); i += 25, ++k) {
    t[i] = '%';
    t[i + 1] = static_cast<char>('1' + k % 9);
  }
  return {t, "uno dos tres cuatro cinco seis siete ocho nueve"};
}
inline In<char> hex(size_t n) {
  static const char kDigits[] = "0123456789abcdef";
  std::string t;
  const std::string b = words(n / 2);
  for (unsigned char c : b) t += {kDigits[c >> 4], kDigits[c & 15]};
  return {t, b};
}
inline In<char> base64(size_t n) {
  static const char k[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string b = words(n / 4 * 3);
  std::string t;
  for (size_t i = 0; i + 2 < b.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(b[i]) << 16 |
                       static_cast<unsigned char>(b[i + 1]) << 8 |
                       static_cast<unsigned char>(b[i + 2]);
    t += {k[v >> 18], k[v >> 12 & 63], k[v >> 6 & 63], k[v & 63]};
  }
  return {t, b};
}
// A text and room for its copy, a page more than the text: the copy goes
// half a page away from the text's own place in a page (see
// zt::bench::apart).
inline In<char> copy_target(size_t n) {
  return {words(n), "", std::string(n + zt::bench::kPageBytes, ' ')};
}
// Bytes, and room for their hexadecimal text.
inline In<char> bytes(size_t n) {
  In<char> in{words(n / 2)};
  in.q.assign(n + 1, '\0');
  return in;
}

// ---- Results and their release --------------------------------------------

// What the library hands out is released through it; whatever a peer
// returns releases itself.
inline void dispose(char *&s) {
  if (s) zetostr_destruye(&s);
}
inline void dispose(zt_wchar *&s) {
  if (s) widestr_fun_destruye(&s);
}
template <class T>
inline void dispose(T &) {}

template <class Ch>
struct List {
  uint32_t n = 0;
  Ch **l = nullptr;
  List() = default;
  List(List &&o) noexcept : n(o.n), l(o.l) { o.l = nullptr, o.n = 0; }
  ~List() {
    if (!l) return;
    if constexpr (sizeof(Ch) == 1)
      zetostr_destruyeListaCadenas(n, &l);
    else
      widestr_fun_destruyeListaCadenas(n, &l);
  }
};

struct Free {
  void operator()(void *p) const { std::free(p); }
};
using Malloced = std::unique_ptr<char, Free>;

inline char *lib_copy(const char *s) { return cad_copia_cadena(s); }
inline zt_wchar *lib_copy(const zt_wchar *s) { return widestr_fun_copia(s); }

// How an iteration's input is made: read as it is, a copy the call may
// change, or the library's own block of the text (for an entry that takes
// a caller-held string; the peer then gets a copy).
enum class Prep { Read, Copy, Held };

struct Goal {
  double ratio = 1.5;
  const char *why = "";
};
// An entry that returns its text in a block of its own owes the memory
// service's zero fill of that block, where the peer's allocation is not
// cleared: at sizes past the caches, a third pass beside the length and the
// copy.
inline constexpr Goal kZeroFilledCopy{1.5, "a zero-filled block of the memory service per copy"};

using Clock = std::chrono::steady_clock;

template <class Ch, class Call>
inline Body timed(Gen gen, Prep prep, Call call, std::string label) {
  return [=](benchmark::State &state) {
    const In<Ch> base = as<Ch>(gen(static_cast<size_t>(state.range(0))));
    if (!label.empty()) state.SetLabel(label);
    for (auto _ : state) {
      // A fresh copy each time, no larger than its text, as a caller's
      // string would be: the peer then grows it as it would grow that.
      In<Ch> copia = prep == Prep::Read ? In<Ch>{} : base;
      In<Ch> *in = const_cast<In<Ch> *>(&base);
      if (prep != Prep::Read) {
        in = &copia;
        if (prep == Prep::Held) copia.h = lib_copy(copia.t.c_str());
      }
      const auto inicio = Clock::now();
      auto resultado = call(*in);
      const auto fin = Clock::now();
      zt::bench::keep(resultado);
      dispose(resultado);
      if (in->h) dispose(in->h);
      state.SetIterationTime(std::chrono::duration<double>(fin - inicio).count());
    }
  };
}

// One row: our call (given the input) and the peer's, the goal in the
// label that the table reads.
template <class Ch, class Ours, class Peer>
void row(const std::string &name, const std::vector<int64_t> &sizes, Gen gen, Prep prep, Ours ours,
         Peer peer, const char *peer_name, Goal goal = {}) {
  const std::string label =
      std::string(peer_name) + "|" + std::to_string(goal.ratio) + "|" + goal.why;
  zt::bench::add_case(name.c_str(), sizes, timed<Ch>(gen, prep, ours, label),
                      timed<Ch>(gen, prep == Prep::Held ? Prep::Copy : prep, peer, ""), true);
}

// The byte entry and its wide twin: `ours` is called with the entry of each
// width and the input.
template <class FB, class FW, class Ours, class Peer>
void twin(const std::string &byte, FB fb, const std::string &wide, FW fw,
          const std::vector<int64_t> &sizes, Gen gen, Prep prep, Ours ours, Peer peer,
          const char *peer_name, Goal goal = {}) {
  row<char>(
      byte, sizes, gen, prep, [=](In<char> &in) { return ours(fb, in); }, peer, peer_name, goal);
  row<zt_wchar>(
      wide, sizes, gen, prep, [=](In<zt_wchar> &in) { return ours(fw, in); }, peer, peer_name,
      goal);
}

// ---- Peers shared by several rows -------------------------------------------

template <class Ch>
inline Ch fold(Ch c) {
  return c >= 'A' && c <= 'Z' ? static_cast<Ch>(c - 'A' + 'a') : c;
}
template <class Ch>
inline int compare_folded(View<Ch> a, View<Ch> b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]) ? -1 : 1;
  return a.size() < b.size() ? -1 : a.size() > b.size();
}
template <class Ch>
inline size_t find_folded(View<Ch> t, View<Ch> p) {
  for (size_t i = 0; i + p.size() <= t.size(); ++i)
    if (fold(t[i]) == fold(p[0]) && compare_folded(t.substr(i, p.size()), p) == 0) return i;
  return View<Ch>::npos;
}
template <class Ch>
inline bool blank(Ch c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
template <class Ch>
inline View<Ch> trimmed_right(View<Ch> v) {
  size_t e = v.size();
  while (e && v[e - 1] == ' ') --e;
  return v.substr(0, e);
}
template <class Ch>
inline std::vector<Str<Ch>> split(View<Ch> t, Ch sep) {
  std::vector<Str<Ch>> piezas;
  for (size_t i = 0;;) {
    const size_t j = t.find(sep, i);
    piezas.emplace_back(t.substr(i, j == t.npos ? t.npos : j - i));
    if (j == t.npos) return piezas;
    i = j + 1;
  }
}
template <class Ch>
using Block = std::unique_ptr<Ch, Free>;
// A split as C code makes it where each piece must outlive the text: a
// block of its own per piece.
template <class Ch>
inline std::vector<Block<Ch>> split_into_blocks(View<Ch> t, Ch sep) {
  std::vector<Block<Ch>> piezas;
  for (size_t i = 0;;) {
    const size_t j = t.find(sep, i);
    const size_t n = (j == t.npos ? t.size() : j) - i;
    auto *pieza = static_cast<Ch *>(std::malloc((n + 1) * sizeof(Ch)));
    if (!pieza) std::abort();
    std::memcpy(pieza, t.data() + i, n * sizeof(Ch));
    pieza[n] = 0;
    piezas.emplace_back(pieza);
    if (j == t.npos) return piezas;
    i = j + 1;
  }
}
template <class Ch>
inline bool empty_piece(const Str<Ch> &p) {
  return p.empty();
}
template <class Ch>
inline bool empty_piece(const Block<Ch> &p) {
  return p.get()[0] == 0;
}
// Field k (from 0) of a text of fields separated by `sep`.
template <class Ch>
inline View<Ch> field(View<Ch> t, Ch sep, size_t k) {
  size_t i = 0;
  for (size_t n = 0; n < k; ++n) i = t.find(sep, i) + 1;
  return t.substr(i, t.find(sep, i) - i);
}
// Token k (from 0) of a text of tokens between any of the units of
// `seps`, a run of separators making no empty token: the obvious loop for
// the tokenizer's job, over the C library's spans for bytes and the view's
// searches for wide text; empty when there are fewer tokens.
inline View<char> token_of(const Str<char> &t, const Str<char> &seps, size_t k) {
  const char *p = t.c_str();
  for (size_t n = 0;; ++n) {
    p += std::strspn(p, seps.c_str());
    const size_t len = std::strcspn(p, seps.c_str());
    if (n == k || len == 0) return View<char>(p, len);
    p += len;
  }
}
template <class Ch>
inline View<Ch> token_of(const Str<Ch> &t, const Str<Ch> &seps, size_t k) {
  const View<Ch> v(t);
  for (size_t n = 0, i = 0;; ++n) {
    i = v.find_first_not_of(seps, i);
    if (i == v.npos) return {};
    const size_t j = v.find_first_of(seps, i);
    if (n == k) return v.substr(i, j - i);
    if (j == v.npos) return {};
    i = j;
  }
}
template <class Ch>
inline Str<Ch> replace_all(View<Ch> t, View<Ch> p, View<Ch> q) {
  Str<Ch> r;
  r.reserve(t.size());
  for (size_t i = 0;;) {
    const size_t j = t.find(p, i);
    r.append(t.substr(i, j == t.npos ? t.npos : j - i));
    if (j == t.npos) return r;
    r.append(q);
    i = j + p.size();
  }
}
// A copy with each character passed through `f` (which appends to the
// result): the loop any escaping or translation owes.
template <class Ch, class F>
inline Str<Ch> mapped(View<Ch> t, F f) {
  Str<Ch> r;
  r.reserve(t.size() + t.size() / 8);
  for (Ch c : t) f(r, c);
  return r;
}

template <class Ch>
inline View<Ch> view(const Str<Ch> &s) {
  return View<Ch>(s.c_str());  // measured, as the entries must
}

// A byte translation table, for the peers of the code-page conversions.
inline const auto kTranslate = [] {
  std::array<char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<char>(i < 128 ? i : i ^ 0x20);
  return t;
}();

// Blanks skipped, then digits read: the obvious number reader.
template <class Ch>
inline long long read_number(View<Ch> t) {
  size_t i = 0;
  while (i < t.size() && blank(t[i])) ++i;
  long long v = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) v = v * 10 + (t[i] - '0');
  return v;
}

// Each character of the text replaced by f(c), in place.
template <class Ch, class F>
inline auto each_character(F f) {
  return [f](In<Ch> &in) {
    for (Ch &c : in.t) c = static_cast<Ch>(f(c));
    return 0;
  };
}
// How many characters of the text f holds true for.
template <class Ch, class F>
inline auto counted(F f) {
  return [f](In<Ch> &in) {
    size_t n = 0;
    for (Ch c : in.t) n += f(c) != 0;
    return n;
  };
}
template <class Ch, class F>
inline auto reader(F f) {
  return [f](In<Ch> &in) { return f(in.t.c_str()); };
}
inline char byte_upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
inline char byte_lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
inline zt_wchar wide_upper(zt_wchar c) { return static_cast<zt_wchar>(u_toupper(c)); }
inline zt_wchar wide_lower(zt_wchar c) { return static_cast<zt_wchar>(u_tolower(c)); }
inline char translated(char c) { return kTranslate[static_cast<unsigned char>(c)]; }
// The accented letters of the texts to their base letters.
inline const auto kUnaccented = [] {
  std::array<zt_wchar, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<zt_wchar>(i);
  const char16_t *de = u"áéíóúñüÁÉÍÓÚÑÜàèç", *a = u"aeiounuAEIOUNUaec";
  for (int i = 0; de[i]; ++i) t[de[i]] = a[i];
  return t;
}();

inline const Goal kBlockPerPiece{1.5, "a block per piece and a one-entry growth per piece"};

#define ZT_PEER [](auto &in)
// The character type of a generic row's input.
#define ZT_CH typename std::decay_t<decltype(in)>::Char
#define ZT_OURS [](auto f, auto &in)

}  // namespace zt::sweep

#endif

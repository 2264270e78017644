// zetostr_barrido: every entry of the library at four sizes (4 KiB to
// 16 MiB characters, or up to 65,535 where a text or count is 16-bit),
// each beside the code a user would write for the same job, on content
// that makes the entry work: partial matches for the searches, a separator
// every 25 characters for the splits, hits at 1% and 10% for the
// replacements, a mark every 20 characters for the text treatment, runs of
// blanks for the trims. scripts/bench --sweep prints the table.
//
// A row is one line of the table below: its entry (the entries a row times
// together are joined by "+"), its sizes, the content, how the input is
// prepared, the call of ours and of the peer, and the goal when the
// interface forces work the peer does not do. Each iteration's input is
// made and each result released outside the timed call. The byte entry and
// its wide twin share a row: `twin` makes both, the generic call given the
// entry of each width.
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

namespace {

using zt::bench::Body;
// The wide form of every row is Str<zt_wchar>, which outside Windows is std::u16string. Several
// wide peers below write char16_t and u"" literals outright, so they build only where zt_wchar is
// char16_t.
template <class Ch>
using Str = std::basic_string<Ch>;
// A view owns nothing. A peer that takes one of in.t and then changes in.t must take a new one
// before it reads the text again.
template <class Ch>
using View = std::basic_string_view<Ch>;

// Sizes count characters, not bytes, so a wide row at 1 << 24 reads 32 MiB where its byte twin
// reads 16 MiB. The timed body gets the size through state.range(0) and passes it to the row's
// generator as n.
const std::vector<int64_t> kSweep = {4096, 65536, 1 << 20, 1 << 24};
// Texts the interface caps at 65,535 characters (a 16-bit length).
const std::vector<int64_t> kCapped = {4096, 65535};
// Texts the interface takes below 1,000 characters (a longer one is
// reported).
const std::vector<int64_t> kUnder1000 = {62, 999};
// Entries whose work does not depend on any text.
const std::vector<int64_t> kConstant = {4096};

// ---- The inputs -----------------------------------------------------------

// A row's input: a text, a pattern and its replacement, two characters, and
// for an entry that takes a caller-held string, the library's block.
template <class Ch>
struct In {
  using Char = Ch;
  // Not explicit on purpose of use: the generators return braced lists such as {words(n), b}, and
  // that needs a converting constructor. Strings come in by value and are moved, so a large text
  // handed over as a temporary is not copied again. The characters, k and h keep their defaults
  // unless a generator sets them afterwards.
  In(Str<Ch> texto = {}, Str<Ch> patron = {}, Str<Ch> reemplazo = {})
      : t(std::move(texto)), p(std::move(patron)), q(std::move(reemplazo)) {}
  // t is the text the call works on. p is the pattern, the second text, the format's argument or
  // the parameter list, as the row needs. q is the replacement or suffix, or room that a call
  // writes its output into.
  Str<Ch> t, p, q;
  // The separator of the split rows is c. In the character replacement c is the one looked for and
  // d the one put in its place.
  Ch c = 0, d = 0;
  size_t k = 0;  // a count or position the row's call takes
  // Set by timed() for Prep::Held and for nothing else, and released there after the call. An
  // entry that replaces the block leaves the new one here. A call that gives the block away or
  // returns it must set h to null, or the same block would be released twice, once as the result
  // and once as h.
  Ch *h = nullptr;
};
using Gen = In<char> (*)(size_t n);

// The generators build bytes alone and the wide input is made from them here, so both twins of a
// row work on the same content. With `if constexpr` the branch of the other width is dropped,
// which is needed because its return type would not match.
template <class Ch>
Str<Ch> as(const std::string &bytes) {
  if constexpr (sizeof(Ch) == 1)
    return bytes;
  else
    return zt::bench::widen(bytes);
}

// Shares its name with the string form above, and the argument picks between them: a std::string
// matches that one exactly and would need a conversion to In<char> to land here. h is not carried
// over, as a library block belongs to one width and one iteration.
template <class Ch>
In<Ch> as(const In<char> &b) {
  In<Ch> in{as<Ch>(b.t), as<Ch>(b.p), as<Ch>(b.q)};
  // A plain cast is enough because the generators put only ASCII in c and d (';', 'a' and 'b'). A
  // byte from 0x80 up could be negative as a char and would widen to 0xFFxx.
  in.c = static_cast<Ch>(b.c);
  in.d = static_cast<Ch>(b.d);
  in.k = b.k;
  return in;
}

// The generators count on two things here: that the text has n characters, and that two calls with
// the same n give the same text. equal() and differing() build their second text by calling it
// again.
std::string words(size_t n) { return zt::bench::ascii_text(n); }

// Every `step` characters, `mark` in place of the text's own.
std::string every(size_t n, size_t step, const std::string &mark, size_t from = 10) {
  // Marks overwrite characters instead of being inserted, so the text keeps its n characters. The
  // strict `<` leaves at least the last character alone. With n = 4096, a step of 25 and a
  // one-character mark, they fall at 10, 35, ... 4085, which makes 164.
  std::string t = words(n);
  for (size_t i = from; i + mark.size() < t.size(); i += step) t.replace(i, mark.size(), mark);
  return t;
}

// Nine letters. partial() scatters the first six, so a search that starts matching fails at the
// seventh letter, where a blank stands in place of the 'i'.
const std::string kWord = "palabrita";

// The plain input: no pattern, no characters, k at 0. The rows that create a string use only its
// length.
In<char> text(size_t n) { return {words(n)}; }
// The pattern's first letters every 40 characters, the whole word last.
In<char> partial(size_t n) {
  // The near match is " palabr ", eight characters of each 40.
  std::string t = every(n, 40, " " + kWord.substr(0, 6) + " ");
  // The last ten characters become a blank and the whole word, over any near match that reached
  // that far. At n = 4096 the blank is at 4086 and the word runs from 4087 to the terminator, so a
  // search must cross the full text, and a whole-word search finds a blank before and the end
  // after. The text needs at least ten characters.
  t.replace(t.size() - kWord.size() - 1, kWord.size() + 1, " " + kWord);
  return {t, kWord};
}
// Only the pattern goes to capitals. The text keeps its small letters, so the word is found only
// by a search that ignores case.
In<char> partial_upper(size_t n) {
  In<char> in = partial(n);
  in.p = zt::bench::ascii_upper(in.p);
  return in;
}
// Two equal texts; the second in capitals for the comparisons that ignore
// case.
In<char> equal(size_t n) { return {words(n), words(n)}; }
// Equal once case is ignored, so a folding comparison has no early way out and must read both
// texts to their ends.
In<char> equal_upper(size_t n) { return {words(n), zt::bench::ascii_upper(words(n))}; }
// The text's first and last halves as the pattern.
In<char> first_half(size_t n) {
  // Kept in a variable because the text is used twice, whole and as its own prefix. k repeats the
  // prefix's length for the entries that take a count instead of a pattern.
  const std::string t = words(n);
  In<char> in{t, t.substr(0, n / 2)};
  in.k = n / 2;
  return in;
}
// The pattern starts at n / 2 and so has n - n / 2 characters, one more than the first half when n
// is odd. For n = 65535 it starts at 32767 and k is 32768, which still fits the 16-bit count of
// the capped entries.
In<char> last_half(size_t n) {
  const std::string t = words(n);
  In<char> in{t, t.substr(n / 2)};
  in.k = n - n / 2;
  return in;
}
// No character ends the scan early, so the blank tests have to read up to the terminator.
In<char> blanks(size_t n) { return {std::string(n, ' ')}; }
// Half blanks, half text: a left trim has n / 2 blanks to skip and the other half to move to the
// front.
In<char> leading_blanks(size_t n) { return {std::string(n / 2, ' ') + words(n - n / 2)}; }
// The blanks come last, so a right trim has to find the end of the text and then step back over n
// / 2 of them.
In<char> trailing_blanks(size_t n) { return {words(n - n / 2) + std::string(n / 2, ' ')}; }
// Four blanks start every 12 characters, which leaves eight characters of text between runs.
// Squeezing one run to a single blank removes three characters.
In<char> blank_runs(size_t n) { return {every(n, 12, "    ")}; }
// A number after n - 9 blanks.
In<char> number(size_t n) { return {std::string(n - 9, ' ') + "123456789"}; }
// The digits go round 0 to 9, so each character passes the digit tests it is used for.
In<char> digits(size_t n) {
  std::string t;
  for (size_t i = 0; i < n; ++i) t += static_cast<char>('0' + i % 10);
  return {t};
}
// k: the last field's number.
In<char> separated(size_t n) {
  // The separator is given both as a character and as a one-character string, since some split
  // entries take one and some the other.
  In<char> in{every(n, 25, ";")};
  in.c = ';';
  in.p = ";";
  // Counted in the finished text and not worked out from the step, so a separator already in the
  // words would be included. k separators make k + 1 fields, which makes k the last field's number
  // counting from zero.
  in.k = static_cast<size_t>(std::count(in.t.begin(), in.t.end(), ';'));
  return in;
}
// Runs of three blanks, so splitting at single blanks yields two empty pieces per run, and the
// peer of the n-blanks row has to drop them.
In<char> spaced(size_t n) { return {every(n, 25, "   ")}; }
// The replacement rows use the strings "abc" and `by`; the character rows use the same text
// through c and d, turning 'a' into 'b' or removing 'a'.
In<char> hits(size_t n, size_t step, const char *by) {
  In<char> in{every(n, step, "abc"), "abc", by};
  in.c = 'a';
  in.d = 'b';
  return in;
}
// The percentage is of characters covered by matches: three in 300 here, three in 30 for the next
// two.
In<char> hits_1pct(size_t n) { return hits(n, 300, "xyz"); }
In<char> hits_10pct(size_t n) { return hits(n, 30, "xyz"); }
// Four characters for three, so the result outgrows the text by one character per hit. At n =
// 65536 there are 2185 hits, and a buffer of the text's own size is not enough.
In<char> growing_10pct(size_t n) { return hits(n, 30, "wxyz"); }
// A line break at 10, 30, 50 and so on, for the entry that turns breaks into blanks in place.
In<char> lines(size_t n) { return {every(n, 20, "\n")}; }
// Marks for storage (at signs, backslashes, colour codes) and their text
// forms, one in 20 characters.
In<char> marks(size_t n) {
  // The three marks take turns: an at sign at 10, a backslash at 30, the byte pair 3, 5 at 50, an
  // at sign again at 70. They overwrite the text, so its length stays n.
  std::string t = words(n);
  const char *const kMarks[] = {"@", "\\", "\x03\x05"};
  size_t k = 0;
  for (size_t i = 10; i + 4 < t.size(); i += 20, ++k) {
    // Made a string so that its own length drives the replace, as the marks are not equally long.
    const std::string m = kMarks[k % 3];
    t.replace(i, m.size(), m);
  }
  return {t};
}
// The escaped forms that the opposite entries read: a backslash before an at sign, a doubled
// backslash, and \c05. The longest has four characters, hence the wider margin of 5 in the loop.
In<char> text_marks(size_t n) {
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
In<char> ends(size_t n) {
  // Prefix and suffix do not overlap, and the middle half is left when both are removed: 2048
  // characters of 4096.
  const std::string t = words(n);
  return {t, t.substr(0, n / 4), t.substr(n - n / 4)};
}
// The middle half replaced: k its start.
In<char> middle(size_t n) {
  // The row that uses this replaces half the text from k on. At n = 4096 that is 2048 characters
  // from 1024, which "xyz" takes the place of, leaving 2051.
  In<char> in{words(n), "", "xyz"};
  in.k = n / 4;
  return in;
}
// Half the size as text, the whole size as the width to pad to.
In<char> half_text(size_t n) {
  // The width is never below the text's length, which the padding peers need because they subtract
  // one from the other unsigned.
  In<char> in{words(n / 2)};
  in.k = n;
  return in;
}
// The width is half the text, so the entry has to shorten it and cannot simply pad. At 65535
// characters the width is 32767, inside 16 bits.
In<char> half_width(size_t n) {
  In<char> in{words(n)};
  in.k = n / 2;
  return in;
}
// Two texts differing at one character in 16.
In<char> differing(size_t n) {
  // Positions 5, 21, 37 and so on are overwritten, so both texts keep the same length and can be
  // walked with one index.
  std::string b = words(n);
  for (size_t i = 5; i < n; i += 16) b[i] = '#';
  return {words(n), b};
}
// Letters outside ASCII, so that the case, accent and code-page rows have characters that a plain
// ASCII rule would not handle.
In<char> accented(size_t n) { return {zt::bench::accented_text(n)}; }
// Here the row's size is in p, the argument. t is just the two-character format.
In<char> formats(size_t n) { return {std::string("%s"), words(n)}; }
// Placeholders %1 .. %9 every 25 characters, and their nine values.
In<char> placeholders(size_t n) {
  // A percent sign and a digit go over the text in pairs: %1 at 10, %2 at 35, up to %9 at 210,
  // then %1 again at 235. The loop's limit of i + 3 keeps the digit inside the text.
  std::string t = words(n);
  for (size_t i = 10, k = 0; i + 3 < t.size(); i += 25, ++k) {
    t[i] = '%';
    t[i + 1] = static_cast<char>('1' + k % 9);
  }
  // Exactly nine words parted by single blanks. The peer splits them and indexes the list with
  // digit - 1, so a missing word would make %9 read past its end.
  return {t, "uno dos tres cuatro cinco seis siete ocho nueve"};
}
In<char> hex(size_t n) {
  // Small letters matter: the peer that decodes digit pairs takes anything above '9' as 'a' to
  // 'f'.
  static const char kDigits[] = "0123456789abcdef";
  std::string t;
  const std::string b = words(n / 2);
  // Read as unsigned char so that the shift cannot give a negative index. 'a' is 0x61 and adds
  // "61"; n / 2 bytes give n digits when n is even.
  for (unsigned char c : b) t += {kDigits[c >> 4], kDigits[c & 15]};
  return {t, b};
}
In<char> base64(size_t n) {
  static const char k[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // n / 4 * 3 is a multiple of three, so the text comes out as whole groups of four with no '=' at
  // the end: 4096 gives 3072 bytes and then 4096 characters again.
  const std::string b = words(n / 4 * 3);
  std::string t;
  for (size_t i = 0; i + 2 < b.size(); i += 3) {
    // Three bytes packed into 24 bits, then cut into four groups of six. "abc" is 0x616263, whose
    // groups are 24, 22, 9 and 35, and the text is "YWJj".
    const unsigned v = static_cast<unsigned char>(b[i]) << 16 |
                       static_cast<unsigned char>(b[i + 1]) << 8 |
                       static_cast<unsigned char>(b[i + 2]);
    // The first group needs no mask, since v has 24 bits and the shift by 18 leaves just six.
    t += {k[v >> 18], k[v >> 12 & 63], k[v >> 6 & 63], k[v & 63]};
  }
  return {t, b};
}
// A text and room for its copy.
In<char> copy_target(size_t n) { return {words(n), "", std::string(n, ' ')}; }
// Bytes, and room for their hexadecimal text.
In<char> bytes(size_t n) {
  // Two digits per byte, so half as many bytes give a hexadecimal text of the row's size.
  In<char> in{words(n / 2)};
  // Room for n digits and the terminator. For 4096 that is 2048 bytes in t and 4097 characters in
  // q, and the row passes q's whole size to the entry as the buffer's.
  in.q.assign(n + 1, '\0');
  return in;
}

// ---- Results and their release --------------------------------------------

// What the library hands out is released through it; whatever a peer
// returns releases itself.
void dispose(char *&s) {
  // Null is skipped here, which lets a call return a pointer that the entry under test has already
  // released and cleared.
  if (s) zetostr_destruye(&s);
}
// The wide blocks go back through the wide library's own entry. The pointer's type picks the
// overload, so the result's type decides how it is released.
void dispose(zt_wchar *&s) {
  if (s) widestr_fun_destruye(&s);
}
// Taken by whatever is not exactly a char * or zt_wchar *: numbers, strings, List, void pointers.
// A call that returns a pointer into the text therefore casts it to const void *, or the overloads
// above would try to release the middle of a block.
template <class T>
void dispose(T &) {}

// Owns a list the library made, the array and its strings. The object lives to the end of the
// iteration in timed(), past the second clock reading, so giving the list back is not part of the
// measured time.
template <class Ch>
struct List {
  // Count and array are filled through their addresses or from the entry's return value. Both must
  // be right before the destructor runs, since it passes them on together.
  uint32_t n = 0;
  Ch **l = nullptr;
  List() = default;
  // The source is emptied so that one object alone gives the array back. Declaring this also
  // removes the copy constructor, so a List cannot be duplicated by accident.
  List(List &&o) noexcept : n(o.n), l(o.l) { o.l = nullptr, o.n = 0; }
  // A null array means that nothing was made or that an entry has already destroyed the list and
  // cleared l, as the split-and-destroy row expects.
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

// One name for the copy entry of both widths, so that generic calls and timed() get a library
// block of the right type from the text's type alone.
char *lib_copy(const char *s) { return cad_copia_cadena(s); }
zt_wchar *lib_copy(const zt_wchar *s) { return widestr_fun_copia(s); }

// How an iteration's input is made: read as it is, a copy the call may
// change, or the library's own block of the text (for an entry that takes
// a caller-held string; the peer then gets a copy).
enum class Prep { Read, Copy, Held };

// What a row is held to: the ratio allowed between our time and the peer's, and the reason when
// the interface makes ours do more. Both go into the label and take no part in the measuring.
struct Goal {
  double ratio = 1.5;
  const char *why = "";
};

using Clock = std::chrono::steady_clock;

// Returns the benchmark body as a closure. It captures by value because it runs long after the row
// was registered, when row()'s own arguments are gone.
template <class Ch, class Call>
Body timed(Gen gen, Prep prep, Call call, std::string label) {
  return [=](benchmark::State &state) {
    // Built once per run of the body, before the loop, so neither the generator nor the widening
    // is timed. Its h is null, which the copies below rely on.
    const In<Ch> base = as<Ch>(gen(static_cast<size_t>(state.range(0))));
    // row() gives the label to our side and an empty one to the peer, so the fields appear once
    // per row.
    if (!label.empty()) state.SetLabel(label);
    // Kept outside the loop so that later iterations can reuse the strings' storage when the input
    // is copied again.
    In<Ch> copia;
    for (auto _ : state) {
      // A Read row hands the very same object to each iteration, so whatever a call leaves in it
      // is there for the next one. Calls that change their text need Copy or Held.
      In<Ch> *in = const_cast<In<Ch> *>(&base);
      if (prep != Prep::Read) {
        // Restores the text an earlier call may have changed, and sets h back to null, so no
        // pointer from the last iteration can be released again.
        copia = base;
        in = &copia;
        // The block comes from the library because the entry may free or replace it through its
        // own allocator. The text in copia.t stays apart from it, so an entry can be given both
        // without the two overlapping.
        if (prep == Prep::Held) copia.h = lib_copy(copia.t.c_str());
      }
      // Nothing but the call stands between the two clock readings. Anything a row does inside its
      // lambda, a preparatory copy included, is therefore counted.
      const auto inicio = Clock::now();
      // Held in a named variable so that a string or list returned by the call is destroyed at the
      // end of the iteration and not while the clock runs.
      auto resultado = call(*in);
      const auto fin = Clock::now();
      zt::bench::keep(resultado);
      dispose(resultado);
      // The entry may have put another block here; that one is released. It is null when the row
      // made no block or when its call gave the block up.
      if (in->h) dispose(in->h);
      // Seconds as a double, the unit the benchmark library takes for times measured by hand.
      state.SetIterationTime(std::chrono::duration<double>(fin - inicio).count());
    }
  };
}

// One row: our call (given the input) and the peer's, the goal in the
// label that the table reads.
template <class Ch, class Ours, class Peer>
void row(const std::string &name, const std::vector<int64_t> &sizes, Gen gen, Prep prep, Ours ours,
         Peer peer, const char *peer_name, Goal goal = {}) {
  // Three fields parted by '|': peer, ratio, reason. std::to_string writes six decimals, so the
  // strtod row's label is "strtod|1.500000|" with an empty reason. No name or reason below
  // contains the bar.
  const std::string label =
      std::string(peer_name) + "|" + std::to_string(goal.ratio) + "|" + goal.why;
  // The peer knows nothing of the library's block, so a Held row becomes Copy for it: it still
  // gets a fresh text it may change, without a library copy made for nothing.
  zt::bench::add_case(name.c_str(), sizes, timed<Ch>(gen, prep, ours, label),
                      timed<Ch>(gen, prep == Prep::Held ? Prep::Copy : prep, peer, ""), true);
}

// The byte entry and its wide twin: `ours` is called with the entry of each
// width and the input.
template <class FB, class FW, class Ours, class Peer>
void twin(const char *byte, FB fb, const char *wide, FW fw, const std::vector<int64_t> &sizes,
          Gen gen, Prep prep, Ours ours, Peer peer, const char *peer_name, Goal goal = {}) {
  // Binds the entry of this width to the generic call, so that row() sees a callable that takes
  // only the input. The peer needs no binding: the same generic lambda is instantiated again for
  // each width.
  row<char>(
      byte, sizes, gen, prep, [=](In<char> &in) { return ours(fb, in); }, peer, peer_name, goal);
  // The same content, widened, under the wide entry's name. A change to the row's lambdas, sizes
  // or goal reaches both widths at once.
  row<zt_wchar>(
      wide, sizes, gen, prep, [=](In<zt_wchar> &in) { return ours(fw, in); }, peer, peer_name,
      goal);
}

// ---- Peers shared by several rows -------------------------------------------

template <class Ch>
Ch fold(Ch c) {
  // ASCII letters only. An accented letter is returned as it came, and so is a unit above 0x7F in
  // a wide text.
  return c >= 'A' && c <= 'Z' ? static_cast<Ch>(c - 'A' + 'a') : c;
}
// Gives -1, 0 or 1. "ab" and "AB" give 0; "ab" and "ABC" give -1, because a text that is the start
// of another sorts first.
template <class Ch>
int compare_folded(View<Ch> a, View<Ch> b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]) ? -1 : 1;
  // Reached when the common part is equal. The second test is a bool, so it yields 1 when a is
  // longer and 0 when the lengths match.
  return a.size() < b.size() ? -1 : a.size() > b.size();
}
// The pattern must not be empty, as its first character is read. Comparing that character first
// avoids a call to compare_folded at most positions of ordinary text.
template <class Ch>
size_t find_folded(View<Ch> t, View<Ch> p) {
  // Written as a sum so that a pattern longer than the text gives no iterations. t.size() -
  // p.size() would wrap round to a huge number.
  for (size_t i = 0; i + p.size() <= t.size(); ++i)
    if (fold(t[i]) == fold(p[0]) && compare_folded(t.substr(i, p.size()), p) == 0) return i;
  return View<Ch>::npos;
}
// Blank, tab and the two line-break characters. The trims below do not use it: they take off the
// blank character alone.
template <class Ch>
bool blank(Ch c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
template <class Ch>
View<Ch> trimmed_right(View<Ch> v) {
  // Counts down from the end and stops at 0, so a text of blanks gives an empty view and t[-1] is
  // never read. No characters are copied.
  size_t e = v.size();
  while (e && v[e - 1] == ' ') --e;
  return v.substr(0, e);
}
template <class Ch>
std::vector<Str<Ch>> split(View<Ch> t, Ch sep) {
  // The list always has one piece more than there are separators. "a;;b" gives "a", an empty piece
  // and "b", and an empty text gives one empty piece.
  std::vector<Str<Ch>> piezas;
  for (size_t i = 0;;) {
    const size_t j = t.find(sep, i);
    // With no separator left, the piece runs to the end of the text, the last field included.
    piezas.emplace_back(t.substr(i, j == t.npos ? t.npos : j - i));
    if (j == t.npos) return piezas;
    i = j + 1;
  }
}
// One pass from left to right. The pattern must not be empty: it would be found at i itself and i
// would never move on.
template <class Ch>
Str<Ch> replace_all(View<Ch> t, View<Ch> p, View<Ch> q) {
  Str<Ch> r;
  // Enough when the replacement is no longer than the pattern. A longer one makes the string grow
  // on the way, which the "@10pct_longer" rows time.
  r.reserve(t.size());
  for (size_t i = 0;;) {
    const size_t j = t.find(p, i);
    r.append(t.substr(i, j == t.npos ? t.npos : j - i));
    if (j == t.npos) return r;
    r.append(q);
    // The search goes on after the match in the source text, so what was put in is not searched
    // again. "abc1abc" with "wxyz" for "abc" gives "wxyz1wxyz", nine characters from seven.
    i = j + p.size();
  }
}
// A copy with each character passed through `f` (which appends to the
// result): the loop any escaping or translation owes.
template <class Ch, class F>
Str<Ch> mapped(View<Ch> t, F f) {
  // f may append none, one or several characters, so the result's length is unknown beforehand.
  Str<Ch> r;
  // An eighth more than the text. The marks() input grows by four characters in 60 when escaped,
  // about a fifteenth, so its marks stay within this room.
  r.reserve(t.size() + t.size() / 8);
  for (Ch c : t) f(r, c);
  return r;
}

// Stops at the first zero character, as an entry given a bare pointer does, and so puts the cost
// of finding the length on the peer's side too. The view points into s and must not be used after
// s changes.
template <class Ch>
View<Ch> view(const Str<Ch> &s) {
  return View<Ch>(s.c_str());  // measured, as the entries must
}

// A byte translation table, for the peers of the code-page conversions.
const auto kTranslate = [] {
  // ASCII bytes map to themselves and the upper half has bit 0x20 flipped, so 0xC1 gives 0xE1. The
  // loops that use it cost one lookup per byte whatever the table holds, so its values do not
  // matter to the time.
  std::array<char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<char>(i < 128 ? i : i ^ 0x20);
  return t;
}();

// Blanks skipped, then digits read: the obvious number reader.
template <class Ch>
long long read_number(View<Ch> t) {
  // Takes no sign and stops at the first character that is not a digit. Without digits the answer
  // is 0.
  size_t i = 0;
  while (i < t.size() && blank(t[i])) ++i;
  long long v = 0;
  // No check for overflow. number() ends in 123456789, which fits even a 32-bit integer, so the
  // sum stays far from the limit.
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) v = v * 10 + (t[i] - '0');
  return v;
}

// Shared by the rows that split a text into a list, where the entry's interface asks for a
// separate block for each string and the peer's vector can grow in larger steps.
const Goal kBlockPerPiece{1.5, "a block per piece and a one-entry growth per piece"};
const Goal kLengthPerCall{1.5, "the text's length is owed by each call"};

// ---- The rows ---------------------------------------------------------------

#define ZT_PEER [](auto &in)
// The character type of a generic row's input.
#define ZT_CH typename std::decay_t<decltype(in)>::Char
// Opens a generic lambda whose body follows at the place of use. twin() calls it with the byte
// entry and an In<char>, then with the wide entry and an In<zt_wchar>. The parameter must be
// called `in`, because ZT_CH takes its type from that name.
#define ZT_OURS [](auto f, auto &in)

// The rows are registered while this variable is being initialised, by a lambda called on the
// spot. Variables of one source file are initialised in the order they are written, so the size
// lists, kWord, kTranslate and the goals must stay above it; below it they would be read before
// they exist.
int registered = [] {
  using P = Prep;
  // Creation and copies.
  row<char>(
      "creacadena", kSweep, text, P::Read, [](In<char> &in) { return creacadena(in.t.size()); },
      ZT_PEER { return Str<char>(in.t.size(), ' '); }, "std::string(n)");
  // The input's text is not read, just its length, so this times the block and the fill. The peer
  // fills with the same character.
  row<char>(
      "creacadena_con_caracter", kSweep, text, P::Read,
      [](In<char> &in) { return creacadena_con_caracter(in.t.size(), 'x'); },
      ZT_PEER { return Str<char>(in.t.size(), 'x'); }, "std::string(n, c)");
  row<zt_wchar>(
      "widestr_nousar_creacadena", kSweep, text, P::Read,
      [](In<zt_wchar> &in) { return widestr_nousar_creacadena(in.t.size()); },
      ZT_PEER { return Str<zt_wchar>(in.t.size(), u' '); }, "u16string(n)");
  row<zt_wchar>(
      "widestr_nousar_creacadena_con_caracter", kSweep, text, P::Read,
      [](In<zt_wchar> &in) { return widestr_nousar_creacadena_con_caracter(in.t.size(), u'x'); },
      ZT_PEER { return Str<zt_wchar>(in.t.size(), u'x'); }, "u16string(n, c)");
  // Both sides start from a bare pointer, so both pay for finding the length before they copy.
  // Passing in.t to the peer would spare it that step.
  twin(
      "cad_copia_cadena", cad_copia_cadena, "widestr_fun_copia", widestr_fun_copia, kSweep, text,
      P::Read, ZT_OURS { return f(in.t.c_str()); }, ZT_PEER { return Str<ZT_CH>(in.t.c_str()); },
      "string(const Ch *)");
  twin(
      "cad_copia_cadena_opcional", cad_copia_cadena_opcional, "widestr_fun_copia_opcional",
      widestr_fun_copia_opcional, kSweep, text, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER { return Str<ZT_CH>(in.t.c_str()); }, "string(const Ch *)");
  // f is the release entry and the copy is made inside the timed call, so the pair is timed
  // together. The pointer is returned after f has had it: the row counts on f leaving it null,
  // since dispose() would otherwise release it again. The peer's string is a temporary, so it too
  // is made and destroyed within its time.
  twin(
      "cad_copia_cadena+zetostr_destruye", zetostr_destruye,
      "widestr_fun_copia+widestr_fun_destruye", widestr_fun_destruye, kSweep, text, P::Read,
      ZT_OURS {
        auto *copia = lib_copy(in.t.c_str());
        f(&copia);
        return copia;
      },
      ZT_PEER { return Str<ZT_CH>(in.t.c_str()).size(); }, "string copy and destruction");
  twin(
      "cad_copia_cadena+zetostr_destruye_opcional", zetostr_destruye_opcional,
      "widestr_fun_copia+widestr_fun_destruye_opcional", widestr_fun_destruye_opcional, kSweep,
      text, P::Read,
      ZT_OURS {
        auto *copia = lib_copy(in.t.c_str());
        f(&copia);
        return copia;
      },
      ZT_PEER { return Str<ZT_CH>(in.t.c_str()).size(); }, "string copy and destruction");
  // The target starts as null, so there is no old block to deal with. decltype gives it the
  // pointer type of the width, and the copy left in it is returned to be released after the
  // timing.
  twin(
      "zetostr_copia_si_no_null", zetostr_copia_si_no_null, "widestr_fun_copia_si_no_null",
      widestr_fun_copia_si_no_null, kSweep, text, P::Read,
      ZT_OURS {
        decltype(lib_copy(in.t.c_str())) destino = nullptr;
        f(&destino, in.t.c_str());
        return destino;
      },
      ZT_PEER { return Str<ZT_CH>(in.t.c_str()); }, "string(const Ch *)");
  // The comma drops whatever the entry returns and gives a plain 0, so dispose() has nothing to do
  // for it. The new block is left in in.h, which timed() releases.
  twin(
      "zetostr_sustituye", zetostr_sustituye, "widestr_fun_sustituye", widestr_fun_sustituye,
      kSweep, text, P::Held, ZT_OURS { return f(&in.h, in.t.c_str()), 0; },
      ZT_PEER { return in.q.assign(in.t.c_str()).size(); }, "string::assign");
  row<zt_wchar>(
      "widestr_fun_sustituye_opcional", kSweep, text, P::Held,
      [](In<zt_wchar> &in) { return widestr_fun_sustituye_opcional(&in.h, in.t.c_str()), 0; },
      ZT_PEER { return in.q.assign(in.t.c_str()).size(); }, "string::assign");
  // The two texts are equal, so the peer's comparison runs to the end and its assignment is not
  // reached. Different texts would time the copy as well.
  row<char>(
      "zetostr_sustituye_cadena", kSweep, equal, P::Held,
      [](In<char> &in) {
        // The entry reports through this variable whether the text changed; returning it keeps the
        // answer in use.
        zt_bool cambios = 0;
        zetostr_sustituye_cadena(&in.h, in.p.c_str(), &cambios);
        return cambios;
      },
      ZT_PEER {
        const bool cambia = in.t != in.p;
        if (cambia) in.t = in.p;
        return cambia;
      },
      "compare, then assign");
  twin(
      "cad_longitud_cadena", cad_longitud_cadena, "widestr_fun_longitud", widestr_fun_longitud,
      kSweep, text, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER { return view(in.t).size(); }, "strlen / char_traits::length");
  // The peer reads one character at any size, so its time is flat over the sweep and an entry that
  // measured the text would stand out at the larger ones.
  twin(
      "cad_es_cadena_vacia", cad_es_cadena_vacia, "widestr_fun_es_cadena_vacia",
      widestr_fun_es_cadena_vacia, kSweep, text, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER { return in.t[0] == 0; }, "s[0] == 0");

  // Joins and lists.
  twin(
      "cad_concatena", cad_concatena, "widestr_fun_cad_concatena", widestr_fun_cad_concatena,
      kSweep, equal, P::Held, ZT_OURS { return f(&in.h, in.p.c_str()), 0; },
      ZT_PEER { return in.t.append(view(in.p)).size(); }, "string::append",
      Goal{1.5, "both lengths and a block of the joined length + 1 per call"});
  twin(
      "cad_concatena_caracter", cad_concatena_caracter, "widestr_fun_concatena_caracter",
      widestr_fun_concatena_caracter, kSweep, text, P::Held, ZT_OURS { return f(&in.h, 'x'), 0; },
      ZT_PEER { return in.t.append(1, 'x').size(); }, "string::push_back",
      Goal{1.5, "the text's length and a block of length + 2 per call"});
  // The entry takes the address of a second library block, so that block has to be made inside the
  // timed call; the goal's reason says so.
  row<char>(
      "cad_concatena_original", kSweep, equal, P::Held,
      [](In<char> &in) {
        char *segunda = cad_copia_cadena(in.p.c_str());
        cad_concatena_original(&in.h, &segunda);
        // Returned so that a block the entry did not take would still be released. If the entry
        // released it, it must have left null here.
        return segunda;
      },
      ZT_PEER { return in.t.append(view(in.p)).size(); }, "string::append",
      Goal{1.5, "the second text copied before the call, released by it"});
  twin(
      "zetostr_inserta_al_principio", zetostr_inserta_al_principio,
      "widestr_fun_inserta_al_principio", widestr_fun_inserta_al_principio, kSweep, equal, P::Held,
      ZT_OURS { return f(&in.h, in.p.c_str()), 0; },
      ZT_PEER { return in.t.insert(0, view(in.p)).size(); }, "string::insert(0)");
  // The target starts as null and receives the joined text. The peer builds a string from each
  // side and puts the same " - " between them.
  row<char>(
      "zetostr_union_si_no_null", kSweep, equal, P::Read,
      [](In<char> &in) {
        char *destino = nullptr;
        zetostr_union_si_no_null(&destino, in.t.c_str(), in.p.c_str());
        return destino;
      },
      ZT_PEER { return Str<char>(view(in.t)) + " - " + Str<char>(view(in.p)); }, "a + \" - \" + b");
  row<zt_wchar>(
      "widestr_fun_concatena", kSweep, equal, P::Read,
      [](In<zt_wchar> &in) { return widestr_fun_concatena(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return Str<zt_wchar>(view(in.t)) + Str<zt_wchar>(view(in.p)); }, "a + b");
  // The list starts empty, a null array and a count of 0, so one line is added and no earlier
  // array is carried over. The destructor of List gives it back after the timing.
  twin(
      "cad_anade_linea", cad_anade_linea, "widestr_fun_anade_linea", widestr_fun_anade_linea,
      kSweep, text, P::Read,
      ZT_OURS {
        List<ZT_CH> lista;
        f(&lista.l, in.t.c_str(), &lista.n);
        return lista;
      },
      ZT_PEER {
        std::vector<Str<ZT_CH>> lista;
        lista.emplace_back(in.t.c_str());
        return lista.size();
      },
      "vector<string>::emplace_back");
  row<char>(
      "cad_anade_linea_sin_interpretar", kSweep, text, P::Read,
      [](In<char> &in) {
        List<char> lista;
        cad_anade_linea_sin_interpretar(&lista.l, in.t.c_str(), &lista.n);
        return lista;
      },
      ZT_PEER {
        std::vector<Str<char>> lista;
        lista.emplace_back(in.t.c_str());
        return lista.size();
      },
      "vector<string>::emplace_back");
  // All blanks, so the answer is no and is known only at the terminator. One letter near the start
  // would make the row measure almost nothing.
  twin(
      "zetostr_hay_texto", zetostr_hay_texto, "widestr_fun_hay_texto", widestr_fun_hay_texto,
      kSweep, blanks, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER {
        for (auto c : view(in.t))
          if (!blank(c)) return true;
        return false;
      },
      "blank-skipping loop");

  // Comparisons: equal texts, read to their ends.
  twin(
      "cad_cadenas_compara", cad_cadenas_compara, "widestr_fun_compara", widestr_fun_compara,
      kSweep, equal_upper, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return compare_folded(view(in.t), view(in.p)); }, "ASCII folding loop");
  // Equal in case too, unlike the row above, since one differing capital would end this comparison
  // at once.
  twin(
      "cad_cadenas_compara_distinguiendo_may_y_min", cad_cadenas_compara_distinguiendo_may_y_min,
      "widestr_fun_compara_distinguiendo_may_y_min", widestr_fun_compara_distinguiendo_may_y_min,
      kSweep, equal, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return view(in.t).compare(view(in.p)); }, "string_view::compare");
  row<zt_wchar>(
      "widestr_fun_compara_sin_locale_distinguiendo_may_y_min", kSweep, equal, P::Read,
      [](In<zt_wchar> &in) {
        return widestr_fun_compara_sin_locale_distinguiendo_may_y_min(in.t.c_str(), in.p.c_str());
      },
      ZT_PEER { return view(in.t).compare(view(in.p)); }, "u16string_view::compare");
  twin(
      "cad_cadenas_compara_lexico_graficamente", cad_cadenas_compara_lexico_graficamente,
      "widestr_fun_cadenas_compara_lexico_graficamente",
      widestr_fun_cadenas_compara_lexico_graficamente, kSweep, equal_upper, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return compare_folded(view(in.t), view(in.p)); }, "folding loop");
  twin(
      "cad_cadenas_iguales", cad_cadenas_iguales, "widestr_fun_cadenas_iguales",
      widestr_fun_cadenas_iguales, kSweep, equal, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return view(in.t) == view(in.p); }, "string_view ==");
  twin(
      "cad_cadenas_iguales_may_o_min", cad_cadenas_iguales_may_o_min,
      "widestr_fun_cadenas_iguales_may_o_min", widestr_fun_cadenas_iguales_may_o_min, kSweep,
      equal_upper, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return compare_folded(view(in.t), view(in.p)) == 0; }, "ASCII folding loop");

  // Searches: partial matches all along, the word at the end.
  twin(
      "cad_es_subcadena", cad_es_subcadena, "widestr_fun_es_subcadena", widestr_fun_es_subcadena,
      kSweep, partial, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return view(in.t).find(view(in.p)) != View<ZT_CH>::npos; }, "string_view::find");
  // Pattern in capitals, text in small letters: the near matches still cost the folding search six
  // letters before they fail.
  twin(
      "cad_es_subcadena_may_min", cad_es_subcadena_may_min, "widestr_fun_es_subcadena_may_o_min",
      widestr_fun_es_subcadena_may_o_min, kSweep, partial_upper, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return find_folded(view(in.t), view(in.p)) != View<ZT_CH>::npos; },
      "folding search loop");
  twin(
      "cad_es_subcadena_inicial", cad_es_subcadena_inicial, "widestr_fun_es_subcadena_inicial",
      widestr_fun_es_subcadena_inicial, kSweep, first_half, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return view(in.t).substr(0, in.p.size()) == view(in.p); }, "starts_with");
  // A prefix equal in case as well, so both letters of a pair fold to the same value and the
  // comparison reads the whole half.
  twin(
      "cad_es_subcadena_inicial_may_o_min", cad_es_subcadena_inicial_may_o_min,
      "widestr_fun_es_subcadena_inicial_may_o_min", widestr_fun_es_subcadena_inicial_may_o_min,
      kSweep, first_half, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return compare_folded(view(in.t).substr(0, in.p.size()), view(in.p)) == 0; },
      "folding starts_with");
  // The peer checks the sizes before it subtracts them, since a pattern longer than the text would
  // wrap the start round to a position past the end.
  twin(
      "cad_es_subcadena_final", cad_es_subcadena_final, "widestr_fun_es_subcadena_final",
      widestr_fun_es_subcadena_final, kSweep, last_half, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER {
        const auto t = view(in.t);
        const auto p = view(in.p);
        return t.size() >= p.size() && t.substr(t.size() - p.size()) == p;
      },
      "strlen + ends_with");
  twin(
      "cad_es_subcadena_final_may_o_min", cad_es_subcadena_final_may_o_min,
      "widestr_fun_es_subcadena_final_may_o_min", widestr_fun_es_subcadena_final_may_o_min, kSweep,
      last_half, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER {
        const auto t = view(in.t);
        const auto p = view(in.p);
        return t.size() >= p.size() && compare_folded(t.substr(t.size() - p.size()), p) == 0;
      },
      "strlen + folding ends_with");
  // (A found word is a pointer into the text: nothing to release.)
  twin(
      "cad_busca_palabra", cad_busca_palabra, "widestr_fun_busca_palabra",
      widestr_fun_busca_palabra, kSweep, partial, P::Read,
      ZT_OURS { return static_cast<const void *>(f(in.t.c_str(), in.p.c_str())); },
      ZT_PEER {
        const auto t = view(in.t);
        for (size_t i = t.find(view(in.p)); i != t.npos; i = t.find(view(in.p), i + 1)) {
          // One past the match. For n = 4096 the word is found at 4087 and e is 4096, the text's
          // end.
          const size_t e = i + in.p.size();
          // A word is bounded by a blank or by the text's own edge on both sides. Where a match
          // fails this, the loop goes on from the next character, not from the end of the match.
          if ((i == 0 || t[i - 1] == ' ') && (e == t.size() || t[e] == ' ')) return i;
        }
        return t.npos;
      },
      "string_view::find + boundary");
  row<char>(
      "cad_es_palabra_inicial", kSweep, first_half, P::Read,
      [](In<char> &in) { return cad_es_palabra_inicial(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return view(in.t).substr(0, in.p.size()) == view(in.p); }, "starts_with");
  twin(
      "cad_es_cadena_en_blanco", cad_es_cadena_en_blanco, "widestr_fun_es_cadena_en_blanco",
      widestr_fun_es_cadena_en_blanco, kSweep, blanks, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER {
        for (auto c : view(in.t))
          if (!blank(c)) return false;
        return true;
      },
      "blank-skipping loop");
  // One character is read however long the text is, so the peer's times should not move with the
  // size.
  twin(
      "cad_obten_primer_char_cadena", cad_obten_primer_char_cadena,
      "widestr_fun_obten_primer_char_cadena", widestr_fun_obten_primer_char_cadena, kSweep, text,
      P::Read, ZT_OURS { return f(in.t.c_str()); }, ZT_PEER { return in.t[0]; }, "s[0]");
  row<zt_wchar>(
      "widestr_fun_strchr", kSweep, partial, P::Read,
      [](In<zt_wchar> &in) {
        // The result points into the text. As a const void * it passes through dispose()
        // untouched.
        return static_cast<const void *>(widestr_fun_strchr(in.t.c_str(), u'\n'));
      },
      ZT_PEER { return std::char_traits<char16_t>::find(in.t.c_str(), in.t.size() + 1, u'\n'); },
      "char_traits::find");
  // A search for a single character, with the peer measuring the text first through view() and
  // then scanning it again.
  row<zt_wchar>(
      "tratatxt_texto_posee_salto_linea", kSweep, text, P::Read,
      [](In<zt_wchar> &in) { return tratatxt_texto_posee_salto_linea(in.t.c_str()); },
      ZT_PEER { return view(in.t).find(u'\n') != View<char16_t>::npos; },
      "u16string_view::find(ch)");

  // Case and code-page conversions, in place.
  row<char>(
      "cad_convertir_a_mayusculas", kSweep, accented, P::Copy,
      [](In<char> &in) { return cad_convertir_a_mayusculas(in.t.data()), 0; },
      ZT_PEER {
        for (char &c : in.t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return 0;
      },
      "toupper loop");
  // Needs a fresh copy per iteration: the second call would otherwise get a text already in small
  // letters. The cast to unsigned char in the peer is required, because tolower is undefined for a
  // negative value and accented bytes are negative where char is signed.
  row<char>(
      "cad_convertir_a_minusculas", kSweep, accented, P::Copy,
      [](In<char> &in) { return cad_convertir_a_minusculas(in.t.data()), 0; },
      ZT_PEER {
        for (char &c : in.t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return 0;
      },
      "tolower loop");
  // ICU's u_toupper maps one character to one, so the text can be changed in place without
  // growing.
  row<zt_wchar>(
      "widestr_fun_convertir_a_mayusculas", kSweep, accented, P::Copy,
      [](In<zt_wchar> &in) { return widestr_fun_convertir_a_mayusculas(in.t.data()), 0; },
      ZT_PEER {
        for (auto &c : in.t) c = static_cast<char16_t>(u_toupper(c));
        return 0;
      },
      "u_toupper loop");
  row<zt_wchar>(
      "widestr_fun_convertir_a_minusculas", kSweep, accented, P::Copy,
      [](In<zt_wchar> &in) { return widestr_fun_convertir_a_minusculas(in.t.data()), 0; },
      ZT_PEER {
        for (auto &c : in.t) c = static_cast<char16_t>(u_tolower(c));
        return 0;
      },
      "u_tolower loop");
  row<zt_wchar>(
      "widestr_convertir_caracter_a_mayusculas", kSweep, accented, P::Copy,
      [](In<zt_wchar> &in) {
        // One call across the library's boundary per unit, which the plain loop of the peer pays
        // as well for u_toupper. The size is the number of calls.
        for (auto &c : in.t) c = widestr_convertir_caracter_a_mayusculas(c);
        return 0;
      },
      ZT_PEER {
        for (auto &c : in.t) c = static_cast<char16_t>(u_toupper(c));
        return 0;
      },
      "u_toupper loop", Goal{1.5, "a call per character (each unit of the text here)"});
  row<zt_wchar>(
      "widestr_convertir_caracter_a_minusculas", kSweep, accented, P::Copy,
      [](In<zt_wchar> &in) {
        for (auto &c : in.t) c = widestr_convertir_caracter_a_minusculas(c);
        return 0;
      },
      ZT_PEER {
        for (auto &c : in.t) c = static_cast<char16_t>(u_tolower(c));
        return 0;
      },
      "u_tolower loop", Goal{1.5, "a call per character (each unit of the text here)"});
  // Prep::Copy, since accents taken off in one iteration would be missing in the next.
  row<zt_wchar>(
      "widestr_fun_convertir_cadena_sin_acentos", kSweep, accented, P::Copy,
      [](In<zt_wchar> &in) { return widestr_fun_convertir_cadena_sin_acentos(in.t.data()), 0; },
      ZT_PEER {
        static const auto kTable = [] {
          // Built once, on the peer's first call. Each entry starts as its own value, so a letter
          // not listed stays as it is; units from 256 up skip the table altogether.
          std::array<char16_t, 256> t{};
          for (int i = 0; i < 256; ++i) t[i] = static_cast<char16_t>(i);
          // Two strings read in step, 17 letters each: 'á' at the first place becomes 'a', 'ç' at
          // the last becomes 'c'. They must keep the same length and hold only letters below 256,
          // the size of the table.
          const char16_t *de = u"áéíóúñüÁÉÍÓÚÑÜàèç", *a = u"aeiounuAEIOUNUaec";
          for (int i = 0; de[i]; ++i) t[de[i]] = a[i];
          return t;
        }();
        for (auto &c : in.t)
          if (c < 256) c = kTable[c];
        return 0;
      },
      "256-entry table loop");
  // One entry, three rows, told apart by the suffix after '@'. The mode is captured by the
  // lambdas, so they are written out here and do not use ZT_PEER, which captures nothing.
  for (int modo : {0, 1, 2}) {
    static const char *const kNames[] = {"cad_convertir_ansi_cadena@modo0",
                                         "cad_convertir_ansi_cadena@modo1",
                                         "cad_convertir_ansi_cadena@modo2"};
    // The looser reason goes to mode 0 alone; the other two are held to the default goal with no
    // excuse.
    const Goal goal = modo == 0 ? Goal{1.5, "a language query per byte"} : Goal{};
    row<char>(
        kNames[modo], kSweep, accented, P::Copy,
        [modo](In<char> &in) { return cad_convertir_ansi_cadena(in.t.data(), modo), 0; },
        [modo](In<char> &in) {
          // Mode 1 changes nothing: there is nothing to do.
          if (modo != 1)
            for (char &c : in.t) c = kTranslate[static_cast<unsigned char>(c)];
          // In mode 1 the peer does no work at all, so its time is little more than that of the
          // two clock readings.
          return 0;
        },
        modo == 1 ? "nothing" : "256-entry table loop", goal);
  }
  row<char>(
      "cad_convertir_cadena_ansi_ascii", kSweep, accented, P::Copy,
      [](In<char> &in) { return cad_convertir_cadena_ansi_ascii(in.t.data()), 0; },
      ZT_PEER {
        for (char &c : in.t) c = kTranslate[static_cast<unsigned char>(c)];
        return 0;
      },
      "256-entry table loop");
  // The same table serves this direction too: flipping one bit twice gives the byte back, and a
  // byte of the upper half stays in the upper half.
  row<char>(
      "cad_convertir_cadena_ascii_ansi", kSweep, accented, P::Copy,
      [](In<char> &in) { return cad_convertir_cadena_ascii_ansi(in.t.data()), 0; },
      ZT_PEER {
        for (char &c : in.t) c = kTranslate[static_cast<unsigned char>(c)];
        return 0;
      },
      "256-entry table loop");

  // Number readers: blanks, then the number.
  row<char>(
      "cad_atof", kSweep, number, P::Read, [](In<char> &in) { return cad_atof(in.t.c_str()); },
      ZT_PEER { return std::strtod(in.t.c_str(), nullptr); }, "strtod");
  // Nearly all of the time goes on skipping n - 9 blanks; the nine digits at the end cost the same
  // at each size.
  row<char>(
      "cad_atoi", kSweep, number, P::Read, [](In<char> &in) { return cad_atoi(in.t.c_str()); },
      ZT_PEER { return std::strtol(in.t.c_str(), nullptr, 10); }, "strtol");
  row<char>(
      "cad_atoi64", kSweep, number, P::Read, [](In<char> &in) { return cad_atoi64(in.t.c_str()); },
      ZT_PEER { return std::strtoll(in.t.c_str(), nullptr, 10); }, "strtoll");
  row<char>(
      "cad_atol", kSweep, number, P::Read, [](In<char> &in) { return cad_atol(in.t.c_str()); },
      ZT_PEER { return std::strtol(in.t.c_str(), nullptr, 10); }, "strtol");
  // The standard library has no number reader for char16_t texts, so the wide peers use
  // read_number(). The cast makes its answer a double, like the entry's.
  row<zt_wchar>(
      "widestr_fun_atof", kSweep, number, P::Read,
      [](In<zt_wchar> &in) { return widestr_fun_atof(in.t.c_str()); },
      ZT_PEER { return static_cast<double>(read_number(view(in.t))); }, "skip-and-digits loop");
  row<zt_wchar>(
      "widestr_fun_atoi", kSweep, number, P::Read,
      [](In<zt_wchar> &in) { return widestr_fun_atoi(in.t.c_str()); },
      ZT_PEER { return read_number(view(in.t)); }, "skip-and-digits loop");
  row<zt_wchar>(
      "widestr_fun_atoi64", kSweep, number, P::Read,
      [](In<zt_wchar> &in) { return widestr_fun_atoi64(in.t.c_str()); },
      ZT_PEER { return read_number(view(in.t)); }, "skip-and-digits loop");
  row<zt_wchar>(
      "widestr_fun_atol", kSweep, number, P::Read,
      [](In<zt_wchar> &in) { return widestr_fun_atol(in.t.c_str()); },
      ZT_PEER { return read_number(view(in.t)); }, "skip-and-digits loop");
  // The same input serves the unsigned reader, since the number carries no sign.
  row<zt_wchar>(
      "widestr_fun_atoul", kSweep, number, P::Read,
      [](In<zt_wchar> &in) { return widestr_fun_atoul(in.t.c_str()); },
      ZT_PEER { return read_number(view(in.t)); }, "skip-and-digits loop");
  // Character tests, one call for each character of a text.
  row<char>(
      "zetostr_es_digito", kSweep, digits, P::Read,
      [](In<char> &in) {
        size_t n = 0;
        // `!= 0` turns any true answer into 1, so the sum is a count. Adding the answers up keeps
        // each call's result in use.
        for (char c : in.t) n += zetostr_es_digito(c) != 0;
        return n;
      },
      ZT_PEER {
        size_t n = 0;
        for (char c : in.t) n += std::isdigit(static_cast<unsigned char>(c)) != 0;
        return n;
      },
      "isdigit loop", Goal{1.5, "a call per character"});
  // ICU's test is used because isdigit is not defined for units above 255.
  row<zt_wchar>(
      "widestr_es_digito", kSweep, digits, P::Read,
      [](In<zt_wchar> &in) {
        size_t n = 0;
        for (auto c : in.t) n += widestr_es_digito(c) != 0;
        return n;
      },
      ZT_PEER {
        size_t n = 0;
        for (auto c : in.t) n += u_isdigit(c) != 0;
        return n;
      },
      "u_isdigit loop", Goal{1.5, "a call per character"});
  row<zt_wchar>(
      "widestr_es_caracter_alfabetico", kSweep, accented, P::Read,
      [](In<zt_wchar> &in) {
        size_t n = 0;
        // Accented text makes the test handle letters outside ASCII, where a comparison with 'a'
        // and 'z' would not do.
        for (auto c : in.t) n += widestr_es_caracter_alfabetico(c) != 0;
        return n;
      },
      ZT_PEER {
        size_t n = 0;
        for (auto c : in.t) n += u_isalpha(c) != 0;
        return n;
      },
      "u_isalpha loop", Goal{1.5, "a call per character"});
  row<zt_wchar>(
      "widestr_es_caracter_alfa_numerico", kSweep, accented, P::Read,
      [](In<zt_wchar> &in) {
        size_t n = 0;
        for (auto c : in.t) n += widestr_es_caracter_alfa_numerico(c) != 0;
        return n;
      },
      ZT_PEER {
        size_t n = 0;
        for (auto c : in.t) n += u_isalnum(c) != 0;
        return n;
      },
      "u_isalnum loop", Goal{1.5, "a call per character"});

  // Pieces: prefixes, suffixes, around a pattern, fields.
  row<char>(
      "cad_subcadena_inicial", kCapped, first_half, P::Read,
      [](In<char> &in) { return cad_subcadena_inicial(in.t.c_str(), static_cast<uint16_t>(in.k)); },
      ZT_PEER { return Str<char>(view(in.t).substr(0, in.k)); }, "string(substr)");
  // The same job as the row above with a size_t count, so it runs over the full sweep. The 16-bit
  // one has to stop at 65,535.
  row<char>(
      "cad_subcadena_inicial_size_t", kSweep, first_half, P::Read,
      [](In<char> &in) { return cad_subcadena_inicial_size_t(in.t.c_str(), in.k); },
      ZT_PEER { return Str<char>(view(in.t).substr(0, in.k)); }, "string(substr)");
  row<zt_wchar>(
      "widestr_fun_subcadena_inicial", kSweep, first_half, P::Read,
      [](In<zt_wchar> &in) { return widestr_fun_subcadena_inicial(in.t.c_str(), in.k); },
      ZT_PEER { return Str<char16_t>(view(in.t).substr(0, in.k)); }, "u16string(substr)");
  // The largest count is 32768, for 65535 characters, so the cast to 16 bits loses nothing.
  row<char>(
      "cad_subcadena_final", kCapped, last_half, P::Read,
      [](In<char> &in) { return cad_subcadena_final(in.t.c_str(), static_cast<uint16_t>(in.k)); },
      ZT_PEER { return Str<char>(view(in.t).substr(in.t.size() - in.k)); },
      "strlen + string(substr)");
  row<zt_wchar>(
      "widestr_fun_subcadena_final", kSweep, last_half, P::Read,
      [](In<zt_wchar> &in) { return widestr_fun_subcadena_final(in.t.c_str(), in.k); },
      ZT_PEER { return Str<char16_t>(view(in.t).substr(in.t.size() - in.k)); },
      "length + u16string(substr)");
  // The pattern is at the end, so nearly all of the text is both searched and copied: 4087
  // characters of 4096.
  twin(
      "cad_subcadena_anterior", cad_subcadena_anterior, "widestr_fun_subcadena_anterior",
      widestr_fun_subcadena_anterior, kSweep, partial, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return Str<ZT_CH>(view(in.t).substr(0, view(in.t).find(view(in.p)))); },
      "find + substr");
  twin(
      "cad_subcadena_anterior_may_o_min", cad_subcadena_anterior_may_o_min,
      "widestr_fun_subcadena_anterior_may_o_min", widestr_fun_subcadena_anterior_may_o_min, kSweep,
      partial_upper, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return Str<ZT_CH>(view(in.t).substr(0, find_folded(view(in.t), view(in.p)))); },
      "folding find + substr");
  // The pattern is the text's own first half, so it is found at 0 and the other half is copied.
  // The peer adds the pattern's length to the position without a check, which holds because this
  // input always has a match.
  twin(
      "cad_subcadena_posterior", cad_subcadena_posterior, "widestr_fun_subcadena_posterior",
      widestr_fun_subcadena_posterior, kSweep, first_half, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return Str<ZT_CH>(view(in.t).substr(view(in.t).find(view(in.p)) + in.p.size())); },
      "find + substr");
  twin(
      "cad_subcadena_posterior_may_o_min", cad_subcadena_posterior_may_o_min,
      "widestr_fun_subcadena_posterior_may_o_min", widestr_fun_subcadena_posterior_may_o_min,
      kSweep, first_half, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER {
        return Str<ZT_CH>(view(in.t).substr(find_folded(view(in.t), view(in.p)) + in.p.size()));
      },
      "folding find + substr");
  // Asks for the last field, so all separators have to be passed. In "a;b;c" with k = 2 the peer's
  // start goes 0, 2, 4; the last find gives npos, and npos less 4 is still longer than the rest,
  // so substr takes "c" to the end.
  twin(
      "cad_subcadena", cad_subcadena, "widestr_fun_subcadena", widestr_fun_subcadena, kSweep,
      separated, P::Read, ZT_OURS { return f(in.t.c_str(), in.c, static_cast<uint32_t>(in.k)); },
      ZT_PEER {
        const auto t = view(in.t);
        size_t i = 0;
        for (size_t k = 0; k < in.k; ++k) i = t.find(in.c, i) + 1;
        return Str<ZT_CH>(t.substr(i, t.find(in.c, i) - i));
      },
      "find loop + substr");

  // Removals, replacements.
  twin(
      "cad_suprime_subcadena_inicial", cad_suprime_subcadena_inicial,
      "widestr_fun_suprime_subcadena_inicial", widestr_fun_suprime_subcadena_inicial, kSweep,
      first_half, P::Held, ZT_OURS { return f(&in.h, in.p.c_str()), 0; },
      ZT_PEER {
        if (view(in.t).substr(0, in.p.size()) == view(in.p)) in.t.erase(0, in.p.size());
        return in.t.size();
      },
      "starts_with + erase");
  // The entry changes the library's block through &in.h, and the peer erases from its own string,
  // which moves the remaining half to the front.
  twin(
      "cad_suprime_subcadena_inicial_may_o_min", cad_suprime_subcadena_inicial_may_o_min,
      "widestr_fun_suprime_subcadena_inicial_may_o_min",
      widestr_fun_suprime_subcadena_inicial_may_o_min, kSweep, first_half, P::Held,
      ZT_OURS { return f(&in.h, in.p.c_str()), 0; },
      ZT_PEER {
        if (compare_folded(view(in.t).substr(0, in.p.size()), view(in.p)) == 0)
          in.t.erase(0, in.p.size());
        return in.t.size();
      },
      "folding starts_with + erase");
  // A cut at the end moves no characters, so the peer's cost is the length and the comparison. It
  // subtracts the sizes unchecked, as the pattern is half the text.
  twin(
      "cad_suprime_subcadena_final", cad_suprime_subcadena_final,
      "widestr_fun_suprime_subcadena_final", widestr_fun_suprime_subcadena_final, kSweep, last_half,
      P::Held, ZT_OURS { return f(&in.h, in.p.c_str()), 0; },
      ZT_PEER {
        const auto t = view(in.t);
        if (t.substr(t.size() - in.p.size()) == view(in.p)) in.t.resize(t.size() - in.p.size());
        return in.t.size();
      },
      "ends_with + resize");
  twin(
      "cad_suprime_subcadena_final_may_o_min", cad_suprime_subcadena_final_may_o_min,
      "widestr_fun_suprime_subcadena_final_may_o_min",
      widestr_fun_suprime_subcadena_final_may_o_min, kSweep, last_half, P::Held,
      ZT_OURS { return f(&in.h, in.p.c_str()), 0; },
      ZT_PEER {
        const auto t = view(in.t);
        if (compare_folded(t.substr(t.size() - in.p.size()), view(in.p)) == 0)
          in.t.resize(t.size() - in.p.size());
        return in.t.size();
      },
      "folding ends_with + resize");
  row<char>(
      "cad_suprime_subcadenas_inicial_y_final", kSweep, ends, P::Held,
      [](In<char> &in) {
        // Both removals happen in one call, on a block whose address is passed so that the entry
        // can replace it. The peer cuts the suffix first, so its erase has only the middle half to
        // move, and it takes a new view of the text after the cut.
        return cad_suprime_subcadenas_inicial_y_final(&in.h, in.p.c_str(), in.q.c_str()), 0;
      },
      ZT_PEER {
        const auto t = view(in.t);
        if (t.substr(t.size() - in.q.size()) == view(in.q)) in.t.resize(t.size() - in.q.size());
        if (view(in.t).substr(0, in.p.size()) == view(in.p)) in.t.erase(0, in.p.size());
        return in.t.size();
      },
      "ends_with, starts_with, erase");
  // Removal is replacement by nothing. The character type is spelled out for replace_all because
  // an empty {} gives the template nothing to deduce it from.
  twin(
      "cad_suprime_subcadena", cad_suprime_subcadena, "widestr_fun_suprime_subcadena",
      widestr_fun_suprime_subcadena, kSweep, hits_10pct, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return replace_all<ZT_CH>(view(in.t), view(in.p), {}); }, "find/append loop");
  // Position and length are passed as 32-bit numbers; at the largest size they are 4194304 and
  // 8388608. Three characters take the place of half the text, so the tail has to move.
  twin(
      "cad_sustituye_subcadena", cad_sustituye_subcadena, "widestr_fun_sustituye_subcadena",
      widestr_fun_sustituye_subcadena, kSweep, middle, P::Held,
      ZT_OURS {
        return f(&in.h, static_cast<uint32_t>(in.k), static_cast<uint32_t>(in.t.size() / 2),
                 in.q.c_str()),
               0;
      },
      ZT_PEER { return in.t.replace(in.k, in.t.size() / 2, view(in.q)).size(); },
      "string::replace");
  // (The result is a position in the text: nothing to release.)
  twin(
      "cad_reemplaza_texto", cad_reemplaza_texto, "widestr_fun_reemplaza_texto",
      widestr_fun_reemplaza_texto, kSweep, partial, P::Held,
      ZT_OURS { return static_cast<const void *>(f(&in.h, in.p.c_str(), in.q.c_str(), in.h)); },
      ZT_PEER {
        const size_t i = view(in.t).find(view(in.p));
        if (i != in.t.npos) in.t.replace(i, in.p.size(), in.q);
        return i;
      },
      "find + string::replace");
  for (Gen gen : {hits_1pct, hits_10pct, growing_10pct}) {
    // The suffix keeps the rows of the one entry apart and is picked by comparing function
    // addresses. A generator added to the loop would fall to the last branch and take its name, so
    // it needs a test of its own here.
    const char *suffix = gen == hits_1pct    ? "@1pct"
                         : gen == hits_10pct ? "@10pct"
                                             : "@10pct_longer";
    // The joined names are temporaries that last until twin() returns; row() receives each as a
    // std::string.
    twin((std::string("cad_reemplaza_todas_cadenas") + suffix).c_str(), cad_reemplaza_todas_cadenas,
         (std::string("widestr_fun_reemplaza_todas_cadenas") + suffix).c_str(),
         widestr_fun_reemplaza_todas_cadenas, kSweep, gen, P::Held,
         ZT_OURS { return f(&in.h, in.p.c_str(), in.q.c_str()), 0; },
         ZT_PEER { return replace_all<ZT_CH>(view(in.t), view(in.p), view(in.q)); },
         "find/append loop");
  }
  twin(
      "cad_reemplaza_saltos_linea_por_espacios", cad_reemplaza_saltos_linea_por_espacios,
      "widestr_fun_reemplaza_saltos_linea_por_espacios",
      widestr_fun_reemplaza_saltos_linea_por_espacios, kSweep, lines, P::Copy,
      ZT_OURS { return f(in.t.data()), 0; },
      ZT_PEER { return std::replace(in.t.begin(), in.t.end(), ZT_CH('\n'), ZT_CH(' ')), 0; },
      "std::replace");
  // One character for another, so the length does not change and the work is done in place. Each
  // "abc" becomes "bbc".
  twin(
      "zetostr_sustituye_caracter", zetostr_sustituye_caracter, "widestr_fun_sustituye_caracter",
      widestr_fun_sustituye_caracter, kSweep, hits_10pct, P::Copy,
      ZT_OURS { return f(in.t.data(), in.c, in.d), 0; },
      ZT_PEER { return std::replace(in.t.begin(), in.t.end(), in.c, in.d), 0; }, "std::replace");
  // The text shrinks by one character per hit. The peer's remove closes the gaps in a single pass,
  // and erase then cuts off the tail.
  twin(
      "zetostr_elimina_caracter", zetostr_elimina_caracter, "widestr_fun_elimina_caracter",
      widestr_fun_elimina_caracter, kSweep, hits_10pct, P::Copy,
      ZT_OURS { return f(in.t.data(), in.c), 0; },
      ZT_PEER {
        in.t.erase(std::remove(in.t.begin(), in.t.end(), in.c), in.t.end());
        return in.t.size();
      },
      "erase(remove)");

  // Trims and pads.
  twin(
      "RTrim", RTrim, "widestr_fun_RTrim", widestr_fun_RTrim, kSweep, trailing_blanks, P::Copy,
      ZT_OURS { return f(in.t.data()), 0; },
      ZT_PEER { return in.t.resize(trimmed_right(view(in.t)).size()), 0; }, "trim loop");
  // Half the text moves down over the blanks. If there were only blanks, find_first_not_of would
  // give npos and erase would clear the string.
  twin(
      "cad_LTrim", cad_LTrim, "widestr_fun_LTrim", widestr_fun_LTrim, kSweep, leading_blanks,
      P::Copy, ZT_OURS { return f(in.t.data()), 0; },
      ZT_PEER { return in.t.erase(0, in.t.find_first_not_of(ZT_CH(' '))).size(); },
      "count + erase (memmove)");
  // Returns a new string and leaves its argument alone, so the input can be read as it is, unlike
  // the trims in place.
  twin(
      "cad_RTrim_cadena", cad_RTrim_cadena, "widestr_fun_RTrim_cadena", widestr_fun_RTrim_cadena,
      kSweep, trailing_blanks, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER { return Str<ZT_CH>(trimmed_right(view(in.t))); }, "trim loop + string");
  // The peer keeps a blank only if something has been kept and the last character kept is not a
  // blank, then drops one left at the end: "  a   b " becomes "a b". The write index never passes
  // the read index, so one buffer is enough.
  twin(
      "cad_elimina_espacios_no_necesarios", cad_elimina_espacios_no_necesarios,
      "widestr_fun_elimina_espacios_no_necesarios", widestr_fun_elimina_espacios_no_necesarios,
      kSweep, blank_runs, P::Copy, ZT_OURS { return f(in.t.data()), 0; },
      ZT_PEER {
        size_t w = 0;
        for (size_t r = 0; r < in.t.size(); ++r)
          if (in.t[r] != ' ' || (w && in.t[w - 1] != ' ')) in.t[w++] = in.t[r];
        if (w && in.t[w - 1] == ' ') --w;
        return in.t.resize(w), 0;
      },
      "squeeze loop");
  twin(
      "cad_pad_cadena", cad_pad_cadena, "widestr_fun_pad_cadena", widestr_fun_pad_cadena, kSweep,
      half_text, P::Read, ZT_OURS { return f(in.t.c_str(), in.k); },
      ZT_PEER {
        Str<ZT_CH> r(view(in.t));
        return r.resize(in.k, ZT_CH(' ')), r;
      },
      "string + resize");
  // The width is twice the text's length, so the count of blanks, width less length, cannot wrap
  // round.
  twin(
      "cad_pad_cadena_izq", cad_pad_cadena_izq, "widestr_fun_pad_cadena_izq",
      widestr_fun_pad_cadena_izq, kSweep, half_text, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.k); },
      ZT_PEER { return Str<ZT_CH>(in.k - in.t.size(), ZT_CH(' ')).append(view(in.t)); },
      "string(n, ' ') + append");
  // The left side gets half of the blanks, rounded down, and the resize gives the rest to the
  // right. For 4096 there are 2048 characters of text with 1024 blanks on each side.
  twin(
      "cad_pad_cadena_centrada", cad_pad_cadena_centrada, "widestr_fun_pad_cadena_centrada",
      widestr_fun_pad_cadena_centrada, kSweep, half_text, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.k, CIERTO); },
      ZT_PEER {
        const size_t izq = (in.k - in.t.size()) / 2;
        Str<ZT_CH> r(izq, ZT_CH(' '));
        r.append(view(in.t));
        return r.resize(in.k, ZT_CH(' ')), r;
      },
      "string(n, ' ') + append + resize");
  // The text is twice the width, so it is cut: for a width of 2048 the peer keeps 2045 characters
  // and adds three dots. The final resize pads a text that was short enough.
  twin(
      "cad_abrevia_cadena_con_puntos", cad_abrevia_cadena_con_puntos,
      "widestr_fun_abrevia_cadena_con_puntos", widestr_fun_abrevia_cadena_con_puntos, kCapped,
      half_width, P::Read, ZT_OURS { return f(in.t.c_str(), static_cast<uint16_t>(in.k), CIERTO); },
      ZT_PEER {
        const auto t = view(in.t);
        Str<ZT_CH> r(t.substr(0, t.size() <= in.k ? t.size() : in.k - 3));
        if (t.size() > in.k) r.append(3, ZT_CH('.'));
        return r.resize(in.k, ZT_CH(' ')), r;
      },
      "strlen + substr + dots");
  // The result is as long as the text: the mark from the first character that is not a blank to
  // the last one, blanks elsewhere. The input's second half is blank, so both parts have work. A
  // text of blanks has no ends to find, which the npos test covers.
  twin(
      "cad_genera_subrayado", cad_genera_subrayado, "widestr_fun_genera_subrayado",
      widestr_fun_genera_subrayado, kSweep, trailing_blanks, P::Read,
      ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER {
        const auto t = view(in.t);
        const size_t a = t.find_first_not_of(ZT_CH(' ')), b = t.find_last_not_of(ZT_CH(' '));
        Str<ZT_CH> r(t.size(), ZT_CH(' '));
        if (a != t.npos) std::fill(r.begin() + a, r.begin() + b + 1, ZT_CH(0x97));
        return r;
      },
      "find ends + fill");

  // Splits: a separator every 25 characters, a block per piece.
  twin(
      "zetostr_lista_de_subcadenas", zetostr_lista_de_subcadenas, "widestr_fun_lista_de_subcadenas",
      widestr_fun_lista_de_subcadenas, kSweep, separated, P::Read,
      ZT_OURS {
        List<ZT_CH> l;
        l.n = f(in.t.c_str(), in.p.c_str(), &l.l);
        return l;
      },
      ZT_PEER { return split(view(in.t), in.c); }, "split into vector<string>", kBlockPerPiece);
  row<zt_wchar>(
      "widestr_fun_lista_de_subcadenas_sin_eliminar_blancos", kSweep, separated, P::Read,
      [](In<zt_wchar> &in) {
        List<zt_wchar> l;
        // The entry returns the count and writes the array through its last argument, so both
        // halves of the List are filled by this one statement.
        l.n =
            widestr_fun_lista_de_subcadenas_sin_eliminar_blancos(in.t.c_str(), in.p.c_str(), &l.l);
        return l;
      },
      ZT_PEER { return split(view(in.t), in.c); }, "split into vector<u16string>", kBlockPerPiece);
  // Takes the separator as a character, in.c, where the rows above pass the string in.p. The text
  // is the same for both.
  twin(
      "cad_lista_de_subcadenas", cad_lista_de_subcadenas,
      "widestr_fun_lista_de_subcadenas_un_separador", widestr_fun_lista_de_subcadenas_un_separador,
      kSweep, separated, P::Read,
      ZT_OURS {
        List<ZT_CH> l;
        l.n = f(in.t.c_str(), in.c, &l.l);
        return l;
      },
      ZT_PEER { return split(view(in.t), in.c); }, "split into vector<string>", kBlockPerPiece);
  // The list ends in a null entry, which the count includes; the wide list
  // destroy reports a null entry, so the list is given back without it.
  twin(
      "cad_lista_de_subcadenas_para_parametros", cad_lista_de_subcadenas_para_parametros,
      "widestr_fun_lista_de_subcadenas_para_parametros",
      widestr_fun_lista_de_subcadenas_para_parametros, kSweep, separated, P::Read,
      ZT_OURS {
        List<ZT_CH> l;
        l.n = f(in.t.c_str(), in.c, &l.l);
        if (l.n && !l.l[l.n - 1]) --l.n;
        return l;
      },
      ZT_PEER { return split(view(in.t), in.c); }, "split into vector<string>", kBlockPerPiece);
  // Stays at 62 and 999 characters because of the entry's limit. The 62-character text has two
  // runs of blanks, at 10 and 35.
  twin(
      "cad_lista_de_subcadenas_separadas_por_n_espacios",
      cad_lista_de_subcadenas_separadas_por_n_espacios,
      "widestr_fun_lista_de_subcadenas_separadas_por_n_espacios",
      widestr_fun_lista_de_subcadenas_separadas_por_n_espacios, kUnder1000, spaced, P::Read,
      ZT_OURS {
        List<ZT_CH> l;
        l.n = f(in.t.c_str(), &l.l);
        return l;
      },
      ZT_PEER {
        auto piezas = split(view(in.t), ZT_CH(' '));
        piezas.erase(
            std::remove_if(piezas.begin(), piezas.end(), [](const auto &p) { return p.empty(); }),
            piezas.end());
        return piezas;
      },
      "split, empty pieces dropped", kBlockPerPiece);
  // f is the list's release entry, so making the pieces and giving them back are timed together.
  // The destructor of List still runs afterwards and would release the list again unless f has set
  // the array to null. The width decides at compile time which split entry is called.
  twin(
      "cad_lista_de_subcadenas+zetostr_destruyeListaCadenas", zetostr_destruyeListaCadenas,
      "widestr_fun_lista_de_subcadenas_un_separador+widestr_fun_destruyeListaCadenas",
      widestr_fun_destruyeListaCadenas, kSweep, separated, P::Read,
      ZT_OURS {
        List<ZT_CH> l;
        if constexpr (sizeof(ZT_CH) == 1)
          l.n = cad_lista_de_subcadenas(in.t.c_str(), in.c, &l.l);
        else
          l.n = widestr_fun_lista_de_subcadenas_un_separador(in.t.c_str(), in.c, &l.l);
        f(l.n, &l.l);
        return l.n;
      },
      ZT_PEER { return split(view(in.t), in.c).size(); },
      "split into vector<string> and its destruction", kBlockPerPiece);
  // Fields are one more than separators, hence the + 1: 164 separators placed in 4096 characters
  // mean 165 fields. Nothing is allocated on the peer's side.
  twin(
      "cad_numero_de_subcadenas", cad_numero_de_subcadenas, "widestr_fun_numero_de_subcadenas",
      widestr_fun_numero_de_subcadenas, kSweep, separated, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.c); },
      ZT_PEER { return std::count(in.t.begin(), in.t.end(), in.c) + 1; }, "std::count");
  // The entry gets k + 1 where the peer steps over k separators to reach the last field. The
  // minimum keeps the cast to 16 bits from wrapping; at 65535 characters the 2621 separators
  // placed are far below it.
  twin(
      "cad_extrae_token", cad_extrae_token, "widestr_fun_extrae_token", widestr_fun_extrae_token,
      kCapped, separated, P::Read,
      ZT_OURS {
        return f(static_cast<uint16_t>(std::min<size_t>(in.k + 1, 65535)), in.t.c_str(),
                 in.p.c_str());
      },
      ZT_PEER {
        const auto t = view(in.t);
        size_t i = 0;
        for (size_t k = 0; k < in.k; ++k) i = t.find(in.c, i) + 1;
        return Str<ZT_CH>(t.substr(i, t.find(in.c, i) - i));
      },
      "find loop + substr");
  // The peer swaps a percent sign and a digit from 1 to 9 for that value, and the ++i inside the
  // index steps over the digit. It splits the values on each call, as the entry must, since both
  // receive them as one text.
  row<char>(
      "cad_sustituye_parametros", kCapped, placeholders, P::Read,
      [](In<char> &in) { return cad_sustituye_parametros(in.t.c_str(), in.p.c_str()); },
      ZT_PEER {
        const auto valores = split(View<char>(in.p), ' ');
        std::string r;
        const auto t = view(in.t);
        for (size_t i = 0; i < t.size(); ++i)
          if (t[i] == '%' && i + 1 < t.size() && t[i + 1] >= '1' && t[i + 1] <= '9')
            r += valores[static_cast<size_t>(t[++i] - '1')];
          else
            r += t[i];
        return r;
      },
      "placeholder loop", Goal{1.5, "the parameters split into a list first"});

  // Formatting.
  row<char>(
      "nousar_formatea", kSweep, formats, P::Read,
      [](In<char> &in) { return nousar_formatea(in.t.c_str(), in.p.c_str()); },
      ZT_PEER {
        const int n = std::snprintf(nullptr, 0, in.t.c_str(), in.p.c_str());
        std::string r(static_cast<size_t>(n), '\0');
        std::snprintf(r.data(), r.size() + 1, in.t.c_str(), in.p.c_str());
        return r;
      },
      "snprintf twice");
  // The standard library cannot format char16_t text. With "%s" as the whole format the result is
  // just the argument, so a copy of p is the same work.
  row<zt_wchar>(
      "copiaforu_nousar_formatea", kSweep, formats, P::Read,
      [](In<zt_wchar> &in) { return copiaforu_nousar_formatea(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return Str<char16_t>(view(in.p)); }, "u16string copy");

  // Text treatment: a mark every 20 characters.
  twin(
      "tratatxt_prepara_almohadilla_espacios_y_salto_linea",
      tratatxt_prepara_almohadilla_espacios_y_salto_linea,
      "tratatxt_prepara_almohadilla_espacios_y_salto_linea_u",
      tratatxt_prepara_almohadilla_espacios_y_salto_linea_u, kSweep, trailing_blanks, P::Read,
      ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER {
        Str<ZT_CH> r(view(in.t));
        if (!r.empty() && r.back() == ' ') r.back() = ZT_CH(0xAC);
        return r;
      },
      "string copy + last character");
  // The lambda holds the previous character by reference, because the meaning of an at sign
  // depends on what came before it and mapped() passes one character at a time.
  twin(
      "tratatxt_convierte_espacio_y_salto_linea", tratatxt_convierte_espacio_y_salto_linea,
      "tratatxt_convierte_espacio_y_salto_linea_u", tratatxt_convierte_espacio_y_salto_linea_u,
      kSweep, text_marks, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER {
        ZT_CH antes = 0;
        return mapped<ZT_CH>(view(in.t), [&antes](Str<ZT_CH> &r, ZT_CH c) {
          // An at sign becomes a line break unless a backslash stands before it, so the "\@" marks
          // of this input stay as they are. The cast of 0xAC is needed in the byte form: where
          // char is signed the byte is negative and would never equal the plain number.
          r += c == ZT_CH(0xAC) ? ZT_CH(' ') : c == '@' && antes != '\\' ? ZT_CH('\n') : c;
          // Updated after the test, or each character would be compared with itself.
          antes = c;
        });
      },
      "copy loop with a switch");
  twin(
      "tratatxt_recupera_espacio_y_salto_linea", tratatxt_recupera_espacio_y_salto_linea,
      "tratatxt_recupera_espacio_y_salto_linea_u", tratatxt_recupera_espacio_y_salto_linea_u,
      kSweep, marks, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER {
        return mapped<ZT_CH>(view(in.t), [](Str<ZT_CH> &r, ZT_CH c) {
          // The backslash goes in first and the character follows below, so "@" comes out as "\@",
          // two characters for one.
          if (c == '@' || c == '\\' || c == '\n') r += ZT_CH('\\');
          if (c == 3)
            r.append({ZT_CH('\\'), ZT_CH('c'), ZT_CH('0')});
          else
            r += c;
        });
      },
      "escaping copy loop");
  // The entry also reports through a second argument, which needs a variable of its own per call;
  // its value is not used.
  twin(
      "tratatxt_traducir_codigos_color", tratatxt_traducir_codigos_color,
      "tratatxt_traducir_codigos_color_u", tratatxt_traducir_codigos_color_u, kSweep, text_marks,
      P::Read,
      ZT_OURS {
        zt_bool color = 0;
        return f(in.t.c_str(), &color);
      },
      ZT_PEER {
        const auto t = view(in.t);
        Str<ZT_CH> r;
        r.reserve(t.size());
        for (size_t i = 0; i < t.size(); ++i)
          if (t[i] == '\\' && i + 1 < t.size() && t[i + 1] == 'c' && i + 3 < t.size()) {
            // \c05 becomes two characters, 3 and then 5. The condition above checks that both
            // digits lie inside the text before they are read.
            r += ZT_CH(3);
            r += static_cast<ZT_CH>((t[i + 2] - '0') * 10 + t[i + 3] - '0');
            // Three here and one from the loop step over the four characters of the code.
            i += 3;
          } else if (t[i] == '\\' && i + 1 < t.size()) {
            // Any other character after a backslash is taken literally: "\@" gives "@" and a
            // doubled backslash gives one.
            r += t[++i];
          } else {
            // A backslash that ends the text has nothing to escape and lands here, copied as it
            // is.
            r += t[i];
          }
        return r;
      },
      "translating copy loop");
  // Starts from the second text and marks with an at sign each place where the first one differs,
  // one in 16 here. The peer uses one index for both, which needs texts of equal length.
  twin(
      "tratatxt_cadena_diferencias_ansi", tratatxt_cadena_diferencias_ansi,
      "tratatxt_cadena_diferencias", tratatxt_cadena_diferencias, kSweep, differing, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER {
        Str<ZT_CH> r(view(in.p));
        for (size_t i = 0; i < r.size(); ++i)
          if (r[i] != in.t[i]) r[i] = '@';
        return r;
      },
      "compare-and-mark loop");
  row<zt_wchar>(
      "tratatxt_busca_siguiente_simbolo_especial", kSweep, text, P::Read,
      [](In<zt_wchar> &in) {
        // The entry writes a position here in addition to its return value. The search starts at
        // 0, so it covers the text from the beginning.
        uint32_t pos = 0;
        return tratatxt_busca_siguiente_simbolo_especial(in.t.c_str(), 0, &pos);
      },
      ZT_PEER { return view(in.t).find_first_of(u"\\@#\x03\xAC"); }, "find_first_of");

  // Hexadecimal and Base64.
  row<char>(
      "zetostrhex_nousar_buffer_a_cadena_hexadecimal", kSweep, bytes, P::Read,
      [](In<char> &in) {
        // Lengths go as 32-bit numbers; the largest here is 8388608 bytes, half of the largest row
        // size.
        return zetostrhex_nousar_buffer_a_cadena_hexadecimal(in.t.data(),
                                                             static_cast<uint32_t>(in.t.size()));
      },
      ZT_PEER { return absl::BytesToHexString(in.t); }, "absl::BytesToHexString");
  row<char>(
      "zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal", kSweep, bytes, P::Copy,
      [](In<char> &in) {
        // The caller owns the output, so the entry is told the room it has: two digits per byte
        // and the terminator. Nothing is returned or released, and the input is a copy because q
        // is written.
        zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal(
            in.t.data(), static_cast<uint32_t>(in.t.size()), in.q.data(),
            static_cast<uint32_t>(in.q.size()));
        return 0;
      },
      ZT_PEER { return absl::BytesToHexString(in.t); }, "absl::BytesToHexString");
  row<char>(
      "zetostrhex_nousar_cadena_hexadecimal_a_buffer", kSweep, hex, P::Read,
      [](In<char> &in) {
        // Receives the number of bytes decoded. The block itself is the return value, and timed()
        // gives it back to the library.
        uint32_t n = 0;
        return zetostrhex_nousar_cadena_hexadecimal_a_buffer(in.t.c_str(), &n);
      },
      ZT_PEER { return absl::HexStringToBytes(in.t); }, "absl::HexStringToBytes");
  row<char>(
      "zetostrhex_nousar_cadena_hex_a_buffer", kSweep, hex, P::Read,
      [](In<char> &in) {
        uint32_t n = 0;
        // Here the block comes through an argument and not as the return value. It starts as null,
        // so an entry that produced nothing would leave nothing to release.
        char *buffer = nullptr;
        zetostrhex_nousar_cadena_hex_a_buffer(in.t.c_str(), &n, &buffer);
        return buffer;
      },
      ZT_PEER { return absl::HexStringToBytes(in.t); }, "absl::HexStringToBytes");
  // The peer's room is four characters for each three bytes begun, plus one for the terminator
  // that EVP_EncodeBlock writes: 2048 bytes make 683 groups, 2732 characters, and so 2733.
  row<char>(
      "zetostrhex_nousar_buffer_a_cadena_Base64", kSweep, bytes, P::Read,
      [](In<char> &in) {
        return zetostrhex_nousar_buffer_a_cadena_Base64(in.t.data(),
                                                        static_cast<uint32_t>(in.t.size()));
      },
      ZT_PEER {
        std::string r((in.t.size() + 2) / 3 * 4 + 1, '\0');
        EVP_EncodeBlock(reinterpret_cast<unsigned char *>(r.data()),
                        reinterpret_cast<const unsigned char *>(in.t.data()),
                        static_cast<int>(in.t.size()));
        return r;
      },
      "EVP_EncodeBlock");
  // The input carries no '=' at the end, so three bytes for four characters is the exact size.
  // EVP_DecodeBlock counts padding as bytes too and would otherwise give a longer result.
  row<char>(
      "zetostrhex_nousar_cadena_Base64_a_buffer", kSweep, base64, P::Read,
      [](In<char> &in) {
        uint32_t n = 0;
        return zetostrhex_nousar_cadena_Base64_a_buffer(in.t.c_str(), &n);
      },
      ZT_PEER {
        std::string r(in.t.size() / 4 * 3, '\0');
        EVP_DecodeBlock(reinterpret_cast<unsigned char *>(r.data()),
                        reinterpret_cast<const unsigned char *>(in.t.data()),
                        static_cast<int>(in.t.size()));
        return r;
      },
      "EVP_DecodeBlock");
  row<zt_wchar>(
      "zetostrhex_codifica_caracter_u", kSweep, text, P::Read,
      [](In<zt_wchar> &in) {
        // The entry writes the two digits of one character through pointers. suma adds them up so
        // that all results are used.
        zt_wchar alto = 0, bajo = 0, suma = 0;
        for (auto c : in.t) {
          zetostrhex_codifica_caracter_u(c, &alto, &bajo);
          // The sum is an int; the cast brings it back to 16 bits, wrapping round, which does no
          // harm as the value is not checked.
          suma = static_cast<zt_wchar>(suma + alto + bajo);
        }
        return suma;
      },
      ZT_PEER {
        static const char16_t kDigits[] = u"0123456789abcdef";
        char16_t suma = 0;
        for (auto c : in.t)
          suma = static_cast<char16_t>(suma + kDigits[c >> 4 & 15] + kDigits[c & 15]);
        return suma;
      },
      "digit table loop", Goal{1.5, "a call per character"});
  row<zt_wchar>(
      "zetostrhex_decodifica_caracter_u", kSweep, hex, P::Read,
      [](In<zt_wchar> &in) {
        zt_wchar c = 0, suma = 0;
        // Two digits per step. Testing i + 1 keeps the second one inside the text, and an odd
        // digit at the end would be left out.
        for (size_t i = 0; i + 1 < in.t.size(); i += 2) {
          zetostrhex_decodifica_caracter_u(in.t[i], in.t[i + 1], &c);
          suma = static_cast<zt_wchar>(suma + c);
        }
        return suma;
      },
      ZT_PEER {
        auto valor = [](char16_t d) { return d <= '9' ? d - '0' : d - 'a' + 10; };
        char16_t suma = 0;
        for (size_t i = 0; i + 1 < in.t.size(); i += 2)
          suma = static_cast<char16_t>(suma + (valor(in.t[i]) << 4 | valor(in.t[i + 1])));
        return suma;
      },
      "digit value loop", Goal{1.5, "a call per pair of digits"});

  // Message texts: no message id to correct, so a copy, or the block given
  // back as it came.
  twin(
      "ztmsgid_corrige_texto_ansi_de_msg_si_procede", ztmsgid_corrige_texto_ansi_de_msg_si_procede,
      "ztmsgid_corrige_texto_de_msg_si_procede", ztmsgid_corrige_texto_de_msg_si_procede, kSweep,
      text, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER { return Str<ZT_CH>(view(in.t)); }, "string copy");
  // The entry takes the block itself, not its address, and the same block may come back as the
  // result. h is cleared whichever way it goes, so the result is the one thing left to release.
  twin(
      "ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede",
      ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede,
      "ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede",
      ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede, kSweep, text, P::Held,
      ZT_OURS {
        auto *r = f(in.h);
        in.h = nullptr;  // the entry's now, given back or released
        return r;
      },
      ZT_PEER { return view(in.t).size(); }, "nothing to do but the length");
  // Here the entry has the pointer's address and may replace the block. If the result is the block
  // still held in h, h is cleared so that it is released once; if they differ, the result and
  // whatever remains in h are released separately.
  twin(
      "ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede",
      ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede,
      "ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede",
      ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede, kSweep, text, P::Held,
      ZT_OURS {
        auto *r = f(&in.h);
        if (r == in.h) in.h = nullptr;
        return r;
      },
      ZT_PEER { return view(in.t).size(); }, "nothing to do but the length");

  // Entries whose work is fixed.
  row<zt_wchar>(
      "strgetlasterror_texto_cod_error", kConstant, text, P::Read,
      [](In<zt_wchar> &) { return strgetlasterror_texto_cod_error(2); },
      [](auto &) { return Str<char>(std::strerror(2)); }, "strerror copy",
      Goal{1.5, "the message made wide through the system's conversion"});
  // One size is enough, as the text is not used. The call passes 0 each time, so repeating it does
  // not change what the flag holds after the first.
  row<zt_wchar>(
      "widestr_set_estamos_en_wine", kConstant, text, P::Read,
      [](In<zt_wchar> &) { return widestr_set_estamos_en_wine(0), 0; }, ZT_PEER { return in.c; },
      "a flag's store");

  // The machine's own copy of the same bytes, for the plot's reference
  // line (not a row of the table).
  row<char>(
      "memoria_referencia_copia", kSweep, copy_target, P::Read,
      [](In<char> &in) { return std::memcpy(in.q.data(), in.t.data(), in.t.size()); },
      ZT_PEER { return in.t.size(); }, "-");
  return 0;
}();

}  // namespace

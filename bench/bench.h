// What every benchmark program shares: the registration of a case (our
// entry and its peer, timed side by side at each size), and the texts.
//
//   ZT_CASE("cad_es_subcadena", kLongSizes,
//           [](benchmark::State &state) { ... our entry ... },
//           [](benchmark::State &state) { ... the peer ... });
//
// Each case is run as "<case>/ours/<size>" and "<case>/peer/<size>", one
// size after the other; scripts/bench joins the two into one row and judges
// it against bench/goals.txt. The size is state.range(0): characters of the
// text (code units for wide texts) unless the case says otherwise.
//
// The programs link our services: every block the library takes comes from
// the memory service, and a program whose cases leave a block behind fails.
// Strings the library hands out are released inside the case's body.
#ifndef ZT_BENCH_BENCH_H
#define ZT_BENCH_BENCH_H

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zetostr_tipos.h"

namespace zt::bench {

using Body = std::function<void(benchmark::State &)>;

inline constexpr int64_t kKiB = 1024;
inline constexpr int64_t kMiB = 1024 * 1024;
// Entries whose work grows with the text run at the long sizes, which add
// 16 MiB for the linearity figure time(16 MiB) / time(1 MiB).
inline const std::vector<int64_t> kShortSizes = {16, 64 * kKiB, kMiB};
inline const std::vector<int64_t> kLongSizes = {16, 64 * kKiB, kMiB, 16 * kMiB};

// Registers a case; returns a value only so that ZT_CASE can run it at
// static initialisation. A case whose bodies time themselves (each
// iteration's state.SetIterationTime, the setup and release left out)
// says so with `manual_time`; it then makes as many calls as 64 MiB of
// its size (from 4 to 4096).
int add_case(const char *name, std::vector<int64_t> sizes, Body ours, Body peer,
             bool manual_time = false);

// A text of n bytes: words of ASCII letters in mixed case, separated by
// single spaces; the same n and seed give the same text.
std::string ascii_text(size_t n, uint32_t seed = 1);
// As ascii_text, with Spanish accented letters of code page 1252 (á, É, ñ,
// ü...) among the letters.
std::string accented_text(size_t n, uint32_t seed = 1);
// Each byte as one code unit (code page 1252 and Latin-1 agree on the
// letters used here).
std::u16string widen(const std::string &bytes);
// ASCII letters upper- or lower-cased, nothing else changed.
std::string ascii_upper(std::string s);
std::string ascii_lower(std::string s);

// Where in `room` (a page longer than the copy) to copy from `source`: half
// a page away from the source's place in its page. The C library's copy of
// a few KiB slows down many times where the target lies a few bytes past
// the source's place in a page, as two blocks allocated one after the
// other do; the machine's own copy figures are taken away from that.
inline constexpr size_t kPageBytes = 4096;
inline char *apart(char *room, const char *source) {
  const auto at = [](const void *p) { return reinterpret_cast<uintptr_t>(p); };
  return room + ((at(source) + kPageBytes / 2 - at(room)) & (kPageBytes - 1));
}

// Keeps the compiler from dropping a value it sees unused. Benchmark's
// DoNotOptimize on a non-const lvalue uses an in-out "+m,r" operand that
// GCC can mistranslate (under the sanitizers it rereads the variable as
// null); the read-only form is all a value handed out needs.
template <class T>
inline void keep(const T &value) {
  benchmark::DoNotOptimize(value);
}

}  // namespace zt::bench

#define ZT_BENCH_CONCAT2(a, b) a##b
#define ZT_BENCH_CONCAT(a, b) ZT_BENCH_CONCAT2(a, b)
#define ZT_CASE(...) \
  static const int ZT_BENCH_CONCAT(zt_case_, __LINE__) = ::zt::bench::add_case(__VA_ARGS__)

#endif

// Comparison entries against the C library's and ICU's case-ignoring
// comparisons and a plain ASCII-folding loop.
#include <strings.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <array>
#include <string>

#include "bench.h"
#include "widestr.h"
#include "zetostr.h"

namespace {

using zt::bench::kLongSizes;

// Equal texts that differ in case: the whole text is compared.
struct Pair {
  // lower must stay declared before upper: members are initialised in declaration order, and upper
  // is made from lower.
  std::string lower, upper;
  explicit Pair(int64_t n)
      : lower(zt::bench::ascii_lower(zt::bench::ascii_text(n))),
        upper(zt::bench::ascii_upper(lower)) {}
};

struct WidePair {
  std::u16string lower, upper;
  // Case is changed on the bytes by Pair and only then widened, so both wide texts hold the same
  // letters as the narrow pair.
  explicit WidePair(int64_t n) {
    Pair p(n);
    lower = zt::bench::widen(p.lower);
    upper = zt::bench::widen(p.upper);
  }
};

// Works on terminated texts and orders them by unsigned unit value, returning -1, 0 or 1.
int ascii_folding_compare(const char16_t *a, const char16_t *b) {
  for (;; ++a, ++b) {
    char16_t x = *a, y = *b;
    // Adding 32 takes 'A' (65) to 'a' (97); units outside A-Z, accented capitals included, stay as
    // they are.
    if (x >= u'A' && x <= u'Z') x += 32;
    if (y >= u'A' && y <= u'Z') y += 32;
    if (x != y) return x < y ? -1 : 1;
    // Reached only when both units are equal, so one zero means both texts ended. A shorter text
    // has already left above: for "ab" and "abc" the third step compares 0 with 'c' and gives -1.
    if (x == 0) return 0;
  }
}

// Accented texts equal but for the case of their ASCII letters, as the
// lexicographic order sees them: every unit is folded and compared.
struct AccentedPair {
  std::u16string lower, upper;
  explicit AccentedPair(int64_t n) {
    const std::string texto = zt::bench::accented_text(n);
    lower = zt::bench::widen(zt::bench::ascii_lower(texto));
    upper = zt::bench::widen(zt::bench::ascii_upper(texto));
  }
};

// Latin-1 accented letters to their base letter, then ASCII case folded.
char16_t accent_and_case_fold(char16_t c) {
  // Built once, on the first call, and only read afterwards.
  static const auto tabla = [] {
    std::array<char16_t, 256> t{};
    const char *base = "AAAAAA.CEEEEIIII.NOOOOO..UUUUY..aaaaaa.ceeeeiiii.nooooo..uuuuy.y";  // C0-FF
    for (int i = 0; i < 256; ++i) {
      char16_t b = static_cast<char16_t>(i);
      // A '.' leaves the unit as it is. The base of a capital is itself a capital, so this must
      // come before the case fold: 0xC9 takes index 9, 'E', which the next line turns into 'e'.
      if (i >= 0xC0 && base[i - 0xC0] != '.') b = static_cast<char16_t>(base[i - 0xC0]);
      if (b >= u'A' && b <= u'Z') b += 32;
      t[i] = b;
    }
    return t;
  }();
  // The bound keeps the index inside the table; higher units compare by their own value.
  return c < 256 ? tabla[c] : c;
}

// Only unit 0 folds to 0, so the terminator still ends the loop after folding.
int fold_and_compare(const char16_t *a, const char16_t *b) {
  for (;; ++a, ++b) {
    const char16_t x = accent_and_case_fold(*a), y = accent_and_case_fold(*b);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

ZT_CASE(
    "widestr_fun_cadenas_compara_lexico_graficamente", kLongSizes,
    [](benchmark::State &state) {
      // The texts are built before the loop, outside the timed work, and both sides build the same
      // pair.
      AccentedPair p(state.range(0));
      for (auto _ : state)
        benchmark::DoNotOptimize(
            widestr_fun_cadenas_compara_lexico_graficamente(p.lower.c_str(), p.upper.c_str()));
    },
    [](benchmark::State &state) {
      AccentedPair p(state.range(0));
      for (auto _ : state)
        benchmark::DoNotOptimize(fold_and_compare(p.lower.c_str(), p.upper.c_str()));
    });

ZT_CASE(
    "cad_cadenas_compara", kLongSizes,
    [](benchmark::State &state) {
      Pair p(state.range(0));
      for (auto _ : state)
        benchmark::DoNotOptimize(cad_cadenas_compara(p.lower.c_str(), p.upper.c_str()));
    },
    [](benchmark::State &state) {
      Pair p(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(strcasecmp(p.lower.c_str(), p.upper.c_str()));
    });

ZT_CASE(
    "widestr_fun_compara", kLongSizes,
    [](benchmark::State &state) {
      WidePair p(state.range(0));
      for (auto _ : state)
        benchmark::DoNotOptimize(widestr_fun_compara(p.lower.c_str(), p.upper.c_str()));
    },
    [](benchmark::State &state) {
      WidePair p(state.range(0));
      for (auto _ : state)
        benchmark::DoNotOptimize(ascii_folding_compare(p.lower.c_str(), p.upper.c_str()));
    });

ZT_CASE(
    "widestr_fun_compara_vs_icu", kLongSizes,
    [](benchmark::State &state) {
      WidePair p(state.range(0));
      for (auto _ : state)
        benchmark::DoNotOptimize(widestr_fun_compara(p.lower.c_str(), p.upper.c_str()));
    },
    [](benchmark::State &state) {
      // Same entry and texts as the case above, here against ICU's Unicode case folding instead of
      // the ASCII loop.
      WidePair p(state.range(0));
      for (auto _ : state)
        benchmark::DoNotOptimize(
            u_strcasecmp(p.lower.c_str(), p.upper.c_str(), U_FOLD_CASE_DEFAULT));
    });

}  // namespace

// Substring tests and word search against the C library's strstr and
// strcasestr and std::string_view::find. The texts end with the word looked
// for, so every search reads the whole text. The almost-matching shape (a
// text of one letter, a pattern of that letter and one other at its end)
// is the worst case of a naive search; the wide entry is held to its byte
// twin there.
#include <ctype.h>
#include <string.h>

#include <string>
#include <string_view>

#include "bench.h"
#include "widestr.h"
#include "zetostr.h"

namespace {

using zt::bench::kLongSizes;

constexpr std::string_view kWord = "Zqxjkvw";

// A text of n bytes whose last word is kWord.
std::string ending_with_word(int64_t n) {
  return zt::bench::ascii_text(n - kWord.size() - 1) + " " + std::string(kWord);
}

bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

const char *find_word(std::string_view texto, std::string_view palabra) {
  for (size_t at = texto.find(palabra); at != std::string_view::npos;
       at = texto.find(palabra, at + palabra.size())) {
    const size_t fin = at + palabra.size();
    if ((at == 0 || !is_word_char(texto[at - 1])) &&
        (fin == texto.size() || !is_word_char(texto[fin])))
      return texto.data() + at;
  }
  return nullptr;
}

ZT_CASE(
    "cad_es_subcadena", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = ending_with_word(state.range(0));
      const std::string patron(kWord);
      for (auto _ : state)
        benchmark::DoNotOptimize(cad_es_subcadena(texto.c_str(), patron.c_str()));
    },
    [](benchmark::State &state) {
      const std::string texto = ending_with_word(state.range(0));
      const std::string patron(kWord);
      for (auto _ : state) benchmark::DoNotOptimize(strstr(texto.c_str(), patron.c_str()));
    });

ZT_CASE(
    "cad_es_subcadena_may_min", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = ending_with_word(state.range(0));
      const std::string patron = zt::bench::ascii_lower(std::string(kWord));
      for (auto _ : state)
        benchmark::DoNotOptimize(cad_es_subcadena_may_min(texto.c_str(), patron.c_str()));
    },
    [](benchmark::State &state) {
      const std::string texto = ending_with_word(state.range(0));
      const std::string patron = zt::bench::ascii_lower(std::string(kWord));
      for (auto _ : state) benchmark::DoNotOptimize(strcasestr(texto.c_str(), patron.c_str()));
    });

ZT_CASE(
    "cad_busca_palabra", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = ending_with_word(state.range(0));
      const std::string patron(kWord);
      for (auto _ : state)
        benchmark::DoNotOptimize(cad_busca_palabra(texto.c_str(), patron.c_str()));
    },
    [](benchmark::State &state) {
      const std::string texto = ending_with_word(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(find_word(texto, kWord));
    });

ZT_CASE(
    "widestr_fun_es_subcadena", kLongSizes,
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(ending_with_word(state.range(0)));
      const std::u16string patron = zt::bench::widen(std::string(kWord));
      for (auto _ : state)
        benchmark::DoNotOptimize(widestr_fun_es_subcadena(texto.c_str(), patron.c_str()));
    },
    [](benchmark::State &state) {
      const std::string texto = ending_with_word(state.range(0));
      const std::string patron(kWord);
      for (auto _ : state)
        benchmark::DoNotOptimize(cad_es_subcadena(texto.c_str(), patron.c_str()));
    });

// A one-character pattern that the text lacks: the whole text is read.
ZT_CASE(
    "cad_es_subcadena_1", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(cad_es_subcadena(texto.c_str(), "#"));
    },
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(strchr(texto.c_str(), '#'));
    });

ZT_CASE(
    "widestr_fun_es_subcadena_1", kLongSizes,
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(zt::bench::ascii_text(state.range(0)));
      for (auto _ : state)
        benchmark::DoNotOptimize(widestr_fun_es_subcadena(texto.c_str(), ZT_W("#")));
    },
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(zt::bench::ascii_text(state.range(0)));
      for (auto _ : state) benchmark::DoNotOptimize(texto.find(u'#'));
    });

// A unit that the text lacks: the whole text is read.
ZT_CASE(
    "widestr_fun_strchr", kLongSizes,
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(zt::bench::ascii_text(state.range(0)));
      for (auto _ : state) benchmark::DoNotOptimize(widestr_fun_strchr(texto.c_str(), u'#'));
    },
    [](benchmark::State &state) {
      const std::u16string texto = zt::bench::widen(zt::bench::ascii_text(state.range(0)));
      for (auto _ : state) benchmark::DoNotOptimize(texto.find(u'#'));
    });

// The word inside longer words every ~64 bytes (a partial match each time
// that the boundary test turns down), and whole at the end.
std::string with_partial_words(int64_t n) {
  std::string texto = zt::bench::ascii_text(static_cast<size_t>(n - kWord.size() - 1));
  std::string dentro(1, 'x');
  dentro.append(kWord).push_back('s');
  for (size_t at = 32; at + dentro.size() + 1 < texto.size(); at += 64)
    texto.replace(at, dentro.size(), dentro);
  return texto + " " + std::string(kWord);
}

ZT_CASE(
    "cad_busca_palabra_parcial", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = with_partial_words(state.range(0));
      const std::string patron(kWord);
      for (auto _ : state)
        benchmark::DoNotOptimize(cad_busca_palabra(texto.c_str(), patron.c_str()));
    },
    [](benchmark::State &state) {
      const std::string texto = with_partial_words(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(find_word(texto, kWord));
    });

// n blanks (spaces with a line break every 40 and a carriage return every
// 97), all of which the blank tests read.
std::string blanks(int64_t n) {
  std::string s(static_cast<size_t>(n), ' ');
  for (size_t at = 39; at < s.size(); at += 40) s[at] = '\n';
  for (size_t at = 96; at < s.size(); at += 97) s[at] = '\r';
  return s;
}

bool blank_by_strspn(const char *s) { return s[strspn(s, " \r\n")] == '\0'; }

ZT_CASE(
    "cad_es_cadena_en_blanco", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = blanks(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(cad_es_cadena_en_blanco(texto.c_str()));
    },
    [](benchmark::State &state) {
      const std::string texto = blanks(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(blank_by_strspn(texto.c_str()));
    });

ZT_CASE(
    "zetostr_hay_texto", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = blanks(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(zetostr_hay_texto(texto.c_str()));
    },
    [](benchmark::State &state) {
      const std::string texto = blanks(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(!blank_by_strspn(texto.c_str()));
    });

// n blanks of every kind isspace knows, then the word: the blanks are
// skipped before the word is compared.
std::string word_after_blanks(int64_t n) {
  std::string s(static_cast<size_t>(n), ' ');
  const char otros[] = "\t\n\v\f\r";
  for (size_t at = 7; at < s.size(); at += 8) s[at] = otros[at / 8 % 5];
  return s + std::string(kWord) + " fin";
}

bool word_first_by_strspn(const char *s, std::string_view palabra) {
  s += strspn(s, " \t\n\v\f\r");
  return strncmp(s, palabra.data(), palabra.size()) == 0 && isspace(s[palabra.size()]);
}

ZT_CASE(
    "cad_es_palabra_inicial", kLongSizes,
    [](benchmark::State &state) {
      const std::string texto = word_after_blanks(state.range(0));
      const std::string palabra(kWord);
      for (auto _ : state)
        benchmark::DoNotOptimize(cad_es_palabra_inicial(texto.c_str(), palabra.c_str()));
    },
    [](benchmark::State &state) {
      const std::string texto = word_after_blanks(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(word_first_by_strspn(texto.c_str(), kWord));
    });

// The size is the pattern's length: that many - 1 letters "a" and a "b",
// looked for in 1 MiB of "a".
const std::vector<int64_t> kPatterns = {1000, 20000};

std::string almost(int64_t n) { return std::string(n - 1, 'a') + "b"; }

ZT_CASE(
    "cad_es_subcadena_casi", kPatterns,
    [](benchmark::State &state) {
      const std::string texto(zt::bench::kMiB, 'a');
      const std::string patron = almost(state.range(0));
      for (auto _ : state)
        benchmark::DoNotOptimize(cad_es_subcadena(texto.c_str(), patron.c_str()));
    },
    [](benchmark::State &state) {
      const std::string texto(zt::bench::kMiB, 'a');
      const std::string patron = almost(state.range(0));
      for (auto _ : state) benchmark::DoNotOptimize(strstr(texto.c_str(), patron.c_str()));
    });

ZT_CASE(
    "widestr_fun_es_subcadena_casi", kPatterns,
    [](benchmark::State &state) {
      const std::u16string texto(zt::bench::kMiB, u'a');
      const std::u16string patron = zt::bench::widen(almost(state.range(0)));
      for (auto _ : state)
        benchmark::DoNotOptimize(widestr_fun_es_subcadena(texto.c_str(), patron.c_str()));
    },
    // The byte twin on the same shape: the wide search reads twice the
    // bytes, which its goal allows.
    [](benchmark::State &state) {
      const std::string texto(zt::bench::kMiB, 'a');
      const std::string patron = almost(state.range(0));
      for (auto _ : state)
        benchmark::DoNotOptimize(cad_es_subcadena(texto.c_str(), patron.c_str()));
    });

}  // namespace

// Trimming, squeezing and padding against plain loops doing the same work
// on the same text. The in-place entries change their input, so each
// iteration restores it first: with the timer running where the restore is
// a few bytes (the trailing spaces), paused where it is the whole text.
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench.h"
#include "zetostr.h"

namespace {

using zt::bench::kMiB;

// Texts of 1 MiB and, for the entries that work in place, 16 MiB. The
// entries that make a new string are held at 1 MiB: every block of the
// memory service comes zero-filled, a pass over the block that the peers'
// malloc skips, which weighs most where the text no longer fits the caches
// (16 MiB) or the block is small enough for the pass to matter (64 KiB).
const std::vector<int64_t> kSizes = {kMiB, 16 * kMiB};
const std::vector<int64_t> kNewStringSizes = {kMiB};

constexpr size_t kBlanks = 8;

// n bytes: spaces, then words, then spaces.
std::string framed(int64_t n) {
  const size_t texto = static_cast<size_t>(n) > 2 * kBlanks ? n - 2 * kBlanks : 0;
  return std::string(kBlanks, ' ') + zt::bench::ascii_text(texto) + std::string(kBlanks, ' ');
}

// n bytes of words with runs of spaces, tabs and line breaks among them,
// and white space at both ends.
std::string loose(int64_t n) {
  std::string s = zt::bench::ascii_text(static_cast<size_t>(n));
  for (size_t at = 0; at < s.size(); at += 13) s[at] = ' ';
  for (size_t at = 1; at < s.size(); at += 29) s[at] = ' ';
  for (size_t at = 7; at < s.size(); at += 97) s[at] = '\t';
  for (size_t at = 11; at < s.size(); at += 211) s[at] = '\n';
  if (!s.empty()) s.front() = s.back() = ' ';
  return s;
}

// Times `run` on the text `texto` in place, restoring it untimed before
// each iteration, since the entries change their input.
template <class Run>
void on_restored_copy(benchmark::State &state, const std::string &texto, Run run) {
  std::string s = texto;
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(s.data(), texto.data(), texto.size());
    state.ResumeTiming();
    run(s.data());
    zt::bench::keep(s.data());
  }
}

size_t trim_right_loop(char *s) {
  size_t n = std::strlen(s);
  while (n > 0 && s[n - 1] == ' ') s[--n] = '\0';
  return n;
}

void squeeze_loop(char *s) {
  const size_t len = std::strlen(s);
  const auto white = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  size_t lee = 0, escribe = 0;
  while (lee < len && white(s[lee])) ++lee;
  while (lee < len) {
    const char c = s[lee++];
    s[escribe++] = c;
    if (c == ' ')
      while (lee < len && s[lee] == ' ') ++lee;
  }
  while (escribe > 0 && white(s[escribe - 1])) --escribe;
  s[escribe] = '\0';
}

char *checked(void *p) {
  if (!p) std::abort();
  return static_cast<char *>(p);
}

// RTrim: the trailing spaces come back with the timer running, in both.
ZT_CASE(
    "RTrim", kSizes,
    [](benchmark::State &state) {
      std::string s = framed(state.range(0));
      for (auto _ : state) {
        std::memset(&s[s.size() - kBlanks], ' ', kBlanks);
        RTrim(s.data());
        zt::bench::keep(s.data());
      }
    },
    [](benchmark::State &state) {
      std::string s = framed(state.range(0));
      for (auto _ : state) {
        std::memset(&s[s.size() - kBlanks], ' ', kBlanks);
        zt::bench::keep(trim_right_loop(s.data()));
      }
    });

ZT_CASE(
    "cad_LTrim", kSizes,
    [](benchmark::State &state) {
      on_restored_copy(state, framed(state.range(0)), [](char *s) { cad_LTrim(s); });
    },
    [](benchmark::State &state) {
      on_restored_copy(state, framed(state.range(0)), [](char *s) {
        size_t n = 0;
        while (s[n] == ' ') ++n;
        std::memmove(s, s + n, std::strlen(s + n) + 1);
      });
    });

// n bytes whose first half is spaces: the trim's scan is half the work.
std::string half_spaces(int64_t n) {
  const size_t mitad = static_cast<size_t>(n) / 2;
  return std::string(mitad, ' ') + zt::bench::ascii_text(static_cast<size_t>(n) - mitad);
}

ZT_CASE(
    "cad_LTrim_mitad", kSizes,
    [](benchmark::State &state) {
      on_restored_copy(state, half_spaces(state.range(0)), [](char *s) { cad_LTrim(s); });
    },
    [](benchmark::State &state) {
      on_restored_copy(state, half_spaces(state.range(0)), [](char *s) {
        const size_t n = std::strspn(s, " ");
        std::memmove(s, s + n, std::strlen(s + n) + 1);
      });
    });

ZT_CASE(
    "cad_RTrim_cadena", kNewStringSizes,
    [](benchmark::State &state) {
      const std::string texto = framed(state.range(0));
      for (auto _ : state) {
        char *r = cad_RTrim_cadena(texto.c_str());
        zt::bench::keep(r);
        zetostr_destruye(&r);
      }
    },
    [](benchmark::State &state) {
      const std::string texto = framed(state.range(0));
      for (auto _ : state) {
        const size_t n = std::strlen(texto.c_str());
        char *r = checked(std::malloc(n + 1));
        std::memcpy(r, texto.c_str(), n + 1);
        r = checked(std::realloc(r, trim_right_loop(r) + 1));
        zt::bench::keep(r);
        std::free(r);
      }
    });

ZT_CASE(
    "cad_elimina_espacios_no_necesarios", kSizes,
    [](benchmark::State &state) {
      on_restored_copy(state, loose(state.range(0)),
                       [](char *s) { cad_elimina_espacios_no_necesarios(s); });
    },
    [](benchmark::State &state) {
      on_restored_copy(state, loose(state.range(0)), [](char *s) { squeeze_loop(s); });
    });

// Padding to one sixteenth more than the text.
size_t padded(size_t n) { return n + n / 16; }

ZT_CASE(
    "cad_pad_cadena", kNewStringSizes,
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(static_cast<size_t>(state.range(0)));
      for (auto _ : state) {
        char *r = cad_pad_cadena(texto.c_str(), padded(texto.size()));
        zt::bench::keep(r);
        zetostr_destruye(&r);
      }
    },
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(static_cast<size_t>(state.range(0)));
      for (auto _ : state) {
        const size_t n = std::strlen(texto.c_str()), size = padded(texto.size());
        char *r = checked(std::malloc(size + 1));
        std::memcpy(r, texto.c_str(), n);
        std::memset(r + n, ' ', size - n);
        r[size] = '\0';
        zt::bench::keep(r);
        std::free(r);
      }
    });

ZT_CASE(
    "cad_pad_cadena_izq", kNewStringSizes,
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(static_cast<size_t>(state.range(0)));
      for (auto _ : state) {
        char *r = cad_pad_cadena_izq(texto.c_str(), padded(texto.size()));
        zt::bench::keep(r);
        zetostr_destruye(&r);
      }
    },
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(static_cast<size_t>(state.range(0)));
      for (auto _ : state) {
        const size_t n = std::strlen(texto.c_str()), size = padded(texto.size());
        char *r = checked(std::malloc(size + 1));
        std::memset(r, ' ', size - n);
        std::memcpy(r + (size - n), texto.c_str(), n);
        r[size] = '\0';
        zt::bench::keep(r);
        std::free(r);
      }
    });

ZT_CASE(
    "cad_pad_cadena_centrada", kNewStringSizes,
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(static_cast<size_t>(state.range(0)));
      for (auto _ : state) {
        char *r = cad_pad_cadena_centrada(texto.c_str(), padded(texto.size()), 1);
        zt::bench::keep(r);
        zetostr_destruye(&r);
      }
    },
    [](benchmark::State &state) {
      const std::string texto = zt::bench::ascii_text(static_cast<size_t>(state.range(0)));
      for (auto _ : state) {
        const size_t n = std::strlen(texto.c_str()), size = padded(texto.size());
        const size_t izquierda = (size - n) / 2;
        char *r = checked(std::malloc(size + 1));
        std::memset(r, ' ', izquierda);
        std::memcpy(r + izquierda, texto.c_str(), n);
        std::memset(r + izquierda + n, ' ', size - n - izquierda);
        r[size] = '\0';
        zt::bench::keep(r);
        std::free(r);
      }
    });

}  // namespace

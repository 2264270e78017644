// The main of every benchmark program: registers the cases, runs them, and
// checks that every block the library took from the memory service came
// back. `--zt_smallest` runs each case once at its smallest size, which is
// how the test suite checks that the programs run.
//
// A case may time a call that the library reports by design (a text past
// the 16-bit length an entry walks): such a call reports once per
// iteration, thousands of lines over a run. The reports are counted
// instead, each case at each size apart, and after the run one line per
// such case gives the count and its first report.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench.h"
#include "simd/simd.h"
#include "zetomem.h"
#include "ztassert.h"

// The C library's headers above say whether it is glibc.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zt::bench {
namespace {

struct Case {
  std::string name;
  std::vector<int64_t> sizes;
  Body ours;
  Body peer;
  bool manual_time;
};

std::vector<Case> &cases() {
  static std::vector<Case> todos;
  return todos;
}

// A small generator of its own, so that the texts are the same on every
// machine and library version.
struct Random {
  uint32_t state;
  uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
};

std::string text_from(size_t n, uint32_t seed, const std::vector<std::string> &letters) {
  std::string texto;
  texto.reserve(n + 8);
  Random r{seed * 2654435761u + 1};
  while (texto.size() < n) {
    const size_t palabra = 2 + r.next() % 9;
    for (size_t i = 0; i < palabra && texto.size() < n; ++i) {
      const std::string &l = letters[r.next() % letters.size()];
      if (texto.size() + l.size() > n) break;
      texto += l;
    }
    if (texto.size() < n) texto += ' ';
  }
  texto.resize(n, 'x');
  return texto;
}

struct Reports {
  size_t count = 0;
  std::string first;  // as the service's default line gives it
};

// Every case at each size that made a report, by its run's name. The cases
// run one at a time, on this thread.
std::map<std::string, Reports> &reports() {
  static std::map<std::string, Reports> por_caso;
  return por_caso;
}
const std::string *running = nullptr;

// The report's check text; the wide ones are ASCII.
std::string check_text(const ztassert_informe &informe) {
  if (informe.entrada == ZTASSERT_ERROR_INTERNO_DEFAULT_ERROR) return "unexpected value";
  if (informe.expresion) return informe.expresion;
  std::string texto;
  for (const zt_wchar *u = informe.expresion_u; u && *u; ++u)
    texto += *u < 0x80 ? static_cast<char>(*u) : '?';
  return texto;
}

void count_report(const ztassert_informe *informe, void *) {
  Reports &r = reports()[running ? *running : std::string("(outside a case)")];
  if (r.count++ == 0)
    r.first = std::string(informe->modulo ? informe->modulo : "") + ":" +
              std::to_string(informe->linea) + ": failed check " + check_text(*informe);
}

void print_reports() {
  if (reports().empty()) return;
  std::fprintf(stderr, "reports made by the timed calls, counted:\n");
  for (const auto &[caso, r] : reports())
    std::fprintf(stderr, "  %s: %zu, as %s\n", caso.c_str(), r.count, r.first.c_str());
}

std::vector<std::string> ascii_letters() {
  std::vector<std::string> letras;
  for (char c = 'a'; c <= 'z'; ++c) letras.emplace_back(1, c);
  for (char c = 'A'; c <= 'Z'; ++c) letras.emplace_back(1, c);
  return letras;
}

}  // namespace

int add_case(const char *name, std::vector<int64_t> sizes, Body ours, Body peer, bool manual_time) {
  cases().push_back({name, std::move(sizes), std::move(ours), std::move(peer), manual_time});
  return 0;
}

std::string ascii_text(size_t n, uint32_t seed) {
  static const std::vector<std::string> letras = ascii_letters();
  return text_from(n, seed, letras);
}

std::string accented_text(size_t n, uint32_t seed) {
  static const std::vector<std::string> letras = [] {
    std::vector<std::string> l = ascii_letters();
    // Code page 1252: á é í ó ú ñ ü Á É Í Ó Ú Ñ Ü à è ç.
    for (unsigned char c : {0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xF1, 0xFC, 0xC1, 0xC9, 0xCD, 0xD3, 0xDA,
                            0xD1, 0xDC, 0xE0, 0xE8, 0xE7})
      l.emplace_back(1, static_cast<char>(c));
    return l;
  }();
  return text_from(n, seed, letras);
}

std::u16string widen(const std::string &bytes) {
  std::u16string ancho(bytes.size(), u'\0');
  std::transform(bytes.begin(), bytes.end(), ancho.begin(),
                 [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
  return ancho;
}

std::string ascii_upper(std::string s) {
  for (char &c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string ascii_lower(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace zt::bench

int main(int argc, char **argv) {
  using zt::bench::cases;
  bool smallest = false;
  std::vector<char *> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--zt_smallest") == 0)
      smallest = true;
    else
      args.push_back(argv[i]);
  }
  for (const auto &c : cases()) {
    std::vector<int64_t> sizes = c.sizes;
    if (smallest) sizes = {*std::min_element(sizes.begin(), sizes.end())};
    for (int64_t size : sizes) {
      for (const auto &[lado, body] : {std::pair{"ours", &c.ours}, std::pair{"peer", &c.peer}}) {
        const std::string name = c.name + "/" + lado;
        auto *b = benchmark::RegisterBenchmark(
            name.c_str(), [body, run = name + "/" + std::to_string(size)](benchmark::State &s) {
              zt::bench::running = &run;
              (*body)(s);
              zt::bench::running = nullptr;
            });
        b->Arg(size)->Unit(benchmark::kMicrosecond);
        // A case that times itself makes each iteration's input anew, which
        // may cost far more than the call: its count of calls is fixed, the
        // same work at every size (four calls at 16 MiB), rather than grown
        // until the timed calls fill the minimum time.
        if (c.manual_time)
          b->UseManualTime()->Iterations(std::clamp<int64_t>(64 * zt::bench::kMiB / size, 4, 4096));
        if (smallest) b->Iterations(1);
      }
    }
  }
  // Every case runs on a warm heap: the C library's allocator keeps the
  // memory given back to it, instead of mapping each large block afresh and
  // returning it at release, and tunes nothing by what it has seen. So a
  // case (ours and the peer alike) times its work, not the page faults of
  // fresh memory, whatever its sizes and whatever ran before it.
#if defined(__GLIBC__)
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);
#endif
  // Beside the times, what they were taken on: a recorded baseline names
  // the vector level and core count it was made with.
  static const char *const kLevelNames[] = {"scalar", "ssse3", "avx2", "avx512", "avx512vbmi"};
  static_assert(std::size(kLevelNames) == zt::simd::kLevels);
  benchmark::AddCustomContext("zt_vector_level", kLevelNames[static_cast<int>(zt::simd::best())]);
  benchmark::AddCustomContext("zt_cores", std::to_string(std::thread::hardware_concurrency()));
  int n = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  const zetomem_cuenta antes = zetomem_dame_cuenta();
  ztassert_pon_receptor(zt::bench::count_report, nullptr);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ztassert_pon_receptor(nullptr, nullptr);
  zt::bench::print_reports();
  const zetomem_cuenta despues = zetomem_dame_cuenta();
  if (despues.bloques != antes.bloques || despues.bytes != antes.bytes) {
    std::fprintf(stderr, "benchmark: %zu blocks (%zu bytes) were not given back\n",
                 despues.bloques - antes.bloques, despues.bytes - antes.bytes);
    return 1;
  }
  return 0;
}

// zetostr_bench_threads: how the library's small-block work scales with
// threads. T threads (1, 2, 4, 8 and every core) start together, each on
// texts of its own, and each makes its count of operations:
//   copies   a 16-byte text copied and destroyed (cad_copia_cadena +
//            zetostr_destruye), against strdup + free;
//   appends  a 16-byte piece appended to a text, 16 per text, the text
//            destroyed (cad_concatena), against strlen + realloc + memcpy;
//   lines    a 16-byte line appended to a list, 16 per list, the list
//            destroyed (cad_anade_linea), against a realloc'd array of
//            strdup'd lines.
// Each figure is the throughput of one thread (millions of operations a
// second) and its share of linear: the throughput per thread at T over
// that at 1, each T-thread run alternating with a 1-thread run, best of
// ZT_BENCH_REPETITIONS (3) rounds. Every run starts threads afresh, as a
// host's pool would after an earlier one ended. The table's verdict asks
// ours for >= 0.85 of linear wherever the peer reaches it, and for the
// peer's own share (less 0.05) at every count.
//   zetostr_bench_threads [--zt_smallest]
// --zt_smallest runs each at 1 and 2 threads with a small count (the test
// suite's check that it runs). Exits 1 when a verdict misses, or when a
// block did not come back.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "zetomem.h"
#include "zetostr.h"

namespace {

constexpr double kLinearGoal = 0.85;
constexpr double kNoise = 0.05;
constexpr int kPerText = 16;  // appends per text, lines per list

const char kPieza[] = "0123456789abcdef";  // 16 bytes

void copies_ours(long n) {
  for (long i = 0; i < n; ++i) {
    char *copia = cad_copia_cadena(kPieza);
    zetostr_destruye(&copia);
  }
}

void copies_peer(long n) {
  for (long i = 0; i < n; ++i) {
    char *copia = strdup(kPieza);
    // Keeps the pair from being folded away.
    asm volatile("" : : "r"(copia) : "memory");
    std::free(copia);
  }
}

void appends_ours(long n) {
  for (long i = 0; i < n; i += kPerText) {
    char *texto = cad_copia_cadena("");
    for (int k = 0; k < kPerText; ++k) cad_concatena(&texto, kPieza);
    zetostr_destruye(&texto);
  }
}

void appends_peer(long n) {
  for (long i = 0; i < n; i += kPerText) {
    char *texto = strdup("");
    for (int k = 0; k < kPerText; ++k) {
      const size_t a = std::strlen(texto), b = std::strlen(kPieza);
      char *nuevo = static_cast<char *>(std::realloc(texto, a + b + 1));
      if (!nuevo) std::abort();
      texto = nuevo;
      std::memcpy(texto + a, kPieza, b + 1);
    }
    asm volatile("" : : "r"(texto) : "memory");
    std::free(texto);
  }
}

void lines_ours(long n) {
  for (long i = 0; i < n; i += kPerText) {
    char **lista = nullptr;
    uint32_t lineas = 0;
    for (int k = 0; k < kPerText; ++k) cad_anade_linea(&lista, kPieza, &lineas);
    zetostr_destruyeListaCadenas(lineas, &lista);
  }
}

void lines_peer(long n) {
  for (long i = 0; i < n; i += kPerText) {
    char **lista = nullptr;
    size_t lineas = 0;
    for (int k = 0; k < kPerText; ++k) {
      auto **nueva = static_cast<char **>(std::realloc(lista, (lineas + 1) * sizeof *lista));
      if (!nueva) std::abort();
      lista = nueva;
      lista[lineas++] = strdup(kPieza);
    }
    for (size_t k = 0; k < lineas; ++k) std::free(lista[k]);
    std::free(lista);
  }
}

struct Work {
  const char *name;
  void (*ours)(long);
  void (*peer)(long);
  const char *peer_name;
};

const Work kWork[] = {
    {"copies", copies_ours, copies_peer, "strdup+free"},
    {"appends", appends_ours, appends_peer, "strlen+realloc+memcpy"},
    {"lines", lines_ours, lines_peer, "realloc+strdup"},
};

// Millions of operations a second per thread, with `hilos` threads each
// making `n`: the threads start together, and the time is the slowest's.
double per_thread(void (*work)(long), int hilos, long n) {
  std::atomic<int> listos{0};
  std::atomic<bool> ya{false};
  std::vector<double> segundos(hilos);
  std::vector<std::thread> grupo;
  for (int h = 0; h < hilos; ++h)
    grupo.emplace_back([&, h] {
      listos.fetch_add(1);
      while (!ya.load(std::memory_order_acquire)) std::this_thread::yield();
      const auto inicio = std::chrono::steady_clock::now();
      work(n);
      segundos[h] =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    });
  while (listos.load() < hilos) std::this_thread::yield();
  ya.store(true, std::memory_order_release);
  for (auto &t : grupo) t.join();
  return n / *std::max_element(segundos.begin(), segundos.end()) / 1e6;
}

// The share of linear at `hilos` threads and the throughput per thread it
// stands on: `veces` rounds, each a run on one thread and then one on
// `hilos`, so that both figures of a round meet the same load from the
// rest of the machine; the best of each over the rounds.
struct Scaling {
  double one, per_thread, linear;
};

Scaling best_scaling(void (*work)(long), int hilos, long n, int veces) {
  double uno = 0, todos = 0;
  for (int i = 0; i < veces; ++i) {
    uno = std::max(uno, per_thread(work, 1, n));
    todos = std::max(todos, per_thread(work, hilos, n));
  }
  return {uno, todos, todos / uno};
}

}  // namespace

int main(int argc, char **argv) {
  const bool smallest = argc > 1 && std::strcmp(argv[1], "--zt_smallest") == 0;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  std::vector<int> counts = smallest ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 4, 8};
  if (!smallest && cores > 8) counts.push_back(cores);
  const long n = smallest ? 1024 : 2000000;
  const char *env = std::getenv("ZT_BENCH_REPETITIONS");
  const int veces = smallest ? 1 : std::max(1, env ? std::atoi(env) : 3);
  const zetomem_cuenta antes = zetomem_dame_cuenta();
  int missed = 0;
  std::printf("%-8s %7s  %10s %7s  %10s %7s  %s\n", "work", "threads", "ours M/s", "linear",
              "peer M/s", "linear", "verdict");
  for (const Work &w : kWork) {
    for (int hilos : counts) {
      // Ours and the peer alternate too, each count afresh.
      const Scaling ours = best_scaling(w.ours, hilos, n, veces);
      const Scaling peer = best_scaling(w.peer, hilos, n, veces);
      // At every count ours keeps at least the peer's own share (less the
      // run-to-run noise of a shared machine), and 0.85 of linear wherever
      // the peer reaches it.
      const bool short_of_peer = ours.linear < peer.linear - kNoise;
      const char *verdict = hilos == 1                                                ? "-"
                            : short_of_peer                                           ? "MISS"
                            : peer.linear >= kLinearGoal && ours.linear < kLinearGoal ? "MISS"
                                                                                      : "ok";
      missed += !smallest && verdict[0] == 'M';
      std::printf("%-8s %7d  %10.1f %7.2f  %10.1f %7.2f  %s\n", w.name, hilos, ours.per_thread,
                  ours.linear, peer.per_thread, peer.linear, verdict);
    }
  }
  std::printf("\npeers: ");
  for (const Work &w : kWork) std::printf("%s %s; ", w.name, w.peer_name);
  std::printf("goal: ours >= %.2f of linear wherever the peer is, and >= the peer's share - %.2f\n",
              kLinearGoal, kNoise);
  const zetomem_cuenta despues = zetomem_dame_cuenta();
  if (despues.bloques != antes.bloques || despues.bytes != antes.bytes) {
    std::fprintf(stderr, "zetostr_bench_threads: %zu blocks were not given back\n",
                 despues.bloques - antes.bloques);
    return 1;
  }
  std::printf(missed ? "\n%d verdict(s) off goal\n" : "\nevery verdict at goal\n", missed);
  return missed ? 1 : 0;
}

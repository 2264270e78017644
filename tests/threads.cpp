// zetostr_threads: eight threads call the library at once, each on strings of
// its own, from the first call of the process on, so that the binding of
// every service on first use happens under contention. Each thread checks
// its own results; the program says what differed and exits with 1. Built
// with ThreadSanitizer (ZT_SANITIZE=thread), any data race between the
// calls is reported and fails the run too.
//
// What runs at once: copies, joins, list appends and releases (the memory
// service's account), failed checks on the byte and the caller paths (the
// internal-error service and the location text), case and code-page
// conversions while another thread changes the language, message ids while
// another changes whether texts carry them, formatting, and each thread's
// own strtok scan, through the standard-C wrappers and through the token
// entries.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "formatea.h"
#include "textomsg.h"
#include "widestr.h"
#include "zetomem.h"
#include "zetomsgs.h"
#include "zetostandarc.h"
#include "zetostr.h"
#include "ztassert.h"
#include "ztmsgid.h"

namespace {

using WideString = std::basic_string<zt_wchar>;

constexpr int kThreads = 8;
constexpr int kRounds = 200;

std::atomic<int> ready{0};
std::atomic<bool> go{false};
std::atomic<long> reports{0};
std::atomic<int> failures{0};

void fail(int hilo, const char *what) {
  if (failures.fetch_add(1) < 20) std::fprintf(stderr, "thread %d: %s\n", hilo, what);
}

void count_report(const ztassert_informe *, void *) { reports.fetch_add(1); }

WideString wide_of(const std::string &ascii) { return {ascii.begin(), ascii.end()}; }

// strtok over a text of the thread's own, one token per step with a yield
// between steps, so that the scans of all threads interleave.
void tokens(int hilo, int vuelta) {
  const std::string propio = "h" + std::to_string(hilo) + "_";
  std::string texto;
  for (int k = 0; k < 6; ++k) texto += propio + std::to_string(vuelta + k) + (k % 2 ? ", " : ";");
  std::vector<char> buffer(texto.begin(), texto.end());
  buffer.push_back('\0');
  int n = 0;
  for (char *t = ztstdc_strtok(buffer.data(), ",; "); t; t = ztstdc_strtok(nullptr, ",; ")) {
    if (std::strncmp(t, propio.c_str(), propio.size()) != 0) fail(hilo, "a token of another scan");
    ++n;
    std::this_thread::yield();
  }
  if (n != 6) fail(hilo, "strtok lost tokens");
}

void work(int hilo) {
  ready.fetch_add(1);
  while (!go.load()) {
  }
  for (int vuelta = 0; vuelta < kRounds; ++vuelta) {
    // No "i": under the linguistic casing of some languages it upper-cases
    // otherwise.
    const std::string propio = "t" + std::to_string(hilo) + " ronda " + std::to_string(vuelta);

    // Byte strings: copy, join, convert, release.
    char *copia = cad_copia_cadena(propio.c_str());
    if (cad_longitud_cadena(copia) != propio.size()) fail(hilo, "byte length");
    cad_concatena(&copia, " end");
    cad_convertir_a_mayusculas(copia);
    std::string mayusculas = propio + " end";
    for (char &c : mayusculas) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    if (mayusculas != copia) fail(hilo, "byte join or upper case");
    cad_convertir_ansi_cadena(copia, 0);  // asks the language for each byte
    zetostr_destruye(&copia);

    // A failed check on the byte path.
    if (cad_copia_cadena(nullptr) != nullptr) fail(hilo, "copy of null");

    // Wide strings: the same, and a failed check on the caller path, whose
    // location text is formatted and released.
    const WideString wpropio = wide_of(propio);
    zt_wchar *wcopia = widestr_fun_copia(wpropio.c_str());
    widestr_fun_cad_concatena(&wcopia, ZT_W(" end"));
    widestr_fun_convertir_a_mayusculas(wcopia);
    if (wide_of(mayusculas) != WideString(wcopia)) fail(hilo, "wide join or upper case");
    widestr_fun_destruye(&wcopia);
    if (widestr_nousar_copia(nullptr, "hilos", hilo) != nullptr) fail(hilo, "wide copy of null");

    // Lists grown by one entry an append, then released.
    char **lista = nullptr;
    uint32_t n = 0;
    for (int k = 0; k < 5; ++k) cad_anade_linea(&lista, propio.c_str(), &n);
    if (n != 5 || std::strcmp(lista[4], propio.c_str()) != 0) fail(hilo, "list append");
    zetostr_destruyeListaCadenas(n, &lista);

    // Message ids, while thread 0 changes whether texts carry them.
    const WideString mensaje = ZT_W("<1234> ") + wpropio;
    zt_wchar *corregido = ztmsgid_corrige_texto_de_msg_si_procede(mensaje.c_str());
    // The id goes when texts carry ids; the blank behind it stays.
    if (!corregido || (mensaje != corregido && ZT_W(" ") + wpropio != corregido))
      fail(hilo, "message id");
    widestr_fun_destruye(&corregido);

    // Formatting into new strings.
    char *formateado = nousar_formatea("%d:%s", vuelta, propio.c_str());
    if (std::to_string(vuelta) + ":" + propio != formateado) fail(hilo, "formatting");
    zetostr_destruye(&formateado);
    zt_wchar *wformateado = copiaforu_nousar_formatea(ZT_W("%d:%s"), vuelta, wpropio.c_str());
    if (wide_of(std::to_string(vuelta) + ":" + propio) != WideString(wformateado))
      fail(hilo, "wide formatting");
    widestr_fun_destruye(&wformateado);

    tokens(hilo, vuelta);
    // The token entries: the byte one scans with strtok, the wide one with
    // a context of its own.
    const std::string campos = ";" + propio + ";" + std::to_string(hilo) + ";";
    char *token = cad_extrae_token(2, campos.c_str(), ";");
    if (!token || std::to_string(hilo) != token) fail(hilo, "byte token");
    zetostr_destruye(&token);
    zt_wchar *wtoken = widestr_fun_extrae_token(2, wide_of(campos).c_str(), ZT_W(";"));
    if (!wtoken || wide_of(std::to_string(hilo)) != wtoken) fail(hilo, "wide token");
    widestr_fun_destruye(&wtoken);

    // The settings that other threads read.
    if (hilo == 0) {
      msidioma_pon_idioma(vuelta % 3 == 0 ? 33 : vuelta % 3);
      msgids_pon_textos_con_id(static_cast<int16_t>(vuelta % 2));
      widestr_set_estamos_en_wine(static_cast<zt_bool>(vuelta % 2));
    }
  }
}

}  // namespace

int main() {
  ztassert_pon_receptor(&count_report, nullptr);
  const zetomem_cuenta antes = zetomem_dame_cuenta();
  std::vector<std::thread> hilos;
  for (int i = 0; i < kThreads; ++i) hilos.emplace_back(work, i);
  // Every thread waits at the start, so that the first calls of all of
  // them (and of the process) meet.
  while (ready.load() < kThreads) {
  }
  go.store(true);
  for (std::thread &h : hilos) h.join();
  const zetomem_cuenta despues = zetomem_dame_cuenta();
  if (despues.bloques != antes.bloques || despues.bytes != antes.bytes)
    fail(-1, "blocks left in the memory service's account");
  // Two failed checks a round in each thread.
  if (reports.load() != 2L * kThreads * kRounds) fail(-1, "reports lost or added");
  if (failures.load()) return 1;
  std::printf("%d threads x %d rounds: results, reports and blocks as expected\n", kThreads,
              kRounds);
  return 0;
}

// zetostr_failure_sweep: every row of the front end's table and a table of
// calls of the C++ layer, each run again and again with one memory request
// failing, the first, then the second, and so on, until a run completes
// without meeting the failure. The host's memory service (memory.cpp)
// gives null for the request it is told to, and counts the live blocks.
//
// Each run is a process of its own (fork), since a missing block may end
// it. A run must end in one of these ways:
//   - the process ends with the binding's message, "zetostr: the memory
//     service gave no block for ...";
//   - the call returns after the byte copy met the null block: the copy's
//     report "nueva != NULL" is the one report beside those the call makes
//     with every block given, the caller's data is left as it was and the
//     result is neutral (null or 0), and every block came back;
//   - the call completes without meeting the failure: the same output and
//     reports as with every block given, and every block back; the sweep of
//     that call ends there.
// Anything else (another signal, a hang, a leak, another report, a partial
// result) is a fault, listed with its call and request number; the program
// then exits with 1. At the end it prints its figures.
//
//   zetostr_failure_sweep               the sweep
//   zetostr_failure_sweep CALL K [ARG...]
//       one run in this process, its record on stdout: CALL is a front-end
//       entry (with ARG... as its command line, or the sweep's arguments)
//       or a C++ call of the table below ("zetostr::join"); K is the request
//       that fails (0: none).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/call.h"
#include "text/utf8.h"
#include "zetostr.hpp"
#include "ztassert.h"

extern "C" {
void sweep_fail_request(long k);
bool sweep_request_failed();
long sweep_live_blocks();
}

namespace {

// No call here makes more requests than this; a call that still has not
// completed at it is counted apart in the figures.
constexpr long kRequestCap = 64;
// A run still going after this is taken as hung (a call here takes well
// under a millisecond).
constexpr unsigned kHangSeconds = 60;

const char kNoBlock[] = "zetostr: the memory service gave no block for zetospy_nousar_";
const char kCopyCheck[] = "nueva != NULL";

// ---- One run ----

// What one run left: whether the failing request came, the blocks it did
// not give back, its reports and what it printed.
struct Record {
  bool met = false;
  long left = 0;
  std::vector<std::string> reports;
  std::string output;
};

// A report as one line: the service entry, the check, the module and line,
// the message.
void receive(const ztassert_informe *i, void *contexto) {
  static const char *const kEntries[] = {"error_interno", "error_interno_msg",
                                         "error_interno_msg_u", "error_interno_default_error"};
  const std::string expresion =
      i->expresion_u ? zt::text::utf8_of_utf16(i->expresion_u) : (i->expresion ? i->expresion : "");
  std::string linea = std::string(kEntries[i->entrada]) + " \"" + expresion + "\" " +
                      (i->modulo ? i->modulo : "(null)") + ":" + std::to_string(i->linea);
  if (i->mensaje_u) linea += " " + zt::text::utf8_of_utf16(i->mensaje_u);
  if (i->mensaje) linea += std::string(" ") + i->mensaje;
  static_cast<Record *>(contexto)->reports.push_back(linea);
}

std::string written(const Record &r) {
  std::string texto = "met: " + std::string(r.met ? "yes" : "no") + "\n";
  texto += "blocks left: " + std::to_string(r.left) + "\n";
  for (const std::string &informe : r.reports) texto += "report: " + informe + "\n";
  return texto + "output:\n" + r.output;
}

Record read_record(const std::string &texto) {
  Record r;
  size_t at = 0;
  const auto next_line = [&] {
    const size_t fin = texto.find('\n', at);
    std::string linea = texto.substr(at, fin - at);
    at = fin == std::string::npos ? texto.size() : fin + 1;
    return linea;
  };
  r.met = next_line() == "met: yes";
  r.left = std::atol(next_line().c_str() + std::strlen("blocks left: "));
  for (std::string linea = next_line(); linea.rfind("report: ", 0) == 0; linea = next_line())
    r.reports.push_back(linea.substr(std::strlen("report: ")));
  r.output = texto.substr(at);
  return r;
}

// The request of the run that is to fail, counted from the moment the call
// proper starts (a front-end row's arguments are made before it).
long failing_request = 0;
void start_counting() { sweep_fail_request(failing_request); }

// Runs `call` with request k failing (0: none), and keeps what it left.
Record run(const std::function<std::string()> &call, long k) {
  Record r;
  ztassert_pon_receptor(receive, &r);
  const long antes = sweep_live_blocks();
  failing_request = k;
  r.output = call();
  r.met = sweep_request_failed();
  sweep_fail_request(0);
  r.left = sweep_live_blocks() - antes;
  ztassert_pon_receptor(nullptr, nullptr);
  return r;
}

// ---- The calls ----

// Arguments that fit each kind of parameter and make the entry work: texts
// with a blank, a list of two, a format with one conversion.
std::vector<std::string> sample_arguments(const char *params) {
  using zt::cli::Kind;
  std::vector<std::string> args;
  for (const char *p = params; *p; ++p) {
    switch (zt::cli::kind_of(*p)->kind) {
      case Kind::Location:
        args.push_back("T");
        args.push_back("1");
        break;
      case Kind::ByteList:
      case Kind::WideList:
        args.push_back("a b|c");
        break;
      case Kind::ByteChar:
      case Kind::WideChar:
        args.push_back("a");
        break;
      case Kind::Bytes:
        args.push_back("00ab");
        break;
      case Kind::OutBuffer:
        args.push_back("16");
        break;
      case Kind::BoolVar:
      case Kind::U32Var:
      case Kind::WideCharVar:
      case Kind::BufferVar:
      case Kind::MadeList:
      case Kind::MadeWideList:
        break;
      case Kind::Size:
      case Kind::U32:
      case Kind::I32:
      case Kind::I16:
      case Kind::Bool:
      case Kind::BytePosition:
      case Kind::WidePosition:
        args.push_back("1");
        break;
      case Kind::ByteFormat:
      case Kind::WideFormat:
        args.push_back("a %s");
        args.push_back("b");
        break;
      case Kind::ByteText:
      case Kind::WideText:
      case Kind::ByteVar:
      case Kind::WideVar:
        args.push_back("a b");
        break;
    }
  }
  return args;
}

// One call to sweep: what it prints, and what a run that returns after the
// copy's null must print (the caller's data as it was, the result null or
// 0), or nothing when no such run may return.
struct Sweepable {
  std::string name;
  std::function<std::string()> call;
  std::vector<std::string> neutral;
};

// The row's call through the front end, with its arguments made before the
// failing request is armed and released after the run.
std::string front_end_call(const zt::cli::Entry &entry, const std::vector<std::string> &args) {
  std::ostringstream out;
  zt::cli::Call call(entry, args, out);
  if (!call.ok()) return "error: " + call.error() + "\n";
  start_counting();
  call.run();
  return out.str();
}

Sweepable row(const zt::cli::Entry &entry, const std::vector<std::string> &args) {
  // The caller-held values as given: what a call that changes nothing
  // prints after its result.
  const zt::cli::Entry unchanged{entry.name, entry.params, [](zt::cli::Call &) {}};
  const std::string as_given = front_end_call(unchanged, args);
  return {entry.name,
          [&entry, args] { return front_end_call(entry, args); },
          {as_given, "(null)\n" + as_given, "0\n" + as_given}};
}

std::string shown(const zetostr::String &s) {
  return s ? zt::text::utf8_of_ansi(s.get()) : "(null)";
}
std::string shown(const zetostr::WideString &s) {
  return s ? zt::text::utf8_of_utf16(s.get()) : "(null)";
}
template <class Ch>
std::string shown(const zetostr::BasicList<Ch> &l) {
  std::string texto = std::to_string(l.size()) + ":";
  for (auto v : l) texto += "|" + zetostr::to_utf8(v);
  return texto;
}

// The C++ layer: its owners over the entries, and its Builder, whose text
// goes over to a block of the memory service at take(). Each call makes
// what it works on first, then counts the requests of the one operation
// swept.
std::vector<Sweepable> cpp_calls() {
  using zetostr::Builder;
  using zetostr::List;
  using zetostr::String;
  using zetostr::WideBuilder;
  using zetostr::WideList;
  using zetostr::WideString;
  return {
      {"zetostr::Builder::take",
       [] {
         Builder b;
         b.append("uno").append(' ').append("dos");
         start_counting();
         return shown(b.take()) + "\n";
       },
       {}},
      {"zetostr::WideBuilder::take",
       [] {
         WideBuilder b;
         b.append(ZT_W("uno")).append(ZT_W(' ')).append(ZT_W("dos"));
         start_counting();
         return shown(b.take()) + "\n";
       },
       {}},
      {"zetostr::join",
       [] {
         List l;
         zetostr::add_line(l, "a");
         zetostr::add_line(l, "b");
         start_counting();
         return shown(zetostr::join(l, ", ")) + "\n";
       },
       {}},
      {"zetostr::copy",
       [] {
         start_counting();
         return shown(zetostr::copy("abc")) + "\n";
       },
       {"(null)\n"}},
      {"zetostr::copy_optional",
       [] {
         start_counting();
         return shown(zetostr::copy_optional("abc")) + "\n";
       },
       {"(null)\n"}},
      {"zetostr::join_with_dash",
       [] {
         start_counting();
         return shown(zetostr::join_with_dash("uno", "dos")) + "\n";
       },
       {"(null)\n"}},
      {"zetostr::append",
       [] {
         String s;
         start_counting();
         zetostr::append(s, "uno");
         return shown(s) + "\n";
       },
       {"(null)\n"}},
      {"zetostr::replace_if_different",
       [] {
         String s = zetostr::copy("uno");
         start_counting();
         const bool cambia = zetostr::replace_if_different(s, "dos");
         return shown(s) + " " + (cambia ? "changed" : "kept") + "\n";
       },
       {"uno kept\n"}},
      // A line added to an empty list and to one of two lines.
      {"zetostr::add_line",
       [] {
         List l;
         start_counting();
         zetostr::add_line(l, "a");
         return shown(l) + "\n";
       },
       {"0:\n"}},
      {"zetostr::add_line to two",
       [] {
         List l;
         zetostr::add_line(l, "a");
         zetostr::add_line(l, "b");
         start_counting();
         zetostr::add_line(l, "c");
         return shown(l) + "\n";
       },
       {"2:|a|b\n"}},
      {"zetostr::add_line_raw",
       [] {
         List l;
         zetostr::add_line_raw(l, nullptr);
         start_counting();
         zetostr::add_line_raw(l, "a");
         return shown(l) + "\n";
       },
       {"1:|\n"}},
      {"zetostr::add_line wide",
       [] {
         WideList l;
         zetostr::add_line(l, ZT_W("a"));
         start_counting();
         zetostr::add_line(l, ZT_W("b"));
         return shown(l) + "\n";
       },
       {}},
      {"zetostr::substitute",
       [] {
         start_counting();
         return shown(zetostr::substitute("sin marcas", "x")) + "\n";
       },
       {"(null)\n"}},
      {"zetostr::substitute a mark",
       [] {
         start_counting();
         return shown(zetostr::substitute("a %1", "b")) + "\n";
       },
       {"(null)\n"}},
      // The owner given is released by the entry, and left empty.
      {"zetostr::without_msg_id",
       [] {
         String texto = zetostr::copy("<1>hola");
         start_counting();
         String sin_id = zetostr::without_msg_id(std::move(texto));
         return shown(sin_id) + " " + shown(texto) + "\n";
       },
       {}},
      {"zetostr::prepend",
       [] {
         String s = zetostr::copy("dos");
         start_counting();
         zetostr::prepend(s, "uno ");
         return shown(s) + "\n";
       },
       {"dos\n"}},
      {"zetostr::split",
       [] {
         start_counting();
         return shown(zetostr::split("a,b,c", ',')) + "\n";
       },
       {}},
      {"zetostr::from_utf8",
       [] {
         start_counting();
         return shown(zetostr::from_utf8("año")) + "\n";
       },
       {}},
      {"zetostr::wide_from_utf8",
       [] {
         start_counting();
         return shown(zetostr::wide_from_utf8("año")) + "\n";
       },
       {}},
      {"zetostr::format",
       [] {
         start_counting();
         return shown(zetostr::format("%s-%d", "a", 5)) + "\n";
       },
       {}},
      {"zetostr::to_base64",
       [] {
         start_counting();
         return shown(zetostr::to_base64("abc")) + "\n";
       },
       {}},
  };
}

// ---- The sweep ----

// How a run in a process of its own ended.
struct Ending {
  enum { kReturned, kNoBlock, kOther } how;
  Record record;     // kReturned
  std::string err;   // what it wrote on stderr
  std::string what;  // kOther: how it ended
};

std::string contents_of(FILE *f) {
  std::string texto;
  std::rewind(f);
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) texto.append(buffer, n);
  return texto;
}

Ending run_apart(const std::function<std::string()> &call, long k) {
  FILE *out = std::tmpfile();
  FILE *err = std::tmpfile();
  if (!out || !err) std::abort();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) std::abort();
  if (pid == 0) {
    dup2(fileno(err), STDERR_FILENO);
    alarm(kHangSeconds);
    const std::string texto = written(run(call, k));
    std::fwrite(texto.data(), 1, texto.size(), out);
    std::fflush(out);
    _exit(0);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) std::abort();
  Ending e{Ending::kOther, {}, contents_of(err), ""};
  const bool aborted = (WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) ||
                       (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGABRT);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    e.how = Ending::kReturned;
    e.record = read_record(contents_of(out));
  } else if (aborted && e.err.find(kNoBlock) != std::string::npos &&
             e.err.find("Sanitizer") == std::string::npos) {
    e.how = Ending::kNoBlock;
  } else if (WIFSIGNALED(status)) {
    e.what =
        WTERMSIG(status) == SIGALRM ? "hung" : std::string("signal ") + strsignal(WTERMSIG(status));
  } else {
    e.what = "exit status " + std::to_string(WEXITSTATUS(status));
  }
  std::fclose(out);
  std::fclose(err);
  return e;
}

// Whether `got` is `base` with one copy's report put in somewhere.
bool base_and_the_copy_report(const std::vector<std::string> &got,
                              const std::vector<std::string> &base) {
  if (got.size() != base.size() + 1) return false;
  for (size_t skip = 0; skip < got.size(); ++skip) {
    if (got[skip].find(std::string("\"") + kCopyCheck + "\"") == std::string::npos) continue;
    std::vector<std::string> rest = got;
    rest.erase(rest.begin() + static_cast<long>(skip));
    if (rest == base) return true;
  }
  return false;
}

struct Figures {
  size_t calls = 0, runs = 0, ended = 0, copy_nulls = 0, capped = 0;
  long most = 0;  // the most requests one call made
};

// Sweeps one call; each fault found is added to `faults`.
void sweep(const Sweepable &s, Figures &f, std::vector<std::string> &faults) {
  ++f.calls;
  const auto fault = [&](long k, const std::string &what) {
    faults.push_back(s.name + ", request " + std::to_string(k) + " failing: " + what);
  };
  const Ending base = run_apart(s.call, 0);
  ++f.runs;
  if (base.how != Ending::kReturned) return fault(0, "no clean run: " + base.what + base.err);
  if (base.record.output.rfind("error: ", 0) == 0) return fault(0, base.record.output);
  if (base.record.left != 0) fault(0, "leaves " + std::to_string(base.record.left) + " blocks");
  for (long k = 1;; ++k) {
    if (k > kRequestCap) {
      ++f.capped;
      return;
    }
    const Ending e = run_apart(s.call, k);
    ++f.runs;
    if (e.how == Ending::kNoBlock) {
      ++f.ended;
      continue;
    }
    if (e.how == Ending::kOther) return fault(k, e.what + "\n" + e.err);
    const Record &r = e.record;
    if (r.left != 0) fault(k, "leaves " + std::to_string(r.left) + " blocks");
    if (!r.met) {
      if (r.output != base.record.output || r.reports != base.record.reports)
        fault(k, "a complete run differs from the first:\n" + written(r));
      f.most = std::max(f.most, k - 1);
      return;
    }
    ++f.copy_nulls;
    bool neutral = false;
    for (const std::string &n : s.neutral) neutral = neutral || r.output == n;
    if (!neutral || !base_and_the_copy_report(r.reports, base.record.reports))
      fault(k, "returns after the copy's null with:\n" + written(r));
  }
}

int sweep_all() {
  const auto start = std::chrono::steady_clock::now();
  Figures rows, cpp;
  std::vector<std::string> faults;
  for (const zt::cli::Entry &entry : zt::cli::entries())
    sweep(row(entry, sample_arguments(entry.params)), rows, faults);
  for (const Sweepable &s : cpp_calls()) sweep(s, cpp, faults);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string &fault : faults) std::printf("FAULT %s\n", fault.c_str());
  std::printf(
      "failure sweep: %zu rows and %zu C++ calls, %zu runs (at most %ld requests a call, cap %ld, "
      "%zu capped): %zu ended with the binding's message, %zu returned after the copy's null; "
      "%zu faults; %.2f s\n",
      rows.calls, cpp.calls, rows.runs + cpp.runs, std::max(rows.most, cpp.most), kRequestCap,
      rows.capped + cpp.capped, rows.ended + cpp.ended, rows.copy_nulls + cpp.copy_nulls,
      faults.size(), seconds);
  return faults.empty() ? 0 : 1;
}

int run_one(const std::string &name, long k, const std::vector<std::string> &args) {
  for (const Sweepable &s : cpp_calls())
    if (s.name == name) return std::fputs(written(run(s.call, k)).c_str(), stdout), 0;
  const zt::cli::Entry *entry = zt::cli::find_entry(name);
  if (!entry) {
    std::fprintf(stderr, "no call %s\n", name.c_str());
    return 2;
  }
  const Sweepable s = row(*entry, args.empty() ? sample_arguments(entry->params) : args);
  std::fputs(written(run(s.call, k)).c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 1) return sweep_all();
  if (argc < 3) return 2;
  return run_one(argv[1], std::atol(argv[2]), {argv + 3, argv + argc});
}

// The fixture every test of the library stands on. It records each report
// made to the internal-error service and the memory service's live blocks;
// after each test it checks that the reports the test expected, and no
// others, were made, and that every block taken came back.
//
//   TEST_F(ZtTest, CopyOfNull) {
//     EXPECT_EQ(cad_copia_cadena(nullptr), nullptr);
//     expect_reports({byte_report("cadena != NULL", kZetostr, "zetostr/creacion.cpp")});
//   }
#ifndef ZT_TESTS_FIXTURE_H
#define ZT_TESTS_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/systems.h"
#include "cli/call.h"
#include "platform/wide.h"
#include "zetomem.h"
#include "ztassert.h"

namespace zt::test {

inline const std::string kZetostr = "zetostr (ZETOSTR.DLL)";
inline const std::string kWidestr = "widestr (ZETOSTR.DLL)";

// One report as the service received it; texts in UTF-8.
struct Report {
  ztassert_entrada entrada;
  std::string expresion;
  std::string modulo;
  int32_t linea;
  std::string mensaje;  // the byte or wide message; empty when none
  bool tiene_mensaje;   // whether a message pointer was given at all
};

// What a test expects of a report. `fuente` is the file under src/ that
// holds the check: the reported line must be the one whose check has this
// expression (for default-error reports, the line must hold `expresion`'s
// text as a marker, e.g. the call of error_interno_default_error).
struct Expected {
  ztassert_entrada entrada;
  std::string expresion;
  std::string modulo;
  std::string fuente;
  std::string mensaje;
  bool tiene_mensaje;
};

// error_interno(expresion, modulo, line, 0).
Expected byte_report(const std::string &expresion, const std::string &modulo,
                     const std::string &fuente);
// error_interno_msg(expresion, modulo, line, mensaje, 0); a null message is
// written as message_null().
Expected message_report(const std::string &expresion, const std::string &modulo,
                        const std::string &fuente, const char *mensaje);
// error_interno_msg_u(expresion, "widestr (ZETOSTR.DLL)", line, texto, 0)
// with the location text "(modulo, linea)" or "(modulo, linea)\nextra".
Expected caller_report(const std::string &expresion, const std::string &fuente,
                       const std::string &modulo, int32_t linea);
Expected caller_report(const std::string &expresion, const std::string &fuente,
                       const std::string &modulo, int32_t linea, const std::string &extra);
// error_interno_default_error(0, 0, modulo, line, 0); the reported line must
// hold `marca`.
Expected default_report(const std::string &marca, const std::string &modulo,
                        const std::string &fuente);

// The line of src/`fuente` that holds `texto`, which must occur on exactly
// one line. Fails the test otherwise.
int32_t line_of(const std::string &fuente, const std::string &texto);
// The caller line that the forwarder `nombre` (widestr_fun_copia, say)
// defined in src/`fuente` reports: the line of its body that holds its
// __LINE__, wherever the formatter breaks the definition. Fails the test
// where the file defines no such function, or more than one.
int32_t forwarder_line(const std::string &fuente, const std::string &nombre);

// Text conversions for expectations: UTF-8 to the ANSI code page and to
// UTF-16, and back.
std::string ansi(const std::string &utf8);
WideString wide(const std::string &utf8);
std::string utf8_of_ansi(const char *s);
std::string utf8_of_wide(const zt_wchar *s);

// A string as expectations write it: a byte one as its bytes, a wide one as
// UTF-8, null as "(null)".
std::string text_of(const char *s);
std::string text_of(const zt_wchar *w);

// How a null result or entry is written in expectations.
inline constexpr char kNull[] = "<null>";
// A new string's text (kNull for null), the string released.
std::string taken(char *s);
std::string taken(zt_wchar *s);

// What the front end prints for one call of the entry `name` with `args`
// (UTF-8), or "error: " and its usage error.
std::string front_end(const std::string &name, const std::vector<std::string> &args);
// The same for arguments made in memory, as the fuzzers make them.
std::string raw_front_end(const std::string &name, std::vector<cli::RawArg> args);

// The memory service's operations while it lives, each with the bytes
// asked for (for a release, the element size).
class MemoryLog {
 public:
  using Op = std::pair<zetomem_operacion, size_t>;
  MemoryLog() { zetomem_pon_observador(&MemoryLog::observe, this); }
  ~MemoryLog() { zetomem_pon_observador(nullptr, nullptr); }
  MemoryLog(const MemoryLog &) = delete;
  MemoryLog &operator=(const MemoryLog &) = delete;

  std::vector<Op> ops;
  // The sizes of the new blocks, in order, and how many there were.
  std::vector<size_t> calloc_bytes() const;
  int callocs() const { return static_cast<int>(calloc_bytes().size()); }

 private:
  static void observe(zetomem_operacion op, const void *, size_t tam, void *ctx) {
    static_cast<MemoryLog *>(ctx)->ops.emplace_back(op, tam);
  }
};

class ZtTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Checks that exactly these reports, in this order, were made since the
  // test began or since the last call, and takes them off the record.
  void expect_reports(const std::vector<Expected> &expected);
  // Checks that no report was made since the last take.
  void expect_no_reports() { expect_reports({}); }
  // Takes the reports made so far, for tests that look at them directly.
  std::vector<Report> take_reports();
  // Live blocks of the memory service right now, less those at the start.
  long live_blocks() const;

 private:
  static void receive(const ztassert_informe *informe, void *contexto);
  std::vector<Report> reports_;
  zetomem_cuenta start_{};
};

}  // namespace zt::test

#endif

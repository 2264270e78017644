/*
 * Checks captured assertion reports against the source text itself, so that tests name a check's
 * expression and file and need no fixed line numbers. The fixture registers a receiver before a
 * test, which stores each report as it arrives; the test then compares the stored reports, in
 * order, with the expected ones it built. Whatever is still stored at teardown is a failure, and
 * so is a change in the memory service's live blocks or bytes, so a test must take its reports and
 * release its strings before it ends. The remaining helpers convert text and run front-end entries
 * with their output captured.
 */
#include "fixture.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "cli/call.h"
#include "text/utf8.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {

namespace {

// The returned reference stays valid while other files are added, since a std::map never moves its
// elements. A file that can't be opened fails the test once and is cached with no lines, so later
// lookups find nothing in it.
const std::vector<std::string> &source_lines(const std::string &fuente) {
  static std::map<std::string, std::vector<std::string>> cache;
  auto it = cache.find(fuente);
  if (it != cache.end()) return it->second;
  std::ifstream in(std::string(ZT_SOURCE_DIR) + "/" + fuente);
  EXPECT_TRUE(in.good()) << "no source file " << fuente;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return cache.emplace(fuente, std::move(lines)).first->second;
}

// Blanks inside string literals go too, so both sides of a comparison must pass through here.
std::string without_spaces(const std::string &s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\t') out += c;
  return out;
}

// `s` as it is spelled inside a C string literal.
std::string as_literal(const std::string &s) {
  std::string out;
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

// Whether `text` holds a call of the check form `forma` with `arg` as one of
// its arguments after the first (the via).
bool form_takes(const std::string &text, const std::string &forma, const std::string &arg) {
  // The text must already be without spaces. The opening parenthesis keeps ZT_GIVEN from matching
  // ZT_GIVEN_BOTH, and the delimiters on both sides of the argument keep "x" from matching "xy".
  for (size_t at = text.find(forma + "("); at != std::string::npos;
       at = text.find(forma + "(", at + 1)) {
    const size_t open = at + forma.size();
    if (text.find("," + arg + ",", open) != std::string::npos ||
        text.find("," + arg + ")", open) != std::string::npos)
      return true;
  }
  return false;
}

// How a check of `expresion` reads in the source: its own text (as the
// condition, or spelled as the literal of ZT_CHECK_AS), or, for
// "(x) != NULL" and "x != NULL", the argument forms ZT_GIVEN(via, x),
// ZT_GIVEN_BOTH(via, x, y) and ZT_BOTH_NOT_NULL(via, x, y).
bool holds_check(const std::string &text, const std::string &expresion) {
  const std::string wanted = without_spaces(expresion);
  if (text.find(wanted) != std::string::npos) return true;
  if (text.find(as_literal(wanted)) != std::string::npos) return true;
  const std::string tail = "!=NULL";
  // The size test comes first: it keeps the subtraction from wrapping and makes sure something is
  // left before the tail.
  if (wanted.size() <= tail.size() ||
      wanted.compare(wanted.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  const std::string head = wanted.substr(0, wanted.size() - tail.size());
  // "(p) != NULL" is stripped to "(p)!=NULL", which leaves the head "(p)" and the argument "p".
  // Without the parentheses the head is itself the argument, and only ZT_BOTH_NOT_NULL is tried.
  if (head.size() > 2 && head.front() == '(' && head.back() == ')') {
    const std::string arg = head.substr(1, head.size() - 2);
    return form_takes(text, "ZT_GIVEN", arg) || form_takes(text, "ZT_GIVEN_BOTH", arg);
  }
  return form_takes(text, "ZT_BOTH_NOT_NULL", head);
}

// The statement around line `linea` (1-based): back to the line after the
// previous statement and on to the line that ends it, a few lines at most.
// A literal the formatter split into pieces reads as one.
std::string statement_at(const std::vector<std::string> &lines, size_t linea) {
  auto ends_statement = [](const std::string &line) {
    const std::string t = without_spaces(line);
    return t.empty() || t.back() == ';' || t.back() == '{' || t.back() == '}' ||
           t.rfind("//", 0) == 0;
  };
  size_t first = linea;
  while (first > 1 && linea - first < 4 && !ends_statement(lines[first - 2])) --first;
  size_t last = linea;
  while (last < lines.size() && last - linea < 4 && !ends_statement(lines[last - 1])) ++last;
  std::string text;
  for (size_t i = first; i <= last; ++i) text += without_spaces(lines[i - 1]);
  // The pieces "ab" "cd" arrive here as "ab""cd" and become "abcd". The search resumes at the same
  // place because an erasure can bring two more quotes together.
  for (size_t at = text.find("\"\""); at != std::string::npos; at = text.find("\"\"", at))
    text.erase(at, 2);
  return text;
}

// Whether the check reported at `linea` has the expression `expresion`: the
// line, or the statement it is part of when the formatter wrapped the check
// (the compilers name its first line or its last).
bool line_holds(const std::string &fuente, int32_t linea, const std::string &expresion) {
  const auto &lines = source_lines(fuente);
  // The lower bound is tested before the cast, as a negative line would turn into a huge unsigned
  // one.
  if (linea < 1 || static_cast<size_t>(linea) > lines.size()) return false;
  if (holds_check(without_spaces(lines[static_cast<size_t>(linea) - 1]), expresion)) return true;
  return holds_check(statement_at(lines, static_cast<size_t>(linea)), expresion);
}

const char *entry_name(ztassert_entrada e) {
  switch (e) {
    case ZTASSERT_ERROR_INTERNO:
      return "error_interno";
    case ZTASSERT_ERROR_INTERNO_MSG:
      return "error_interno_msg";
    case ZTASSERT_ERROR_INTERNO_MSG_U:
      return "error_interno_msg_u";
    case ZTASSERT_ERROR_INTERNO_DEFAULT_ERROR:
      return "error_interno_default_error";
  }
  return "?";
}

// The message is shown only when there was one, so a null message and an empty one read
// differently.
std::string describe(const Report &r) {
  std::ostringstream s;
  s << entry_name(r.entrada) << "(\"" << r.expresion << "\", \"" << r.modulo << "\", " << r.linea;
  if (r.tiene_mensaje) s << ", \"" << r.mensaje << "\"";
  s << ")";
  return s.str();
}

}  // namespace

Expected byte_report(const std::string &expresion, const std::string &modulo,
                     const std::string &fuente) {
  return {ZTASSERT_ERROR_INTERNO, expresion, modulo, fuente, "", false};
}

// A null `mensaje` expects a report with no message; an empty string expects a message that is
// present and empty.
Expected message_report(const std::string &expresion, const std::string &modulo,
                        const std::string &fuente, const char *mensaje) {
  return {ZTASSERT_ERROR_INTERNO_MSG, expresion,         modulo, fuente,
          mensaje ? mensaje : "",     mensaje != nullptr};
}

Expected caller_report(const std::string &expresion, const std::string &fuente,
                       const std::string &modulo, int32_t linea) {
  return {ZTASSERT_ERROR_INTERNO_MSG_U,
          expresion,
          kWidestr,
          fuente,
          "(" + modulo + ", " + std::to_string(linea) + ")",
          true};
}

Expected caller_report(const std::string &expresion, const std::string &fuente,
                       const std::string &modulo, int32_t linea, const std::string &extra) {
  Expected e = caller_report(expresion, fuente, modulo, linea);
  e.mensaje += "\n" + extra;
  return e;
}

// `marca` is only looked for in the source at the reported line; expect_reports does not compare
// it with the expression received.
Expected default_report(const std::string &marca, const std::string &modulo,
                        const std::string &fuente) {
  return {ZTASSERT_ERROR_INTERNO_DEFAULT_ERROR, marca, modulo, fuente, "", false};
}

// The text must be on exactly one line. With several matches the test fails and the last is
// returned; with none it fails and the result is 0, which is no valid line.
int32_t line_of(const std::string &fuente, const std::string &texto) {
  const auto &lines = source_lines(fuente);
  int32_t found = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(texto) == std::string::npos) continue;
    EXPECT_EQ(found, 0) << "\"" << texto << "\" is on more than one line of " << fuente;
    found = static_cast<int32_t>(i + 1);
  }
  EXPECT_NE(found, 0) << "\"" << texto << "\" is on no line of " << fuente;
  return found;
}

namespace {

// The cast is needed because std::isalnum is undefined for negative values other than EOF, which a
// plain char can hold.
bool name_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the name and parameter list at `at` of line `i` open a
// definition: its body's brace comes before any semicolon.
bool opens_definition(const std::vector<std::string> &lines, size_t i, size_t at) {
  // "f(int a);" meets the semicolon first and is no definition; "f(int a) {" is one, even with its
  // brace on a later line. `at` applies to the first line only.
  for (; i < lines.size(); ++i, at = 0) {
    const size_t end = lines[i].find_first_of("{;", at);
    if (end != std::string::npos) return lines[i][end] == '{';
  }
  return false;
}

}  // namespace

int32_t forwarder_line(const std::string &fuente, const std::string &nombre) {
  const auto &lines = source_lines(fuente);
  const std::string opening = nombre + "(";
  // One past the last index stands for "not found yet".
  size_t definition = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    for (size_t at = lines[i].find(opening); at != std::string::npos;
         at = lines[i].find(opening, at + 1)) {
      // Skips a match that is the tail of a longer name, such as "copia(" within "mi_copia(".
      if (at > 0 && name_character(lines[i][at - 1])) continue;
      if (!opens_definition(lines, i, at + opening.size())) continue;
      EXPECT_EQ(definition, lines.size()) << nombre << " is defined twice in " << fuente;
      definition = i;
    }
  }
  if (definition == lines.size()) {
    ADD_FAILURE() << "no definition of " << nombre << " in " << fuente;
    return 0;
  }
  // The body ends at the first line that opens with its closing brace.
  for (size_t i = definition; i < lines.size(); ++i) {
    // Tested before the closing brace, so a definition written on a single line is found as well.
    // Only a brace in the first column ends the body; indented ones belong to inner blocks.
    if (lines[i].find("__LINE__") != std::string::npos) return static_cast<int32_t>(i + 1);
    if (i > definition && lines[i].rfind("}", 0) == 0) break;
  }
  ADD_FAILURE() << nombre << " in " << fuente << " passes no __LINE__";
  return 0;
}

std::string ansi(const std::string &utf8) { return text::ansi_of_utf8(utf8); }

WideString wide(const std::string &utf8) { return text::utf16_of_utf8(utf8); }

std::string utf8_of_ansi(const char *s) { return s ? text::utf8_of_ansi(s) : ""; }

std::string utf8_of_wide(const zt_wchar *s) { return s ? text::utf8_of_utf16(s) : ""; }

std::string text_of(const char *s) { return s ? s : "(null)"; }

std::string text_of(const zt_wchar *w) { return w ? utf8_of_wide(w) : "(null)"; }

// Takes ownership of `s`: the text is copied out before the block is released, so the caller must
// not use the pointer afterwards.
std::string taken(char *s) {
  const std::string text = s ? utf8_of_ansi(s) : kNull;
  zetostr_destruye(&s);
  return text;
}

std::string taken(zt_wchar *s) {
  const std::string text = s ? utf8_of_wide(s) : kNull;
  if (s) widestr_fun_destruye(&s);
  return text;
}

namespace {

// The forwarding reference lets one body serve both callers: the plain arguments are passed as a
// const reference and the raw ones are moved.
template <class Args>
std::string printed(const std::string &name, Args &&args) {
  const cli::Entry *entry = cli::find_entry(name);
  EXPECT_NE(entry, nullptr) << name;
  // EXPECT_NE records the failure but does not leave the function, so the null entry has to be
  // handled here.
  if (!entry) return "";
  std::ostringstream out;
  cli::Call c(*entry, std::forward<Args>(args), out);
  // Arguments the front end refuses give this text in place of output, and the entry is not run.
  if (!c.ok()) return "error: " + c.error();
  c.run();
  return out.str();
}

}  // namespace

std::string front_end(const std::string &name, const std::vector<std::string> &args) {
  return printed(name, args);
}

std::string raw_front_end(const std::string &name, std::vector<cli::RawArg> args) {
  return printed(name, std::move(args));
}

std::vector<size_t> MemoryLog::calloc_bytes() const {
  std::vector<size_t> sizes;
  for (const Op &op : ops)
    if (op.first == ZETOMEM_CALLOC) sizes.push_back(op.second);
  return sizes;
}

void ZtTest::SetUp() {
  reports_.clear();
  // Blocks already live at this point belong to the baseline and are not charged to the test.
  start_ = zetomem_dame_cuenta();
  ztassert_pon_receptor(&ZtTest::receive, this);
}

void ZtTest::TearDown() {
  // The receiver holds a bare pointer to this fixture, so it is removed before the fixture can be
  // destroyed.
  ztassert_pon_receptor(nullptr, nullptr);
  for (const Report &r : reports_) ADD_FAILURE() << "unexpected report " << describe(r);
  const zetomem_cuenta end = zetomem_dame_cuenta();
  EXPECT_EQ(end.bloques, start_.bloques) << "blocks of the memory service not released";
  EXPECT_EQ(end.bytes, start_.bytes) << "bytes of the memory service not released";
}

// `contexto` is the pointer registered in SetUp. The texts are copied into strings of the Report's
// own, and the wide form is preferred where both are given.
void ZtTest::receive(const ztassert_informe *i, void *contexto) {
  auto *self = static_cast<ZtTest *>(contexto);
  Report r;
  r.entrada = i->entrada;
  r.expresion = i->expresion_u ? utf8_of_wide(i->expresion_u) : (i->expresion ? i->expresion : "");
  r.modulo = i->modulo ? i->modulo : "(null)";
  r.linea = i->linea;
  r.tiene_mensaje = i->mensaje || i->mensaje_u;
  r.mensaje = i->mensaje_u ? utf8_of_wide(i->mensaje_u) : (i->mensaje ? i->mensaje : "");
  self->reports_.push_back(std::move(r));
}

std::vector<Report> ZtTest::take_reports() {
  std::vector<Report> taken;
  // The swap leaves the stored list empty, so reports taken here no longer count as unexpected in
  // TearDown.
  taken.swap(reports_);
  return taken;
}

long ZtTest::live_blocks() const {
  // Both counts are made signed before the subtraction, so releasing a block from before the test
  // gives a negative number.
  return static_cast<long>(zetomem_dame_cuenta().bloques) - static_cast<long>(start_.bloques);
}

void ZtTest::expect_reports(const std::vector<Expected> &expected) {
  const std::vector<Report> got = take_reports();
  // Going up to the longer list reports both missing and surplus entries. An empty `expected`
  // therefore asserts that nothing was reported.
  const size_t n = std::max(got.size(), expected.size());
  for (size_t i = 0; i < n; ++i) {
    if (i >= got.size()) {
      ADD_FAILURE() << "missing report " << i << ": " << entry_name(expected[i].entrada) << "(\""
                    << expected[i].expresion << "\")";
      continue;
    }
    if (i >= expected.size()) {
      ADD_FAILURE() << "unexpected report " << describe(got[i]);
      continue;
    }
    const Report &r = got[i];
    const Expected &e = expected[i];
    SCOPED_TRACE("report " + std::to_string(i) + ": " + describe(r));
    EXPECT_EQ(r.entrada, e.entrada);
    if (e.entrada != ZTASSERT_ERROR_INTERNO_DEFAULT_ERROR) {
      EXPECT_EQ(r.expresion, e.expresion);
    }
    EXPECT_EQ(r.modulo, e.modulo);
    EXPECT_EQ(r.tiene_mensaje, e.tiene_mensaje);
    EXPECT_EQ(r.mensaje, e.mensaje);
    // The line is checked by what the source holds there, so moving a check within its file does
    // not break the test.
    EXPECT_TRUE(line_holds(e.fuente, r.linea, e.expresion))
        << "line " << r.linea << " of " << e.fuente << " does not hold \"" << e.expresion << "\"";
  }
}

}  // namespace zt::test

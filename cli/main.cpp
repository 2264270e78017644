// zetostr ENTRY ARG...: runs one entry of the library by name and prints its
// result; reports go to stderr through the internal-error service.
//
// The exit statuses are those of command.h. Errors go to stderr.
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/call.h"
#include "cli/command.h"
#include "cli/declarations.h"
#include "cli/filter.h"
#include "cli/integer.h"
#include "cli/search.h"
#include "zetomsgs.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include "text/utf8.h"
#endif

namespace {

using zt::cli::kFailed;
using zt::cli::kOk;
using zt::cli::kRefused;
using zt::cli::kUsage;

void usage(std::ostream &out) {
  out << "usage: zetostr ENTRY ARG...         run one entry and print its result\n"
         "       zetostr --each ENTRY ARG...  run it once per line of stdin, each - argument\n"
         "                                    being the line; one line of output a line:\n"
         "                                    the values tab-separated, a list's entries\n"
         "                                    joined by '|', and in each value \\ written\n"
         "                                    \\\\, a line feed \\n and a tab \\t\n"
         "       zetostr --list [PATTERN]     list the entries and their signatures\n"
         "       zetostr --search WORD...     list the entries whose descriptions say\n"
         "                                    every WORD (split, uppercase, hex...)\n"
         "       zetostr --help [ENTRY]       show this help, or an entry's header,\n"
         "                                    declaration, comment and arguments\n"
         "       zetostr --version            show the version\n"
         "\n"
         "Texts are UTF-8, made Windows-1252 for byte entries (a character it lacks,\n"
         "beyond the BMP too, is one '?' or its best fit, said on stderr) and UTF-16\n"
         "for wide ones; malformed UTF-8 is said too, each of its bytes one '?' or\n"
         "U+FFFD. Standard input is read as its bytes. Lists are entries separated\n"
         "by '|'; a caller location is two arguments, module tag and line. A format\n"
         "is followed by its arguments, each read as its conversion takes it; one\n"
         "that the runtime refuses reaches the entry, which reports it, and what\n"
         "follows the refused conversion is not passed. Output variables take no\n"
         "argument. --null gives a pointer (a text, a start) as null. -- ends the\n"
         "options: the arguments after it are texts, whatever they read. Results\n"
         "go to stdout, reports of failed argument checks to stderr. A PATTERN\n"
         "with * ? or [ matches whole entry names as the shell does; any other\n"
         "PATTERN matches a part of the name.\n"
         "\n"
         "Options (before the command):\n"
         "  --idioma N  the code the language service answers (msidioma_dame_idioma,\n"
         "              0 without it): under 33 the wide case conversions, and the\n"
         "              searches that convert copies, try the user locale's\n"
         "              linguistic casing (the locale of LC_ALL, LC_CTYPE or LANG;\n"
         "              on Windows the system's)\n"
         "  --locale    the C runtime's character classes and case from the\n"
         "              environment (setlocale(LC_CTYPE, \"\")): the case-ignoring\n"
         "              comparisons fold beyond ASCII; numbers read and print alike\n"
         "  --strict    a character lost on its way to the entry fails the command\n"
         "\n"
         "Exit status:\n"
         "  0  success\n"
         "  1  the entry made a report (its results are still printed), a line of\n"
         "     --each did not fit or made a report, a text lost a character under\n"
         "     --strict, --list or --search matched nothing, or the output could not\n"
         "     be written\n"
         "  2  usage error: unknown option or entry, arguments that do not fit (a\n"
         "     number names its range), --each given too few or too many arguments\n"
         "  3  the memory service refused a request (the message names it)\n"
         "\n"
         "Signature letters, one per parameter:\n";
  for (const zt::cli::KindInfo &k : zt::cli::kKinds)
    out << "  " << zt::cli::letter(k.kind) << "  " << k.what << '\n';
}

// `entry` names the entry whose arguments did not fit, for the help to try.
int usage_error(const std::string &message, const std::string &entry = "") {
  std::cerr << "zetostr: " << message << "\nTry 'zetostr --help" << (entry.empty() ? "" : " ")
            << entry << "' for more information.\n";
  return kUsage;
}

// Whether the character `c` is in the bracket class that starts just after
// the '[' at `p`; `end` receives the position after its ']'. A class with no
// ']' is no class: the '[' is then an ordinary character.
bool in_class(const char *p, char c, const char **end) {
  const bool negated = *p == '!' || *p == '^';
  if (negated) ++p;
  bool found = false;
  // A ']' right after the opening (or its '!') belongs to the class.
  for (const char *q = p; *q; ++q) {
    if (*q == ']' && q != p) {
      *end = q + 1;
      return found != negated;
    }
    if (q[1] == '-' && q[2] && q[2] != ']') {
      found = found || (c >= q[0] && c <= q[2]);
      q += 2;
    } else {
      found = found || c == *q;
    }
  }
  *end = nullptr;
  return false;
}

// Shell wildcards over the whole name: * any run, ? one character, [...] a
// class. Each '*' restarts the match at most once per name character, so the
// work is bounded by the lengths' product.
bool wildcard_match(const char *p, const char *n) {
  const char *star = nullptr;
  const char *star_n = nullptr;
  while (*n) {
    const char *next = nullptr;
    if (*p == '*') {
      star = ++p;
      star_n = n;
      continue;
    }
    if (*p == '[') {
      const bool hit = in_class(p + 1, *n, &next);
      if (next && hit) {
        p = next;
        ++n;
        continue;
      }
    }
    if (!next && *p && (*p == '?' || *p == *n)) {
      ++p;
      ++n;
      continue;
    }
    if (!star) return false;
    p = star;
    n = ++star_n;
  }
  while (*p == '*') ++p;
  return *p == '\0';
}

bool matches(const std::string &pattern, const char *name) {
  if (pattern.find_first_of("*?[") != std::string::npos)
    return wildcard_match(pattern.c_str(), name);
  return std::strstr(name, pattern.c_str()) != nullptr;
}

// Lists the entries whose names match `pattern` (every entry for none).
int list(const std::vector<std::string> &args) {
  using namespace zt::cli;
  if (args.size() > 1) return usage_error("--list takes at most one PATTERN");
  int found = 0;
  for (const Entry &e : entries()) {
    if (!args.empty() && !matches(args[0], e.name)) continue;
    std::cout << e.name << ' ' << e.params << '\n';
    ++found;
  }
  if (found == 0) {
    std::cerr << "zetostr: no entry matches '" << args[0] << "'\n";
    return kFailed;
  }
  return kOk;
}

// Lists the entries whose descriptions hold every word of `args`, each
// with the first sentence of its comment.
int search(const std::vector<std::string> &args) {
  using namespace zt::cli;
  if (args.empty()) return usage_error("--search takes at least one WORD");
  const std::vector<const Declaration *> found = zt::cli::search(args);
  for (const Declaration *d : found) {
    // One line an entry, within 100 columns where the name leaves a brief
    // 20 of them: the brief cut at a word.
    std::string brief = brief_of(*d);
    const size_t used = std::strlen(d->name) + 2;
    const size_t room = used + 20 < 100 ? 100 - used : 20;
    if (brief.size() > room) {
      const size_t cut = brief.rfind(' ', room - 3);
      brief = brief.substr(0, cut == std::string::npos ? room - 3 : cut) + "...";
    }
    std::cout << d->name << "  " << brief << '\n';
  }
  if (found.empty()) {
    std::string words;
    for (const std::string &a : args) words += (words.empty() ? "" : " ") + a;
    std::cerr << "zetostr: no entry's description says '" << words << "'\n";
    return kFailed;
  }
  return kOk;
}

// An entry's arguments as given: the first "--" is taken out, and the
// arguments after it are texts whatever they read.
struct Given {
  std::vector<std::string> args;
  size_t literal_from = SIZE_MAX;
};
Given given(const std::vector<std::string> &args) {
  Given g;
  for (const std::string &a : args)
    if (a == "--" && g.literal_from == SIZE_MAX)
      g.literal_from = g.args.size();
    else
      g.args.push_back(a);
  return g;
}

const zt::cli::Entry *entry_named(const std::string &name) {
  const zt::cli::Entry *entry = zt::cli::find_entry(name);
  if (entry) return entry;
  const std::vector<std::string> nearest = zt::cli::nearest_names(name);
  std::string hint = "see zetostr --list";
  if (!nearest.empty()) {
    hint = "did you mean " + nearest[0];
    for (size_t i = 1; i < nearest.size(); ++i)
      hint += (i + 1 == nearest.size() ? " or " : ", ") + nearest[i];
    hint += "?";
  }
  usage_error("unknown entry '" + name + "' (" + hint + ")");
  return nullptr;
}

// The options before the command: they hold for whatever it runs.
struct Settings {
  bool strict = false;  // a character lost on its way to the entry fails the command
};

int run(const std::string &name, const std::vector<std::string> &args, const Settings &settings) {
  using namespace zt::cli;
  const Entry *entry = entry_named(name);
  if (!entry) return kUsage;
  const Given g = given(args);
  Call::Options options;
  options.literal_from = g.literal_from;
  Call call(*entry, g.args, std::cout, options);
  for (const std::string &note : call.notes())
    std::cerr << "zetostr: " << name << ": " << note << '\n';
  if (!call.ok()) return usage_error(name + ": " + call.error(), name);
  call.run();
  return reports_made() || (settings.strict && !call.notes().empty()) ? kFailed : kOk;
}

int dispatch(const std::string &first, const std::vector<std::string> &rest,
             const Settings &settings) {
  if (first == "--help" || first == "-h") {
    if (rest.size() > 1) return usage_error(first + " takes at most one ENTRY");
    if (rest.empty()) {
      usage(std::cout);
      return kOk;
    }
    const zt::cli::Entry *entry = entry_named(rest[0]);
    if (!entry) return kUsage;
    std::cout << zt::cli::help_of(*entry);
    return kOk;
  }
  if (first == "--version") {
    if (!rest.empty()) return usage_error(first + " takes no arguments");
    std::cout << "zetostr " << ZT_VERSION << '\n';
    return kOk;
  }
  if (first == "--list") return list(rest);
  if (first == "--search") return search(rest);
  if (first == "--each") {
    if (rest.empty()) return usage_error("--each is followed by an ENTRY");
    const zt::cli::Entry *entry = entry_named(rest[0]);
    if (!entry) return kUsage;
    const Given g = given({rest.begin() + 1, rest.end()});
    // Too few or too many arguments fit no line: said once, before any.
    const std::string wrong = zt::cli::count_error(
        *entry, g.args, zt::cli::line_arguments(g.args, g.literal_from), g.literal_from);
    if (!wrong.empty()) return usage_error(rest[0] + ": " + wrong, rest[0]);
    return zt::cli::each(*entry, g.args, g.literal_from, settings.strict, std::cin, std::cout);
  }
  if (first == "--") {
    if (rest.empty()) return usage_error("-- is followed by an ENTRY");
    return run(rest[0], {rest.begin() + 1, rest.end()}, settings);
  }
  if (!first.empty() && first[0] == '-') return usage_error("unknown option '" + first + "'");
  return run(first, rest, settings);
}

// Takes the options that set up the run off the front of `args`; false
// (with the usage error said) when one is wrong.
bool set_up(std::vector<std::string> &args, Settings &settings, int &status) {
  size_t used = 0;
  for (; used < args.size(); ++used) {
    const std::string &option = args[used];
    if (option == "--strict") {
      settings.strict = true;
    } else if (option == "--locale") {
      // Character classes and case only: numbers are read and printed
      // alike whatever the user's locale.
      std::setlocale(LC_CTYPE, "");
    } else if (option == "--idioma") {
      unsigned long long code = 0;
      if (used + 1 == args.size()) {
        status = usage_error("--idioma is followed by a language code");
        return false;
      }
      if (!zt::cli::parse_integer(args[++used], INT32_MIN, INT32_MAX, code)) {
        status =
            usage_error("--idioma: " + zt::cli::does_not_fit(args[used], INT32_MIN, INT32_MAX));
        return false;
      }
      msidioma_pon_idioma(static_cast<int32_t>(code));
    } else {
      break;
    }
  }
  args.erase(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(used));
  return true;
}

// `args` are the command's arguments after its name, in UTF-8.
int command(const std::vector<std::string> &args) {
  // The streams keep buffers of their own (--each reads and writes much).
  std::ios::sync_with_stdio(false);
  zt::cli::watch_the_library();
  std::vector<std::string> rest = args;
  Settings settings;
  int status = kOk;
  if (!set_up(rest, settings, status)) return status;
  if (rest.empty()) {
    usage(std::cerr);
    return kUsage;
  }
  status = dispatch(rest[0], {rest.begin() + 1, rest.end()}, settings);
  // Output that did not reach its destination (a full disk, a closed pipe)
  // is a failure, not a success with nothing printed.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "zetostr: cannot write the output\n";
    return kFailed;
  }
  return status;
}

}  // namespace

#if defined(_WIN32)
// Windows hands the arguments over as UTF-16, whatever the console's code
// page; the input and output are UTF-8 bytes with plain line feeds, as
// elsewhere.
int wmain(int argc, wchar_t **argv) {
  // Standard input as its bytes too: in text mode a CR before a line feed
  // would be dropped and a Ctrl-Z would end the input.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(zt::text::utf8_of_utf16(argv[i]));
  return command(args);
}
#else
int main(int argc, char **argv) { return command(std::vector<std::string>(argv + 1, argv + argc)); }
#endif

/*
 * Turns declaration text compiled in from declarations.inc into parameter names and help output. A
 * declaration is found by entry name and its parameter list cut into type and name pairs; the
 * entry's signature letters then claim those pairs by type, and the help text joins the claimed
 * names with what each kind says of itself. Types are compared as text with the spaces removed, so
 * both sides of a comparison must go through the same stripping.
 */
#include "cli/declarations.h"

#include <algorithm>
#include <cstring>

namespace zt::cli {
namespace {

std::string without_spaces(const std::string &s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

const std::vector<Declaration> &declarations() {
  // Built on the first call and kept until the program ends, so the pointers declaration_of hands
  // out stay valid.
  static const std::vector<Declaration> all = {
#include "declarations.inc"
  };
  return all;
}

const Declaration *declaration_of(const std::string &name) {
  for (const Declaration &d : declarations())
    if (name == d.name) return &d;
  return nullptr;
}

// Splits at every comma between the first '(' and the last ')', without regard to nesting. "const
// char *s" gives the type "constchar*" and the name "s"; a declaration lacking either parenthesis
// gives an empty list.
std::vector<CParameter> c_parameters(const Declaration &d) {
  std::vector<CParameter> out;
  const char *open = std::strchr(d.declaration, '(');
  const char *close = std::strrchr(d.declaration, ')');
  if (!open || !close) return out;
  const std::string list(open + 1, close);
  size_t start = 0;
  while (start < list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    std::string p = list.substr(start, comma - start);
    // For the last parameter comma is list.size(), so start passes the end and the loop stops.
    start = comma + 1;
    while (!p.empty() && p.front() == ' ') p.erase(p.begin());
    while (!p.empty() && p.back() == ' ') p.pop_back();
    if (p.empty() || p == "void") continue;
    size_t n = p.size();
    while (n > 0 && is_name_char(p[n - 1])) --n;
    if (n == 0 || n == p.size()) {  // "..." or a type alone
      out.push_back({without_spaces(p), p});
      continue;
    }
    out.push_back({without_spaces(p.substr(0, n)), p.substr(n)});
  }
  return out;
}

std::vector<std::vector<std::string>> parameter_names(const Entry &entry) {
  const Declaration *d = declaration_of(entry.name);
  std::vector<CParameter> c = d ? c_parameters(*d) : std::vector<CParameter>{};
  // Marks parameters already claimed, so two letters of one type get the first and second such
  // parameter in turn.
  std::vector<bool> taken(c.size());
  const auto take = [&](const std::string &type) -> std::string {
    for (size_t j = 0; j < c.size(); ++j)
      if (!taken[j] && c[j].type == type) {
        taken[j] = true;
        return c[j].name;
      }
    return "";
  };
  std::vector<std::vector<std::string>> names;
  const size_t n = std::strlen(entry.params);
  for (size_t i = 0; i < n; ++i) {
    const KindInfo *kind = kind_of(entry.params[i]);
    std::vector<std::string> these{kind ? take(without_spaces(kind->c_type)) : ""};
    // The alternative type is tried only after the main one found nothing, since a successful take
    // uses the parameter up.
    if (kind && these[0].empty() && kind->c_type_also)
      these[0] = take(without_spaces(kind->c_type_also));
    if (kind && kind->kind == Kind::Location) these.push_back(take("int32_t"));
    for (std::string &name : these)
      if (name.empty()) name = "parameter " + std::to_string(i + 1);
    names.push_back(std::move(these));
  }
  return names;
}

std::string help_of(const Entry &entry) {
  std::string out;
  if (const Declaration *d = declaration_of(entry.name))
    out += std::string("#include <") + d->header + ">\n" + d->declaration + "\n\n" + d->comment +
           "\n\n";
  const auto names = parameter_names(entry);
  std::string line = std::string("zetostr ") + entry.name;
  std::vector<std::pair<std::string, std::string>> rows;  // the argument, what it takes
  for (size_t i = 0; i < names.size(); ++i) {
    // Dereferenced unchecked: every letter in an entry's params must be one kind_of knows.
    const KindInfo &kind = *kind_of(entry.params[i]);
    const std::string letter = std::string(" (") + cli::letter(kind.kind) + ")";
    std::string what = kind.what;
    if (kind.arguments == 0) what += ": takes no argument";
    if (kind.pointer && kind.arguments != 0) what += "; " + std::string(kNullToken) + " for null";
    std::string shown = names[i][0];
    if (kind.kind == Kind::Location) shown += ' ' + names[i][1];
    if (kind.arguments == kRest) shown += " ARG...";
    // A kind that takes no argument is left out of the command line but still gets a row below it.
    if (kind.arguments != 0) line += ' ' + shown;
    rows.emplace_back(shown + letter, what);
  }
  size_t width = 0;
  for (const auto &row : rows) width = std::max(width, row.first.size());
  out += line + '\n';
  for (const auto &[argument, what] : rows)
    out += "  " + argument + std::string(width - argument.size() + 2, ' ') + what + '\n';
  // width is the longest first column, so the padding is at least two spaces and the subtraction
  // cannot wrap.
  return out;
}

}  // namespace zt::cli

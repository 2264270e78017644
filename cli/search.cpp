#include "cli/search.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace zt::cli {
namespace {

std::string lower(std::string s) {
  for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool ends_with(const std::string &s, const char *tail) {
  const size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The word without the endings of its forms: "copies" and "copy" give
// "copy", "replaces" and "replace" give "replac", "splitting" "splitt".
std::string stem(std::string w) {
  if (ends_with(w, "ies") && w.size() > 4) return w.substr(0, w.size() - 3) + "y";
  if (ends_with(w, "ing") && w.size() > 5)
    w.resize(w.size() - 3);
  else if (ends_with(w, "ed") && w.size() > 4)
    w.resize(w.size() - 2);
  else if (ends_with(w, "s") && !ends_with(w, "ss") && w.size() > 3)
    w.resize(w.size() - 1);
  if (ends_with(w, "e") && w.size() > 3) w.pop_back();
  return w;
}

// The words of a text, lower-cased and stemmed; a name's parts between
// underscores are words too.
std::vector<std::string> words_of(const std::string &text) {
  std::vector<std::string> out;
  std::string w;
  for (size_t i = 0; i <= text.size(); ++i) {
    const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    if (std::isalnum(c)) {
      w += static_cast<char>(std::tolower(c));
    } else if (!w.empty()) {
      out.push_back(stem(w));
      w.clear();
    }
  }
  return out;
}

// Words a user types for what the comments say otherwise.
struct Synonym {
  const char *typed;
  const char *written;  // the comments' words, separated by spaces
};
const Synonym kSynonyms[] = {
    {"uppercase", "upper"},
    {"upcase", "upper"},
    {"toupper", "upper"},
    {"capital", "upper"},
    {"lowercase", "lower"},
    {"downcase", "lower"},
    {"tolower", "lower"},
    {"strlen", "length"},
    {"size", "length size"},
    {"find", "find occur search"},
    {"search", "search occur find"},
    {"locate", "find occur search"},
    {"contains", "occur"},
    {"join", "append join concatenation"},
    {"concat", "append join concatenation"},
    {"concatenate", "append join concatenation"},
    {"delete", "remove release"},
    {"erase", "remove"},
    {"strip", "remove trim"},
    {"free", "release"},
    {"destroy", "release"},
    {"tokenize", "token split"},
    {"explode", "split"},
    {"substring", "piece substring"},
    {"substitute", "replace"},
    {"duplicate", "copy"},
    {"strdup", "copy"},
    {"compare", "compare order"},
    {"sort", "order"},
    {"parse", "number read"},
    {"integer", "number"},
    {"printf", "format"},
    {"sprintf", "format"},
    {"color", "colour"},
    {"accent", "accent"},
    {"diacritic", "accent"},
    {"whitespace", "blank space"},
    {"hex", "hexadecimal"},
};

// The stems a typed word stands for: its own, and its synonyms'.
std::vector<std::string> stems_for(const std::string &typed) {
  const std::string word = lower(typed);
  std::vector<std::string> stems = words_of(word);
  for (const Synonym &s : kSynonyms)
    if (stem(word) == stem(s.typed))
      for (const std::string &w : words_of(s.written)) stems.push_back(w);
  return stems;
}

// A stem of four characters or more matches the words that begin with it;
// a shorter one ("all", "hex") only itself, or it would match at random.
bool any_begins_with(const std::vector<std::string> &words, const std::vector<std::string> &stems) {
  for (const std::string &w : words)
    for (const std::string &s : stems)
      if (s.size() >= 4 ? w.compare(0, s.size(), s) == 0 : w == s) return true;
  return false;
}

// The headers in the order a reader meets them: the byte strings first.
const char *const kHeaderOrder[] = {"zetostr.h",  "widestr.h", "formatea.h",       "zetostrhex.h",
                                    "tratatxt.h", "ztmsgid.h", "strgetlasterror.h"};

size_t header_rank(const Declaration &d) {
  size_t rank = 0;
  while (rank < std::size(kHeaderOrder) && std::strcmp(kHeaderOrder[rank], d.header) != 0) ++rank;
  return rank;
}

// The comment's text without its reports and its see-also line: the
// description, the parameters and the return.
std::string described(const std::string &comment) {
  std::string out;
  bool skipping = false;
  size_t start = 0;
  while (start <= comment.size()) {
    size_t end = comment.find('\n', start);
    if (end == std::string::npos) end = comment.size();
    const std::string line = comment.substr(start, end - start);
    start = end + 1;
    const bool continues = line.rfind("  ", 0) == 0 || line.rfind("- ", 0) == 0;
    if (line.rfind("Reports:", 0) == 0 || line.rfind("See:", 0) == 0)
      skipping = true;
    else if (!continues)
      skipping = false;
    if (!skipping) out += line + '\n';
  }
  return out;
}

size_t distance(const std::string &a, const std::string &b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string brief_of(const Declaration &d) {
  std::string text = d.comment;
  std::replace(text.begin(), text.end(), '\n', ' ');
  // The first full stop followed by a space or the end, outside `code`.
  bool in_code = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '`') in_code = !in_code;
    if (!in_code && text[i] == '.' && (i + 1 == text.size() || text[i + 1] == ' '))
      return text.substr(0, i + 1);
  }
  return text;
}

std::vector<const Declaration *> search(const std::vector<std::string> &words) {
  struct Scored {
    const Declaration *declaration;
    int score;
  };
  std::vector<Scored> found;
  for (const Declaration &d : declarations()) {
    const std::string brief = brief_of(d);
    const std::vector<std::string> places[] = {words_of(d.name), words_of(d.subject),
                                               words_of(brief), words_of(described(d.comment))};
    const int weights[] = {4, 3, 2, 1};
    int score = 0;
    bool all = true;
    for (const std::string &word : words) {
      const std::vector<std::string> stems = stems_for(word);
      int best = 0;
      for (size_t p = 0; p < std::size(places); ++p)
        if (any_begins_with(places[p], stems)) best = std::max(best, weights[p]);
      all = all && best > 0;
      score += best;
    }
    if (all && !words.empty()) found.push_back({&d, score});
  }
  std::stable_sort(found.begin(), found.end(), [](const Scored &a, const Scored &b) {
    if (a.score != b.score) return a.score > b.score;
    return header_rank(*a.declaration) < header_rank(*b.declaration);
  });
  std::vector<const Declaration *> out;
  for (const Scored &s : found) out.push_back(s.declaration);
  return out;
}

std::vector<std::string> nearest_names(const std::string &name) {
  const std::string wanted = lower(name);
  std::vector<std::pair<size_t, std::string>> by_distance;
  for (const Entry &e : entries())
    by_distance.emplace_back(distance(wanted, lower(e.name)), e.name);
  std::stable_sort(by_distance.begin(), by_distance.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  // A third of the name may be wrong (a missing "cad_" in front of
  // "copia_cadena"), and at least two characters; names much farther than
  // the nearest are no help.
  const size_t limit =
      std::min(std::max<size_t>(2, wanted.size() / 3), by_distance.front().first + 1);
  std::vector<std::string> out;
  for (const auto &[d, n] : by_distance) {
    if (d > limit || out.size() == 3) break;
    out.push_back(n);
  }
  return out;
}

}  // namespace zt::cli

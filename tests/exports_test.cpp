// What the library exports: entries only, each declared in a public header,
// reachable from the front end, called by the C++ layer (or named in its
// list of entries left to the C interface) and named by a test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/call.h"
#include "cli/declarations.h"
#include "process.h"

namespace {

// Adds one check to the reader it calls: an empty set is a failure here. EXPECT does not stop the
// test, so the set is returned either way and a loop over an empty one would pass without checking
// a name.
std::set<std::string> exported_names() {
  const std::set<std::string> names = zt::test::exported_names(ZT_LIBZETOSTR);
  EXPECT_FALSE(names.empty()) << "no exports read from " << ZT_LIBZETOSTR;
  return names;
}

bool name_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The map's entries in the order it lists them. Entry lines are a lone
// name and a semicolon ("global:" and the braces are not).
std::vector<std::string> map_in_order() {
  std::vector<std::string> names;
  std::ifstream in(ZT_EXPORT_MAP);
  for (std::string word; in >> word;) {
    if (word.size() < 2 || word.back() != ';') continue;
    word.pop_back();
    bool name = true;
    for (char c : word) name = name && name_character(c);
    if (name) names.push_back(word);
  }
  return names;
}

std::set<std::string> entry_list() {
  std::set<std::string> names;
  for (const std::string &name : map_in_order())
    EXPECT_TRUE(names.insert(name).second) << "twice in the map: " << name;
  return names;
}

std::string contents(const std::filesystem::path &path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whether `text` holds `name` as a whole name; with `call`, followed by
// its opening parenthesis.
bool holds_name(const std::string &text, const std::string &name, bool call = false) {
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const size_t end = at + name.size();
    if (at > 0 && name_character(text[at - 1])) continue;
    if (end < text.size() && name_character(text[end])) continue;
    if (!call || (end < text.size() && text[end] == '(')) return true;
  }
  return false;
}

// The located wide entry runs the code of its widestr_fun_ twin, where it
// has one: what calls or tests the twin reaches it too.
std::string twin_of(const std::string &entry, const std::set<std::string> &entries) {
  const std::string located = "widestr_nousar_";
  if (entry.rfind(located, 0) != 0) return entry;
  const std::string twin = "widestr_fun_" + entry.substr(located.size());
  return entries.count(twin) ? twin : entry;
}

// Exactly the entries of the map: none missing, nothing else. The map is
// the one list of them; no count is kept beside it.
TEST(Exports, OnlyEntriesAreExported) {
  const std::set<std::string> entries = entry_list();
  EXPECT_FALSE(entries.empty()) << "no entries read from " << ZT_EXPORT_MAP;
  const std::set<std::string> exported = exported_names();
  EXPECT_FALSE(exported.empty());
  // The two loops check inclusion in both directions, and both are needed for equality. EXPECT
  // lets them run on, so one run lists each name that differs.
  for (const std::string &name : exported) EXPECT_TRUE(entries.count(name)) << name;
  for (const std::string &name : entries) EXPECT_TRUE(exported.count(name)) << "missing: " << name;
}

// The front end's table holds exactly the names of the export map.
TEST(Exports, EveryExportIsReachableFromTheFrontEndAndEveryTableLineIsExported) {
  // The names come from the map and not from the library, despite the variable's name. The test
  // above ties the map to the library, so the two together tie the front end's table to the real
  // exports.
  const std::set<std::string> exported = entry_list();
  std::set<std::string> table;
  for (const zt::cli::Entry &e : zt::cli::entries()) {
    EXPECT_TRUE(table.insert(e.name).second) << "twice in the table: " << e.name;
    EXPECT_TRUE(exported.count(e.name)) << "not exported: " << e.name;
  }
  for (const std::string &name : exported)
    EXPECT_TRUE(table.count(name)) << "not in the front end: " << name;
}

// Each entry of the map is declared in one public header, with ZT_EXPORT,
// and each declaration there is an entry of the map.
TEST(Exports, TheHeadersDeclareExactlyTheEntriesOfTheMap) {
  const std::set<std::string> entries = entry_list();
  std::map<std::string, std::string> declared;
  for (const zt::cli::Declaration &d : zt::cli::declarations()) {
    const auto [at, first] = declared.emplace(d.name, d.header);
    EXPECT_TRUE(first) << d.name << " is declared in include/" << at->second
                       << " and again in include/" << d.header;
    EXPECT_TRUE(entries.count(d.name))
        << d.name << " is declared with ZT_EXPORT in include/" << d.header
        << " but is not in src/zetostr.map: add it to the map's global: list";
  }
  for (const std::string &name : entries)
    EXPECT_TRUE(declared.count(name))
        << name << " is in src/zetostr.map but no public header (include/*.h) declares it with "
        << "ZT_EXPORT";
}

// The global: list is kept in byte order, as LC_ALL=C sort orders it.
TEST(Exports, TheMapIsInByteOrder) {
  const std::vector<std::string> names = map_in_order();
  ASSERT_FALSE(names.empty()) << "no entries read from " << ZT_EXPORT_MAP;
  for (size_t i = 1; i < names.size(); ++i)
    EXPECT_LT(names[i - 1], names[i])
        << "src/zetostr.map lists " << names[i - 1] << " before " << names[i]
        << ": the global: list is kept in byte order (LC_ALL=C sort)";
}

// The C++ layer: its headers' code, comments left out, and the entries
// that a comment names as left to the C interface: after the line that
// holds kLeftOut, "//   NAME  why" lines, up to the first line that is
// neither one nor a reason's further line.
struct CppLayer {
  std::string code;
  std::map<std::string, std::string> left_out;  // entry -> the header that names it
};

const char kLeftOut[] = "The entries that no function calls";

CppLayer cpp_layer() {
  CppLayer layer;
  std::vector<std::filesystem::path> headers;
  const std::filesystem::path include = ZT_INCLUDE_DIR;
  headers.push_back(include / "zetostr.hpp");
  if (std::filesystem::is_directory(include / "zetostr"))
    for (const auto &f : std::filesystem::directory_iterator(include / "zetostr"))
      if (f.path().extension() == ".hpp") headers.push_back(f.path());
  for (const std::filesystem::path &header : headers) {
    std::istringstream lines(contents(header));
    bool in_list = false;
    size_t listed = 0;
    for (std::string line; std::getline(lines, line);) {
      const size_t comment = line.find("//");
      if (in_list) {
        // A name stands three spaces in; the heading's lines come before
        // the first name, a reason's further lines below it, further in.
        const std::string item = comment == std::string::npos ? "" : line.substr(comment + 2);
        const size_t start = item.find_first_not_of(' ');
        if (start == 3 && name_character(item[start])) {
          size_t end = start;
          while (end < item.size() && name_character(item[end])) ++end;
          layer.left_out.emplace(item.substr(start, end - start), header.filename().string());
          ++listed;
          continue;
        }
        in_list = comment != std::string::npos &&
                  (listed == 0 || (start != std::string::npos && start > 3));
      }
      if (comment != std::string::npos && line.find(kLeftOut, comment) != std::string::npos)
        in_list = true;
      layer.code += line.substr(0, comment) + "\n";
    }
  }
  return layer;
}

// Every entry is called by a function of the C++ layer (a located wide
// entry through its widestr_fun_ twin, as the layer has no caller location
// to give) or named in the layer's one list of the entries it leaves to the
// C interface, and the list names only entries that it does leave.
TEST(Exports, EveryEntryIsWrappedInTheCppLayerOrLeftOutByName) {
  const std::set<std::string> entries = entry_list();
  const CppLayer layer = cpp_layer();
  EXPECT_FALSE(layer.left_out.empty())
      << "no list of the entries left to the C interface in include/zetostr/functions.hpp (the "
      << "lines after \"" << kLeftOut << "\")";
  for (const auto &[name, header] : layer.left_out) {
    EXPECT_TRUE(entries.count(name)) << "include/" << header << " leaves out " << name
                                     << ", which is no entry of src/zetostr.map";
    EXPECT_FALSE(holds_name(layer.code, name, true))
        << "include/" << header << " leaves out " << name
        << ", which a function of the C++ layer calls: take it off the list";
  }
  for (const std::string &entry : entries) {
    const std::string twin = twin_of(entry, entries);
    const bool wrapped = holds_name(layer.code, entry, true) || holds_name(layer.code, twin, true);
    const bool left = layer.left_out.count(entry) || layer.left_out.count(twin);
    EXPECT_TRUE(wrapped || left)
        << entry << " is neither called by a function of the C++ layer (include/zetostr.hpp, "
        << "include/zetostr/*.hpp) nor named, with its reason, in the list of the entries it "
        << "leaves to the C interface (\"" << kLeftOut << "\")";
  }
}

// Every entry is named by some test of its own (tests/**/*_test.cpp but the
// front end's row table; a located wide entry by its own name or its
// widestr_fun_ twin's). Naming is not
// testing: this finds an entry that was given no test at all.
TEST(Exports, EveryEntryIsNamedInATest) {
  const std::set<std::string> entries = entry_list();
  std::string tests;
  for (const auto &f : std::filesystem::recursive_directory_iterator(ZT_TESTS_DIR)) {
    const std::string file = f.path().filename().string();
    // rows_test.cpp names every row of the front end's table: it is that
    // table's test, and names an entry whether or not the entry has its own.
    if (file == "rows_test.cpp") continue;
    if (file.size() > 9 && file.compare(file.size() - 9, 9, "_test.cpp") == 0)
      tests += contents(f.path());
  }
  ASSERT_FALSE(tests.empty()) << "no tests read from " << ZT_TESTS_DIR;
  for (const std::string &entry : entries)
    EXPECT_TRUE(holds_name(tests, entry) || holds_name(tests, twin_of(entry, entries)))
        << entry << " is named by no test: give it its cases in tests/<subject>_test.cpp";
}

// The other tests compare lists with each other and would still pass if a name left the map, the
// table and the library together. These names are written out here, so losing one fails.
TEST(Exports, FoundationEntriesAreThere) {
  const std::set<std::string> exported = exported_names();
  for (const char *name : {"creacadena",
                           "creacadena_con_caracter",
                           "cad_copia_cadena",
                           "cad_copia_cadena_opcional",
                           "zetostr_copia_si_no_null",
                           "zetostr_destruye",
                           "zetostr_destruye_opcional",
                           "zetostr_destruyeListaCadenas",
                           "zetostr_sustituye",
                           "cad_longitud_cadena",
                           "cad_es_cadena_vacia",
                           "widestr_nousar_creacadena",
                           "widestr_nousar_creacadena_con_caracter",
                           "widestr_nousar_copia",
                           "widestr_fun_copia",
                           "widestr_nousar_copia_opcional",
                           "widestr_fun_copia_opcional",
                           "widestr_nousar_copia_si_no_null",
                           "widestr_fun_copia_si_no_null",
                           "widestr_nousar_destruye",
                           "widestr_fun_destruye",
                           "widestr_nousar_destruye_opcional",
                           "widestr_fun_destruye_opcional",
                           "widestr_nousar_destruyeListaCadenas",
                           "widestr_fun_destruyeListaCadenas",
                           "widestr_nousar_sustituye",
                           "widestr_fun_sustituye",
                           "widestr_nousar_sustituye_opcional",
                           "widestr_fun_sustituye_opcional",
                           "widestr_nousar_longitud",
                           "widestr_fun_longitud",
                           "widestr_nousar_es_cadena_vacia",
                           "widestr_fun_es_cadena_vacia",
                           "widestr_set_estamos_en_wine"})
    EXPECT_TRUE(exported.count(name)) << name;
}

}  // namespace

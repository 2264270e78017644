// What the library exports: entries only, each reachable from the front end.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "cli/call.h"
#include "process.h"

namespace {

std::set<std::string> exported_names() {
  const std::set<std::string> names = zt::test::exported_names(ZT_LIBZETOSTR);
  EXPECT_FALSE(names.empty()) << "no exports read from " << ZT_LIBZETOSTR;
  return names;
}

std::set<std::string> entry_list() {
  std::set<std::string> names;
  std::ifstream in(ZT_EXPORT_MAP);
  // Entry lines are a lone name and a semicolon ("global:" and the braces
  // are not).
  for (std::string word; in >> word;) {
    if (word.size() < 2 || word.back() != ';') continue;
    word.pop_back();
    if (word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") ==
        std::string::npos) {
      EXPECT_TRUE(names.insert(word).second) << "twice in the map: " << word;
    }
  }
  return names;
}

// Exactly the entries of the map: none missing, nothing else. The map is
// the one list of them; no count is kept beside it.
TEST(Exports, OnlyEntriesAreExported) {
  const std::set<std::string> entries = entry_list();
  EXPECT_FALSE(entries.empty()) << "no entries read from " << ZT_EXPORT_MAP;
  const std::set<std::string> exported = exported_names();
  EXPECT_FALSE(exported.empty());
  for (const std::string &name : exported) EXPECT_TRUE(entries.count(name)) << name;
  for (const std::string &name : entries) EXPECT_TRUE(exported.count(name)) << "missing: " << name;
}

// The front end's table holds exactly the names of the export map.
TEST(Exports, EveryExportIsReachableFromTheFrontEndAndEveryTableLineIsExported) {
  const std::set<std::string> exported = entry_list();
  std::set<std::string> table;
  for (const zt::cli::Entry &e : zt::cli::entries()) {
    EXPECT_TRUE(table.insert(e.name).second) << "twice in the table: " << e.name;
    EXPECT_TRUE(exported.count(e.name)) << "not exported: " << e.name;
  }
  for (const std::string &name : exported)
    EXPECT_TRUE(table.count(name)) << "not in the front end: " << name;
}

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

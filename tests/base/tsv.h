// Reads the reference tables of tests/data: a header line, then one row per
// byte of tab-separated hexadecimal fields.
#ifndef ZT_TESTS_BASE_TSV_H
#define ZT_TESTS_BASE_TSV_H

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zt::test {

inline std::vector<std::vector<unsigned>> read_tsv(const std::string &name) {
  std::ifstream in(std::string(ZT_TEST_DATA) + "/" + name);
  std::vector<std::vector<unsigned>> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::vector<unsigned> row;
    for (std::string field; std::getline(fields, field, '\t');) {
      row.push_back(static_cast<unsigned>(std::stoul(field, nullptr, 16)));
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace zt::test

#endif

// Reads the reference tables of tests/data: a header line, then one row per
// byte of tab-separated hexadecimal fields.
#ifndef ZT_TESTS_BASE_TSV_H
#define ZT_TESTS_BASE_TSV_H

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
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

template <class Row, size_t... I>
Row row_of(const std::vector<unsigned> &fields, std::index_sequence<I...>) {
  return Row{fields.at(I)...};
}

// The rows of `name` as `Row`, an aggregate of N unsigned fields filled from
// the first N columns.
template <class Row, size_t N>
std::vector<Row> read_tsv_as(const std::string &name) {
  std::vector<Row> rows;
  for (const auto &fields : read_tsv(name))
    rows.push_back(row_of<Row>(fields, std::make_index_sequence<N>()));
  return rows;
}

}  // namespace zt::test

#endif

// zetostr ENTRY ARG...: runs one entry of the library by name and prints its
// result; reports go to stderr through the internal-error service.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "llamada.h"

namespace {

void usage(std::ostream &out) {
  out << "usage: zetostr ENTRY ARG...   run one entry and print its result\n"
         "       zetostr --list         list the entries and their signatures\n"
         "Texts are UTF-8; lists are entries separated by '|'; a caller location\n"
         "is two arguments, module tag and line.\n";
}

}  // namespace

int main(int argc, char **argv) {
  using namespace zt::cli;
  if (argc < 2) {
    usage(std::cerr);
    return 2;
  }
  const std::string first = argv[1];
  if (first == "--help" || first == "-h") {
    usage(std::cout);
    return 0;
  }
  if (first == "--list") {
    for (const Entry &e : entries()) std::cout << e.name << ' ' << e.params << '\n';
    return 0;
  }
  const Entry *entry = find_entry(first);
  if (!entry) {
    std::cerr << "zetostr: unknown entry " << first << " (see zetostr --list)\n";
    return 2;
  }
  Call call(*entry, std::vector<std::string>(argv + 2, argv + argc), std::cout);
  if (!call.ok()) {
    std::cerr << "zetostr: " << first << ' ' << entry->params << ": " << call.error() << '\n';
    return 2;
  }
  call.run();
  return 0;
}

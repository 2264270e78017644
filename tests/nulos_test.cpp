// Every entry of the front end's table, called with each of its pointer
// arguments null in turn: it reports, returns and leaks nothing.
#include <cstring>
#include <sstream>

#include "fixture.h"
#include "llamada.h"

namespace zt::test {
namespace {

// Plain arguments that fit each kind of parameter.
std::vector<std::string> sample_arguments(const char *params) {
  std::vector<std::string> args;
  for (const char *p = params; *p; ++p) {
    switch (*p) {
      case 'm':
        args.push_back("T");
        args.push_back("1");
        break;
      case 'l':
      case 'L':
        args.push_back("a b|c");
        break;
      case 'c':
      case 'C':
      case 'K':
        args.push_back("a");
        break;
      case 'x':
        args.push_back("00ab");
        break;
      case 'o':
        args.push_back("16");
        break;
      case 'Y':
      case 'r':
      case 'R':
        break;
      case 'z':
      case 'u':
      case 'i':
      case 'h':
      case 'b':
      case 'B':
      case 'U':
        args.push_back("1");
        break;
      default:
        args.push_back("a b");
        break;
    }
  }
  return args;
}

class Nulos : public ZtTest, public ::testing::WithParamInterface<cli::Entry> {};

TEST_P(Nulos, EachPointerArgumentNull) {
  const cli::Entry &entry = GetParam();
  const size_t n = std::strlen(entry.params);
  for (size_t i = 0; i < n; ++i) {
    if (!std::strchr(cli::kPointerKinds, entry.params[i])) continue;
    SCOPED_TRACE("parameter " + std::to_string(i));
    std::ostringstream out;
    {
      cli::Call call(entry, sample_arguments(entry.params), out, static_cast<int>(i));
      ASSERT_TRUE(call.ok()) << call.error();
      call.run();
    }
    take_reports();  // what each entry reports is its own tests' business
  }
}

// gtest builds test names from this, so entry names must be unique and made of letters, digits and
// underscores.
std::string entry_name(const ::testing::TestParamInfo<cli::Entry> &info) { return info.param.name; }

// The entries come from the table, so a new one is covered without an edit here, as long as
// sample_arguments handles each of its kinds; a kind with no case there adds no argument.
INSTANTIATE_TEST_SUITE_P(Todas, Nulos, ::testing::ValuesIn(cli::entries()), entry_name);

}  // namespace
}  // namespace zt::test

// Every entry of the front end's table, called with each of its pointer
// arguments null in turn: it reports, returns and leaks nothing.
#include <cstring>
#include <sstream>

#include "cli/call.h"
#include "fixture.h"

namespace zt::test {
namespace {

// Plain arguments that fit each kind of parameter.
std::vector<std::string> sample_arguments(const char *params) {
  // One parameter may add two texts or none, so positions in this list don't match positions in
  // `params`. A Location followed by a Bool gives "T", "1", "1": three texts for two parameters.
  std::vector<std::string> args;
  for (const char *p = params; *p; ++p) {
    // The result is used without a null check, so each letter in an entry's `params` must be one
    // that kind_of knows.
    switch (cli::kind_of(*p)->kind) {
      case cli::Kind::Location:
        args.push_back("T");
        args.push_back("1");
        break;
      case cli::Kind::ByteList:
      case cli::Kind::WideList:
        args.push_back("a b|c");
        break;
      case cli::Kind::ByteChar:
      case cli::Kind::WideChar:
        args.push_back("a");
        break;
      case cli::Kind::Bytes:
        args.push_back("00ab");
        break;
      case cli::Kind::OutBuffer:
        args.push_back("16");
        break;
      // These kinds push nothing; adding a text here would shift those of the parameters after it.
      case cli::Kind::BoolVar:
      case cli::Kind::U32Var:
      case cli::Kind::WideCharVar:
      case cli::Kind::BufferVar:
      case cli::Kind::MadeList:
      case cli::Kind::MadeWideList:
        break;
      case cli::Kind::Size:
      case cli::Kind::U32:
      case cli::Kind::I32:
      case cli::Kind::I16:
      case cli::Kind::Bool:
      case cli::Kind::BytePosition:
      case cli::Kind::WidePosition:
        args.push_back("1");
        break;
      case cli::Kind::ByteText:
      case cli::Kind::WideText:
      case cli::Kind::ByteVar:
      case cli::Kind::WideVar:
      case cli::Kind::ByteFormat:
      case cli::Kind::WideFormat:
        args.push_back("a b");
        break;
    }
  }
  return args;
}

class Nulos : public ZtTest, public ::testing::WithParamInterface<cli::Entry> {};

// One instance runs for each table entry. An entry without pointer parameters skips every pass and
// succeeds without being called.
TEST_P(Nulos, EachPointerArgumentNull) {
  const cli::Entry &entry = GetParam();
  const size_t n = std::strlen(entry.params);
  for (size_t i = 0; i < n; ++i) {
    if (!cli::kind_of(entry.params[i])->pointer) continue;
    SCOPED_TRACE("parameter " + std::to_string(i));
    std::ostringstream out;
    {
      // The number passed is the position in `params`, not in the sample list. The inner block
      // destroys the call before the reports are taken, so whatever its destructor reports is
      // taken with them.
      cli::Call call(entry, sample_arguments(entry.params), out, {static_cast<int>(i)});
      ASSERT_TRUE(call.ok()) << call.error();
      call.run();
    }
    take_reports();  // what each entry reports is its own tests' business
  }
}

// GoogleTest accepts only letters, digits and underscores here, and no two instances may share a
// name.
std::string entry_name(const ::testing::TestParamInfo<cli::Entry> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Todas, Nulos, ::testing::ValuesIn(cli::entries()), entry_name);

}  // namespace
}  // namespace zt::test

#include "cli/filter.h"

#include "cli/command.h"

namespace zt::cli {

std::vector<bool> line_arguments(const std::vector<std::string> &args, size_t literal_from) {
  std::vector<bool> line(args.size());
  for (size_t i = 0; i < args.size() && i < literal_from; ++i) line[i] = args[i] == "-";
  return line;
}

int each(const Entry &entry, const std::vector<std::string> &args, size_t literal_from, bool strict,
         std::istream &in, std::ostream &out) {
  std::vector<size_t> dashes;  // the arguments that the line stands for
  const std::vector<bool> line_given = line_arguments(args, literal_from);
  for (size_t i = 0; i < args.size(); ++i)
    if (line_given[i]) dashes.push_back(i);
  Call::Options options;
  options.literal_from = literal_from;
  options.one_line = true;
  std::vector<std::string> these = args;
  bool failed = false;
  uint64_t number = 0;
  // The output is written when the input waits rather than at each line
  // (a reading that flushed its tied output would write once a line): a
  // pipe or file goes in blocks, a person typing sees each result.
  std::ostream *tied = in.tie(nullptr);
  std::string line;
  for (;;) {
    if (in.rdbuf()->in_avail() <= 0) out.flush();
    if (!std::getline(in, line)) break;
    set_input_line(++number);
    for (size_t i : dashes) these[i] = line;
    Call call(entry, these, out, options);
    for (const std::string &note : call.notes())
      std::cerr << "zetostr: line " << number << ": " << entry.name << ": " << note << '\n';
    if (strict && !call.notes().empty()) failed = true;
    if (!call.ok()) {
      std::cerr << "zetostr: line " << number << ": " << entry.name << ": " << call.error() << '\n';
      out << '\n';
      failed = true;
      continue;
    }
    call.run();
  }
  in.tie(tied);
  set_input_line(0);
  return failed || reports_made() ? kFailed : kOk;
}

}  // namespace zt::cli

// zetostr --each ENTRY ARG...: the entry as a filter of lines.
#ifndef ZT_CLI_FILTER_H
#define ZT_CLI_FILTER_H

#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "cli/call.h"

namespace zt::cli {

// Which of `args` each line stands for: the "-" before `literal_from`.
std::vector<bool> line_arguments(const std::vector<std::string> &args, size_t literal_from);

// Runs `entry` once per line of `in` (its line feed taken off), each "-"
// of `args` before `literal_from` being the line, and writes one line of
// `out` per line of input: the call's values tab-separated, a list's
// entries joined by '|', each value's \, line feeds and tabs escaped as
// \\, \n and \t (as Call::Options::one_line says), an empty line for an
// input line whose arguments did not fit (said on stderr with its line
// number; the run goes on).
// Returns the exit status: kFailed when any line did not fit or made a
// report, or with `strict` lost a character on its way to the entry.
int each(const Entry &entry, const std::vector<std::string> &args, size_t literal_from, bool strict,
         std::istream &in, std::ostream &out);

}  // namespace zt::cli

#endif

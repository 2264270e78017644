// The entries as the public headers declare them, read at build time
// (declarations.cmake): each one's C declaration and header comment, and
// the C names of the parameters its signature letters stand for.
#ifndef ZT_CLI_DECLARATIONS_H
#define ZT_CLI_DECLARATIONS_H

#include <string>
#include <vector>

#include "cli/call.h"

namespace zt::cli {

struct Declaration {
  const char *name;
  const char *declaration;  // on one line, as C writes it
  const char *comment;      // the header's comment, without its markers
  const char *header;       // the public header that declares it: "zetostr.h"
  const char *subject;      // its section's title there: "Case conversion"
};

// Every declaration, in the headers' order.
const std::vector<Declaration> &declarations();

// The declaration of the entry `name`, or null for a name no header has.
const Declaration *declaration_of(const std::string &name);

// A C parameter: its type, with no spaces ("constchar*"), and its name.
struct CParameter {
  std::string type;
  std::string name;
};
std::vector<CParameter> c_parameters(const Declaration &d);

// The C names that each letter of the entry's signature stands for, in
// order: one name a letter, two for a caller location (its tag, then its
// line). A letter is matched to the first C parameter of its kind's type
// that no earlier letter took; the counts that go with a list or a buffer
// are left to it. A letter the declaration has no parameter for is named
// "parameter N".
std::vector<std::vector<std::string>> parameter_names(const Entry &entry);

// What `zetostr --help ENTRY` prints: the header's include line and the
// declaration, the comment, and the command line's arguments, one a
// parameter.
std::string help_of(const Entry &entry);

}  // namespace zt::cli

#endif

// Finding entries by what their header comments say, and the entry names
// nearest to a misspelt one.
#ifndef ZT_CLI_SEARCH_H
#define ZT_CLI_SEARCH_H

#include <string>
#include <vector>

#include "cli/declarations.h"

namespace zt::cli {

// The entries whose name, subject or description holds every word of
// `words`, best first: a word in the name counts most, then in the
// subject, in the comment's first sentence, and in the rest of the comment
// (its parameters and return; not its reports or its see-also line). A
// word matches the words that begin with its stem ("split" finds
// "Splitting", "replace" finds "replacement"), and a few words a user types
// stand also for the words the comments use ("uppercase" for "upper").
std::vector<const Declaration *> search(const std::vector<std::string> &words);

// The first sentence of the entry's comment.
std::string brief_of(const Declaration &d);

// The names of the front end's entries nearest to `name` by edit distance
// (case ignored), the nearest first, at most three; none when even the
// nearest is too far to be a misspelling of it.
std::vector<std::string> nearest_names(const std::string &name);

}  // namespace zt::cli

#endif

#pragma once
#include <string_view>
#include <vector>

#include "common/console/key.h"

namespace tw {

// Keys written as text for tests and scenario files: plain characters stand
// for themselves; names in angle brackets for the others:
//   <Enter> <Esc> <BS> <Tab> <F1>..<F10> <Alt-A>..<Alt-Z> <Code-221> (any
//   character code) <Scan-59> (any extended key) <lt> (a literal '<').
// A malformed name throws std::invalid_argument.
std::vector<Key> parse_key_script(std::string_view script);

}  // namespace tw

#pragma once
#include <string>

namespace tw {

// The directory that holds the resource file `file` for programs in
// `program_directory`: that directory itself when the file is there (a
// build tree), otherwise `relative_path` from it when the file is there
// (an installed tree: the programs in <prefix>/bin, the resources in
// <prefix>/share/tallywise), otherwise the program directory. Empty for an
// empty program directory.
std::string resource_directory(const std::string& program_directory, const std::string& file,
                               const std::string& relative_path);

}  // namespace tw

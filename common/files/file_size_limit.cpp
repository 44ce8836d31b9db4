/*
 * Loads a data file whole, asking for its size first so that an oversized one throws before its
 * bytes are read.
 */
#include "common/files/file_size_limit.h"

namespace tw {

std::optional<std::string> read_data_file(FileSystem& fs, const std::string& name,
                                          std::uintmax_t largest, Where where) {
    // Without a size the check is skipped; a size equal to the limit passes.
    if (const auto size = fs.size(name); size && *size > largest)
        throw ProgramFailure(FailureKind::Other, where,
                             "while reading file " + name + ": " + std::to_string(*size) +
                                 " bytes is more than such a file can hold (" +
                                 std::to_string(largest) + ")");
    return fs.read(name);
}

}  // namespace tw

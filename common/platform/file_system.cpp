/*
 * Gives a file system without its own read_whole one built from size and read.
 */
#include "common/platform/file_system.h"

namespace tw {

WholeFile FileSystem::read_whole(const std::string& name, std::uintmax_t largest,
                                 FileBuffer& into) {
    // Cleared first, so a missing or refused file does not leave the previous file's bytes on
    // show.
    into.length = 0;
    if (const auto known = size(name); known && *known > largest) {
        into.file_size = *known;
        return WholeFile::TooLarge;
    }
    std::optional<std::string> bytes = read(name);
    if (!bytes) return WholeFile::Missing;
    if (into.room.size() < bytes->size()) into.room.resize(bytes->size());
    bytes->copy(into.room.data(), bytes->size());
    into.length = bytes->size();
    into.file_size = bytes->size();
    return WholeFile::Read;
}

}  // namespace tw

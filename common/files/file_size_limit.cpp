/*
 * Reads a whole data file under a size limit given by the caller and turns each outcome of
 * read_whole into nothing, a ProgramFailure or the text.
 */
#include "common/files/file_size_limit.h"

namespace tw {

ProgramFailure too_large_failure(const std::string& name, std::uintmax_t size,
                                 std::uintmax_t largest, Where where) {
    return ProgramFailure(FailureKind::Other, where,
                          "while reading file " + name + ": " + std::to_string(size) +
                              " bytes is more than such a file can hold (" +
                              std::to_string(largest) + ")");
}

std::optional<std::string> read_data_file(FileSystem& fs, const std::string& name,
                                          std::uintmax_t largest, Where where) {
    FileBuffer file;
    switch (fs.read_whole(name, largest, file)) {
        case WholeFile::Missing:
            return std::nullopt;
        case WholeFile::TooLarge:
            throw too_large_failure(name, file.file_size, largest, where);
        case WholeFile::Read:
            break;
    }
    // A small file is not kept in the room a larger one would have needed.
    if (file.room.size() > 2 * file.length + 4096) return std::string(file.bytes());
    // Room past length is not part of the file, so it is cut off before the buffer is handed over.
    // For 1000 bytes, a room of up to 6096 gets here; one of 6097 is copied above.
    file.room.resize(file.length);
    return std::move(file.room);
}

}  // namespace tw

#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "common/errors/failure.h"
#include "common/platform/file_system.h"

namespace tw {

// The largest a line of a data file can be as the programs write it, with
// room to spare: every field at its longest (texts of a full input line)
// comes to well under this.
inline constexpr std::uintmax_t kLargestDataLine = 512;

// The largest well-formed files: a count line and 32767 records; 75
// account lines and the closed flag; CONTROL's 41 lines.
inline constexpr std::uintmax_t kLargestListFile = (1 + 32767) * kLargestDataLine;
inline constexpr std::uintmax_t kLargestAccountFile = (75 + 1) * kLargestDataLine;
inline constexpr std::uintmax_t kLargestControlFile = (1 + 40) * kLargestDataLine;
// A check layout: its header, 110 print lines, 13 features and 50 codes
// come to fewer than 200 lines.
inline constexpr std::uintmax_t kLargestCheckLayoutFile = 200 * kLargestDataLine;

// The whole file, or nothing when it does not exist; a file larger than
// `largest` is damage, refused before it is read (ProgramFailure(Other),
// naming the file and its size), so that junk never fills the memory.
std::optional<std::string> read_data_file(FileSystem& fs, const std::string& name,
                                          std::uintmax_t largest, Where where);

// The failure read_data_file throws for a file of `size` bytes.
ProgramFailure too_large_failure(const std::string& name, std::uintmax_t size,
                                 std::uintmax_t largest, Where where);

}  // namespace tw

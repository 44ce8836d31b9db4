#pragma once
#include <optional>
#include <string>

#include "common/platform/file_system.h"

namespace tw {

inline constexpr const char* kHelpTextFile = "EDATA220";

// The help and instruction texts of EDATA220: fixed records of 80 bytes,
// numbered from 1, whose first 70 bytes are one line of text. The file is
// looked for in the current directory, then in the programs' directory.
class HelpTexts {
  public:
    HelpTexts(FileSystem& files, std::string program_directory)
        : files_(files), program_directory_(std::move(program_directory)) {}

    // The lines of records first to last joined into one text (70
    // characters a record); nothing when the file is missing. The text last
    // read is kept with its first record: asking again for the same first
    // record does not read the file.
    std::optional<std::string> records(int first, int last);

  private:
    std::optional<std::string> read_file();
    FileSystem& files_;
    std::string program_directory_;
    int cached_first_ = 0;
    std::string cached_text_;
};

}  // namespace tw

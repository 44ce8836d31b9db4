/*
 * Cuts numbered lines out of the help file and joins them into one block, which is kept for the
 * next request with the same start. When the file is missing the kept block stays as it was, and a
 * later request looks for the file again.
 */
#include "common/display/help_text.h"

namespace tw {

namespace {
constexpr std::size_t kRecordSize = 80;
constexpr std::size_t kTextSize = 70;
}  // namespace

std::optional<std::string> HelpTexts::read_file() {
    if (auto bytes = files_.read(kHelpTextFile)) return bytes;
    if (!program_directory_.empty()) return files_.read(program_directory_ + "/" + kHelpTextFile);
    return std::nullopt;
}

std::optional<std::string> HelpTexts::records(int first, int last) {
    if (first == cached_first_ && first > 0) return cached_text_;
    auto bytes = read_file();
    if (!bytes) return std::nullopt;
    std::string text;
    for (int n = first; n <= last; ++n) {
        // Record 3 starts at byte 160. The size check below is needed because substr throws for a
        // start beyond the end.
        std::size_t at = static_cast<std::size_t>(n - 1) * kRecordSize;
        std::string line = at < bytes->size() ? bytes->substr(at, kTextSize) : std::string();
        // A record past the end of the file reads as blanks.
        line.resize(kTextSize, ' ');
        for (char& c : line) {
            if (c == '\r' || c == '\n' || c == '\0') c = ' ';
        }
        text += line;
    }
    cached_first_ = first;
    cached_text_ = text;
    return text;
}

}  // namespace tw

#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/console/screen_service.h"

namespace tw {

// The title block of the companion programs: eight lines of 65 characters
// holding TALLYWISE in block letters and, indented by 15, "Version 2.20".
inline constexpr int kTitleBlockRow = 3;
inline constexpr int kTitleBlockColumn = 8;
inline constexpr int kTitleBlockWidth = 65;
std::array<std::string, 8> title_block_lines();

// A line shown under the title block at a place of its own.
struct TitleLine {
    int row;
    int col;
    std::string_view text;
};

// Writes the title block from row 3, column 8 as one text through the
// screen service (in the screen's current colours), then the program's
// subtitle lines.
void show_title_block(ScreenService& service, Screen& screen,
                      std::initializer_list<TitleLine> subtitle);

}  // namespace tw

#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/console/console.h"

namespace tw {

// The title block of the companion programs (TLY_EDIT, TLY_INIT): eight
// lines of 65 characters, TALLYWISE in block letters six rows high, an
// empty line and, indented by 15, "Version 2.20".
inline constexpr int kTitleBlockRow = 3;
inline constexpr int kTitleBlockColumn = 8;
inline constexpr int kTitleBlockWidth = 65;
std::array<std::string, 8> title_block_lines();

// Writes the title block from row 3, column 8 as one text through the
// screen service, in the attribute given (0: the screen's current colours).
void show_title_block(Console& console, std::uint8_t attribute = 0);

}  // namespace tw

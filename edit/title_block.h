#pragma once
#include <cstdint>

#include "common/console/console.h"

namespace tw {

// The title block of the companion programs: eight lines of 65 characters
// from row 3, column 8 (TALLYWISE in block letters, then "Version 2.20"
// indented by 15), written as one text by the screen service in the
// attribute given (0: the screen's colours).
void show_title_block(Console& console, std::uint8_t attribute = 0);

}  // namespace tw

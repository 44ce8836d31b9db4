#pragma once
#include <string>

#include "tally/tally.h"

namespace tw {

// The 10-character indicator of an output selection: "TO PRINTER" for
// "P", "TO FILE   " for "F", "TO 123.PRN" for "S", ten blanks for the
// screen.
const char* output_indicator(char selection);

// The text of row 25 while the status line is on: the indicator at column
// 10, the loaded period at column 39, the working date at column 60.
std::string status_line_text(const Tally& t);

// Draws the status line on row 25 (cursor kept) and switches it on.
void draw_status_line(Tally& t);

// Overwrites row 25 with 79 blanks (cursor kept) and switches it off.
void erase_status_line(Tally& t);

// Draws the status line when it is on.
void refresh_status_line(Tally& t);

// F8: the status line off when it is on, on when it is off.
void toggle_status_line(Tally& t);

}  // namespace tw

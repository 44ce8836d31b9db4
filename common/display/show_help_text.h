#pragma once
#include <cstdint>
#include <functional>

#include "common/console/console.h"
#include "common/display/help_text.h"

namespace tw {

// Where a help text goes: the help window at row 5, column 9; row 3,
// column 18 while the multiple-condition query runs; or the cursor's row
// and column (start-up, before any main-menu selection runs).
enum class HelpPlace { Window, Query, Cursor };

// Shows the help text of records first to last of EDATA220, 70 columns
// wide, in the attribute (0: the current colours); the cursor stays where
// it was. When EDATA220 is missing: "FILE 'EDATA220' IS MISSING" on a line
// of its own at row 12, column 1, then the fatal path with the program's
// save offer (the function does not return).
void show_help_text(Console& console, HelpTexts& help, int first, int last, HelpPlace place,
                    const std::function<void()>& save_offer = {}, std::uint8_t attr = 0);

}  // namespace tw

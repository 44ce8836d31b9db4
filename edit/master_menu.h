#pragma once
#include "edit/check_editor.h"

namespace tw {

// The master menu until it is left: 1 the layout data sheet, 2 the overlay
// lines, 3 the printer parameters, 4 the layout editor, 5 the test check,
// 6 cancelling a checking account, 7 saving and restarting, an empty
// reply saving and leaving.
void master_menu(CheckEditor& e);

}  // namespace tw

#pragma once
#include "edit/check_editor.h"

namespace tw {

// The payee window of the test check: payees from the first shown, at
// most nine, on rows 17 to 25; with more than nine payees a scroll hint
// on row 15. F9 and F10 become live.
void show_payee_window(CheckEditor& e);

// F10: the window moves one payee on (when the last payee is not shown);
// F9: one payee back (when payee 1 is not shown).
void scroll_payees_up(CheckEditor& e);
void scroll_payees_down(CheckEditor& e);

// The window is taken off the screen and counts as gone; F9 and F10 are
// dead.
void close_payee_window(CheckEditor& e);

}  // namespace tw

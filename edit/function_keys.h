#pragma once
#include "edit/check_editor.h"

namespace tw {

// Binds TLY_EDIT's function keys: F4 (the function-key list), F5 (quit
// without saving) and F6 (another account number for the layout) live;
// F9 and F10 (scrolling the payee window) dead until the window is shown.
void bind_edit_function_keys(CheckEditor& e);

// Makes the keys live again after a handler: F4 to F6, and F9 and F10
// while the payee window is shown.
void enable_edit_function_keys(CheckEditor& e);

}  // namespace tw

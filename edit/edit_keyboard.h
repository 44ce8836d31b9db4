#pragma once
#include <cstdint>

#include "edit/check_editor.h"

namespace tw {

// TLY_EDIT's keyboard: the line input without query mode, paging and the
// other extended keys, always ending with a line end; the answer "^!"
// shows the version line ("VERSION 2.20" at column 35) and counts as one
// blank.
void use_edit_keyboard(CheckEditor& e);

// One key: the single-key input. Returns the answer's value.
int one_key(CheckEditor& e);

// "SELECT TO CHANGE  [QUIT]" at `column` of the current row and one key,
// asked again on that row until the answer is 1 to `last`; a refused key
// is blanked from the reply's "? ". Returns the item, or 0 for Enter alone.
int select_to_change(CheckEditor& e, int column, int last);

// A number of at most `max_chars` characters (0: no limit), with the
// integer input's 16-bit check.
int number_input(CheckEditor& e, int max_chars = 0);

// The printer-code input: like the integer input, but the Escape key is
// taken as the two characters 27 and any character above "9" (letters and
// the like) as its decimal code, before it is echoed.
int code_input(CheckEditor& e);

}  // namespace tw

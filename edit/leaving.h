#pragma once
#include "edit/check_editor.h"

namespace tw {

// Saving and leaving: with the layout changed, the line table is rebuilt
// and the layout file written ("WRITING FILE 'CHECK61'"), the account then
// marked as a checking account; CONTROL is written when a mark changed
// ("WRITING FILE 'CONTROL'"). A save that fails is shown and offered
// again until it succeeds or the user gives the changes up; TLY_EDIT goes
// on either way. A print line holding a fourth feature is
// refused: nothing is written, the layout editor is shown again and false
// returned. Otherwise the exit menu follows, or, for "7 - EDIT ANOTHER
// CHECK", the restart; it does not return then.
bool save_and_leave(CheckEditor& e, int text_column);

// Writes CONTROL, announced, when a checking-account mark changed.
void write_control_if_changed(CheckEditor& e, int text_column);

// The exit menu: 1 restarts TLY_EDIT, 2 starts TALLY, 3 ends. Never returns.
[[noreturn]] void exit_menu(CheckEditor& e);

// The refusal of a fourth feature on a print line, with its key.
void show_crowded_line(CheckEditor& e, int line);

}  // namespace tw

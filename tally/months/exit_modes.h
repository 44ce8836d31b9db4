#pragma once
#include "tally/tally.h"

namespace tw {

// F5, the special exit modes (main menu and everywhere in TALLY): "Q" ends
// TALLY without saving anything; "D" or "S" leaves to a command shell and
// comes back to the directory TALLY was in; "W" leaves to the shell without
// that; "R" or Enter returns to the interrupted input as it was.
void exit_modes(Tally& t);

// Quit TALLY: the closing screen and the end of the program.
[[noreturn]] void quit_tally(Tally& t);

// Leaving to the command shell: the month saved first while the accounting
// selection runs, the instructions of EDATA220, the terminal handed to the
// shell and taken back. With `restore_directory` the current directory is
// remembered before and changed back to afterwards; when it cannot be
// found out, the leave goes on as without.
void leave_to_system(Tally& t, bool restore_directory);

}  // namespace tw

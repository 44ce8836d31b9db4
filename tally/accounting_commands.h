#pragma once
#include "tally/command_screen/command_table.h"

namespace tw {

struct Tally;

// The accounting commands as built so far.
CommandTable accounting_commands();

// Binds TALLY's function keys F1 to F8 (F6 is bound with the colour
// change at start-up) and installs the step that enables the keys again
// when a handler of F1 to F6 returns.
void bind_function_keys(Tally& t);

// The keys enabled again when a handler of F1 to F6 returns: those of the
// running screen, and F9 and F10 while the help window is shown and current.
void enable_keys_after_function_key(Tally& t);

}  // namespace tw

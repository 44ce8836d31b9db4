#pragma once
#include "init/initializer.h"

namespace tw {

// TLY_INIT's start: the keyboard, CONTROL when it is there, the title
// block, the first-run questions and the two help screens.
void start_up(Initializer& in);

// Reads CONTROL when it exists (delimiter 0 becomes 124, colours 0 on 0
// become 7 on 0) and sets the file-exists flag.
void read_control(Initializer& in);

// The keyboard of TLY_INIT: the companion line input, whose answer "^"
// shows the version line and asks again.
void set_up_keyboard(Console& console);

}  // namespace tw

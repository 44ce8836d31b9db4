#pragma once
#include "init/initializer.h"

namespace tw {

// Ends TLY_INIT and starts TALLY in its place. When TALLY is not there (or
// cannot be started) the message saying so, a key, and BackToMenu with the
// default selection 4.
[[noreturn]] void start_tally(Initializer& in);

// Quit: colours 7 on 0, the screen cleared, the end of the program.
[[noreturn]] void quit_init(Initializer& in);

// F5: "RUN TALLYWISE  [Y]" until Enter, "Y" or "N". While CONTROL is not
// written yet (or cannot be read), a yes says so and the interrupted work
// goes on with the screen as it was.
void run_tallywise_key(Initializer& in);

}  // namespace tw

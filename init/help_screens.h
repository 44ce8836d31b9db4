#pragma once
#include "init/initializer.h"

namespace tw {

// Clears the screen and shows help screen 1 or 2.
void show_help_screen(Console& console, int n);

// F1 / F2: help screen n over whatever is shown, its "PRESS ANY KEY TO
// CONTINUE" and a key, then the screen, the reply typed so far and the
// cursor back. F1 and F2 are dead meanwhile.
void help_key(Initializer& in, int n);

// The row of help screen n's "PRESS ANY KEY TO CONTINUE" (column 40).
int help_screen_key_row(int n);

}  // namespace tw

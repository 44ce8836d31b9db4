#pragma once
#include "tally/tally.h"

namespace tw {

// The function keys a handler of F1-F6 enables when it returns: F3 to F6
// always, F1 and F2 while main-menu selection 1, 3 or 4 runs, and F7 and
// F8. Start-up installs it as the console's after-handler step.
void enable_keys_after_handler(Tally& t);

}  // namespace tw

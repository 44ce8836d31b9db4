#pragma once
#include "tally/tally.h"

namespace tw {

// The accounting screen and its command loop; returns on Q or X.
void enter_accounting_screen(Tally& t);

}  // namespace tw

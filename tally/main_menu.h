#pragma once
#include "tally/tally.h"

namespace tw {

// The main menu: shows itself, runs the chosen selection, and shows itself
// again until the user quits or starts a companion program.
void main_menu(Tally& t);

}  // namespace tw

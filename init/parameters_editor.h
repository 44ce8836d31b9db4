#pragma once
#include <string>

#include "init/initializer.h"

namespace tw {

// "2 - CHANGE PROGRAM PARAMETERS": screen 1, then screen 2; CONTROL is
// written when screen 2 is left with the changed flag set. The main menu's
// default becomes 3.
void edit_parameters(Initializer& in);

// The value texts of the two screens, as shown at column 62.
std::string screen_one_value(const ProgramParameters& p, int item);
std::string screen_two_value(const ProgramParameters& p, int item);

}  // namespace tw

#pragma once
#include "tally/tally.h"

namespace tw {

// Function key F6: the colour chart and the two colour questions. A new
// colour recolours the screen and the saved pages and is written to
// CONTROL at once; the interrupted screen and input come back afterwards.
void change_colours(Tally& t);

}  // namespace tw

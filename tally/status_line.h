#pragma once
#include "tally/tally.h"

namespace tw {

// Row 25: the output-direction indicator, the loaded period and the
// working date.
void refresh_status_line(Tally& t);

}  // namespace tw

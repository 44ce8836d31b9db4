#pragma once
#include "tally/tally.h"

namespace tw {

// Writes the month in memory back to its files (U, Q, X, the month close,
// the leave-to-system exit and the fatal path's offer). Nothing is written
// yet: the saving steps fill this in.
void save_month(Tally& t);

}  // namespace tw

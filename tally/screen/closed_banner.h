#pragma once
#include "tally/tally.h"

namespace tw {

// The banner every balance-changing command shows when the month in memory
// is closed, then the pause. The edit command adds the line naming the
// fields that may still be changed.
void closed_period_banner(Tally& t, bool for_edit = false);

// True when the month in memory is closed.
inline bool month_closed(const Tally& t) {
    return t.accounts.closed;
}

}  // namespace tw

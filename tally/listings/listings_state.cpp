/*
 * Stores the abandon signal as one reserved value of the console's no-newline mode.
 */
#include "tally/listings/listings_state.h"

#include "tally/tally.h"

namespace tw {

void leave_abandon_signal(Tally& t) {
    t.console.no_newline_mode = kAbandonSignal;
}

void clear_abandon_signal(Tally& t) {
    // Another mode value is left alone; only the signal itself is reset.
    if (t.console.no_newline_mode == kAbandonSignal) t.console.no_newline_mode = 0;
}

bool abandon_signal_left(const Tally& t) {
    return t.console.no_newline_mode == kAbandonSignal;
}

}  // namespace tw

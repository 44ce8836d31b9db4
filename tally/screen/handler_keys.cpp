#include "tally/screen/handler_keys.h"

namespace tw {

void enable_keys_after_handler(Tally& t) {
    FunctionKeys& keys = t.console.fkeys;
    keys.enable_range(3, 6);
    // An open report file holds F5 off until its output is closed.
    if (t.output.f5_held) keys.disable(5);
    if (t.selection == 1 || t.selection == 3 || t.selection == 4) keys.enable_range(1, 2);
    keys.enable_range(7, 8);
}

}  // namespace tw

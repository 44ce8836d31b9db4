#pragma once
#include "support/headless_machine.h"

namespace tw::test {

// Runs TLY_INIT on the machine until it ends, starts TALLY or waits for a
// key after the script.
RunResult run_init_headless(HeadlessMachine& m);

}  // namespace tw::test

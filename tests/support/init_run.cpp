/*
 * Runs TLY_INIT and turns its three endings (a return, KeysExhausted, CompanionStarted) into a
 * RunResult; other exceptions pass through to the test.
 */
#include "support/init_run.h"

#include "init/initializer.h"

namespace tw::test {

RunResult run_init_headless(HeadlessMachine& m) {
    RunResult r;
    try {
        r.exit_code = run_tly_init(m.machine);
        r.end = RunResult::End::Exited;
    } catch (const KeysExhausted&) {
        r.end = RunResult::End::WaitingForKey;
    } catch (const CompanionStarted& c) {
        r.end = RunResult::End::StartedCompanion;
        r.companion = c.program;
    }
    return r;
}

}  // namespace tw::test

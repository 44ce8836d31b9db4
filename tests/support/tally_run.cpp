/*
 * Runs TALLY on a HeadlessMachine and turns the exceptions that unwind it into plain results:
 * run_tally_headless reports which end was reached, while drive_tally swallows KeysExhausted and
 * ProgramEnd so that the caller can inspect its Tally.
 */
#include "support/headless_machine.h"
#include "tally/main_menu.h"
#include "tally/startup.h"
#include "tally/tally.h"

namespace tw::test {

RunResult run_tally_headless(HeadlessMachine& m) {
    RunResult r;
    try {
        r.exit_code = run_tally(m.machine);
        r.end = RunResult::End::Exited;
    } catch (const KeysExhausted&) {
        r.end = RunResult::End::WaitingForKey;
    } catch (const CompanionStarted& c) {
        r.end = RunResult::End::StartedCompanion;
        r.companion = c.program;
    }
    return r;
}

void drive_tally(Tally& t) {
    try {
        start_up(t);
        main_menu(t);
    } catch (const KeysExhausted&) {
    } catch (const ProgramEnd&) {
    }
}

}  // namespace tw::test

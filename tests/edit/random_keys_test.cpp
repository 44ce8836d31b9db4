// TLY_EDIT under seeded random keys: whatever is typed, the program never
// fails, never ends in its fatal end, and every file it leaves reads back.
#include "support/random_keys.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "edit_rig.h"
#include "support/file_check.h"

namespace tw::test {
namespace {

// The machine a seed starts on: no layouts and no payees; account 61's
// layout and 20 payees; account 75's layout and 320 payees (more than the
// table holds). Every other seed has the automatic return on (every reply
// then ends with Enter only), and CONTROL in colours 15 on 7.
void prepare(EditRig& rig, std::uint64_t seed) {
    switch (seed % 3) {
        case 1:
            rig.put_layout(example_layout(61));
            rig.put_payees(20);
            break;
        case 2:
            rig.put_layout(example_layout(75));
            rig.put_payees(320);
            break;
        default:
            break;
    }
    if (seed % 2 == 1) {
        rig.params.slot(23) = 1;
        rig.params.foreground = 15;
        rig.params.background = 7;
        rig.install_control(rig.params);
    }
}

// Replies that lead into the program's screens more often than chance.
std::vector<PromptHint> edit_hints() {
    return {
        {"ENTER YOUR SELECTION  [2]", 85, {"1", "1<Enter>", "1", "3"}},
        {"ACCOUNT NUMBER  (61,75)", 80, {"61<Enter>", "62<Enter>", "75<Enter>", "68<Enter>"}},
        {"SELECT  [QUIT]", 90, {"1", "2", "3", "3", "4", "4", "4", "5", "5", "6", "7", "<Enter>"}},
        {"SELECT TO CHANGE", 85, {"1", "2", "3", "4", "5", "6", "<Enter>"}},
        {"SELECT FEATURE TO EDIT",
         80,
         {"1<Enter>", "2<Enter>", "3<Enter>", "4<Enter>", "5<Enter>", "6<Enter>", "7<Enter>",
          "8<Enter>", "13<Enter>", "<Enter>"}},
        {"LINE #",
         70,
         {"1<Enter>", "2<Enter>", "3<Enter>", "D<Enter>", "-5<Enter>", "999<Enter>", "0<Enter>",
          "110<Enter>"}},
        {"TAB #", 70, {"10<Enter>", "1<Enter>", "99<Enter>", "-9<Enter>", "0<Enter>"}},
        {"NUMBER OF COPIES", 70, {"1<Enter>", "<Enter>", "-3<Enter>", "2<Enter>"}},
        {"LINES ON THE CHECK",
         70,
         {"3<Enter>", "0<Enter>", "110<Enter>", "-1<Enter>", "111<Enter>"}},
        {"AMOUNT OF CHECK",
         70,
         {"12.34<Enter>", "1E30<Enter>", "0.001<Enter>", "999999.99<Enter>", "<Enter>",
          "-5<Enter>"}},
        {"PAYABLE TO",
         70,
         {"1<Enter>", "20<Enter>", "A PAYEE<Enter>", "0<Enter>", "300<Enter>", "301<Enter>",
          "<F10><F10><F10>", "<F9><F9>"}},
        {"QUIT WITHOUT SAVING", 70, {"N", "<Enter>", "Y"}},
        {"ONLY THE FIRST 300", 90, {"x"}},
        {"CODE NUMBER", 70, {"27<Enter>", "<Esc><Enter>", "A<Enter>", "<Enter>", "300<Enter>"}},
    };
}

// What must hold after a run, or "" when all does.
std::string check_run(EditRig& rig, const RunResult& r) {
    if (r.end == RunResult::End::Exited && r.exit_code != 0)
        return "the program ended with status " + std::to_string(r.exit_code) + ":\n" +
               rig.screen();
    if (rig.shows("PROGRAM TERMINATING")) return "the fatal end:\n" + rig.screen();
    if (r.end == RunResult::End::StartedCompanion && r.companion != "TALLY.EXE")
        return "started " + r.companion;
    std::string problems;
    for (const std::string& p : unreadable_files(rig.files)) problems += p + "\n";
    return problems;
}

TEST(EditRandomKeys, NoFailureAndEveryFileReadsBack) {
    const SeedRange seeds = random_seeds(40);
    for (std::uint64_t seed = seeds.first;
         seed < seeds.first + static_cast<std::uint64_t>(seeds.count); ++seed) {
        EditRig rig;
        prepare(rig, seed);
        RandomTypist typist(rig.terminal, seed, 400, edit_hints());
        // Each time the program ends, it is started again on the files it
        // left, until the typist has typed all its keys.
        std::string fault;
        try {
            for (;;) {
                const RunResult r = run_edit_headless(rig.machine);
                fault = check_run(rig, r);
                if (!fault.empty() || r.end == RunResult::End::WaitingForKey) break;
            }
        } catch (const std::exception& e) {
            fault = std::string("exception: ") + e.what();
        }
        EXPECT_EQ(fault, "") << "seed " << seed << " keys " << key_script_text(typist.typed());
    }
}

}  // namespace
}  // namespace tw::test

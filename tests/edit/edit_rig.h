#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/checks/check_layout.h"
#include "common/files/payee_list.h"
#include "common/files/program_parameters.h"
#include "edit/check_editor.h"
#include "support/headless_machine.h"

namespace tw::test {

// Runs TLY_EDIT on a headless machine until it ends, starts a companion or
// waits for a key after the script.
inline RunResult run_edit_headless(Machine& machine) {
    RunResult r;
    try {
        r.exit_code = run_tly_edit(machine);
        r.end = RunResult::End::Exited;
    } catch (const KeysExhausted&) {
        r.end = RunResult::End::WaitingForKey;
    } catch (const CompanionStarted& c) {
        r.end = RunResult::End::StartedCompanion;
        r.companion = c.program;
    }
    return r;
}

// A machine with CONTROL, empty lists and TALLY installed; the date is 29
// December 1986, the date the layout screens show their samples with.
struct EditRig : HeadlessMachine {
    EditRig() {
        clock.set_date({1986, 12, 29});
        install_control(params);
        launcher.install("TALLY.EXE");
    }
    ProgramParameters params = default_parameters();

    RunResult run(std::string_view keys) {
        terminal.type(keys);
        return run_edit_headless(machine);
    }
    std::string row(int r) const { return terminal.row(r); }
    std::string text(int r, int c, int n) const { return terminal.text_at(r, c, n); }
    // The whole screen, for finding a text anywhere on it.
    std::string screen() const { return terminal.dump(); }
    bool shows(const std::string& text) const { return screen().find(text) != std::string::npos; }

    CheckLayout layout(int account) const {
        return parse_check_layout(files.get(check_layout_file_name(account)),
                                  check_layout_file_name(account));
    }
    void put_layout(const CheckLayout& l) {
        files.put(check_layout_file_name(l.account), check_layout_bytes(l));
    }
    void put_payees(int count) {
        PayeeList list(300);
        for (int n = 1; n <= count; ++n)
            list.append(Payee{"PAYEE " + std::to_string(n), "MEMO " + std::to_string(n)});
        files.put(kPayeesFile, payee_file_bytes(list));
    }
    // Records each screen the program shows while it waits for a key.
    std::vector<std::string> screens;
    void record_screens() {
        terminal.on_key_wait = [this](const HeadlessTerminal& t) { screens.push_back(t.dump()); };
    }
    bool showed(const std::string& text) const {
        for (const std::string& s : screens) {
            if (s.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

// The example layout: account 61, height 3, setup codes 27 48, reset
// codes 27 50, the date in style 2 at 50 and the check number at 65 on
// line 1, the payee (40) at 10 and the amount at 60 on line 2, the written
// amount (60) at 5 on line 3, the alignment message ALIGN TOP EDGE.
inline CheckLayout example_layout(int account = 61) {
    CheckLayout l = new_check_layout(account);
    l.check_height = 3;
    l.setup_codes = {27, 48};
    l.reset_codes = {27, 50};
    l.spacing_numerator = 4;
    l.spacing_denominator = 72;
    l.feature(kFeatureDate) = {1, 50, ""};
    l.date_style = 2;
    l.feature(kFeatureCheckNumber) = {1, 65, "ALIGN TOP EDGE"};
    l.feature(kFeaturePayee) = {2, 10, "40"};
    l.feature(kFeatureNumericAmount) = {2, 60, "#####,.##"};
    l.feature(kFeatureWrittenAmount) = {3, 5, "60"};
    l.feature(kFeatureMemo) = {3, 70, ""};
    rebuild_line_table(l);
    return l;
}

}  // namespace tw::test

#pragma once
// TALLY in the accounting screen with the September 1988 fixture month and
// account 61 set up for checks, for the check-printing tests: keys in, the
// screens at each key wait and the bytes printed out.
#include <string>
#include <string_view>
#include <vector>

#include "common/errors/failure.h"
#include "common/files/payee_list.h"
#include "common/files/program_parameters.h"
#include "entry_rig.h"
#include "support/headless_machine.h"
#include "support/layout_files.h"
#include "tally/tally.h"

namespace tw::test {

// A terminal that also keeps rows 14 and 25 of every screen shown, so
// that a sign shown only while the program works ("SEARCHING", "TO
// PRINTER") can be seen with its colours.
class FrameTerminal : public HeadlessTerminal {
  public:
    struct Frame {
        std::string row14, attributes14;
        std::string row25, attributes25;
        CursorShape cursor = CursorShape::Underline;
    };
    void show(const Screen& screen) override {
        HeadlessTerminal::show(screen);
        frames.push_back({row(14), attributes(14), row(25), attributes(25), cursor_shape()});
    }
    std::vector<Frame> frames;
};

// A printer that records each job, or fails as a printer that is not
// ready does.
class CheckPrinter : public RecordingPrinter {
  public:
    void write(std::string_view bytes) override {
        if (fail) throw ProgramFailure(FailureKind::Other, Where::Printer, "printer not ready");
        RecordingPrinter::write(bytes);
    }
    bool fail = false;
};

// The fixture's parameters with free-form input and account 61 a checking
// account whose last check was 1049.
inline ProgramParameters checking_parameters() {
    ProgramParameters p = free_form_parameters();
    p.slot(1) = 1049;
    return p;
}

// CHECK61, 20 lines high: setup codes 27 and 64, reset code 12; line 1
// the date in style 2 at column 13 (stored 2 x 256 + 13 = 525) and the
// check number at 60; line 3 the payee (30 characters) at 10 and the
// amount in format 6 of width 10 at 62; line 5 the written amount (60
// characters) at 5; line 7 the memo at 10.
inline std::string check61_layout() {
    std::vector<std::string> lines{"61,0,20,2,1,3,4,72,\"99999.99\"",
                                   "2,3,0",
                                   "0,0,0",
                                   "4,5,0",
                                   "0,0,0",
                                   "6,0,0",
                                   "0,0,0",
                                   "7,0,0"};
    for (int i = 8; i <= 20; ++i) lines.push_back("0,0,0");
    lines.push_back("0,27,\"\"");
    lines.push_back("525,64,\"\"");
    lines.push_back("60,12,\"ALIGN THE TOP EDGE WITH THE RIBBON\"");
    lines.push_back("10,0,\"30\"");
    lines.push_back("62,0,\"$$####,.##\"");
    lines.push_back("5,0,\"60\"");
    lines.push_back("10,0,\"\"");
    for (int k = 8; k <= 13; ++k) lines.push_back("0,0,\"\"");
    return crlf_lines(lines);
}

struct CheckRig : HeadlessMachine {
    FrameTerminal keys;
    CheckPrinter check_printer;
    Machine check_machine{
        keys, clock, files, check_printer, shell, launcher, memory, "/opt/tallywise", processes};
    Tally t{check_machine};
    std::vector<EntryWait> waits;

    explicit CheckRig(const ProgramParameters& p = checking_parameters()) {
        install_help_texts();
        install_control(p);
        install_september_1988(files);
        keys.on_key_wait = [this](const HeadlessTerminal& h) {
            waits.push_back(EntryWait{h.screen(), h.beeps(), {}});
        };
    }

    void put_payees(const std::vector<Payee>& payees) {
        PayeeList list(300);
        for (const Payee& p : payees) list.append(p);
        files.put(kPayeesFile, payee_file_bytes(list));
    }

    // Leaves the opening notice, keeps the offered month, then types the
    // keys at the command prompt; the run ends when the keys are used up.
    // Failures are not trapped.
    void run(std::string_view typed) {
        keys.type(" 1<Enter>");
        keys.type(typed);
        drive_tally(t);
    }
    // The same through TALLY's error trap.
    int run_trapped(std::string_view typed) {
        keys.type(" 1<Enter>");
        keys.type(typed);
        try {
            return run_tally(t);
        } catch (const KeysExhausted&) {
            return -1;
        }
    }

    const EntryWait& first_showing(std::string_view text) const {
        for (const EntryWait& w : waits) {
            if (w.shows(text)) return w;
        }
        throw std::out_of_range("never shown: " + std::string(text));
    }
    int times_shown(std::string_view text) const {
        int n = 0;
        for (const EntryWait& w : waits) n += w.shows(text) ? 1 : 0;
        return n;
    }
    bool ever_shown(std::string_view text) const { return times_shown(text) > 0; }
    // The key waits at a question before anything was typed: the cursor's
    // row ends with the prompt and "? ".
    int times_asked(std::string_view prompt) const {
        const std::string asked = std::string(prompt) + "?";
        int n = 0;
        for (const EntryWait& w : waits) {
            std::string row = w.row(w.screen.row());
            row.erase(row.find_last_not_of(' ') + 1);
            if (row.size() >= asked.size() &&
                row.compare(row.size() - asked.size(), asked.size(), asked) == 0)
                ++n;
        }
        return n;
    }
    const EntryWait& last() const {
        if (waits.empty()) throw std::out_of_range("no key wait");
        return waits.back();
    }
    // The row of the last key wait that shows the text.
    std::string last_row_showing(std::string_view text) const {
        for (auto w = waits.rbegin(); w != waits.rend(); ++w) {
            for (int r = 1; r <= kRows; ++r) {
                if (w->row(r).find(text) != std::string::npos) return w->row(r);
            }
        }
        throw std::out_of_range("never shown: " + std::string(text));
    }
};

}  // namespace tw::test

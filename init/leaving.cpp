/*
 * Holds the ways out of the program: handing over to TALLY, quitting, and the F5 question that
 * leads to either. Leaving is done by throwing, so it works from any depth of nested questions.
 * ProgramEnd finishes the run, and BackToMenu drops the interrupted work when TALLY did not start.
 */
#include "init/leaving.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

constexpr const char* kTallyProgram = "TALLY.EXE";

void tally_missing(Initializer& in) {
    Console& c = in.console;
    c.tab(10);
    c.print_line("I TRIED TO RUN 'TALLY.EXE' BUT IT IS NOT ON THIS DISK.");
    c.new_line();
    c.tab(10);
    c.print_line("ALL FILES MUST BE ON THE SAME DISK DRIVE.  COPY 'TALLY.EXE'");
    c.new_line();
    c.tab(10);
    c.print_line("AND 'TLY_EDIT.EXE' TO THIS DISK.  THEN START THE SYSTEM");
    c.new_line();
    c.tab(10);
    c.print("BY ENTERING:     TALLY                  Press Any Key");
    c.wait_key_with_function_keys();
}

}  // namespace

void start_tally(Initializer& in) {
    Console& c = in.console;
    Launcher& launcher = in.machine.launcher;
    c.new_line();
    if (launcher.exists(kTallyProgram)) {
        c.new_line();
        c.tab(10);
        c.print("LOADING THE PROGRAM ");
        c.tab(51);
        c.print("'TALLY.EXE' . . .");
        c.show();
        launcher.start(kTallyProgram);
        // Still here: TALLY could not be started.
        c.new_line();
    }
    tally_missing(in);
    // Set before the throw, because the menu that catches up afterwards reads its default from the
    // shared state.
    in.default_selection = 4;
    throw BackToMenu{};
}

void quit_init(Initializer& in) {
    Console& c = in.console;
    c.fkeys.disable_all();
    c.color(7, 0);
    c.clear();
    // The cleared screen has to be shown here, since the throw skips whatever the callers would
    // still have drawn.
    c.show();
    throw ProgramEnd{0};
}

// Keys, screen and console state are taken before the question is drawn and put back only when
// CONTROL is not ready. The other two ways out throw, so they never reach the restoring lines. Any
// reply other than Enter, Y or N asks again.
void run_tallywise_key(Initializer& in) {
    Console& c = in.console;
    FunctionKeys& keys = c.fkeys;
    const std::array<bool, 10> live = keys.enabled_keys();
    const Screen before = c.screen;
    const Console::HandlerState state = c.handler_entry();
    for (;;) {
        c.new_line();
        c.screen.set_cursor_shape(CursorShape::Underline);
        c.new_line();
        c.tab(27);
        c.print("RUN TALLYWISE  [Y]");
        c.single_key();
        if (c.answer.empty() || replied_yes(c)) {
            if (in.control_ready()) start_tally(in);
            // TALLY cannot start without a CONTROL it can read: the
            // interrupted question goes on.
            c.new_line();
            c.tab(10);
            c.print_line(in.file_exists ? "FILE 'CONTROL' CANNOT BE READ: RECREATE IT FIRST"
                                        : "THE SYSTEM FILES ARE NOT CREATED YET");
            // One row below the message, held at the last row when the cursor is already there.
            press_any_key_at(c, std::min(c.screen.row() + 1, kRows), 40);
            break;
        }
        if (c.answer == "N" || c.answer == "n") quit_init(in);
    }
    c.screen = before;
    c.handler_exit(state);
    keys.enable_keys(live);
}

}  // namespace tw

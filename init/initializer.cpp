/*
 * Holds the program's shared state and runs it from start-up to exit status. Start-up comes first,
 * then the menu, which leaves only by an exception: a ProgramEnd carries the exit status, while a
 * failure is reported on the screen before it ends the program the same way. The small console and
 * file helpers used by the other routines work on the same Initializer, so a reply or flag set in
 * one step is seen by the next.
 */
#include "init/initializer.h"

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>

#include "common/display/books_opening.h"
#include "common/errors/fatal_path.h"
#include "common/files/month_files.h"
#include "init/main_menu.h"
#include "init/start_up.h"

namespace tw {

// Members are built in the order they are declared, so watched_files must stay declared ahead of
// machine, which is built from it.
Initializer::Initializer(Machine& m)
    : watched_files(m.files), machine(with_files(m, watched_files)), console(m.terminal) {
    console.version_text = kInitVersion;
}

std::string Initializer::account_file_name() const {
    return data_file_name(params.data_directory, params.account_file);
}

std::string Initializer::transaction_file_name() const {
    return data_file_name(params.data_directory, params.transaction_file);
}

void write_control(Initializer& in) {
    F5HeldBack held(in.console);
    in.params.slot_count = 40;
    in.machine.files.write(kControlFile, control_bytes(in.params, in.params.version),
                           Where::WriteControl);
    // Reached only when the write did not throw. After a failed write the flags still describe the
    // old state, and the destructor of held gives F5 back.
    in.changed = false;
    in.file_exists = true;
    in.control_damage.clear();
}

void use_parameter_colours(Initializer& in) {
    if (in.machine.terminal.monochrome())
        in.console.color(7, 0);
    else
        in.console.color(in.params.foreground, in.params.background);
}

// The first row takes what fits right of col, later rows start at column 1. On 80 columns, 300
// blanks from column 10 are written as 71, 80, 80 and 69. A col beyond the row's end would break
// the count.
void blank_run(Screen& screen, int row, int col, int count) {
    while (count > 0 && row <= kRows) {
        const int n = std::min(count, kCols - col + 1);
        screen.blank(row, col, n);
        count -= n;
        ++row;
        col = 1;
    }
}

void press_any_key_at(Console& console, int row, int col) {
    console.locate(row, col);
    console.print("PRESS ANY KEY TO CONTINUE");
    console.wait_key_with_function_keys();
}

bool replied_quit(const Console& console) {
    return console.answer == "Q" || console.answer == "q";
}

// Enter leaves an empty answer, which is no yes here; questions with the default [Y] test for it
// themselves.
bool replied_yes(const Console& console) {
    return console.answer == "Y" || console.answer == "y";
}

namespace {

// The end after a failure the program does not handle itself.
[[noreturn]] void fatal_end(Console& c) {
    c.begin_line();
    c.print_line("PROGRAM TERMINATING");
    c.beep();
    c.new_line();
    press_any_key_at(c, 22, 40);
    throw ProgramEnd{1};
}

ProgramFailure program_fault(const std::exception& e) {
    return ProgramFailure(FailureKind::Other, Where::Unknown, e.what());
}

}  // namespace

int run_tly_init(Initializer& in) {
    std::optional<ProgramFailure> failure;
    try {
        try {
            // Stays false when F5 during start-up ends in BackToMenu, so the menu then comes up
            // without the creation sequence.
            bool create_now = false;
            try {
                start_up(in);
                create_now = in.first_run || in.recreate_control;
            } catch (const BackToMenu&) {
            }
            main_menu(in, create_now);
            return 0;
        } catch (const ProgramFailure& f) {
            failure = f;
        } catch (const std::logic_error& e) {
            failure = program_fault(e);
        } catch (const std::bad_alloc& e) {
            failure = program_fault(e);
        }
        // F5 must be dead before the report waits for a key: its handler can throw BackToMenu,
        // which nothing catches from here on.
        in.console.fkeys.disable_all();
        report_failure(in.console, *failure);
        fatal_end(in.console);
    } catch (const ProgramEnd& end) {
        return end.exit_code;
    }
}

int run_tly_init(Machine& machine) {
    Initializer in(machine);
    // TALLY started in TLY_INIT's place holds the books from then on.
    return holding_the_books(in.machine, [&in] { return run_tly_init(in); });
}

}  // namespace tw

#include "edit/check_editor.h"

#include <new>
#include <optional>
#include <stdexcept>

#include "common/display/books_opening.h"
#include "common/errors/fatal_path.h"
#include "edit/edit_keyboard.h"
#include "edit/master_menu.h"
#include "edit/start_up.h"

namespace tw {

CheckEditor::CheckEditor(Machine& m)
    : watched_files(m.files), machine(with_files(m, watched_files)), console(m.terminal) {}

void text_line(CheckEditor& e, const std::string& text, int column) {
    Console& c = e.console;
    c.begin_line();
    c.tab(column);
    c.print_line(text);
}

void fatal_end(CheckEditor& e) {
    Console& c = e.console;
    c.fkeys.disable_all();
    c.key_translation = nullptr;
    c.begin_line();
    c.print_line("PROGRAM TERMINATING");
    c.new_line();
    c.new_line();
    c.new_line();
    c.new_line();
    c.tab(35);
    c.print("PRESS ANY KEY TO CONTINUE");
    one_key(e);
    throw ProgramEnd{1};
}

namespace {

// One run from the start to the restart or the end. A failure that no
// step handles itself is reported and ends the program.
void run_once(CheckEditor& e) {
    std::optional<ProgramFailure> failure;
    try {
        start_up(e);
        choose_account(e);
        master_menu(e);
    } catch (const ProgramFailure& f) {
        failure = f;
    } catch (const std::logic_error& f) {
        failure = ProgramFailure(FailureKind::Other, Where::Unknown, f.what());
    } catch (const std::bad_alloc& f) {
        failure = ProgramFailure(FailureKind::Other, Where::Unknown, f.what());
    }
    if (failure) {
        e.console.fkeys.disable_all();
        report_failure(e.console, *failure);
        fatal_end(e);
    }
}

}  // namespace

int run_tly_edit(Machine& machine) {
    // A program started in TLY_EDIT's place holds the books from then on;
    // a restart takes them over again.
    return holding_the_books(machine, [&machine] {
        for (;;) {
            try {
                CheckEditor e(machine);
                run_once(e);
                return 0;
            } catch (const RestartEditor&) {
                // All files are read again, the layout starts anew.
            } catch (const ProgramEnd& end) {
                return end.exit_code;
            }
        }
    });
}

}  // namespace tw

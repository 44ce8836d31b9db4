#include "edit/start_up.h"

#include <string>

#include "common/display/books_opening.h"
#include "common/display/title_block.h"
#include "common/errors/explanation.h"
#include "common/errors/failure.h"
#include "common/files/commit_set.h"
#include "common/files/file_size_limit.h"
#include "edit/edit_keyboard.h"
#include "edit/function_keys.h"
#include "edit/leaving.h"

namespace tw {

namespace {

void read_payee_list(CheckEditor& e) {
    Console& c = e.console;
    std::optional<std::string> bytes =
        read_data_file(e.machine.files, kPayeesFile, kLargestListFile, Where::ReadPayees);
    if (!bytes) {
        c.print_line("FILE 'PAYEES' IS MISSING");
        return;
    }
    Loaded<PayeeList> loaded{PayeeList(0)};
    try {
        loaded = read_payees(*bytes, kEditPayeeCapacity);
    } catch (const ProgramFailure& damaged) {
        // The list only serves the test check's window: the program goes on
        // without it, and never writes the file.
        for (const std::string& row : explanation_rows(damaged.what(), kCols - 1))
            c.print_line(row);
        c.print("PRESS ANY KEY TO CONTINUE");
        one_key(e);
        return;
    }
    e.payees = std::move(loaded.table);
    if (loaded.cut) {
        // The table holds 300: the user learns that the rest is not shown.
        c.print_line("ONLY THE FIRST 300 PAYEES OF 'PAYEES' CAN BE USED HERE");
        c.print("PRESS ANY KEY TO CONTINUE");
        one_key(e);
    }
}

void read_parameters(CheckEditor& e) {
    Console& c = e.console;
    std::optional<std::string> bytes =
        read_data_file(e.machine.files, kControlFile, kLargestControlFile, Where::ReadControl);
    if (!bytes) {
        c.print_line("FILE 'CONTROL' IS MISSING");
        fatal_end(e);
    }
    e.params = parse_control(*bytes, -1);
    if (e.params.slot(22) == 0) e.params.slot(22) = 124;
    c.auto_end_setting = e.params.slot(23);
    e.foreground = e.params.foreground;
    e.background = e.params.background;
    // Black on black would hide every text; a screen without colours
    // (NO_COLOR) is worked in 7 on 0 whatever CONTROL says.
    if ((e.foreground == 0 && e.background == 0) || e.machine.terminal.monochrome()) {
        e.foreground = 7;
        e.background = 0;
    }
}

}  // namespace

void start_up(CheckEditor& e) {
    Console& c = e.console;
    use_edit_keyboard(e);
    bind_edit_function_keys(e);
    e.layout = new_check_layout(kFirstCheckingAccount);
    c.color(7, 0);
    c.clear();
    // The books are ours, and a save cut short is finished (or its
    // temporary files removed), before anything is read, so that the files
    // read are one whole save.
    open_books(c, e.machine, "TLY_EDIT");
    read_payee_list(e);
    read_parameters(e);
    c.color(e.foreground, e.background);
    c.clear();
    show_title_block(c);
}

void choose_account(CheckEditor& e) {
    Console& c = e.console;
    Screen& s = c.screen;
    s.put_text(13, 23, "S E T U P   C H E C K   F O R M A T");
    s.put_text(16, 19, "PRESS FUNCTION KEY 4 FOR LIST OF FUNCTIONS");
    int number = 0;
    for (;;) {
        c.locate(18, 19);
        c.print("ENTER CHECKING ACCOUNT NUMBER  (61,75)  [QUIT]");
        number = number_input(e, 2);
        if (number == 0) {
            // Returns only when saving was refused.
            save_and_leave(e, 19);
            continue;
        }
        if (number >= kFirstCheckingAccount && number <= kLastCheckingAccount) break;
        s.blank(18, 60, 19);
    }
    LoadedCheckLayout loaded = load_check_layout(e.machine.files, number);
    e.layout = std::move(loaded.layout);
    // A file that names another account makes the layout that account's.
    e.account = e.layout.account;
    if (e.mark(e.account) < 1) {
        e.mark(e.account) = 1;
        e.control_changed = true;
    }
}

}  // namespace tw

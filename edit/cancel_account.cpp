/*
 * Takes an account number, clears that account's mark in the parameters held in memory, offers to
 * delete its layout file, and then has CONTROL written. Enter alone at the number skips the
 * marking and deletion but still reaches the write. When the cancelled account is the current one,
 * control leaves by an exception that makes run_tly_edit build a new editor.
 */
#include "edit/cancel_account.h"

#include <string>

#include "edit/edit_keyboard.h"
#include "edit/leaving.h"

namespace tw {

void cancel_checking_account(CheckEditor& e) {
    Console& c = e.console;
    c.clear();
    c.locate(5, 28);
    c.print_line("CANCEL A CHECKING ACCOUNT");
    c.new_line();
    for (const char* line : {"THE PURPOSE OF THIS COMMAND IS TO MAKE A BANK ACCOUNT A",
                             "NON CHECKING ACCOUNT.  IT DOES IT SIMPLY BY MARKING IT AS",
                             "SUCH IN THE CONTROL FILE.  THIS WILL CAUSE THE ACCOUNTING",
                             "PROGRAM TO SKIP THE CHECK PRINTING ROUTINE.  IT DOES NOT",
                             "DELETE THE CHECK FILE IF YOU CHOOSE NOT TO."})
        text_line(e, line);
    c.new_line();
    text_line(e, "ENTER THE NUMBER OF THE ACCOUNT THAT YOU WISH TO MAKE A");
    // The row is remembered so that a refused number is asked for again in the same place.
    const int row = c.screen.row();
    int account = 0;
    for (;;) {
        c.locate(row, 12);
        c.print("NON CHECKING ACCOUNT  [QUIT]");
        account = number_input(e, 2);
        if (c.answer.empty()) break;
        if (account >= kFirstCheckingAccount && account <= kLastCheckingAccount) break;
        // The 28-character prompt starts at column 12 and ends at 39, so the reply to wipe begins
        // at 40.
        c.screen.blank(row, 40, 8);
    }
    const bool chosen = !c.answer.empty();
    if (chosen) {
        // An account whose mark is already 0 does not set the change flag, yet its file can still
        // be deleted.
        if (e.mark(account) > 0) {
            e.mark(account) = 0;
            e.control_changed = true;
        }
        const std::string name = "'" + check_layout_file_name(account) + "'";
        c.new_line();
        c.tab(12);
        c.print("DO YOU WANT TO DELETE THE FILE " + name + "  [Y]");
        one_key(e);
        const std::string answer = c.answer;
        c.new_line();
        c.tab(12);
        bool deleted = false;
        // Enter alone counts as yes, the default shown in brackets.
        if (answer.empty() || answer == "Y" || answer == "y") {
            deleted =
                e.machine.files.remove(check_layout_file_name(account), Where::WriteCheckLayout);
            if (deleted) {
                c.print(name + " DELETED");
            } else {
                c.print_line("DID NOT FIND " + name);
                c.new_line();
                c.tab(12);
            }
        }
        // Reached both after a refusal and when no file was found.
        if (!deleted) c.print("DID NOT DELETE " + name);
        c.print(".    HIT ANY KEY TO CONTINUE");
        one_key(e);
    }
    // This must come before the restart, which reads the files again and drops the parameters in
    // memory.
    write_control_if_changed(e, 12);
    if (chosen && account == e.account) {
        // The current account's layout is gone with its mark: start again.
        throw RestartEditor{};
    }
}

}  // namespace tw

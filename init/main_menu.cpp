/*
 * Shows the menu and passes control to the chosen task in an endless loop. A task comes back by
 * returning or by throwing BackToMenu, which is caught inside the loop; ProgramEnd passes through
 * and ends it. Tasks steer the next pass through default_selection, the number offered in
 * brackets.
 */
#include "init/main_menu.h"

#include <string>

#include "init/creation_sequence.h"
#include "init/leaving.h"
#include "init/parameters_editor.h"

namespace tw {

namespace {

int ask_selection(Initializer& in) {
    Console& c = in.console;
    for (;;) {
        c.clear();
        c.screen.put_text(10, 25, "1 - RECREATE SELECTED FILES");
        c.screen.put_text(11, 25, "2 - CHANGE PROGRAM PARAMETERS");
        c.screen.put_text(12, 25, "3 - RUN TALLYWISE");
        c.screen.put_text(13, 25, "4 - QUIT");
        c.locate(15, 29);
        c.print("SELECT  [" + std::to_string(in.default_selection) + "]");
        c.single_key();
        int selection = c.int_value;
        // Number 0 takes the default, so Q has to be tested here as well. A 7 fails the range test
        // below and the menu is drawn again.
        if (selection == 0) {
            selection = in.default_selection;
            if (replied_quit(c)) selection = 4;
        }
        if (selection >= 1 && selection <= 4) return selection;
    }
}

}  // namespace

void main_menu(Initializer& in, bool create_now) {
    Console& c = in.console;
    for (;;) {
        try {
            // Whatever stopped last (F5 in the middle of a reply), the keys
            // are live again at the menu.
            c.fkeys.disable_all();
            c.fkeys.enable(1);
            c.fkeys.enable(2);
            c.fkeys.enable(5);
            if (create_now) {
                // Cleared before the call, so that a BackToMenu thrown out of the sequence leads
                // to the menu and not into a second creation.
                create_now = false;
                creation_sequence(in);
                continue;
            }
            switch (ask_selection(in)) {
                case 1:
                    creation_sequence(in);
                    break;
                case 2:
                    edit_parameters(in);
                    break;
                case 3:
                    // No break is needed, since start_tally does not return.
                    start_tally(in);
                case 4:
                    quit_init(in);
            }
        } catch (const BackToMenu&) {
        }
    }
}

}  // namespace tw

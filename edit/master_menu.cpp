/*
 * Shows the main menu and sends each choice to its screen, again and again. The loop has no exit
 * of its own: the menu is left through the exceptions thrown below save_and_leave, and when that
 * call does return, the menu is simply drawn again. The screens share the CheckEditor, and
 * menu_in_use records which of them is active.
 */
#include "edit/master_menu.h"

#include "edit/cancel_account.h"
#include "edit/data_sheet.h"
#include "edit/edit_keyboard.h"
#include "edit/layout_editor.h"
#include "edit/leaving.h"
#include "edit/overlay_lines.h"
#include "edit/printer_parameters.h"
#include "edit/test_check.h"

namespace tw {

namespace {

constexpr int kHintRow = 25;

constexpr const char* kMenuText =
    "   M A S T E R   M E N U~"
    "   - - - - - -   - - - -~"
    "~"
    "1 - PRINT LAYOUT DATA SHEET~"
    "2 - PRINT CHECK OVERLAY LINES~"
    "3 - PRINTER SETUP DATA~"
    "4 - DEFINE CHECK LAYOUT~"
    "5 - PRINT TEST CHECK~"
    "6 - CANCEL A CHECKING ACCOUNT~"
    "7 - EDIT ANOTHER CHECK~";

void show_menu(CheckEditor& e) {
    Console& c = e.console;
    c.clear();
    c.service.write_block(50, kMenuText, 6, 26);
    c.screen.put_text(kHintRow, 19, "PRESS FUNCTION KEY 4 FOR LIST OF FUNCTIONS");
    // Back at the menu, F6 must no longer write the account number at the place a former screen
    // had for it.
    e.menu_in_use = kMenuMaster;
}

void run_selection(CheckEditor& e, int selection) {
    e.console.clear();
    // Set before the screen runs, because the F6 handler relies on it. The number typed is used
    // directly as the menu constant, so the two must stay equal.
    e.menu_in_use = selection;
    switch (selection) {
        case kMenuDataSheet:
            print_data_sheet(e);
            break;
        case kMenuOverlay:
            overlay_lines(e);
            break;
        case kMenuPrinterParameters:
            printer_parameters(e);
            break;
        case kMenuLayoutEditor:
            layout_editor(e);
            break;
        case kMenuTestCheck:
            test_check(e);
            break;
        case kMenuCancelAccount:
            cancel_checking_account(e);
            break;
        default:
            break;
    }
}

}  // namespace

void master_menu(CheckEditor& e) {
    Console& c = e.console;
    for (;;) {
        show_menu(e);
        int selection = 0;
        for (;;) {
            c.locate(18, 26);
            c.print("SELECT  [QUIT]");
            selection = one_key(e);
            if (c.answer.empty()) break;
            if (selection >= 1 && selection <= 7) break;
            // The prompt takes columns 26 to 39, so only the refused reply after it is wiped.
            c.screen.blank(18, 40, 4);
        }
        // The menu is left: its hint goes, so that the lines printed below
        // the menu, which scroll the screen, do not mix with it.
        if (c.answer.empty() || selection == 7) c.screen.blank(kHintRow, 1, 80);
        if (c.answer.empty()) {
            // Returns only when a crowded print line was refused.
            save_and_leave(e, 26);
            continue;
        }
        if (selection == 7) {
            // Makes save_and_leave restart the editor instead of showing the exit menu. The reset
            // below is reached only after a refusal; without it, a later plain quit would restart
            // too.
            e.another_check = true;
            save_and_leave(e, 26);
            e.another_check = false;
            continue;
        }
        run_selection(e, selection);
    }
}

}  // namespace tw

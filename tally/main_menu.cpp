/*
 * Shows the main menu, reads one key at a time and runs what it selects, then draws the menu
 * again. A key either flips a setting in place, with a short message beside the prompt, or names a
 * selection that takes over the screen. The settings are numbered parameter slots, written to
 * CONTROL as soon as they change. Selections share the one Tally object, whose change flags and
 * function keys are set afresh before each drawing. The loop has no exit of its own: leaving rests
 * on quit_tally or on a companion program taking over.
 */
#include "tally/main_menu.h"

#include <string>

#include "common/files/number_text.h"
#include "tally/analysis/checkbook_analysis.h"
#include "tally/analysis/many_months_search.h"
#include "tally/lists/list_editor.h"
#include "tally/lists/standard_editor.h"
#include "tally/months/exit_modes.h"
#include "tally/months/month_loader.h"
#include "tally/output/delete_directed_files.h"

namespace tw {

namespace {

std::string free_space_text(Tally& t) {
    return signed_number_text(static_cast<double>(t.machine.memory.free_bytes()));
}

void draw_menu(Tally& t) {
    Console& c = t.console;
    c.clear();
    Screen& s = c.screen;
    s.put_text(4, 21, "PRESS FUNCTION KEY 4 FOR LIST OF FUNCTIONS");
    // The rows and column 27 are tied to main_menu: the 23 characters of the prompt on row 18 fill
    // columns 27 to 49, and the answer is read at column 50. Moving or rewording the prompt means
    // changing the positions there too.
    static constexpr struct {
        int row;
        const char* text;
    } kSelections[] = {
        {7, "1 - ACCOUNTING"},
        {8, "2 - EDIT CHECK PAYEES"},
        {9, "3 - EDIT STANDARD TRANSACTIONS"},
        {10, "4 - SEARCH THROUGH MANY MONTHS"},
        {11, "5 - CHECKBOOK ANALYSIS"},
        {12, "6 - SETUP CHECK FORMAT"},
        {13, "7 - DELETE DIRECTED FILES"},
        {14, "8 - EDIT SEARCH CODES"},
        {16, "I - INITIALIZATION PARAMETERS"},
        {18, "ENTER SELECTION  [QUIT]"},
    };
    for (const auto& sel : kSelections) s.put_text(sel.row, 27, sel.text);
    // The figure is written straight into the row so that a long number can
    // never scroll the screen.
    s.put_text(25, 57, "FREE SPACE =" + free_space_text(t));
}

// Flips a slot between 0 and 1 and writes CONTROL; shows the state word.
void flip_slot(Tally& t, int slot, bool activate_when_zero, const char* what) {
    // A reference into the parameters, so that write_control stores the new value. Any value other
    // than 0 becomes 0.
    std::int16_t& v = t.params.slot(slot);
    v = v == 0 ? 1 : 0;
    write_control(t);
    // Judged after the flip. With slot 18 going from 0 to 1, activate_when_zero is true and the
    // word is CANCEL; with slot 24 the same change gives ACTIVATE.
    bool active = activate_when_zero ? v == 0 : v == 1;
    t.console.print(std::string(active ? "ACTIVATE" : "CANCEL") + what);
}

// Handles key codes above 127, which main_menu passes on without leaving the menu. The message
// starts at column 58 of row 18 and stays until main_menu has read the next key. A code without a
// case shows nothing.
void maintenance_toggle(Tally& t, unsigned char code) {
    Console& c = t.console;
    c.locate(18, 58);
    ProgramParameters& p = t.params;
    switch (code) {
        case 221:
            flip_slot(t, 18, true, " SCREEN BLANK");
            break;
        case 222:
            flip_slot(t, 16, true, " END MESSAGE");
            break;
        case 223:
            c.print(" SPACE  " + free_space_text(t));
            break;
        case 224:
            c.print(t.adapter + " BOARD");
            break;
        case 227:
            c.print("Having Fun?");
            break;
        case 228: {
            c.print("New Delimiter");
            c.single_key();
            // Enter gives no character: the delimiter stays.
            if (!c.answer.empty()) {
                t.delimiter = c.answer[0];
                // The cast keeps a code above 127 positive in the slot: 200 is stored as 200, not
                // as -56 where char is signed.
                p.slot(22) = static_cast<unsigned char>(c.answer[0]);
                write_control(t);
            }
            break;
        }
        case 229:
            flip_slot(t, 23, true, " AUTO RETURN");
            // flip_slot changes only the parameter; the console has its own copy of the setting,
            // which must follow it.
            c.auto_end_setting = p.slot(23);
            break;
        case 230:
            flip_slot(t, 24, false, " COMMAND BEEP");
            break;
        case 231:
        case 232: {
            // Slot 20 holds two settings as separate bits, and the exclusive or flips one without
            // touching the other. From 8, code 232 gives 24 and FREE FORM; code 231 then gives 16
            // and ACTIVATE.
            const int bit = code == 231 ? 8 : 16;
            p.slot(20) = static_cast<std::int16_t>(p.slot(20) ^ bit);
            write_control(t);
            const bool set = (p.slot(20) & bit) != 0;
            if (code == 231) {
                c.print(std::string(set ? "CANCEL" : "ACTIVATE") + " PRINT TOTAL");
            } else {
                c.print(std::string(set ? "FREE FORM" : "NOVICE") + " TRANS INPUT");
            }
            break;
        }
        case 240:
            c.print(t.version_and_date);
            break;
        default:
            break;
    }
}

// Selections 6 and I: end TALLY and start the companion in its place.
void start_companion(Tally& t, const std::string& program_file, const std::string& loading) {
    Console& c = t.console;
    // Checked before anything is launched, so that a missing program leaves the user at the menu
    // with a message.
    if (!t.machine.launcher.exists(program_file)) {
        message_pause_erase(t, "'" + program_file + "' IS MISSING");
        return;
    }
    c.new_line();
    c.tab(c.message_column);
    c.print(loading);
    // The loading text has to be put on the screen now, because a successful start does not come
    // back here.
    c.show();
    t.machine.launcher.start(program_file);
    // Still here: the program could not be started.
    c.new_line();
    message_pause_erase(t, "'" + program_file + "' IS MISSING");
}

// Number 10 stands for the letter I. A number without a case, such as 9, does nothing, and
// main_menu draws the menu again.
void run_selection(Tally& t, int selection) {
    Console& c = t.console;
    t.selection = selection;
    switch (selection) {
        case 1:
            accounting_selection(t);
            break;
        case 2:
            payee_editor(t);
            break;
        case 3:
            standard_transaction_editor(t);
            break;
        case 4:
            search_through_many_months(t);
            break;
        case 5:
            checkbook_analysis(t);
            break;
        case 7:
            delete_directed_files(t);
            break;
        case 6:
            c.new_line();
            c.tab(32);
            c.print_line("SETUP CHECK FORMAT");
            c.new_line();
            start_companion(t, "TLY_EDIT.EXE", "LOADING THE PROGRAM 'TLY_EDIT' . . .");
            break;
        case 8:
            search_code_editor(t);
            break;
        case 10:
            start_companion(t, "TLY_INIT.EXE", "LOADING THE PROGRAM 'TLY_INIT.EXE' . . .");
            break;
        default:
            break;
    }
}

}  // namespace

void main_menu(Tally& t) {
    Console& c = t.console;
    for (;;) {
        c.fkeys.enable_range(3, 8);
        // Cleared on each pass, so a selection must deal with its unsaved changes before it
        // returns; afterwards the flag no longer tells of them.
        t.changed = false;
        t.closed_period_changed = false;
        t.missing_file = false;
        c.no_newline_mode = 0;
        t.skip_pause = false;
        draw_menu(t);
        int selection = 0;
        for (;;) {
            c.screen.blank(18, 52, 2);
            c.locate(18, 50);
            c.single_key();
            // Columns 58 to 78 held the message of the previous maintenance key; it goes before
            // this key can write its own.
            c.screen.blank(18, 58, 21);
            const std::string& a = c.answer;
            // An empty answer alone is not enough to quit: the key itself must be Enter.
            if (a.empty() && c.last_key == Key::character(kEnter)) quit_tally(t);
            if (!a.empty() && (a[0] == 'Q' || a[0] == 'q')) quit_tally(t);
            // Without the cast a signed char would turn code 221 into -35 and the test would miss
            // it.
            if (!a.empty() && static_cast<unsigned char>(a[0]) > 127) {
                maintenance_toggle(t, static_cast<unsigned char>(a[0]));
                continue;
            }
            if (a == "I" || a == "i") {
                selection = 10;
                break;
            }
            selection = c.int_value;
            // Zero asks again on the same screen, without drawing the menu anew.
            if (selection != 0) break;
        }
        // The free-space figure belongs to the menu: none of its digits may
        // show under the pauses and messages of the selection.
        c.screen.blank(25, 57, kCols - 57 + 1);
        run_selection(t, selection);
        t.selection = 0;
        // Needed because the next pass enables only keys 3 to 8: standard_transaction_editor, for
        // one, enables 1 and 2 and can return with them still on.
        c.fkeys.disable_all();
    }
}

}  // namespace tw

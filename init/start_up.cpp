#include "init/start_up.h"

#include "common/display/books_opening.h"
#include "common/display/title_block.h"
#include "common/display/upper_case.h"
#include "common/errors/explanation.h"
#include "common/files/commit_set.h"
#include "common/files/file_size_limit.h"
#include "init/help_screens.h"
#include "init/leaving.h"

namespace tw {

void set_up_keyboard(Console& c) {
    c.only_function_keys = true;
    c.cursor_scan_line = 7;
    // The hook keeps a reference to the console, which must therefore outlive it. True tells the
    // input that the answer has been dealt with.
    c.answer_hook = [&con = c] {
        if (con.answer != "^") return false;
        con.new_line();
        con.new_line();
        con.tab(35);
        con.print_line("VERSION " + con.version_text);
        con.new_line();
        return true;
    };
}

void read_control(Initializer& in) {
    FileSystem& fs = in.machine.files;
    // The books are ours, and a save cut short is finished (or its
    // temporary files removed), before anything is read, so that the files
    // read are one whole save.
    open_books(in.console, in.machine, "TLY_INIT");
    auto bytes = read_data_file(fs, kControlFile, kLargestControlFile, Where::ReadControl);
    if (!bytes) return;  // a first run
    try {
        parse_control_into(in.params, *bytes, 40);
    } catch (const ProgramFailure& f) {
        // TLY_INIT is the program that recreates CONTROL: it goes on with
        // what it could read and offers to write the file anew.
        if (f.where() != Where::ReadControl) throw;
        in.control_damage = f.what();
    }
    ProgramParameters& p = in.params;
    if (p.slot(22) == 0) p.slot(22) = 124;
    if (p.foreground == 0 && p.background == 0) p.foreground = 7;
    in.file_exists = true;
}

namespace {

void ask_display(Initializer& in) {
    Console& c = in.console;
    c.clear();
    for (;;) {
        c.locate(11, 16);
        c.print("Are you using a Hercules monitor board  [N]");
        c.single_key();
        if (c.answer.empty() || c.answer == "N" || c.answer == "n") {
            in.card_answer = 0;
            break;
        }
        if (replied_yes(c)) {
            in.card_answer = 1;
            break;
        }
        c.new_line();
        c.new_line();
        c.clear();
    }
    c.clear();
    c.locate(11, 23);
    c.print("ARE YOU USING A COLOR MONITOR  [Y]");
    c.single_key();
    in.params.foreground = 7;
    in.params.background = (c.answer.empty() || replied_yes(c)) ? 1 : 0;
    use_parameter_colours(in);
    c.clear();
}

// A damaged CONTROL: what cannot be read, and the offer to recreate it.
// Nothing is written here; "Y" (or Enter) runs the creation sequence once
// the help screens are shown.
void offer_to_recreate_control(Initializer& in) {
    Console& c = in.console;
    c.clear();
    c.locate(6, 10);
    c.print_line("FILE 'CONTROL' CANNOT BE READ AS IT STANDS:");
    for (const std::string& row : explanation_rows(upper_case(in.control_damage), kCols - 10 - 1)) {
        c.tab(10);
        c.print_line(row);
    }
    c.new_line();
    c.tab(10);
    c.print_line("THE VALUES READ BEFORE THE DAMAGED ITEM ARE KEPT.");
    for (;;) {
        c.new_line();
        c.tab(10);
        c.print("RECREATE THE CONTROL FILE NOW  [Y]");
        c.single_key();
        if (c.answer.empty() || replied_yes(c)) {
            in.recreate_control = true;
            // The user said yes: the sequence does not ask again.
            in.file_exists = false;
            return;
        }
        if (c.answer == "N" || c.answer == "n") return;
    }
}

}  // namespace

void start_up(Initializer& in) {
    Console& c = in.console;
    set_up_keyboard(c);
    c.fkeys.disable_all();
    c.fkeys.bind(1, [&in] { help_key(in, 1); });
    c.fkeys.bind(2, [&in] { help_key(in, 2); });
    c.fkeys.bind(5, [&in] { run_tallywise_key(in); });

    read_control(in);
    in.first_run = !in.file_exists;
    c.auto_end_setting = in.params.slot(23);
    use_parameter_colours(in);
    c.clear();
    show_title_block(c);
    c.screen.put_text(14, 27, "SYSTEM INITIALIZATION AND");
    c.screen.put_text(16, 30, "FEATURE EDIT PROGRAM");
    c.fkeys.enable(5);

    const CalendarDate today = in.machine.clock.today();
    in.current_month = today.month;
    in.current_year = today.year;
    press_any_key_at(c, 22, 40);

    if (in.first_run) ask_display(in);
    if (!in.control_damage.empty()) offer_to_recreate_control(in);

    show_help_screen(c, 1);
    press_any_key_at(c, help_screen_key_row(1), 40);
    c.fkeys.enable(1);
    show_help_screen(c, 2);
    press_any_key_at(c, help_screen_key_row(2), 40);
    c.fkeys.enable(2);
}

}  // namespace tw

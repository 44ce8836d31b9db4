#include "tally/command_screen/accounting_screen.h"

#include <cmath>
#include <cstdio>

#include "common/checks/picture_format.h"
#include "tally/command_screen/command_table.h"
#include "tally/output/directed_output.h"
#include "tally/screen/help_window.h"
#include "tally/screen/status_line.h"

namespace tw {

namespace {

constexpr char kRuleCharacter = '\xC4';
constexpr int kCommandColumn = 20;
constexpr int kAnswerColumn = 33;
constexpr int kOutputLastRow = 9;

// Option bits of parameter slot 20.
constexpr int kNoScreenTotals = 4;
constexpr int kNoPrintedTotals = 8;

std::string rule() {
    return std::string(80, kRuleCharacter);
}

bool totals_on_screen(const Tally& t) {
    return (t.params.slot(20) & kNoScreenTotals) == 0 && lists_transactions(t.command_index) &&
           t.listed_count > 0 && t.output_direction == ' ';
}

// After a listing sent to the printer: its count and total as a line of
// the same print job.
void print_listed_totals(Tally& t) {
    if ((t.params.slot(20) & kNoPrintedTotals) != 0 || t.output_direction != 'P' ||
        t.listed_count <= 0 || !lists_transactions(t.command_index))
        return;
    add_to_print_job(t, listed_totals_text(t.listed_count, t.listed_total));
}

void clear_output_area(Tally& t) {
    t.console.service.clear_window(0, 1, 1, kOutputLastRow);
}

void redraw_lower_screen(Tally& t) {
    t.console.service.clear_window(0, 10, 1, 25);
    draw_frame(t);
}

// Puts the screen in order after a command, by the command's class.
void tidy_after_command(Tally& t) {
    const int index = t.command_index;
    const int cls = command_class(index);
    if (cls == 5) {
        t.console.clear();
        draw_frame(t);
    } else if (index == command_letter('R') && t.lines_used > 9) {
        pause(t);
        redraw_lower_screen(t);
    } else if (cls == 3) {
        redraw_lower_screen(t);
    } else if ((cls == 2 && t.lines_used > 16) || (cls == 4 && t.lines_used > 9)) {
        pause(t);
        redraw_lower_screen(t);
    } else if (cls == 1 && t.lines_used > 9) {
        // A delete that showed a long range ran its lines over the frame;
        // its question has been answered, so no pause.
        redraw_lower_screen(t);
    } else if ((cls == 6 || cls == 7) && t.console.screen.row() >= 10) {
        // A dialogue asked again and again (C's wrong dates) ran over the
        // frame; its question has been answered, so no pause.
        redraw_lower_screen(t);
    } else {
        if (cls == 1) clear_output_area(t);
        if (!t.help_window.stale) enable_help_scrolling(t);
        if (t.output_direction == ' ' && t.listed_count == 0) t.console.screen.blank(25, 1, 18);
    }
}

void command_loop(Tally& t, const CommandTable& commands, const std::function<bool(int)>& refused) {
    Console& c = t.console;
    for (;;) {
        c.locate(t.command_row, kCommandColumn);
        c.print("ENTER COMMAND          ");
        c.locate(t.command_row, kAnswerColumn);
        t.lines_used = 2;
        c.message_column = 10;
        c.single_key();
        t.listed_count = 0;
        t.listed_total = 0;
        t.skip_pause = false;
        if (c.answer.empty()) continue;

        clear_output_area(t);
        const int index = command_index_of(static_cast<unsigned char>(c.answer[0]));
        c.locate(1, 1);
        if (index == 0 || (refused && refused(index))) {
            invalid_key(t);
            continue;
        }
        t.command_index = index;
        c.fkeys.disable(9);
        c.fkeys.disable(10);
        t.help_window.stale = true;
        // A copy: the routine may change the table.
        const CommandRoutine routine = commands[static_cast<std::size_t>(index - 1)];
        // The command's printed output, its totals line included, is one
        // print job.
        hold_print_job(t);
        if (routine) routine(t);
        print_listed_totals(t);
        send_print_job(t);
        if (index == command_letter('Q') || index == command_letter('X')) return;
        if (!t.help_window.hidden) t.help_window.stale = false;
        tidy_after_command(t);
    }
}

}  // namespace

void run_command_loop(Tally& t, const CommandTable& commands,
                      const std::function<bool(int)>& refused) {
    command_loop(t, commands, refused);
}

std::string listed_totals_text(int count, double total) {
    return FormatPicture("####  ", count) + FitPicture("#######,.##", total);
}

void invalid_key(Tally& t) {
    if (t.params.slot(24) == 1) t.console.beep();
}

void draw_frame(Tally& t) {
    ScreenService& service = t.console.service;
    // The rule two rows above the command row, a blank at the start of the
    // three command rows, the rule two rows below.
    service.write_block(80, rule() + " ~ ~ ~" + rule(), t.command_row - 2, 1);
    if (!t.help_window.stale) show_help_window(t);
    service.write_block(80, rule(), 24, 1);
    if (t.status_line) draw_status_line(t);
    if (totals_on_screen(t)) {
        t.console.screen.put_text(25, 1, listed_totals_text(t.listed_count, t.listed_total));
    }
}

void enter_accounting_screen(Tally& t) {
    Console& c = t.console;
    // The help window belongs to this screen only while it runs.
    struct LeaveScreen {
        Tally& t;
        ~LeaveScreen() {
            t.help_window.shown = false;
            t.console.fkeys.disable(9);
            t.console.fkeys.disable(10);
        }
    } leave{t};

    c.fkeys.enable_range(1, 2);
    c.clear();
    reset_help_window(t.help_window, build_help_lines(accounting_help_entries()));
    c.locate(6, 20);
    c.print("Scroll HELP Screen with FUNCTION KEYS 9 & 10");
    draw_frame(t);
    command_loop(t, t.commands, {});
}

void tidy_screen_after_command(Tally& t) {
    tidy_after_command(t);
}

void add_listed_totals_to_print_job(Tally& t) {
    print_listed_totals(t);
}

}  // namespace tw

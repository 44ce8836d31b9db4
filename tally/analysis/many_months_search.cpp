#include "tally/analysis/many_months_search.h"

#include <string_view>

#include "tally/accounts/account_pages.h"
#include "tally/analysis/balance_history.h"
#include "tally/analysis/month_range.h"
#include "tally/analysis/month_scan.h"
#include "tally/analysis/range_searches.h"
#include "tally/command_screen/accounting_screen.h"
#include "tally/command_screen/command_table.h"
#include "tally/command_screen/help_lists.h"
#include "tally/listings/skip_line_or_page.h"
#include "tally/output/directed_output.h"
#include "tally/screen/help_window.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kCommandRow = 12;
constexpr int kCommandColumn = 20;
constexpr int kAnswerColumn = 33;
constexpr int kOutputLastRow = 9;

// How the command loop ended.
enum class Leave { ToMenu, NewDates };

// The working month's account file, for the account names, when none has
// been read in this run.
void read_account_names(Tally& t) {
    if (t.accounts_read) return;
    const MonthYear working{t.loaded_month, t.loaded_year};
    const ScanRead read = read_scan_accounts(t, working);
    if (read == ScanRead::Missing) missing_file_message(t, scan_file_names(t, working).account);
    if (read != ScanRead::Read) return;
    build_account_pages(t);
    t.accounts_read = true;
}

MonthRange enter_selection(Tally& t) {
    Console& c = t.console;
    c.fkeys.enable_range(1, 2);
    t.changed = false;
    t.files_loaded = false;
    c.clear();
    c.new_line();
    c.tab(27);
    c.print_line("SEARCH THROUGH MANY MONTHS");
    c.new_line();
    read_account_names(t);
    return ask_month_range(t);
}

void draw_command_screen(Tally& t, const MonthRange& r) {
    t.console.clear();
    reset_help_window(t.help_window,
                      build_help_lines(many_months_help_title(r.start.month, r.start.year,
                                                              r.final.month, r.final.year),
                                       many_months_help_entries()));
    draw_frame(t);
}

void many_months_help_list(Tally& t) {
    show_help_list(t, HelpScreen::ManyMonths, many_months_help_entries());
}

// The balance history clears the screen: a history shown on it to its end
// stays until a key, then the command screen is drawn again.
void balance_history_command(Tally& t, const MonthRange& r) {
    const char destination = t.output_direction;
    if (balance_history(t, r) && destination == ' ') pause(t);
}

// The letters of this screen's commands besides C, Q and X.
bool is_command(char letter) {
    return std::string_view("AFGHJORSWY").find(letter) != std::string_view::npos;
}

void run_command(Tally& t, char letter, const MonthRange& r) {
    switch (letter) {
        case 'A':
            balance_history_command(t, r);
            break;
        case 'F':
            find_account_transactions_over_range(t, r);
            break;
        case 'G':
            get_amount_transactions_over_range(t, r);
            break;
        case 'H':
            many_months_help_list(t);
            break;
        case 'J':
            search_by_check_number_over_range(t, r);
            break;
        case 'O':
            multiple_condition_query_over_range(t, r);
            break;
        case 'R':
            retrieve_code_transactions_over_range(t, r);
            break;
        case 'S':
            search_comments_over_range(t, r);
            break;
        case 'Y':
            skip_line_or_page(t);
            break;
        default:  // W: the tidying by its class rewrites the screen
            break;
    }
}

Leave command_loop(Tally& t, const MonthRange& r) {
    Console& c = t.console;
    for (;;) {
        c.locate(kCommandRow, kCommandColumn);
        c.print("ENTER COMMAND    ");
        c.locate(kCommandRow, kAnswerColumn);
        t.lines_used = 2;
        c.single_key();
        t.listed_count = 0;
        t.listed_total = 0;
        t.skip_pause = false;
        if (c.answer.empty()) continue;
        c.service.clear_window(0, 1, 1, kOutputLastRow);
        const int index = command_index_of(static_cast<unsigned char>(c.answer[0]));
        if (index == command_letter('Q') || index == command_letter('X')) return Leave::ToMenu;
        if (index == command_letter('C')) return Leave::NewDates;
        c.locate(1, 1);
        const char letter = index == 0 ? '\0' : static_cast<char>('A' + index - 1);
        if (index == 0 || !is_command(letter)) {
            invalid_key(t);
            continue;
        }
        t.command_index = index;
        c.fkeys.disable(9);
        c.fkeys.disable(10);
        t.help_window.stale = true;
        // The command's printed output, its totals line included, is one
        // print job.
        hold_print_job(t);
        run_command(t, letter, r);
        add_listed_totals_to_print_job(t);
        send_print_job(t);
        if (!t.help_window.hidden) t.help_window.stale = false;
        if (letter == 'A') {
            t.console.clear();
            draw_frame(t);
        } else {
            tidy_screen_after_command(t);
        }
    }
}

}  // namespace

void search_through_many_months(Tally& t) {
    // The help window belongs to this screen only while it runs.
    struct LeaveScreen {
        Tally& t;
        ~LeaveScreen() {
            t.help_window.shown = false;
            t.console.fkeys.disable(9);
            t.console.fkeys.disable(10);
            // The transaction table (and the balance history's account
            // table) hold other months now.
            t.files_loaded = false;
        }
    } leave{t};
    for (;;) {
        const MonthRange range = enter_selection(t);
        draw_command_screen(t, range);
        if (command_loop(t, range) == Leave::ToMenu) break;
    }
}

}  // namespace tw

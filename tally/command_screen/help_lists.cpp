/*
 * Supplies the help text and title row of the many-months search and carries out the help command
 * for the screens that share it. show_help_list opens the output, picks the form by destination
 * and closes the output again. On the screen it only changes the state of the help window; the
 * printer and the report file share one two-column layout, and the spreadsheet file gets one
 * record per entry.
 */
#include "tally/command_screen/help_lists.h"

#include "common/dates/day_number.h"
#include "common/files/number_text.h"
#include "tally/output/directed_output.h"
#include "tally/output/spreadsheet_record.h"
#include "tally/screen/help_window.h"

namespace tw {

namespace {

constexpr std::size_t kTitleSpan = 78;
constexpr const char* kFunctionKeyHint = "PRESS FUNCTION KEY 4 FOR LIST OF FUNCTIONS";

// Printed help lines: no page check, not counted.
constexpr LineEnd kUncounted{.printer_lines = 0, .page_check = false, .may_pause = false};

// Takes h as half the entry count, so 16 entries print as 8 rows, with the first entry beside the
// ninth.
void print_help_lines(Tally& t, const std::vector<std::string>& entries, std::size_t h) {
    for (std::size_t k = 0; k < h; ++k) {
        output_text(t, 1, entries[k]);
        if (h + k < entries.size()) output_text(t, kHelpColumnWidth + 1, entries[h + k]);
        end_output_line(t, kUncounted);
    }
    output_line(t, "\r" + std::string(20, ' ') + kFunctionKeyHint, kUncounted);
}

void write_help_records(Tally& t, HelpScreen screen, const std::vector<std::string>& entries,
                        std::size_t h) {
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const bool title_or_blank = k == 0 || k == 1 || k == h || k == h + 1;
        if (screen != HelpScreen::Accounting && title_or_blank) continue;
        SpreadsheetRecord r;
        r.text(entries[k]);
        write_record(t, r);
    }
}

// The year's text starts with a sign position, blank for a positive year, which separates it from
// the month.
std::string month_and_year(int month, int year) {
    return std::string(month_full_name(month)) + signed_number_text(year);
}

}  // namespace

const std::vector<std::string>& many_months_help_entries() {
    // The order is the layout: the first eight entries fill the left column and the rest the
    // right, so the blank entries hold rows open and the two halves must stay equal in length.
    static const std::vector<std::string> entries = {
        " ",
        "A * LIST ACCOUNTS",
        "C   CHANGE SEARCH DATES",
        "F * FIND ALL TRANSACTIONS FOR AN ACT",
        "G * GET ALL TRANSACTIONS FOR AN AMOUNT",
        "H * HELP - THIS DISPLAY",
        "J * SEARCH BY CHECK NUMBER",
        "O * MULTIPLE CONDITION QUERY",
        " ",
        "Q X EXIT",
        "R * RETRIEVE TRANSACTIONS FOR A CODE",
        "S * SEARCH COMMENTS",
        "W   REWRITE SCREEN",
        "Y * SKIP LINE OR PAGE",
        " ",
        "  *     DIRECTED OUTPUT",
    };
    return entries;
}

std::string many_months_help_title(int start_month, int start_year, int final_month,
                                   int final_year) {
    const std::string text = "SEARCH FROM " + month_and_year(start_month, start_year) + " TO " +
                             month_and_year(final_month, final_year);
    // Sizes are unsigned, so a text of 78 characters or more must skip the subtraction, which
    // would wrap. A text of 40 characters gets 19 blanks in front.
    std::string row =
        text.size() < kTitleSpan ? std::string((kTitleSpan - text.size()) / 2, ' ') : std::string();
    row += text;
    row.resize(kHelpColumnWidth * 2, ' ');
    return row;
}

std::vector<std::string> build_help_lines(const std::string& title,
                                          const std::vector<std::string>& entries) {
    // Calls the overload without a title, then puts the title in front, so every other line moves
    // down by one.
    std::vector<std::string> lines = build_help_lines(entries);
    lines.insert(lines.begin(), title);
    return lines;
}

void show_help_list(Tally& t, HelpScreen screen, const std::vector<std::string>& entries) {
    // The screen argument matters only for the screen and the spreadsheet file; the account pages
    // get no help text at all.
    const std::size_t h = entries.size() / 2;
    open_output(t);
    switch (output_destination(t)) {
        case OutputDestination::Screen:
            if (screen == HelpScreen::Accounting) {
                t.help_window.hidden = !t.help_window.hidden;
            } else {
                exchange_help_lines(t.help_window);
            }
            break;
        case OutputDestination::ReportFile:
            output_line(t, "", kUncounted);
            print_help_lines(t, entries, h);
            break;
        case OutputDestination::Printer:
            print_help_lines(t, entries, h);
            break;
        case OutputDestination::SpreadsheetFile:
            write_help_records(t, screen, entries, h);
            break;
        case OutputDestination::AccountPages:
            break;
    }
    close_output(t);
}

void accounting_help_list(Tally& t) {
    show_help_list(t, HelpScreen::Accounting, accounting_help_entries());
}

}  // namespace tw

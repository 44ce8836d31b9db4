/*
 * Lists the balances of chosen accounts month by month over a range. balance_history collects the
 * account numbers, then list_balance_history walks through the months and brings in the accounts
 * of each before history_entry writes them to the output destination. One result is taken from the
 * read-ahead for each pass, so the loop has to run through the months in the order of the range. A
 * false result stops the listing, whether the user quit or a month could not be read.
 */
#include "tally/analysis/balance_history.h"

#include <algorithm>
#include <string>

#include "common/checks/picture_format.h"
#include "common/dates/day_number.h"
#include "common/files/number_text.h"
#include "tally/accounts/account_cells.h"
#include "tally/analysis/month_read_ahead.h"
#include "tally/analysis/month_scan.h"
#include "tally/output/directed_output.h"
#include "tally/output/spreadsheet_record.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr std::size_t kMostAccounts = 75;
constexpr int kPerRow = 12;

// Columns of the month's name, the year and the account cell.
struct EntryColumns {
    int name, year, cell;
};
constexpr EntryColumns kScreenColumns{12, 23, 30};
constexpr EntryColumns kPrinterColumns{5, 16, 30};
constexpr EntryColumns kReportColumns{1, 11, 18};

// The chosen accounts, in the order given; nothing when the user quit.
std::optional<std::vector<int>> choose_accounts(Tally& t) {
    Console& c = t.console;
    std::vector<int> chosen;
    while (chosen.size() < kMostAccounts) {
        c.locate(5, 11);
        // The six blanks at the end cover columns 65 to 70 and wipe out the previous answer before
        // the cursor goes back to column 65.
        c.print("ENTER ACCOUNT NUMBER TO SEARCH FOR (Q=QUIT)  [NO MORE]      ");
        c.locate(5, 65);
        c.max_length = 2;
        c.integer_input();
        c.screen.blank(25, 20, 45);
        const std::string& a = c.answer;
        // Q gives up the whole choice, while an empty answer or 0 ends it and keeps the accounts
        // chosen so far. balance_history treats an empty choice like Q.
        if (a == "Q" || a == "q") return std::nullopt;
        if (a.empty() || c.int_value == 0) break;
        const int n = c.int_value;
        if (n < 1 || n > kAccountCount) {
            c.beep();
            c.locate(25, 20);
            c.print("ACCOUNT NUMBER MUST BE 1 to 75.  REENTER");
            continue;
        }
        const int k = static_cast<int>(chosen.size());
        chosen.push_back(n);
        // k counts from 0: the 14th account has k = 13 and stands on row 9 + 2 = 11, column 29 + 4
        // = 33. An account given twice is kept and shown twice.
        c.screen.put_text(9 + 2 * (k / kPerRow), 29 + 4 * (k % kPerRow), FormatPicture("### ", n));
    }
    return chosen;
}

// One entry of the history; false when the user quit at a screen pause.
bool history_entry(Tally& t, int n, MonthYear m) {
    const AccountTable& accounts = t.accounts;
    const std::string_view name = month_full_name(m.month);
    const std::string year = number_item(m.year);
    EntryColumns at = kScreenColumns;
    switch (output_destination(t)) {
        case OutputDestination::SpreadsheetFile: {
            const Account& a = accounts.at(n);
            SpreadsheetRecord r;
            r.number(n).text(a.name).number(a.opening).number(a.current);
            r.text(name).number(m.month).number(m.year).number(spreadsheet_month_date(m));
            write_record(t, r);
            // This path never reaches end_output_line, whose result tells the other destinations
            // to stop, so it asks for the quit itself.
            return !listing_quit(t);
        }
        case OutputDestination::Printer:
            at = kPrinterColumns;
            break;
        case OutputDestination::ReportFile:
            at = kReportColumns;
            break;
        case OutputDestination::Screen:
        case OutputDestination::AccountPages:
            break;
    }
    output_text(t, at.name, name);
    output_text(t, at.year, year);
    output_text(t, at.cell, account_cell(accounts, n));
    return end_output_line(t);
}

}  // namespace

bool list_balance_history(Tally& t, const MonthRange& range, const std::vector<int>& accounts) {
    // This also keeps max_element below from an empty list, whose end must not be dereferenced.
    if (accounts.empty()) return true;
    Console& c = t.console;
    open_output(t);
    if (output_destination(t) == OutputDestination::Screen) c.clear();
    const int highest = *std::max_element(accounts.begin(), accounts.end());
    MonthReadAhead ahead(t, range, ReadAheadFiles{.account_files = true, .last = highest, .test = {}});
    bool going_on = true;
    // The final month is included: November to January makes three passes. A start after the final
    // month makes none, and the result is then true.
    for (MonthYear m = range.start; going_on && !month_before(range.final, m); m = next_month(m)) {
        // A damaged file has shown its damage.
        const ScanRead read = take_scan_accounts(t, m, ahead.next(), highest);
        if (read != ScanRead::Read) {
            if (read == ScanRead::Missing) {
                c.locate(20, 15);
                c.print("FILE '" + scan_file_names(t, m).account + "' IS MISSING");
                pause(t);
            }
            going_on = false;
            break;
        }
        for (int n : accounts) {
            going_on = history_entry(t, n, m);
            if (!going_on) break;
        }
    }
    // The loop's exits all lead here, so the read-ahead is finished and the output closed after a
    // quit or a missing file too.
    ahead.finish();
    close_output(t);
    return going_on;
}

bool balance_history(Tally& t, const MonthRange& range) {
    Console& c = t.console;
    c.clear();
    c.locate(9, 4);
    c.print("ACCOUNT NUMBERS SELECTED:");
    const auto chosen = choose_accounts(t);
    if (!chosen || chosen->empty()) return false;
    return list_balance_history(t, range, *chosen);
}

}  // namespace tw

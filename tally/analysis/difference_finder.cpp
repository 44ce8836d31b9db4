/*
 * Gathers the statement's transactions from the month files, lets the rules name what may explain
 * the difference, lists that and marks chosen entries cleared in the files. The scan fills two
 * parallel vectors, so one index in a finding selects both the stored record and the rules' view
 * of it. The month table in the Tally is shared and refilled by each month read, so the scan keeps
 * copies, and the marking reads a month again before changing it. The list is made once and keeps
 * its numbers while entries are marked.
 */
#include "tally/analysis/difference_finder.h"

#include <cstdio>
#include <map>
#include <string>
#include <variant>

#include "common/checks/picture_format.h"
#include "common/files/account.h"
#include "common/files/number_text.h"
#include "tally/analysis/adjustments.h"
#include "tally/analysis/month_passes.h"
#include "tally/analysis/month_scan.h"
#include "tally/listings/listings_state.h"
#include "tally/listings/transaction_line.h"
#include "tally/output/directed_output.h"
#include "tally/output/spreadsheet_record.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr const char* kMoneyPicture = "$$#######,.##";
constexpr const char* kAmountPicture = "#######,.##";
constexpr int kMessageRow = 24;
constexpr int kInputRow = 25;

// Pictures pad a number with blanks on the left; within a sentence these are cut off. A text of
// blanks only gives the empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

// Cents back to an amount as people write it: 6480 gives 64.80.
std::string amount_text(long long cents) {
    return trimmed(FormatPicture(kAmountPicture, static_cast<double>(cents) / 100.0));
}

std::string reason_text(const Finding& f) {
    switch (f.reason) {
        case Reason::NotClearedYet:
            return "NOT CLEARED YET";
        case Reason::ClearedByMistake:
            return "CLEARED BY MISTAKE?";
        case Reason::CheckNotDeposit:
            return "ENTERED AS A CHECK, NOT A DEPOSIT?";
        case Reason::DepositNotCheck:
            return "ENTERED AS A DEPOSIT, NOT A CHECK?";
        case Reason::DigitsSwapped:
            // Both amounts are as stored, without the sign of the side: typed 6480 and meant 6840
            // read "64.80 FOR 68.40".
            return "DIGITS SWAPPED?  " + amount_text(f.typed) + " FOR " + amount_text(f.meant);
        case Reason::EnteredTwice:
            return "ENTERED TWICE?";
        case Reason::TogetherNotCleared:
            return "TOGETHER NOT CLEARED YET?";
    }
    return "";
}

// "MM.YY", as the month's file names have it.
std::string month_text(MonthYear m) {
    // The remainders keep month and year to two digits each, so the text and its end mark fit:
    // March 1985 gives 03.85.
    char text[8];
    std::snprintf(text, sizeof text, "%02d.%02d", m.month % 100, m.year % 100);
    return text;
}

// Positive when the statement has more than the balance: 500.00 against 450.00 gives 50.00.
// Rounded because subtracting doubles can leave a fraction of a cent.
double difference_of(const Statement& s, double balance) {
    return RoundCents(s.balance - balance);
}

// The lines after the list: how the search over all sets ended.
std::vector<std::string> closing_lines(const Findings& f) {
    std::vector<std::string> lines;
    if (f.list.empty()) lines.push_back("NOTHING FOUND THAT EXPLAINS THE DIFFERENCE");
    switch (f.search) {
        case SetSearch::OneWay:
            lines.push_back("ONE SET OF UNCLEARED TRANSACTIONS ADDS UP TO THE DIFFERENCE");
            break;
        case SetSearch::MoreThanOneWay:
            lines.push_back("MORE THAN ONE WAY: OTHER SETS MAY ADD UP TO IT AS WELL");
            break;
        case SetSearch::Limit:
            lines.push_back("THE SEARCH FOR SETS STOPPED AT ITS LIMIT");
            break;
        // No line for these two: after NoWay the list is empty, which the first line tells
        // already, and NotRun has no search to report on.
        case SetSearch::NotRun:
        case SetSearch::NoWay:
            break;
    }
    if (f.more_than_shown)
        lines.push_back("MORE WAS FOUND THAN THE " + std::to_string(kMostFindings) + " SHOWN");
    return lines;
}

void write_transaction_record(Tally& t, int number, const std::string& reason,
                              const StatementTransaction& x) {
    SpreadsheetRecord record;
    record.number(number).text(reason).text(month_text(x.month));
    for (const RecordField& field : transaction_record(x.position, x.record, t.accounts)) {
        // A field that is no double has to hold a string, or std::get throws. Numbers go out as
        // numbers, not as formatted text.
        if (const double* value = std::get_if<double>(&field)) {
            record.number(*value);
        } else {
            record.text(std::get<std::string>(field));
        }
    }
    write_record(t, record);
}

// The list to the output selected. False when the user ended it at a pause.
bool list_findings(Tally& t, const StatementScan& scan, const Findings& f, double difference) {
    bool going_on = output_line(t, "WHAT MAY EXPLAIN THE DIFFERENCE OF " +
                                       trimmed(FormatPicture(kMoneyPicture, difference))) &&
                    output_line(t, "");
    for (std::size_t n = 0; going_on && n < f.list.size(); ++n) {
        const Finding& finding = f.list[n];
        const std::string reason = reason_text(finding);
        going_on = output_line(t, FormatPicture("###", static_cast<double>(n + 1)) + "  " + reason);
        for (std::size_t k = 0; going_on && k < finding.items.size(); ++k) {
            const StatementTransaction& x =
                scan.transactions[static_cast<std::size_t>(finding.items[k])];
            // The record repeats the entry's number and reason for each transaction, so that every
            // row can be read by itself; the listing gives them once, above the transactions.
            write_transaction_record(t, static_cast<int>(n + 1), reason, x);
            output_text(t, 1, month_text(x.month) + " " + transaction_line(x.position, x.record));
            going_on = end_output_line(t);
        }
    }
    for (const std::string& line : closing_lines(f)) {
        if (!going_on) break;
        SpreadsheetRecord record;
        write_record(t, record.text(line));
        going_on = output_line(t, line);
    }
    return going_on;
}

void show_at_message_row(Console& c, const std::string& text) {
    // Without the blanking a short message would leave the tail of a longer one standing.
    c.screen.blank(kMessageRow, 1, 80);
    c.screen.put_text(kMessageRow, 10, text);
}

// Marks the entry's transactions not cleared yet, month by month, each
// month read again and written back. What the marking added to the
// balance; `marked` tells whether anything was marked.
double mark_cleared(Tally& t, StatementScan& scan, const Finding& finding, bool& marked) {
    Console& c = t.console;
    // With the year first in the key the map runs in calendar order, and a month holding several
    // items of the entry is read and written once.
    std::map<std::pair<int, int>, std::vector<int>> by_month;  // (year, month) -> items
    for (int k : finding.items) {
        const StatementTransaction& x = scan.transactions[static_cast<std::size_t>(k)];
        // An entry can hold cleared items, as those entered twice are, or share items with one
        // marked before. When all are cleared, no month is read and `marked` stays false.
        if (!scan.items[static_cast<std::size_t>(k)].cleared)
            by_month[{x.month.year, x.month.month}].push_back(k);
    }
    double added = 0;
    marked = false;
    for (const auto& [month, ks] : by_month) {
        const MonthYear m{month.second, month.first};
        // The month's messages go to row 24, under the list.
        c.locate(kMessageRow, 1);
        // What the read reports here is handed on when the same month is written back.
        bool cut = false;
        // A month that does not read now is passed over; its items stay uncleared in the scan and
        // can be chosen again.
        if (!read_scan_transactions(t, m, &cut)) continue;
        bool changed = false;
        for (int k : ks) {
            StatementTransaction& x = scan.transactions[static_cast<std::size_t>(k)];
            // The month as it was read for the list, or it is left alone.
            if (x.position > t.transactions.count() || !(t.transactions.at(x.position) == x.record))
                continue;
            Transaction& r = t.transactions.at(x.position);
            r.cleared = cleared_for(r, x.side);
            x.record = r;
            // Updated along with the record, so that another entry with the same transaction
            // passes it over and its amount is not added twice.
            scan.items[static_cast<std::size_t>(k)].cleared = true;
            // Marking a check of 64.80 adds -64.80, a deposit of 50.00 adds 50.00.
            added = RoundCents(added + (x.side == 1 ? -r.amount : r.amount));
            changed = true;
        }
        if (changed) {
            c.locate(kMessageRow, 1);
            write_month_back(t, m, cut);
            marked = true;
        }
    }
    return added;
}

// The number of an entry of the list, from "MARK WHICH AS CLEARED"; nothing
// when the user ends the finder.
std::optional<int> ask_entry(Console& c, int count) {
    for (;;) {
        // Two characters are enough, since the list ends at 99 entries.
        c.max_length = 2;
        ask_on_bottom_row(c, "MARK WHICH AS CLEARED  [NONE]", &Console::line_input);
        const std::string& a = c.answer;
        if (a.empty() || a == "Q" || a == "q") return std::nullopt;
        const double n = numeric_value(a);
        // The range is tested before the cast, so the cast to int gets only a value that fits.
        if (is_number_text(a) && n >= 1 && n <= count && n == static_cast<int>(n))
            return static_cast<int>(n);
        c.beep();
        show_at_message_row(c, "ENTER A NUMBER OF THE LIST, 1 TO " + std::to_string(count));
    }
}

}  // namespace

StatementScan scan_statement(Tally& t, const Statement& s) {
    StatementScan scan;
    const MonthRange& range = s.range;
    double balance = 0;
    // When this read fails, cleared_balance stays empty, yet the transactions are still gathered
    // for the rules.
    if (read_scan_accounts(t, range.start, s.account) == ScanRead::Read) {
        balance = t.accounts.at(s.account).opening;
        scan.cleared_balance = balance;
    }
    // The end is tested after the body, so the final month is included and a range of one month is
    // gone through once.
    for (MonthYear m = range.start;; m = next_month(m)) {
        if (read_scan_transactions(t, m, nullptr, true)) {
            const int count = t.transactions.count();
            for (int j = 1; j <= count; ++j) {
                const Transaction& r = t.transactions.at(j);
                const int side = bank_side(r, s.account);
                if (side == 0 || after_statement(s.last_day, r.date)) continue;
                const bool cleared = cleared_on(r, side);
                // These two pushes belong together, as one index serves both vectors. The record
                // is copied because the next month read refills the table.
                scan.transactions.push_back({m, j, r, side});
                scan.items.push_back({to_cents(r.amount), side, cleared, r.date});
                // Rounded at every step, so that the small errors of binary fractions do not add
                // up over many transactions.
                if (cleared)
                    balance = RoundCents(side == 1 ? balance - r.amount : balance + r.amount);
            }
        }
        if (!month_before(m, range.final)) break;
    }
    if (scan.cleared_balance) scan.cleared_balance = balance;
    return scan;
}

double find_what_explains(Tally& t, const Statement& s, double balance) {
    Console& c = t.console;
    StatementScan scan = scan_statement(t, s);
    // Taken against the balance the caller passes, not against the scan's cleared_balance.
    const double difference = difference_of(s, balance);
    const Findings f = find_explanations(scan.items, to_cents(difference));
    c.clear();
    open_output(t, OutputOptions{.screen_start_row = 1});
    // The result is not needed: the output is closed whether the list ran to its end or was cut
    // short.
    list_findings(t, scan, f, difference);
    close_output(t);
    // "Q" at a pause ends the list only: the marking and the pauses after
    // it go on as usual.
    clear_abandon_signal(t);
    t.skip_pause = false;
    double added = 0;
    if (f.list.empty()) {
        c.screen.blank(kInputRow, 1, 80);
        c.locate(kInputRow, 10);
        c.print("PRESS ANY KEY TO CONTINUE ");
        c.wait_key();
        return added;
    }
    while (const std::optional<int> n = ask_entry(c, static_cast<int>(f.list.size()))) {
        bool marked = false;
        added = RoundCents(added +
                           mark_cleared(t, scan, f.list[static_cast<std::size_t>(*n - 1)], marked));
        if (!marked) {
            show_at_message_row(c, "NOTHING TO MARK: CLEARED ALREADY");
            continue;
        }
        // `added` sums up all rounds. With a statement of 500.00 and a balance of 450.00, marking
        // a deposit of 50.00 shows a balance of 500.00 and a difference of 0.
        const double now = RoundCents(balance + added);
        show_at_message_row(c, "MARKED CLEARED.  BALANCE" + FormatPicture(kMoneyPicture, now) +
                                   "  DIFFERENCE" +
                                   FormatPicture(kMoneyPicture, difference_of(s, now)));
    }
    return added;
}

}  // namespace tw

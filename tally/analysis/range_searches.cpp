/*
 * Runs the listing commands over a range of months, with the output opened once around them all.
 * Each command asks its question first and then hands a month part or a test to one of two loops,
 * which take the months from a MonthReadAhead into the transaction table one after the other. A
 * month part does its own listing from that table; a test can be run ahead with the reading, so
 * that only the passing transactions are left to list.
 */
#include "tally/analysis/range_searches.h"

#include <algorithm>

#include "tally/analysis/month_read_ahead.h"
#include "tally/analysis/month_scan.h"
#include "tally/listings/list_transaction.h"
#include "tally/listings/listing_commands.h"
#include "tally/output/directed_output.h"
#include "tally/tally.h"

namespace tw {

namespace {

// The query screen takes the whole screen.
constexpr int kWholeScreen = 25;

}  // namespace

bool list_over_range(Tally& t, const MonthRange& range, const MonthPart& month_part) {
    open_transaction_listing(t);
    MonthReadAhead ahead(t, range, ReadAheadFiles{});
    bool going_on = true;
    // The final month is included: the loop stops once the final month lies before `m`, so a range
    // of one month runs once.
    for (MonthYear m = range.start; going_on && !month_before(range.final, m); m = next_month(m)) {
        take_scan_transactions(t, m, ahead.next());
        going_on = month_part(t) && !abandon_signal_left(t);
    }
    ahead.finish();
    close_transaction_listing(t);
    return going_on;
}

// A month is listed in one of three ways: from lines laid out ahead, from the numbers that passed
// the test ahead, or by testing the table here.
bool list_passing_over_range(Tally& t, const MonthRange& range, const TransactionTest& test) {
    open_transaction_listing(t);
    // Lines to ACTLIST are laid out by the pool, with the test.
    MonthReadAhead ahead(
        t, range, ReadAheadFiles{.test = test, .lay_out_lines = report_file_line_room(t) != nullptr});
    std::vector<int> passed;
    bool going_on = true;
    for (MonthYear m = range.start; going_on && !month_before(range.final, m); m = next_month(m)) {
        MonthAhead& month = ahead.next();
        take_scan_transactions(t, m, month);
        if (month.laid_out && list_report_file_lines(t, month.lines)) {
            // `continue` skips the listing by number, which would list the same transactions a
            // second time.
            going_on = (month.lines.empty() || !listing_quit(t)) && !abandon_signal_left(t);
            continue;
        }
        if (month.tested) {
            // The swap hands the old vector back to the month read ahead, so its room can be used
            // again.
            passed.swap(month.passed);
        } else {
            // Read by the item reader, or not read: tested here.
            passed.clear();
            for (int n = 1; n <= t.transactions.count(); ++n)
                if (test(t.transactions.at(n))) passed.push_back(n);
        }
        for (const int n : passed) {
            going_on = list_transaction(t, n);
            if (!going_on) break;
        }
        going_on = going_on && !abandon_signal_left(t);
    }
    ahead.finish();
    close_transaction_listing(t);
    return going_on;
}

void find_account_transactions_over_range(Tally& t, const MonthRange& range) {
    const auto accounts = ask_account_range(t);
    if (!accounts) return;
    // The lambda refers to the local answer, which lives until the whole range is listed.
    list_over_range(t, range, [&](Tally& s) { return list_account_transactions(s, *accounts); });
}

void get_amount_transactions_over_range(Tally& t, const MonthRange& range) {
    const auto amounts = ask_amount(t);
    if (!amounts) return;
    list_passing_over_range(t, range,
                            [&](const Transaction& r) { return amounts->contains(r.amount); });
}

void search_by_check_number_over_range(Tally& t, const MonthRange& range) {
    const auto search = ask_check_search(t);
    if (!search) return;
    list_over_range(t, range, [&](Tally& s) { return list_check_transactions(s, *search); });
}

void multiple_condition_query_over_range(Tally& t, const MonthRange& range) {
    Console& c = t.console;
    clear_abandon_signal(t);
    // The query mode stays on from the first question to the end of the
    // listing.
    c.query_mode = true;
    const auto conditions = ask_query_conditions(t);
    if (conditions) {
        list_over_range(t, range,
                        [&](Tally& s) { return list_query_transactions(s, *conditions); });
        // Raised and never lowered here: 12 becomes 25, 30 stays.
        t.lines_used = std::max(t.lines_used, kWholeScreen);
    }
    // Reached with the questions answered or left, so the mode does not stay on after the command.
    c.query_mode = false;
    c.query_result = 0;
}

void retrieve_code_transactions_over_range(Tally& t, const MonthRange& range) {
    const SearchWindow codes = ask_search_code(t);
    list_passing_over_range(t, range,
                            [&](const Transaction& r) { return codes.contains(r.search_code); });
}

void search_comments_over_range(Tally& t, const MonthRange& range) {
    const auto pattern = ask_search_string(t);
    if (!pattern) return;
    list_passing_over_range(
        t, range, [&](const Transaction& r) { return comment_matches(*pattern, r.comment); });
}

}  // namespace tw

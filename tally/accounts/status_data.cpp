/*
 * Builds the status report as finished lines of text, then prints them one by one from a fresh
 * line. The margins are spaces inside the strings, so the caller needs no cursor positioning.
 */
#include "tally/accounts/status_data.h"

#include "common/dates/day_number.h"
#include "common/files/number_text.h"

namespace tw {

namespace {

// The left margin; the second file name stands under the first.
constexpr std::size_t kMarginColumn = 10;
// The first name starts after the 13 characters of "FILE NAMES:  ", so 10 + 13 = 23.
constexpr std::size_t kSecondNameColumn = 23;
constexpr std::size_t kMaximaColumn = 40;

// Columns count from 1: column 10 puts 9 spaces in front. Column 0 must not be passed, since the
// unsigned subtraction would wrap.
std::string at_column(std::size_t column, const std::string& text) {
    return std::string(column - 1, ' ') + text;
}

}  // namespace

// The labels before the numbers are padded to 15 characters, the length of "TRANSACTIONS IS", so
// that the three maxima start in one column.
std::vector<std::string> status_data_lines(Tally& t) {
    return {
        at_column(kMarginColumn, "FILE NAMES:  " + t.account_file_name),
        at_column(kSecondNameColumn, t.transaction_file_name),
        at_column(kMarginColumn, "THE CURRENT ACCOUNTING PERIOD IS " +
                                     std::string(month_full_name(t.loaded_month)) + ", " +
                                     std::to_string(t.loaded_year)),
        at_column(kMarginColumn, "THE MAXIMUM NUMBER OF RECORDS FOR:"),
        at_column(kMaximaColumn, "TRANSACTIONS IS" + number_item(t.transactions.capacity())),
        at_column(kMaximaColumn, "PAYEES IS      " + number_item(t.payees.capacity())),
        at_column(kMaximaColumn, "SEARCH CODES IS" + number_item(t.search_codes.capacity())),
        at_column(kMarginColumn,
                  "FREE SPACE IS  " + number_item(static_cast<double>(t.machine.memory.free_bytes()))),
    };
}

void display_status_data(Tally& t) {
    Console& c = t.console;
    c.begin_line();
    for (const std::string& line : status_data_lines(t)) c.print_line(line);
}

}  // namespace tw

#include "tally/analysis/statement_questions.h"

#include <cmath>

#include "common/dates/day_number.h"
#include "common/files/number_text.h"
#include "tally/entry/amount_limits.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kQuestionColumn = 26;

void refuse(Console& c, const char* message) {
    c.new_line();
    c.tab(c.message_column);
    c.print(message);
}

int ask_statement_date(Tally& t, const MonthRange& range) {
    Console& c = t.console;
    const MonthYear last = range.final;
    // 0 past the last year a date can hold: then every transaction counts.
    const int default_day =
        day_number(last.month, days_in_month(last.month, last.year), last.year).value_or(0);
    const int first_day = day_number(range.start.month, 1, range.start.year).value_or(0);
    for (;;) {
        c.new_line();
        c.tab(kQuestionColumn);
        c.print("ENTER THE STATEMENT ");
        const int day = t.dates.ask(c, default_day).day_number;
        if (day == 0 || day >= first_day) return day;
        refuse(c, "THE STATEMENT DATE IS BEFORE THE START MONTH - REENTER");
    }
}

std::optional<double> ask_ending_balance(Tally& t) {
    Console& c = t.console;
    for (;;) {
        c.new_line();
        c.tab(kQuestionColumn);
        c.print("ENTER THE STATEMENT'S ENDING BALANCE  [NONE]");
        const std::optional<double> typed = c.amount_input();
        if (c.answer.empty()) return std::nullopt;
        // Thousands commas are read; a text without a number is no balance.
        if (!typed || (*typed == 0 && !is_number_text(c.answer))) {
            refuse(c, "THE BALANCE MUST BE AN AMOUNT - REENTER");
        } else if (std::fabs(*typed) >= kBalanceLimit) {
            refuse(c, "THE BALANCE MUST BE BELOW 1,000,000,000,000.00 - REENTER");
        } else {
            return RoundCents(*typed);
        }
    }
}

}  // namespace

StatementLimits ask_statement(Tally& t, const MonthRange& range) {
    StatementLimits s;
    s.last_day = ask_statement_date(t, range);
    s.balance = ask_ending_balance(t);
    // Without a balance the reconcile goes exactly as it always has: every
    // transaction of the range, whatever its date.
    if (!s.balance) s.last_day = 0;
    return s;
}

}  // namespace tw

#pragma once
#include <optional>

#include "tally/analysis/month_range.h"

namespace tw {

// What the reconcile pass needs of a bank statement: its date (a day
// number; 0 for none: every transaction counts) and, when the user gave
// it, its ending balance.
struct StatementLimits {
    int last_day = 0;
    std::optional<double> balance;
};

// True when a transaction dated `date` lies after the statement date, so
// that the statement cannot show it. An undated transaction (0) never does.
inline bool after_statement(int last_day, int date) {
    return last_day > 0 && date > last_day;
}

// A statement of one bank account over a range of months: the account
// (61-75), the range, the statement date (day number, 0 for none) and the
// statement's ending balance.
struct Statement {
    int account = 0;
    MonthRange range;
    int last_day = 0;
    double balance = 0;
};

}  // namespace tw

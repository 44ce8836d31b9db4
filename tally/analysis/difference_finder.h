#pragma once
#include <optional>
#include <vector>

#include "common/files/month_files.h"
#include "common/files/transaction.h"
#include "tally/analysis/difference_rules.h"
#include "tally/analysis/statement.h"

namespace tw {

struct Tally;

// One transaction of the statement's account found in the range: where it
// stands (month and position in that month's file) and its side.
struct StatementTransaction {
    MonthYear month;
    int position = 0;
    Transaction record;
    int side = 1;
};

// The account's transactions of the range up to the statement date
// (undated ones included), in file order, and the same as the rules see
// them (`items[k]` is `transactions[k]`).
struct StatementScan {
    std::vector<StatementTransaction> transactions;
    std::vector<StatementItem> items;
    // The start month's opening balance of the account plus every cleared
    // transaction: what the reconcile pass ends with when every month is
    // gone through. Nothing when the start month's account file cannot be
    // read.
    std::optional<double> cleared_balance;
};

// Reads the months of the statement's range one after another into the
// transaction table (the start month's account file into the account
// table) without a message: a missing or damaged month counts as empty.
StatementScan scan_statement(Tally& t, const Statement& s);

// The finder, for a balance that is not the statement's: what may explain
// the difference (the statement balance minus `balance`) is found by the
// rules of difference_rules.h and listed, most likely first, numbered, to
// the output selected with F7 (the screen paging as the other listings):
// each with its reason ("NOT CLEARED YET", "DIGITS SWAPPED?  64.80 FOR
// 68.40", ...) and its transaction lines (month "MM.YY" and the line of
// the listings). Then, on the screen, "MARK WHICH AS CLEARED  [NONE]" at
// row 25 takes a number of the list until Enter or "Q": the transactions
// of that entry not cleared yet are marked cleared as the reconcile marks
// them, their months written back as the reconcile writes them, and the
// new balance and difference shown at row 24. Returns what the marking
// added to the balance.
double find_what_explains(Tally& t, const Statement& s, double balance);

}  // namespace tw

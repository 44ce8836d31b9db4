#pragma once
#include <optional>

#include "tally/analysis/statement.h"

namespace tw {

struct Tally;

// The end of a reconcile against a statement's ending balance, for any way
// of coming to the balance of the cleared transactions (the reconcile pass,
// or a statement file whose transactions were marked cleared):
//
//     reconcile_to_statement(t, Statement{account, range, last_day, ending}, balance);
//
// `balance` is the start month's opening balance of the account plus its
// cleared transactions up to the statement date (the pass's running
// balance; statement_cleared_balance gives it from the files). The screen
// is cleared; at row 5 "THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:  "
// and the balance, under it "THE STATEMENT SHOWS:" with the statement's
// balance and "DIFFERENCE:" with the statement balance minus the balance.
// While the difference is not 0.00, "LOOK FOR WHAT EXPLAINS THE DIFFERENCE
// [Y]" at row 25 offers the finder (difference_finder.h; what it marks
// cleared is written back to the months and counted into the balance).
// Then the adjustments as without a statement, each row with the
// adjustment, the new balance and the new difference (rows 10 to 24 under
// the heading at row 9), the finder offered again after each one that
// leaves a difference. Ends with an empty adjustment; the adjustments are
// not stored. The transaction and account tables hold other months
// afterwards.
void reconcile_to_statement(Tally& t, const Statement& s, double balance);

// The balance of the cleared transactions from the files: the start
// month's opening balance of the account plus its cleared transactions of
// the range up to the statement date. Nothing when the start month's
// account file cannot be read. The tables hold other months afterwards.
std::optional<double> statement_cleared_balance(Tally& t, const Statement& s);

}  // namespace tw

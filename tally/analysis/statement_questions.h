#pragma once
#include "tally/analysis/month_range.h"
#include "tally/analysis/statement.h"

namespace tw {

struct Tally;

// The reconcile's questions after the date range, from column 26 each
// after a blank line: "ENTER THE STATEMENT DATE  [<last day of the final
// month>]" (the date prompt; a date before the start month is asked again)
// and "ENTER THE STATEMENT'S ENDING BALANCE  [NONE]" (an amount, negative
// allowed; an answer that is not an amount, or one of a million million
// or more, is asked again after its message). Enter alone at the balance
// gives no balance and no statement date (0): the reconcile then goes
// exactly as without the questions, every transaction of the range
// counted whatever its date.
StatementLimits ask_statement(Tally& t, const MonthRange& range);

}  // namespace tw

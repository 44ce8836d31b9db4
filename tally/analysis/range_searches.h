#pragma once
#include <functional>

#include "tally/analysis/month_range.h"
#include "tally/analysis/month_read_ahead.h"

namespace tw {

struct Tally;

// A month part of a listing command: lists what it finds in the month in
// the transaction table to the output open; false when the user quit.
using MonthPart = std::function<bool(Tally&)>;

// Runs a month part over every month of the range, from the start month to
// the final month: the output is opened once, each month's transaction
// file is read (a missing one is shown with its message and searched as
// having no transactions) and the part run on it, and the output is
// closed. The scan ends early when the user quits the output. The listed
// count and total run on over the months. False when the user quit.
bool list_over_range(Tally& t, const MonthRange& range, const MonthPart& month_part);

// The month part of G, R and S over the range: every transaction that
// passes the test, in table order, as list_over_range lists them; the test
// runs where the months are read ahead.
bool list_passing_over_range(Tally& t, const MonthRange& range, const TransactionTest& test);

// F, G, J, O, R and S over the range: the command's question once, then
// its month part for every month. A question left (quit) ends the command.
void find_account_transactions_over_range(Tally& t, const MonthRange& range);
void get_amount_transactions_over_range(Tally& t, const MonthRange& range);
void search_by_check_number_over_range(Tally& t, const MonthRange& range);
void multiple_condition_query_over_range(Tally& t, const MonthRange& range);
void retrieve_code_transactions_over_range(Tally& t, const MonthRange& range);
void search_comments_over_range(Tally& t, const MonthRange& range);

}  // namespace tw

#pragma once
#include <vector>

#include "tally/analysis/month_range.h"

namespace tw {

struct Tally;

// A, the balance history of chosen accounts over the range. The screen is
// cleared; "ACCOUNT NUMBERS SELECTED:" at row 9, column 4; up to 75
// accounts are asked at row 5 ("ENTER ACCOUNT NUMBER TO SEARCH FOR
// (Q=QUIT)  [NO MORE]", the answer at column 65): "Q" ends the command, 0
// or Enter ends the choosing, a number outside 1 to 75 beeps and shows
// "ACCOUNT NUMBER MUST BE 1 to 75.  REENTER" at row 25, column 20; each
// number chosen is shown with "### ", twelve to a row from row 9, column 29.
// Then the history of the chosen accounts to the output destination. True
// when a history was listed to its end.
bool balance_history(Tally& t, const MonthRange& range);

// The history itself: for every month of the range, its account file read
// and one entry per chosen account, in the order given, to the output
// destination (opened and closed here):
//   screen   the month's name at column 12, the year at 23, the account
//            cell from column 30 (the listing's paging applies);
//   printer  the name at column 5, the year at 16, the cell from 30;
//   ACTLIST  the name, the year at column 11, the cell from 18;
//   123.PRN  the record: account number, name, balance at the start of the
//            month, at its end, the month's name, number, year and
//            spreadsheet date.
// A month whose account file is missing shows "FILE '<name>' IS MISSING"
// at row 20, column 15 with the pause and ends the history. False when the
// history ended early (a missing month or "Q" at a screen pause).
bool list_balance_history(Tally& t, const MonthRange& range, const std::vector<int>& accounts);

}  // namespace tw

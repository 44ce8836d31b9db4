#pragma once
#include "common/files/month_files.h"
#include "tally/tally.h"

namespace tw {

// The month after a month: December is followed by January of the next
// year.
MonthYear month_after(int month, int year);

// M, MOVE & SAVE DATA FOR A NEW PERIOD: after the question, the month's
// account file is written once more with the closed flag set (and its
// transaction file when it changed), the current balances become the
// opening balances of the next month with no transactions, and the new
// month's status data, CONTROL, account file and transaction file follow.
// When the next month has files already, its transactions are kept and
// its current balances are the new opening balances with them posted; a
// next month that is closed, damaged or too large for the table refuses
// the close with a message before anything is written.
// A closed month only shows the closed-period banner.
void close_month(Tally& t);

}  // namespace tw

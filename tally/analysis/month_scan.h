#pragma once
#include <optional>
#include <string>

#include "common/files/account.h"
#include "common/files/month_files.h"

namespace tw {

struct Tally;

// Reading the months of a range one at a time. The names of a month's files
// are built from the data directory of CONTROL without touching the names
// CONTROL keeps for the working month, and only one month is in memory at
// a time: each is read into the transaction table (or the account table)
// over the month before, reusing its room.

MonthFileNames scan_file_names(const Tally& t, MonthYear m);

// Reads the month's transaction file into the transaction table (one read
// of the whole file). A missing file shows "FILE '<name>' IS MISSING" with
// the key pause, leaves the table empty and gives false; a file with more
// records than the table holds shows the over-limit warning and keeps the
// first ones (and sets `*cut` when given). A damaged file throws
// ProgramFailure for the error trap.
bool read_scan_transactions(Tally& t, MonthYear m, bool* cut = nullptr);

// The month's account file, balances rounded to cents; nothing (and no
// message) when it is missing.
std::optional<AccountTable> read_scan_accounts(Tally& t, MonthYear m);

// Accounts 1 to `last` of the month's account file read into the account
// table (the others stay as they were); false (and no message) when the
// file is missing.
bool read_scan_account_lines(Tally& t, MonthYear m, int last);

// The day number of the month's first day plus 28125, the date a
// spreadsheet counts (1 January 1987: 31778); 28125 for a month outside
// the day numbers.
int spreadsheet_month_date(MonthYear m);

}  // namespace tw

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
// the key pause, a damaged one (or one larger than any transaction file)
// the explanation of the damage with the pause; either leaves the table
// empty and gives false. A file with more records than the table holds
// shows the over-limit warning and keeps the first ones (and sets `*cut`
// when given). `quiet`: nothing is shown (for a second look at months the
// user has been told about already).
bool read_scan_transactions(Tally& t, MonthYear m, bool* cut = nullptr, bool quiet = false);

// How an account file was read.
enum class ScanRead { Read, Missing, Damaged };

// Reads the month's account file into the account table, balances rounded
// to cents: the whole file, or only the lines of accounts 1 to `last`
// (the others stay as they were). Missing: nothing shown, the caller
// places its message. Damaged: the explanation shown with the pause, the
// table left as it was.
ScanRead read_scan_accounts(Tally& t, MonthYear m, int last = kAccountCount);

// The day number of the month's first day plus 28125, the date a
// spreadsheet counts (1 January 1987: 31778); 28125 for a month outside
// the day numbers.
int spreadsheet_month_date(MonthYear m);

}  // namespace tw

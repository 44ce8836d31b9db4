#pragma once
#include "tally/tally.h"

namespace tw {

// Main-menu selection 1: the month dialog, the month's files read (unless
// already in memory), then the accounting screen.
void accounting_selection(Tally& t);

// Builds the full and bare month file names for a month and year.
void build_month_file_names(Tally& t, int month, int year);

// Reads the month's account file; false (message shown, missing-file flag
// set) when it is missing.
bool read_account_file(Tally& t);
// Reads the month's transaction file; false when missing (count 0).
bool read_transaction_file(Tally& t);

// Reads the month's files for the selection running, its file names built:
// the many-months search (4) and the analysis (5) read the transaction file
// only; otherwise the account file is read unless the month is already in
// memory (files-loaded flag), then the transaction file. False when a file
// was missing (message shown, missing-file flag set).
bool read_month(Tally& t);

// The account file alone, for the account names (the standard-transaction
// editor): sets the accounts-read flag.
bool read_accounts_only(Tally& t);

}  // namespace tw

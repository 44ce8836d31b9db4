#pragma once
#include "common/files/commit_set.h"
#include "tally/tally.h"

namespace tw {

// Writes the month in memory back to its files (U, Q, X, the leave-to-system
// exit and the fatal path's offer), in this order: the transaction file when
// a closed month's transactions were edited; PAYEES when the list changed
// (SRHCODES too when search codes were taken back from a recovery file);
// then, when the changed flag is set and the month is open, CONTROL, the
// account file and the transaction file. Ends on a new line. The files go
// out in one commit (commit_set.h): on disk they are all new or all old;
// a failure goes to the error trap.
void save_month(Tally& t);

// PAYEES and SRHCODES from the lists in memory. A list whose file could not
// be read at start-up is not written over: the message says so instead,
// with the pause.
void write_payee_file(Tally& t);
void write_search_code_file(Tally& t);
// PAYEES added to a commit that the caller makes (the standard-transaction
// editor saves it with the list whose payee numbers point into it); not
// added, with the same message, when its file could not be read.
void add_payee_file(Tally& t, CommitSet& set);

// CONTROL, the account file and the transaction file of the month in
// memory, unconditionally, in one commit.
void write_month_files(Tally& t);

// The same files added to a commit that the caller makes (a month close
// adds the old month's files first); the account and transaction files
// after their messages.
void add_control_file(Tally& t, CommitSet& set);
void add_account_file(Tally& t, CommitSet& set);
void add_transaction_file(Tally& t, CommitSet& set);
void add_month_files(Tally& t, CommitSet& set);

// The account file of the month in memory, after "SAVING ACCOUNT DATA".
void write_account_file(Tally& t);
// The transaction file of the month in memory, after "SAVING TRANSACTION
// DATA".
void write_transaction_file(Tally& t);

// U: save, then clear the changed flags; the accounting screen goes on.
void update_files(Tally& t);

// Q and X: F9 and F10 off, save; the accounting screen then returns to the
// main menu, which clears the flags.
void save_and_exit(Tally& t);

}  // namespace tw

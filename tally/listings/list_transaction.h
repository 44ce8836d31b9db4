#pragma once
#include <string>
#include <string_view>

#include "common/files/transaction.h"

namespace tw {

struct Tally;

// The output of the transaction listings (T, F, G, J, R, S, O). A command
// opens the output, runs its month part, which writes each transaction it
// finds with list_transaction, and closes the output; the search through
// many months opens once and runs the month part for every month.

// Opens the output for a transaction listing: the destination chosen with
// F7; a screen listing starts at row 3, column 1. `screen_only`: the
// screen whatever the selection (the range the delete command shows).
void open_transaction_listing(Tally& t, bool screen_only = false);

// Writes the transaction at a position of the table (1 to the count) to
// the output open:
// - screen: its line (a comment over 26 characters takes a second row and
//   counts two lines), then, unless bit value 4 of slot 20 is set or the
//   listing runs inside checkbook analysis, the listed count and total up
//   and shown at row 25, column 1; then the pause after 21 lines, except
//   after the last line of T's range (`last_of_range`);
// - printer: a new page when the line counter exceeds 55, the line, the
//   counter up by 1 (2 for a comment over 25 characters); the listed count
//   and total up unless bit value 4 of slot 20 is set;
// - ACTLIST: the line; 123.PRN: the transaction's record.
// Returns false once the user ended the listing with "Q" at a pause; the
// abandon signal is then left and the caller stops.
bool list_transaction(Tally& t, int position, bool last_of_range = false);

// The line list_transaction adds to ACTLIST for a transaction, its line
// end included, appended to `bytes`: the same on any thread, so that the
// lines of a month may be laid out ahead.
void append_report_file_line(std::string& bytes, int position, const Transaction& r);

// Adds lines laid out by append_report_file_line to ACTLIST, as
// list_transaction adds them one by one; false (and nothing added) when
// the output is not ACTLIST or a line is being built: the caller then lists
// the transactions one by one.
bool list_report_file_lines(Tally& t, std::string_view lines);

// Closes the output of a transaction listing.
void close_transaction_listing(Tally& t);

}  // namespace tw

#pragma once

namespace tw {

struct Tally;

// Selection 5's "3 - RECONCILE FROM A BANK STATEMENT FILE": the reconcile
// of one bank account from the bank's own download (OFX, QFX or CSV).
//
// It asks for the file's host path (Enter quits), reads it and shows the
// format, the account id, the period, the number of lines and the ending
// balance the file names. The account id leads to the bank account through
// BANKIDS ("WHICH BANK ACCOUNT IS THIS STATEMENT FOR" the first time; for a
// CSV file, which names no account, every time, the account kept for the
// file's heading in brackets); a CSV file is read with the columns kept in
// CSV<nn> (asked the first time, changeable). The months come from the
// lines' dates (changeable with the date-range dialogue).
//
// Each line is then matched against the account's transactions of those
// months (by match_score, the best pair first, a transaction to one line
// at most; transactions another import matched are left out): a line
// whose id was imported before is passed over, 6 points or more clear the
// transaction at once, 1 to 5 ask "IS THIS THE SAME  [Y]", and a line
// without a transaction is NEW and may be entered into its month (not into
// a closed one). The review lists every line with what became of it to the
// destination of F7. The months' changed files, FITID<nn>, BANKIDS and
// CSV<nn> are written as one commit, so an import that fails leaves the
// books as they were; an import that changes nothing writes nothing and
// says so. It ends with the balance of the cleared transactions and the
// adjustments, as the reconcile does.
void reconcile_from_statement_file(Tally& t);

}  // namespace tw

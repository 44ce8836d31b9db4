#pragma once
#include "common/files/transaction.h"
#include "tally/analysis/month_range.h"
#include "tally/analysis/statement.h"

namespace tw {

struct Tally;

// The side of a bank account in a transaction: 1 when it is the first
// account (money out of the bank, a check), 2 when it is the second (money
// in, a deposit), 0 when the transaction does not touch it or moves money
// from the account to itself.
int bank_side(const Transaction& r, int account);

// The cleared flag after the transaction is marked cleared for the account
// on the side given: "x" when either account is an asset account; between
// two bank accounts "x" when the other side was cleared already, otherwise
// "i" (side 1) or "o" (side 2).
char cleared_for(const Transaction& r, int side);

// True when the transaction is cleared on the side given.
bool cleared_on(const Transaction& r, int side);

// The reconcile pass over the month in the transaction table: cleared
// transactions of the account are counted into the running balance, each
// uncleared one is shown with the running balance and "HAS THIS CHECK
// CLEARED (Q=QUIT)  [Y]" (DEPOSIT for side 2): Enter, "Y" or "y" marks it
// cleared and counts it, "Q" or "q" ends the pass, any other key leaves it
// as it was. A month whose flags changed is written back under its own
// name ("SAVING TRANSACTION DATA"), atomically; a failure leaves the old
// file whole, is shown, and the save is offered again until it succeeds or
// the user gives the month's answers up. A month cut to the table's limit
// (`cut`) keeps the records past the limit as the file has them. False when
// the user quit.
//
// With a statement (`statement`): transactions dated after the statement
// date are neither asked nor counted (undated ones are), and with its
// ending balance each question has the difference still open (the
// statement balance minus the running balance) on the line under it.
bool reconcile_month(Tally& t, int account, MonthYear m, bool cut, double& balance,
                     const StatementLimits& statement = {});

// The month's transaction file written again with the flags of the
// transaction table ("SAVING TRANSACTION DATA"), atomically. A month cut to
// the table's limit (`cut`) keeps its later records as the file has them.
void write_month_back(Tally& t, MonthYear m, bool cut);

// The verify pass: every transaction of the account with the running
// balance after it and "CONTINUE  [Y]"; "N", "n", "Q" or "q" end the pass.
// Nothing is changed. False when the user ended it.
bool verify_month(Tally& t, int account, double& balance);

}  // namespace tw

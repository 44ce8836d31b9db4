#pragma once
#include "common/files/transaction.h"

namespace tw {

struct Tally;

// True when a new transaction is followed by the check step: its first
// account is a bank account (61 to 75) whose last-check-number slot of
// CONTROL (slots 1 to 15) is above 0, a checking account.
bool takes_check_step(const Tally& t, const Transaction& transaction);

// The check step for the new transaction `number` (1 to count), stored and
// posted: "DO YOU WANT TO PRINT A CHECK", the payee (choose_payee), the
// check number, which goes to the transaction's number field, and the
// printing on the layout of the transaction's first account, dated with
// the transaction's date. "N" prints nothing but still asks the check
// number, so that a check written by hand is recorded.
//
// In the standard-transaction editor (t.entry.place) the question is
// "DO YOU WANT TO ASSIGN A PAYEE": the payee chosen is stored as the
// transaction's number and nothing is printed; "N" leaves it as it is.
// During automatic entry (B) the payee number used goes to
// t.entry.payee_used.
void check_step(Tally& t, int number);

}  // namespace tw

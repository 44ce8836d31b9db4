#pragma once
#include "common/files/transaction.h"

namespace tw {

struct Tally;

// True when a new transaction is followed by the check step: its first
// account is a bank account (61 to 75) whose last-check-number slot of
// CONTROL (slots 1 to 15) is above 0, a checking account.
bool takes_check_step(const Tally& t, const Transaction& transaction);

// The check step for the new transaction `number` (1 to count): the
// question whether to print a check, the payee, the check number and the
// printing (in the standard-transaction editor: assigning a payee). During
// automatic entry (B) the payee number it uses goes to t.entry.payee_used.
// Check printing is not built yet, so nothing happens here.
void check_step(Tally& t, int number);

}  // namespace tw

#pragma once
#include "common/files/account.h"
#include "common/files/transaction.h"

namespace tw {

struct Tally;

// The posting rule: the first account gains the amount when it is an asset
// account (money entered into it) and loses it when it is a bank account
// (money withdrawn from it); the second account loses it when it is an
// asset account and gains it when it is a bank account. So the difference
// between the asset total (row 76) and the bank total (row 77) never
// changes through posting.

// Applies transaction `number` (1 to count) to the current balances of its
// two accounts, each new balance rounded to cents (an account that is both
// the first and the second is changed twice, rounded each time); refreshes
// the cells of both accounts, recomputes rows 76 and 77 and refreshes
// theirs, and sets the changed flag.
void PostTransaction(Tally& t, int number);

// The same with every sign turned round: undoes PostTransaction.
void ReverseTransaction(Tally& t, int number);

// The balance changes alone, on an account table: direction +1 posts, -1
// reverses. Rows 76 and 77 are recomputed. An account number outside 1 to
// 75 has no balance and is passed over.
void apply_posting(AccountTable& accounts, const Transaction& transaction, int direction);

// Rows 76 and 77: the current balances of accounts 1 to 60 and 61 to 75
// added up and rounded to cents. The opening totals are left as they are.
void recompute_current_totals(AccountTable& accounts);

// Rewrites the cell of one account (1 to 77) on the account pages after its
// balance changed (tally/accounts/account_pages.cpp); other numbers have
// no cell.
void refresh_account_cells(Tally& t, int account);

}  // namespace tw

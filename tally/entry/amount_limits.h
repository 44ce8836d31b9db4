#pragma once
#include <string>

#include "common/files/account.h"
#include "common/files/amount_limit.h"
#include "common/files/transaction.h"

namespace tw {

// The largest balances TALLY keeps (typed amounts: amount_limit.h).
// Balances must stay below a million million: a double holds every cent up
// to about 9 x 10^13, so the totals of rows 76 and 77 (60 and 15 accounts)
// keep their cents as well.
inline constexpr double kBalanceLimit = 1e12;

// The message for a transaction whose posting would take a balance to the
// balance limit or beyond.
inline constexpr const char* kBalanceTooLarge =
    "A BALANCE WOULD REACH 1,000,000,000,000.00 - NOT STORED";
// The same for a change of a transaction already stored.
inline constexpr const char* kBalanceTooLargeNotChanged =
    "A BALANCE WOULD REACH 1,000,000,000,000.00 - NOT CHANGED";

// True when posting the transaction to the accounts keeps both of its
// accounts' current balances below the balance limit in size.
bool posting_fits(const AccountTable& accounts, const Transaction& transaction);

}  // namespace tw

#pragma once
#include <string>

#include "common/files/account.h"
#include "common/files/transaction.h"

namespace tw {

// The largest amounts TALLY takes. A typed amount must stay below a
// thousand million: the confirmation form and the listings show amounts
// with the picture "$$#########,.##", which has room for nine whole digits.
// Balances must stay below a million million: a double holds every cent up
// to about 9 x 10^13, so the totals of rows 76 and 77 (60 and 15 accounts)
// keep their cents as well.
inline constexpr double kAmountLimit = 1e9;
inline constexpr double kBalanceLimit = 1e12;

// The message for an amount of the limit or more.
inline constexpr const char* kAmountTooLarge = "AMOUNT MUST BE LESS THAN 1,000,000,000.00";
// The message for a transaction whose posting would take a balance to the
// balance limit or beyond.
inline constexpr const char* kBalanceTooLarge =
    "A BALANCE WOULD REACH 1,000,000,000,000.00 - NOT STORED";

// True for an amount of the limit or more in size, or one that is no
// finite number at all.
bool amount_too_large(double amount);

// True when posting the transaction to the accounts keeps both of its
// accounts' current balances below the balance limit in size.
bool posting_fits(const AccountTable& accounts, const Transaction& transaction);

}  // namespace tw

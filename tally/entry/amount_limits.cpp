/*
 * Posts the transaction to a copy of the accounts and tests the balances there, leaving the
 * caller's table as it was.
 */
#include "tally/entry/amount_limits.h"

#include <cmath>

#include "tally/accounts/posting.h"

namespace tw {

bool posting_fits(const AccountTable& accounts, const Transaction& transaction) {
    AccountTable after = accounts;
    apply_posting(after, transaction, 1);
    for (int account : {transaction.first_account, transaction.second_account}) {
        if (!is_account_number(account)) continue;
        // Negated so that a NaN balance fails too.
        if (!(std::fabs(after.at(account).current) < kBalanceLimit)) return false;
    }
    return true;
}

}  // namespace tw

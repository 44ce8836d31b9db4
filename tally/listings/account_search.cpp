/*
 * Asks for a range of accounts and lists the month's transactions that name them, opening the
 * listing only after a valid answer and closing it even when the user quits at a pause.
 */
#include "tally/listings/account_search.h"

#include <algorithm>

#include "tally/listings/list_transaction.h"
#include "tally/tally.h"

namespace tw {

std::optional<AccountRange> ask_account_range(Tally& t, bool checking) {
    Console& c = t.console;
    clear_abandon_signal(t);
    c.tab(c.message_column);
    c.print("ENTER ");
    if (checking) c.print("CHECKING ");
    c.print("ACCOUNT ");
    const NumberList answer = c.number_list();
    if (answer.first == 0 || answer.first > kAccountCount) {
        leave_abandon_signal(t);
        return std::nullopt;
    }
    // Only the first number has been checked; the last may still lie above 75 and is cut down when
    // listing.
    return AccountRange{answer.first, answer.last};
}

bool list_account_transactions(Tally& t, const AccountRange& range) {
    const int count = t.transactions.count();
    // No transaction names an account above 75.
    const int last = std::min(range.last, kAccountCount);
    // The range is walked account by account, so the output is grouped by account; a last number
    // below the first lists nothing.
    for (int a = range.first; a <= last; ++a) {
        for (int n = 1; n <= count; ++n) {
            const Transaction& r = t.transactions.at(n);
            if (r.first_account != a && r.second_account != a) continue;
            if (!list_transaction(t, n)) return false;
        }
    }
    return true;
}

void find_account_transactions(Tally& t) {
    const auto range = ask_account_range(t);
    if (!range) return;
    open_transaction_listing(t);
    list_account_transactions(t, *range);
    close_transaction_listing(t);
}

}  // namespace tw

/*
 * Asks for a range of transaction positions, fits it to the table and lists it through the shared
 * listing output.
 */
#include "tally/listings/display_transactions.h"

#include <algorithm>

#include "tally/listings/list_transaction.h"
#include "tally/tally.h"

namespace tw {

std::optional<TransactionRange> ask_transaction_range(Tally& t) {
    Console& c = t.console;
    c.tab(c.message_column);
    c.print("ENTER TRANSACTION ");
    const NumberList answer = c.number_list();
    const int count = t.transactions.count();
    // With 120 transactions, 5 to 400 becomes 5 to 120, and 300 to 400 becomes 120 to 120, which
    // lists the last one. An empty month lowers both ends to 0.
    const TransactionRange range{std::min(answer.first, count), std::min(answer.last, count)};
    if (range.first == 0) return std::nullopt;
    return range;
}

bool list_transaction_range(Tally& t, const TransactionRange& range) {
    for (int n = range.first; n <= range.last; ++n) {
        if (!list_transaction(t, n, n == range.last)) return false;
    }
    return true;
}

void display_transactions(Tally& t) {
    clear_abandon_signal(t);
    const auto range = ask_transaction_range(t);
    if (!range) return;
    open_transaction_listing(t);
    list_transaction_range(t, *range);
    close_transaction_listing(t);
}

}  // namespace tw

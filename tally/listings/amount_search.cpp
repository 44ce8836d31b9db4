/*
 * Asks for an amount, turns it into a window of amounts and lists the month's transactions inside
 * it, with the listing opened only once there is an answer to search for.
 */
#include "tally/listings/amount_search.h"

#include "tally/listings/list_transaction.h"
#include "tally/tally.h"

namespace tw {

std::optional<SearchWindow> ask_amount(Tally& t) {
    Console& c = t.console;
    clear_abandon_signal(t);
    c.tab(c.message_column);
    c.print("ENTER THE AMOUNT");
    c.double_input();
    if (c.double_value < 0) {
        leave_abandon_signal(t);
        return std::nullopt;
    }
    // The window is made from the answer as typed, not from the number tested above.
    return amount_window(c.answer);
}

bool list_amount_transactions(Tally& t, const SearchWindow& amounts) {
    const int count = t.transactions.count();
    for (int n = 1; n <= count; ++n) {
        if (!amounts.contains(t.transactions.at(n).amount)) continue;
        if (!list_transaction(t, n)) return false;
    }
    return true;
}

void get_amount_transactions(Tally& t) {
    const auto amounts = ask_amount(t);
    if (!amounts) return;
    open_transaction_listing(t);
    list_amount_transactions(t, *amounts);
    close_transaction_listing(t);
}

}  // namespace tw

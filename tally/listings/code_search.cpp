/*
 * Turns a typed search code into a window of codes, then scans the month's table and lists the
 * transactions whose code lies in it.
 */
#include "tally/listings/code_search.h"

#include "tally/listings/list_transaction.h"
#include "tally/screen/list_windows.h"
#include "tally/tally.h"

namespace tw {

SearchWindow ask_search_code(Tally& t) {
    Console& c = t.console;
    clear_abandon_signal(t);
    c.clear();
    c.tab(c.message_column);
    c.print("ENTER SEARCH CODE");
    show_search_code_window(t, kWindowForRetrieve);
    c.integer_input();
    release_search_code_window(t);
    return code_window(c.answer);
}

bool list_code_transactions(Tally& t, const SearchWindow& codes) {
    const int count = t.transactions.count();
    // Table positions start at 1, so count itself is the last one.
    for (int n = 1; n <= count; ++n) {
        if (!codes.contains(t.transactions.at(n).search_code)) continue;
        if (!list_transaction(t, n)) return false;
    }
    return true;
}

void retrieve_code_transactions(Tally& t) {
    const SearchWindow codes = ask_search_code(t);
    open_transaction_listing(t);
    // The result is dropped because a quit must still reach the close below.
    list_code_transactions(t, codes);
    close_transaction_listing(t);
}

}  // namespace tw

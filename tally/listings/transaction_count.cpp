/*
 * Prints how many transactions the table holds at the moment of the call; a count of 0 takes the
 * plural wording.
 */
#include "tally/listings/transaction_count.h"

#include "common/files/number_text.h"
#include "tally/tally.h"

namespace tw {

void show_transaction_count(Tally& t) {
    Console& c = t.console;
    const int count = t.transactions.count();
    c.new_line();
    c.tab(c.message_column);
    if (count == 1) {
        c.print_line("THERE IS 1 TRANSACTION");
    } else {
        c.print_line("THERE ARE" + number_item(count) + "TRANSACTIONS");
    }
}

}  // namespace tw

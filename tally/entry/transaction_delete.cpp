/*
 * Removes one transaction after listing it and asking for confirmation. The number comes from the
 * text behind the command letter or, without one, from a range question; the whole range is
 * listed, but only its first entry is deleted.
 */
#include "tally/entry/transaction_delete.h"

#include "tally/accounts/posting.h"
#include "tally/entry/transaction_edit.h"
#include "tally/listings/display_transactions.h"
#include "tally/listings/list_transaction.h"
#include "tally/screen/closed_banner.h"
#include "tally/tally.h"

namespace tw {

void delete_transaction(Tally& t) {
    delete_transaction(t, EntryPlace::Month);
}

void delete_transaction(Tally& t, EntryPlace place) {
    Console& c = t.console;
    if (place == EntryPlace::Month && month_closed(t)) {
        closed_period_banner(t);
        return;
    }
    TransactionRange range;
    if (const int typed = number_after_command_letter(t); typed > 0) {
        range = {typed, typed};
    } else if (auto asked = ask_transaction_range(t)) {
        range = *asked;
    } else {
        return;
    }
    const int count = t.transactions.count();
    if (count == 0) return;
    // The first number is limited before the last, because clamp needs its lower bound not above
    // its upper: with 5 entries, 7 to 9 becomes 5 to 5.
    range.first = std::min(range.first, count);
    range.last = std::clamp(range.last, range.first, count);
    const int number = range.first;

    open_transaction_listing(t, true);
    list_transaction_range(t, range);
    close_transaction_listing(t);

    c.begin_line();
    c.new_line();
    c.tab(c.message_column);
    c.print("DO YOU WANT TO DELETE THIS TRANSACTION  [Y]");
    c.single_key();
    if (!(c.answer.empty() || c.answer == "Y" || c.answer == "y")) return;
    c.new_line();

    // Must come before the erase, after which this number belongs to the following entry.
    if (place == EntryPlace::Month) ReverseTransaction(t, number);
    t.transactions.erase(number);
    t.changed = true;
}

}  // namespace tw

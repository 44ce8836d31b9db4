#pragma once
#include <cstdint>
#include <string>

#include "common/files/transaction.h"

namespace tw {

struct Tally;

// Where the insert command runs: on the month in accounting work, or on a
// standard-transaction list inside the standard-transaction editor. In the
// editor the check step assigns a payee instead of printing a check, and
// "N" at the confirmation ends the command instead of starting the next
// entry; everything else is the same code.
enum class EntryPlace { Month, StandardEditor };

// The working state of transaction entry, kept between its steps and read
// by the check step.
struct EntryState {
    // The new transaction, built field by field; it becomes entry count + 1
    // of the transaction table only when it is stored.
    Transaction slot;
    // The failing check of the last free-form line: 0 none, 1 amount, 2
    // first account, 3 second account.
    int error = 0;
    EntryPlace place = EntryPlace::Month;
    // Automatic entry of a standard list (B) is running: storing returns to
    // it instead of starting the next entry.
    bool automatic = false;
    // Set by "Q" at the confirmation during B.
    bool quit_automatic = false;
    // During B: the payee number of the current list entry as read, and as
    // finally used (the check step may change it).
    std::int16_t payee_read = 0;
    std::int16_t payee_used = 0;
    // The payee window has been shown for this transaction (check step).
    bool payee_window_shown = false;
    // The check step asks for the payee even when a standard entry names one.
    bool force_payee_question = false;
};

// How the store-and-confirm step ended.
enum class Confirmation {
    Stored,     // stored, posted, and the check step run when it applies
    NotStored,  // "N" (or, during B, the replacement line left empty)
    Quit,       // "Q" during B: automatic entry stops
};

// The insert command (I): enters transactions one after another, in free
// form or field by field (bit 16 of parameter slot 20), until the user
// quits. A closed month refuses it with the closed-period banner; a full
// transaction table with the maximum message.
void insert_transactions(Tally& t);
void insert_transactions(Tally& t, EntryPlace place);

// Starts a new transaction in the slot: every field empty, the per-
// transaction flags of the check step cleared.
void begin_new_transaction(Tally& t);

// Shows the slot's transaction, asks "IS THE TRANSACTION OKAY" and, on
// yes, stores it as entry count + 1, posts it and runs the check step.
// During B (t.entry.automatic) "A" changes the amount and "Q" quits.
Confirmation store_and_confirm(Tally& t);

// "YOU HAVE THE MAXIMUM NUMBER OF TRANSACTIONS PERMITTED FOR A MONTH" from
// row 10, the hint to raise the limit, and a key.
void maximum_transactions_message(Tally& t);

// The label an account carries in a transaction: "ENTER INTO    " or
// "WITHDRAW FROM " by the posting rule (asset accounts gain as the first
// account, bank accounts as the second).
const char* account_label(int account, bool first);

// The mode switch typed at an input mode's first input: "*" flips between
// free form and prompted mode and shows the hint again, "***" switches the
// hint off or on; both set the changed flag so that CONTROL is saved. Any
// other text beginning with "*" changes nothing.
void switch_input_mode(Tally& t, const std::string& answer);

}  // namespace tw

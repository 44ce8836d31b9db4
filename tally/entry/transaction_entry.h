#pragma once
#include <cstdint>
#include <string>

#include "common/files/transaction.h"
#include "tally/entry/entry_state.h"

namespace tw {

struct Tally;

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

#pragma once
#include "tally/entry/transaction_entry.h"

namespace tw {

struct Tally;

// The delete command (D): shows the transaction (and the rest of the range
// typed) on the screen whatever the output selection, asks "DO YOU WANT TO
// DELETE THIS TRANSACTION  [Y]", and removes it, the later entries moving
// up. In accounting work its posting is undone first; a closed month
// refuses the command. In the standard-transaction editor nothing is
// posted.
void delete_transaction(Tally& t);
void delete_transaction(Tally& t, EntryPlace place);

}  // namespace tw

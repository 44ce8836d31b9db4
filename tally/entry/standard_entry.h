#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

struct Tally;

// One list entry handled by a run of automatic entry: its payee number as
// read from the list and as used (the check step may choose another payee
// or add one).
struct HandledEntry {
    std::int16_t payee_read = 0;
    std::int16_t payee_used = 0;
};

// The automatic entry command (B): the user chooses one of the three
// standard-transaction lists and every entry of it is offered in turn for
// entry into the month, with "A" to change the amount and "Q" to stop.
// When a payee changed for any entry handled, the list file is rewritten
// with the payees used.
void enter_standard_transactions(Tally& t);

// True when a handled entry's payee was changed.
bool payees_changed(const std::vector<HandledEntry>& handled);

// Rewrites the list file `list_name` in place ("UPDATING FILE " and the
// name at the message column): entry k (from 1) of `handled` gets its
// payee number as used; entries not handled keep theirs.
void rewrite_standard_list(Tally& t, const std::string& list_name,
                           const std::vector<HandledEntry>& handled);

}  // namespace tw

#pragma once
#include "tally/tally.h"

namespace tw {

// N, NAME AN ACCOUNT: refused in a closed month; otherwise asks the account
// (1 to 75, anything else ends the command) and its name, of which the
// first 11 characters are kept. Sets the changed flag and rewrites the
// account's cell on its page.
void name_account(Tally& t);

// C, CHANGE DATE: asks the new working date with the date prompt (Enter
// alone takes today) and redraws the status line when it is on.
void change_date(Tally& t);

}  // namespace tw

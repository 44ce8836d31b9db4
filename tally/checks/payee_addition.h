#pragma once
#include "common/files/payee_list.h"

namespace tw {

struct Tally;

// Adds the payee just typed during check printing (the scratch entry 0:
// its name and memo) to the payee list as a new last entry, and returns
// the new entry's number; 0 when nothing was added.
//
// - A full list takes nothing, silently.
// - Inside the standard-transaction editor (main-menu selection 3) the
//   payee is always added, without a question.
// - Otherwise row 15 is blanked from column 10 and "DO YOU WANT THIS PAYEE
//   ENTERED INTO THE PAYEE FILE  [Y]" is shown at row 15, column 10 with a
//   single-key answer; Enter, "Y" or "y" adds, any other answer does not.
//   The cursor is then at the start of row 16.
//
// An empty memo is stored as one blank. Adding sets t.list_changed, which
// stays set until PAYEES is written: by the accounting save (Q, X, U and
// the month close), by Q and X of the standard-transaction editor, or when
// the payee editor is next left. Nothing else writes PAYEES, so a caller
// elsewhere that adds a payee must see that one of those follows.
int add_typed_payee(Tally& t, const Payee& typed);

}  // namespace tw

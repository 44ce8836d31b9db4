#pragma once
#include "edit/check_editor.h"

namespace tw {

// The start: function keys, PAYEES (at most 300 payees), CONTROL (as many
// parameters as its count says), the screen in CONTROL's colours and the
// title block.
void start_up(CheckEditor& e);

// "ENTER CHECKING ACCOUNT NUMBER  (61,75)  [QUIT]": 0 (empty, or not a
// number) saves and leaves; 61 to 75 becomes the current account, its
// layout is loaded (or started new) and the account is marked as a
// checking account.
void choose_account(CheckEditor& e);

}  // namespace tw

#pragma once
#include "edit/check_editor.h"

namespace tw {

// "6 - CANCEL A CHECKING ACCOUNT": the account's mark in CONTROL becomes 0
// and, when the user wants, its layout file is deleted; CONTROL is written
// at once. Cancelling the current account restarts TLY_EDIT.
void cancel_checking_account(CheckEditor& e);

}  // namespace tw

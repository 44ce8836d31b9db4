#pragma once
#include <string>

#include "common/checks/check_layout.h"
#include "common/files/payee_list.h"

namespace tw {

// What check printing keeps for the whole run of TALLY.
struct CheckState {
    // The one layout in memory and the checking account it was read for
    // (0: none read yet). It is read again only when a check is handled
    // for another account.
    CheckLayout layout;
    int layout_account = 0;
    // The account's layout could not be used (its file is missing or
    // damaged): nothing is printed for that account until another
    // account's layout has been read.
    bool no_layout = false;
    // The last check number of layout_account, loaded with the layout and
    // written back to its parameter slot at every check-number question.
    int last_check_number = 0;

    // The check being written: the working payee (the name and memo
    // printed), the list number of the payee chosen (what the standard
    // editor and B store), whether the name was typed as a new one, the
    // amount and the check number.
    Payee payee{"", ""};
    int payee_in_use = 0;
    bool new_name = false;
    double amount = 0;
    int check_number = 0;
};

}  // namespace tw

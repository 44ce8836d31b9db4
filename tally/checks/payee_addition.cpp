/*
 * Appends a typed payee to the list in memory, after a question unless main-menu selection 3 is
 * running, and marks the list as changed.
 */
#include "tally/checks/payee_addition.h"

#include "tally/tally.h"

namespace tw {

int add_typed_payee(Tally& t, const Payee& typed) {
    if (t.payees.full()) return 0;
    if (t.selection != 3) {
        Console& c = t.console;
        c.screen.blank(15, 10, 71);
        c.locate(15, 10);
        c.print("DO YOU WANT THIS PAYEE ENTERED INTO THE PAYEE FILE  [Y]");
        c.single_key();
        const std::string& a = c.answer;
        if (!(a.empty() || a == "Y" || a == "y")) return 0;
    }
    t.payees.append(Payee{typed.name, typed.memo.empty() ? std::string(" ") : typed.memo});
    t.payee_numbering.appended();
    t.list_changed = true;
    // The new entry is last and numbering starts at 1, so the count is its number.
    return t.payees.count();
}

}  // namespace tw

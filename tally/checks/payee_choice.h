#pragma once
#include <string_view>

#include "common/files/payee_list.h"

namespace tw {

struct Tally;

// Chooses the payee of a check into t.checks: the working payee (name and
// memo) and, for a payee of the list, its number in use.
//
// During automatic entry (B) a standard entry's payee number that names a
// payee of the list is taken without the payee question, unless the
// question is forced (t.entry.force_payee_question). Otherwise the payee
// window is shown (once per transaction) and "MAKE THE CHECK PAYABLE TO
// (= to Search)" asks for
//   - "=" and a text: the first payee whose name holds the text in any
//     case, offered with "IS THE TOP LINE THE PAYEE (Q to QUIT)  [Y]";
//     another key goes on to the next one;
//   - a number: that payee of the list (asked again outside the list);
//   - anything else: the name of a new payee, with "ENTER REFERENCE" for
//     its memo;
//   - "Q": no payee.
// Then "MAKE CHECK PAYABLE TO:" and "REMARKS ARE:" are shown with "OKAY
// (Enter R to change REMARKS)  [Y]"; "R" asks the reference again. A new
// name is offered for the payee list when it is confirmed (added without
// the question in the standard-transaction editor); once added, its number
// is the number in use.
//
// False when the user said "Q" or refused the confirmation: the payee
// question is then forced for this transaction and the caller asks the
// check question again.
bool choose_payee(Tally& t);

// Puts the payee window away once the payee is chosen (or none is): its
// scrolling keys are switched off and, when it was shown for this
// transaction, its rows (17 to 25) are cleared for what follows.
void put_payee_window_away(Tally& t);

// The first payee from `from` on whose name, with the letters a to z made
// capitals, holds `wanted` (already in capitals); 0 when there is none.
int find_payee(const PayeeList& payees, std::string_view wanted, int from);

}  // namespace tw

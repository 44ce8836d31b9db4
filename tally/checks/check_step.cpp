/*
 * Decides whether a new transaction gets a check step and carries that step out. The question and
 * the payee choice repeat until the user declines or a payee is chosen. After that, assigning
 * stores the payee number in the transaction, while printing loads the layout, asks the number and
 * prints, in that order.
 */
#include "tally/checks/check_step.h"

#include "common/files/account.h"
#include "tally/checks/check_numbers.h"
#include "tally/checks/check_printing.h"
#include "tally/checks/check_question.h"
#include "tally/checks/payee_choice.h"
#include "tally/tally.h"

namespace tw {

bool takes_check_step(const Tally& t, const Transaction& transaction) {
    const int account = transaction.first_account;
    // The account test comes first so that the slot index stays in range: account 63 reads slot 3.
    return is_bank_account(account) && t.params.slot(account - kLastAssetAccount) > 0;
}

void check_step(Tally& t, int number) {
    EntryState& e = t.entry;
    CheckState& k = t.checks;
    const bool assign = e.place == EntryPlace::StandardEditor;
    // A new name left out of the payee list keeps the payee the entry had.
    k.payee_in_use = e.automatic ? e.payee_read : 0;
    for (;;) {
        if (!ask_check_question(t, assign)) {
            put_payee_window_away(t);
            if (assign) return;
            Transaction& tr = t.transactions.at(number);
            // Loading comes before the question because it also sets the last check number, from
            // which the next one is offered.
            load_check_layout_of(t, tr.first_account);
            ask_check_number(t, tr.first_account, &tr);
            return;
        }
        // A payee choice that gives false leads back to the question, where the user can still
        // answer no.
        if (choose_payee(t)) break;
    }
    Transaction& tr = t.transactions.at(number);
    if (e.automatic) e.payee_used = static_cast<std::int16_t>(k.payee_in_use);
    if (assign) {
        tr.number = static_cast<std::int16_t>(k.payee_in_use);
        return;
    }
    put_payee_window_away(t);
    k.amount = tr.amount;
    load_check_layout_of(t, tr.first_account);
    ask_check_number(t, tr.first_account, &tr);
    // Without a usable layout the number has still been asked and recorded; only the printing is
    // left out.
    if (!k.no_layout) print_check(t, tr.date);
}

}  // namespace tw

#include "tally/checks/print_command.h"

#include <cmath>

#include "common/files/account.h"
#include "common/files/amount_limit.h"
#include "common/files/number_text.h"
#include "tally/checks/check_numbers.h"
#include "tally/checks/check_printing.h"
#include "tally/checks/check_question.h"
#include "tally/checks/payee_choice.h"
#include "tally/listings/account_search.h"
#include "tally/listings/listings_state.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kLeftMargin = 10;

// The amount of the check, rounded to cents; 0 when the user ends.
// Amounts below 0 or of the typed-amount limit and more are asked again.
double ask_check_amount(Tally& t) {
    Console& c = t.console;
    for (;;) {
        c.new_line();
        c.tab(kLeftMargin);
        c.print("ENTER AMOUNT OF CHECK");
        const std::optional<double> typed = c.amount_input();
        const double amount = RoundCents(typed.value_or(0));
        if (!typed || amount_too_large(amount)) {
            // No amount, or more than a transaction may hold: said, and
            // asked again.
            c.beep();
            c.tab(kLeftMargin);
            c.print_line(typed ? kAmountTooLarge : kAmountNotUnderstood);
            continue;
        }
        if (amount == 0) return 0;
        if (amount > 0) return amount;
    }
}

int ask_checking_account(Tally& t) {
    Console& c = t.console;
    for (;;) {
        const auto range = ask_account_range(t, true);
        if (range && is_bank_account(range->first)) {
            clear_abandon_signal(t);
            return range->first;
        }
        c.new_line();
        c.tab(kLeftMargin);
        c.print_line("THE ACCOUNT NUMBER MUST BE A BANK ACCOUNT NUMBER  61-75");
    }
}

}  // namespace

void print_check_command(Tally& t) {
    Console& c = t.console;
    CheckState& k = t.checks;
    c.clear();
    // The screen is new: the payee window is shown again.
    t.entry.payee_window_shown = false;
    t.entry.force_payee_question = false;
    k.payee_in_use = 0;
    while (!choose_payee(t)) {
        if (!ask_check_question(t, false)) {
            put_payee_window_away(t);
            return;
        }
    }
    put_payee_window_away(t);
    k.amount = ask_check_amount(t);
    if (k.amount == 0) return;
    const int account = ask_checking_account(t);
    load_check_layout_of(t, account);
    k.check_number = 0;
    if (k.layout.prints(kFeatureCheckNumber)) ask_check_number(t, account, nullptr);
    if (!k.no_layout) print_check(t, t.working_date);
}

}  // namespace tw

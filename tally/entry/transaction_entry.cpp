#include "tally/entry/transaction_entry.h"

#include <cmath>
#include <string_view>

#include "common/checks/picture_format.h"
#include "common/dates/day_number.h"
#include "common/files/account.h"
#include "common/files/number_text.h"
#include "common/files/search_code_list.h"
#include "tally/accounts/posting.h"
#include "tally/checks/check_step.h"
#include "tally/entry/amount_limits.h"
#include "tally/entry/free_form_parser.h"
#include "tally/screen/closed_banner.h"
#include "tally/screen/list_windows.h"
#include "tally/tally.h"

namespace tw {

namespace {

// Option bits of parameter slot 20.
constexpr int kFreeFormBit = 16;
// This bit hides the hint when set, so a parameter of 0 gives prompted mode with the hint shown.
constexpr int kNoHintBit = 32;

constexpr const char* kAmountPicture = "$$#########,.##";
constexpr const char* kAccountPicture = "####  ";
constexpr const char* kCodePicture = "######";

// Prompted mode: the row of the messages about account numbers, and the
// column where the account answers are typed.
constexpr int kErrorRow = 21;
constexpr int kAccountAnswerColumn = 67;

bool free_form_mode(const Tally& t) {
    return (t.params.slot(20) & kFreeFormBit) != 0;
}

bool hint_shown(const Tally& t) {
    return (t.params.slot(20) & kNoHintBit) == 0;
}

void put(Tally& t, int row, int col, std::string_view text) {
    t.console.locate(row, col);
    t.console.print(text);
}

void clear_row(Tally& t, int row, int from_col = 1) {
    t.console.service.clear_window(0, row, from_col, row);
}

// Accepts the capital or its small letter: for Q, 'Q' - 'A' + 'a' is q. Longer answers do not
// match.
bool is_answer(const std::string& answer, char capital) {
    return answer.size() == 1 && (answer[0] == capital || answer[0] == capital - 'A' + 'a');
}

bool begins_with_star(const std::string& answer) {
    return !answer.empty() && answer[0] == '*';
}

std::string account_name(const Tally& t, int account) {
    return is_account_number(account) ? t.accounts.at(account).name : std::string();
}

// Shows the number the transaction will get when stored, since new entries go to the end: with 12
// in the table it is 13.
std::string entering_text(const Tally& t) {
    return "ENTERING TRANSACTION #" + number_item(t.transactions.count() + 1);
}

// How an input form ended.
enum class FormEnd {
    Ready,   // the slot holds a transaction that passed the checks
    Quit,    // the user left the form; the screen is cleared
    Switch,  // the first input began with "*"
};

// The starting value is Quit, so a result that was not filled in does not count as a ready
// transaction.
struct FormResult {
    FormEnd end = FormEnd::Quit;
    std::string answer;  // the input that ended the form
};

// --- free-form mode ---

void draw_free_form_form(Tally& t) {
    put(t, 3, 14, "$      ASSET");
    put(t, 4, 11, std::string("AMOUNT   IN OUT     COMMENT     ") + t.delimiter + " SEARCH CODE");
    put(t, 8, 21, "BANK");
    put(t, 9, 20, "OUT IN");
}

void show_entry_error(Tally& t, int error) {
    // The longer message of a too large amount leaves no part of an older
    // one behind.
    t.console.screen.blank(1, 10, 55);
    put(t, 1, 10, entry_error_text(error, t.entry.slot.amount) + "   REENTER");
}

void fill_slot(Tally& t, const FreeFormFields& f) {
    Transaction& s = t.entry.slot;
    s.amount = f.amount;
    s.first_account = f.first_account;
    s.second_account = f.second_account;
    s.date = static_cast<std::int16_t>(t.working_date);
    s.comment = f.comment;
    s.number = 0;
    s.search_code = f.search_code;
    s.cleared = ' ';
}

// Reads free-form lines until one passes the checks. `may_switch`: a line
// beginning with "*" switches the input mode (not while a standard entry's
// line is retyped).
FormResult free_form_entry(Tally& t, bool may_switch) {
    Console& c = t.console;
    EntryState& e = t.entry;
    for (;;) {
        if (may_switch && hint_shown(t)) {
            put(t, 12, 3, "ENTER * AND RETURN TO SWITCH TO PROMPTED INPUT MODE");
        }
        show_search_code_window(t, kWindowDuringWork);
        put(t, 6, 3, "[QUIT]");
        c.line_input();
        const std::string line = c.answer;
        if (may_switch && begins_with_star(line)) return {FormEnd::Switch, line};
        clear_row(t, 12, 3);
        if (line.empty()) {
            c.clear();
            switch_off_search_code_window_keys(t);
            return {FormEnd::Quit, line};
        }
        // The error of the line before still covers the heading on row 1, so the heading is
        // written back before the new line is judged.
        if (e.error != 0) {
            c.screen.blank(1, 10, 55);
            put(t, 1, 10, entering_text(t));
        }
        const FreeFormFields f = parse_free_form(line, t.delimiter);
        if (f.search_code_overflow) {
            c.message_line("SEARCH CODE MUST BE LESS THAN 32768");
        }
        // Done for refused lines too, before the error is looked at, because the error text is
        // made from the amount in the slot.
        fill_slot(t, f);
        e.error = f.error;
        if (f.error == 0) return {FormEnd::Ready, line};
        show_entry_error(t, f.error);
        c.screen.blank(6, 9, 70);
        // A message left below the input line belongs to the line refused.
        clear_row(t, 7);
    }
}

// --- prompted mode ---

const char* range_message(bool wants_asset) {
    return wants_asset ? "ASSET ACCOUNT NUMBER MUST BE BETWEEN 1 AND 60."
                       : "BANK ACCOUNT NUMBER MUST BE BETWEEN 61 AND 75.";
}

// One set of two account questions from `row`: the first wants an asset
// account when `first_wants_asset`, the second the other kind. Enter (or
// any value below 1) skips a question. Returns the account, or 0 when the
// user quit with "Q".
int ask_account_set(Tally& t, int row, bool first_wants_asset) {
    Console& c = t.console;
    for (;;) {
        for (int q = 0; q < 2; ++q) {
            const int question_row = row + q;
            // The comparison swaps the kinds for the second question: the set at row 15 asks for
            // asset then bank, the one at row 18 for bank then asset.
            const bool wants_asset = (q == 0) == first_wants_asset;
            for (;;) {
                c.locate(question_row, kAccountAnswerColumn);
                c.max_length = 2;
                c.integer_input();
                const int v = c.int_value;
                if (v < 1) break;
                // Values below 1 have already left the loop, so an asset account needs only the
                // upper limit tested: 60 passes and 61 is refused.
                if (wants_asset ? v <= kLastAssetAccount : is_bank_account(v)) return v;
                c.locate(kErrorRow, c.message_column);
                c.beep();
                c.print(range_message(wants_asset));
                c.print("  PRESS RETURN");
                c.single_key();
                clear_row(t, kErrorRow);
                put(t, question_row, kAccountAnswerColumn, "    ");
            }
        }
        // Reached only when both questions were skipped. Any answer but Q blanks both answers and
        // begins the set again.
        c.locate(kErrorRow, c.message_column);
        c.beep();
        c.print("YOU MUST ENTER AN ACCOUNT NUMBER. PRESS RETURN TO REENTER (Q=QUIT)");
        c.single_key();
        if (is_answer(c.answer, 'Q')) return 0;
        clear_row(t, kErrorRow);
        put(t, row, kAccountAnswerColumn, "    ");
        put(t, row + 1, kAccountAnswerColumn, "    ");
    }
}

std::string account_text(const Tally& t, int account, bool first) {
    return account_label(account, first) + FormatPicture(kAccountPicture, account) +
           account_name(t, account);
}

FormResult quit_prompted_form(Tally& t, FormEnd end, const std::string& answer) {
    t.console.clear();
    switch_off_search_code_window_keys(t);
    return {end, answer};
}

FormResult prompted_entry(Tally& t) {
    Console& c = t.console;
    Transaction& s = t.entry.slot;
    s.date = static_cast<std::int16_t>(t.working_date);
    if (hint_shown(t)) {
        put(t, 8, 10, "ENTER * & RETURN TO SWITCH TO FREE FORM INPUT MODE");
        put(t, 10, 10, "or ");
    }
    std::string answer;
    double amount = 0;
    for (;;) {
        put(t, 10, 13, "ENTER AMOUNT  [QUIT]");
        const std::optional<double> typed = c.amount_input();
        answer = c.answer;
        amount = RoundCents(typed.value_or(0));
        if (begins_with_star(answer)) return quit_prompted_form(t, FormEnd::Switch, answer);
        // Nothing, 0 or a negative amount leaves the form.
        if (typed && !(amount >= 0.005)) return quit_prompted_form(t, FormEnd::Quit, answer);
        if (typed && !amount_too_large(amount)) break;
        // No amount, or a sum too large for one, is refused like an account
        // number out of its range, and the amount is asked again.
        c.locate(kErrorRow, c.message_column);
        c.beep();
        c.print(typed ? kAmountTooLarge : kAmountNotUnderstood);
        c.print("  PRESS RETURN");
        c.single_key();
        clear_row(t, kErrorRow);
        clear_row(t, 10, 13);
    }
    s.amount = amount;
    put(t, 1, 40, FormatPicture(kAmountPicture, amount));
    clear_row(t, 8);

    clear_row(t, 10);
    put(t, 10, 6, "ENTER AN ACCOUNT NUMBER FOR EACH OF THE FOLLOWING 2 SETS OF PROMPTS:");
    put(t, 12, 6, "PRESS RETURN TO SKIP THE FIRST OPTION IN A SET");
    put(t, 15, 10, "ENTER ASSET ACCOUNT NUMBER (1-60)  TO DEPOSIT  MONEY INTO");
    put(t, 16, 6, "or  ENTER BANK  ACCOUNT NUMBER (61-75) TO WITHDRAW MONEY FROM");
    put(t, 18, 10, "ENTER BANK  ACCOUNT NUMBER (61-75) TO DEPOSIT  MONEY INTO");
    put(t, 19, 6, "or  ENTER ASSET ACCOUNT NUMBER (1-60)  TO WITHDRAW MONEY FROM");

    s.first_account = ask_account_set(t, 15, true);
    if (s.first_account == 0) return quit_prompted_form(t, FormEnd::Quit, c.answer);
    s.second_account = ask_account_set(t, 18, false);
    if (s.second_account == 0) return quit_prompted_form(t, FormEnd::Quit, c.answer);

    c.service.clear_window(0, 10, 1, 19);
    put(t, 2, 10, account_text(t, s.first_account, true));
    put(t, 3, 10, account_text(t, s.second_account, false));

    put(t, 5, 10, "ENTER A COMMENT");
    c.line_input();
    s.comment = c.answer;

    show_search_code_window(t, kWindowDuringWork);
    put(t, 6, 10, "ENTER A SEARCH CODE");
    c.integer_input();
    s.search_code = c.int_value;

    s.number = 0;
    s.cleared = ' ';
    return {FormEnd::Ready, answer};
}

// --- store and confirm ---

void show_confirmation_form(Tally& t) {
    const Transaction& s = t.entry.slot;
    ScreenService& service = t.console.service;
    // The old values are blanked first, because the form is drawn again after a changed amount or
    // a retyped line, and a shorter text would leave the end of a longer one standing.
    service.clear_window(0, 8, 16, 9);
    service.clear_window(0, 10, 21, 11);
    put(t, 8, 4, FormatPicture(kAmountPicture, s.amount));
    put(t, 8, 21,
        account_label(s.first_account, true) + FormatPicture(kAccountPicture, s.first_account) +
            " " + account_name(t, s.first_account));
    put(t, 8, 56, short_date(s.date));
    put(t, 9, 21,
        account_label(s.second_account, false) + FormatPicture(kAccountPicture, s.second_account) +
            " " + account_name(t, s.second_account));
    put(t, 10, 21,
        "SEARCH CODE " + FormatPicture(kCodePicture, s.search_code) + "   " +
            search_code_name(t.search_codes, s.search_code));
    put(t, 11, 21, s.comment);
}

// The refusal of a transaction that would take a balance too far: the
// message on the question's row, the pause, and nothing changed.
Confirmation refuse_balance_too_large(Tally& t) {
    Console& c = t.console;
    clear_row(t, 13);
    c.locate(13, c.message_column);
    message_pause_erase(t, kBalanceTooLarge);
    return Confirmation::NotStored;
}

// The order matters: the balances are tested before the table is touched, the entry is appended so
// that it has a number, and the posting and the check step then work by that number. The cleared
// flag is set on a copy, which leaves the slot as it was confirmed.
Confirmation store(Tally& t) {
    Transaction tr = t.entry.slot;
    tr.cleared = ' ';
    if (!posting_fits(t.accounts, tr)) return refuse_balance_too_large(t);
    // Entry never starts with the table full, so there is room.
    if (!t.transactions.append(tr)) return Confirmation::NotStored;
    const int number = t.transactions.count();
    PostTransaction(t, number);
    if (takes_check_step(t, tr)) check_step(t, number);
    return Confirmation::Stored;
}

// "A" during B: a new amount. True when the transaction then passes the
// checks; otherwise its error line is shown and the free-form line
// replaces the whole transaction: false when that line was left empty.
bool change_amount(Tally& t) {
    Console& c = t.console;
    EntryState& e = t.entry;
    std::optional<double> typed;
    for (bool refused = false;; refused = true) {
        put(t, 15, c.message_column, "ENTER AMOUNT");
        typed = c.amount_input();
        if (typed) {
            if (refused) clear_row(t, 16);
            break;
        }
        // No amount: said below the question, which is asked again.
        clear_row(t, 16);
        put(t, 16, c.message_column, kAmountNotUnderstood);
        clear_row(t, 15, c.message_column);
    }
    e.slot.amount = RoundCents(*typed);
    const int error = entry_error(e.slot.amount, e.slot.first_account, e.slot.second_account);
    if (error == 0) return true;
    e.error = error;
    show_entry_error(t, error);
    c.service.clear_window(0, 2, 1, 25);
    draw_free_form_form(t);
    // In free-form mode the line comes with the hint that I shows after the
    // same error, and "*" switches to the prompted form for this entry as
    // it does there.
    FormResult form = free_form_entry(t, free_form_mode(t));
    while (form.end == FormEnd::Switch) {
        switch_off_search_code_window_keys(t);
        switch_input_mode(t, form.answer);
        c.clear();
        e.error = 0;
        put(t, 1, c.message_column, entering_text(t));
        if (free_form_mode(t)) {
            draw_free_form_form(t);
            form = free_form_entry(t, true);
        } else {
            form = prompted_entry(t);
        }
    }
    return form.end == FormEnd::Ready;
}

}  // namespace

// Follows the posting rule, in which an asset account gains as the first account and a bank
// account gains as the second. So 5 as first or 65 as second reads ENTER INTO, and 65 as first or
// 5 as second reads WITHDRAW FROM.
const char* account_label(int account, bool first) {
    const bool asset = account <= kLastAssetAccount;
    return asset == first ? "ENTER INTO    " : "WITHDRAW FROM ";
}

// One star changes the mode and brings the hint back: bits of 48 become 0, and 0 becomes 16. Three
// stars only toggle the hint, 16 to 48 and back. Another text that begins with a star changes
// nothing, and the insert loop shows the same form again.
void switch_input_mode(Tally& t, const std::string& answer) {
    std::int16_t& bits = t.params.slot(20);
    if (answer == "*") {
        bits = static_cast<std::int16_t>((bits ^ kFreeFormBit) & ~kNoHintBit);
        t.changed = true;
    } else if (answer == "***") {
        bits = static_cast<std::int16_t>(bits ^ kNoHintBit);
        t.changed = true;
    }
}

void maximum_transactions_message(Tally& t) {
    Console& c = t.console;
    c.locate(10, c.message_column);
    c.print_line("YOU HAVE THE MAXIMUM NUMBER OF TRANSACTIONS PERMITTED FOR A MONTH");
    increase_limit_pause(t);
}

// Must run before the slot is filled, as it throws the old contents away. The error number and the
// payee numbers in the entry state are not touched.
void begin_new_transaction(Tally& t) {
    EntryState& e = t.entry;
    e.slot = Transaction{};
    e.payee_window_shown = false;
    e.force_payee_question = false;
}

// Works in two loops: an unknown key repeats only the question, while an accepted new amount draws
// the whole form again. A and Q count only in automatic mode and are unknown keys otherwise.
// Quitting is told twice, by the result and by quit_automatic, which is what the automatic entry
// loop reads.
Confirmation store_and_confirm(Tally& t) {
    Console& c = t.console;
    EntryState& e = t.entry;
    for (;;) {
        show_confirmation_form(t);
        bool show_again = false;
        while (!show_again) {
            put(t, 13, c.message_column, "IS THE TRANSACTION OKAY");
            if (e.automatic) {
                put(t, 14, c.message_column, "(A TO CHANGE AMOUNT, Q TO QUIT AUTO INPUT)");
            }
            c.print("  [Y]      ");
            // The six blanks wipe out an earlier answer, and going back six columns puts the
            // cursor right behind the [Y].
            c.locate(c.screen.row(), c.screen.col() - 6);
            c.service.clear_window(0, 15, 9, 25);
            switch_off_payee_window_keys(t);
            switch_off_search_code_window_keys(t);
            c.single_key();
            const std::string answer = c.answer;
            if (answer.empty() || is_answer(answer, 'Y')) return store(t);
            if (is_answer(answer, 'N')) return Confirmation::NotStored;
            if (e.automatic && is_answer(answer, 'Q')) {
                e.quit_automatic = true;
                return Confirmation::Quit;
            }
            if (e.automatic && is_answer(answer, 'A')) {
                // No valid transaction came out of the change, so this entry is passed over and
                // automatic entry goes on with the next one.
                if (!change_amount(t)) return Confirmation::NotStored;
                show_again = true;
            }
        }
    }
}

void insert_transactions(Tally& t) {
    insert_transactions(t, EntryPlace::Month);
}

void insert_transactions(Tally& t, EntryPlace place) {
    Console& c = t.console;
    EntryState& e = t.entry;
    // Puts the former place back on every return from the loop, so the setting of this call does
    // not outlast it.
    struct PlaceScope {
        EntryState& e;
        EntryPlace saved;
        ~PlaceScope() { e.place = saved; }
    } scope{e, e.place};
    e.place = place;

    for (;;) {
        if (month_closed(t)) {
            closed_period_banner(t);
            return;
        }
        c.clear();
        e.error = 0;
        // Tested before each form, since each stored transaction can fill the table and store
        // counts on there being room.
        if (t.transactions.full()) {
            maximum_transactions_message(t);
            return;
        }
        begin_new_transaction(t);
        put(t, 1, c.message_column, entering_text(t));
        FormResult form;
        if (free_form_mode(t)) {
            draw_free_form_form(t);
            form = free_form_entry(t, true);
        } else {
            form = prompted_entry(t);
        }
        if (form.end == FormEnd::Switch) {
            // After a star free_form_entry returns with the keys of the search code window still
            // on, so they are switched off here; for the prompted form this repeats the call.
            switch_off_search_code_window_keys(t);
            switch_input_mode(t, form.answer);
            continue;
        }
        if (form.end == FormEnd::Quit) return;
        const Confirmation done = store_and_confirm(t);
        // In the month, a refused or unconfirmed transaction leads to the next empty form; in the
        // list editor it ends the command.
        if (done == Confirmation::NotStored && e.place == EntryPlace::StandardEditor) return;
    }
}

}  // namespace tw

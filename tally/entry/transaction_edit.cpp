/*
 * Shows one transaction as a numbered form and changes the chosen fields in place until the user
 * quits. In month work a new amount or account takes the old posting out, alters the entry and
 * posts it again, unless a balance would reach its limit; then the old entry is put back. The
 * other fields leave the balances alone, and the standard-transaction editor posts nothing. A
 * closed month admits only the fields that do not affect balances or the date.
 */
#include "tally/entry/transaction_edit.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/checks/picture_format.h"
#include "common/dates/day_number.h"
#include "common/files/account.h"
#include "common/files/number_text.h"
#include "common/files/search_code_list.h"
#include "tally/entry/amount_limits.h"
#include "tally/screen/list_windows.h"
#include "tally/accounts/posting.h"
#include "tally/screen/closed_banner.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kLabelColumn = 10;
constexpr int kValueColumn = 36;
constexpr int kNumberColumn = 35;  // numbers have a blank in front
constexpr int kAccountColumn = 30;
constexpr int kCommentLabelEnd = kLabelColumn + 10;  // "5 - COMMENT" ends here
constexpr const char* kOnlyFieldsFiveToEight = "ONLY EDIT FIELDS 5,6,7,8 MAY BE CHANGED";

void put(Tally& t, int row, int col, std::string_view text) {
    t.console.locate(row, col);
    t.console.print(text);
}

// Decides both whether the form shows field 8 and whether the field question accepts it, so the
// two cannot disagree.
bool offers_cleared_flag(const Transaction& r) {
    return is_bank_account(r.first_account) || is_bank_account(r.second_account);
}

// An account number outside the valid range yields an empty name instead of being used to index
// the table.
std::string account_name(const Tally& t, int account) {
    return is_account_number(account) ? t.accounts.at(account).name : std::string();
}

// Field n stands on row n + 1, so the eight fields end on row 9 and the questions on row 11 stay
// clear of them.
void show_edit_form(Tally& t, const Transaction& r, EntryPlace place) {
    put(t, 2, kLabelColumn, "1 - AMOUNT");
    put(t, 2, edit_form_amount_column(r.amount), FormatPicture("#######,.##", r.amount));
    put(t, 3, kLabelColumn, std::string("2 - ") + account_label(r.first_account, true));
    put(t, 3, kAccountColumn, number_item(r.first_account));
    put(t, 3, kValueColumn, account_name(t, r.first_account));
    put(t, 4, kLabelColumn, std::string("3 - ") + account_label(r.second_account, false));
    put(t, 4, kAccountColumn, number_item(r.second_account));
    put(t, 4, kValueColumn, account_name(t, r.second_account));
    put(t, 5, kLabelColumn, "4 - DATE");
    put(t, 5, kNumberColumn, short_date(r.date));
    put(t, 6, kLabelColumn, "5 - COMMENT");
    // A comment longer than the room right of column 36 starts further
    // left, so that it stays on its row and leaves field 6's label alone.
    const int room = kCols - kValueColumn + 1;
    const int comment_length = static_cast<int>(r.comment.size());
    // On an 80-column screen there is room for 45 characters. A comment of 50 starts at column 31;
    // one of 60 would start at column 21 but is held at 22, one blank after the label.
    const int comment_column = comment_length > room
                                   ? std::max(kCommentLabelEnd + 2, kCols - comment_length + 1)
                                   : kValueColumn;
    // Cuts only what is shown: at column 22 of 80 the first 59 characters fit, while the stored
    // comment keeps its full length.
    put(t, 6, comment_column,
        std::string_view(r.comment).substr(0, static_cast<std::size_t>(kCols - comment_column + 1)));
    // The same number field holds a payee in a standard list and a check number in the month.
    put(t, 7, kLabelColumn,
        std::string("6 - ") + (place == EntryPlace::StandardEditor ? "PAYEE" : "CHECK") + " NUMBER");
    put(t, 7, kNumberColumn, number_item(r.number));
    put(t, 8, kLabelColumn, "7 - SEARCH CODE");
    put(t, 8, kNumberColumn,
        number_item(r.search_code) + "  " + search_code_name(t.search_codes, r.search_code));
    if (offers_cleared_flag(r)) {
        put(t, 9, kLabelColumn, "8 - TRANSACTION CLEARED");
        put(t, 9, kValueColumn, std::string(1, r.cleared));
    }
}

// The field chosen at "CHANGE WHICH [QUIT]": 1 to the last field offered,
// or 0 to end the edit.
int ask_field(Tally& t, int last_field) {
    Console& c = t.console;
    for (;;) {
        put(t, 9, 40, "CHANGE WHICH [QUIT]");
        c.single_key();
        const int f = c.int_value;
        if (f >= 0 && f <= last_field) return f;
    }
}

bool yes_or_enter(const std::string& answer) {
    return answer.empty() || answer == "Y" || answer == "y";
}

// One character holds the state of both accounts: 'x' when all is cleared, blank when nothing is,
// and, between two bank accounts, 'i' for only the first or 'o' for only the second.
char ask_cleared_flag(Tally& t, const Transaction& r) {
    Console& c = t.console;
    if (is_bank_account(r.first_account) && is_bank_account(r.second_account)) {
        for (;;) {
            c.print_line("1 - BOTH CLEARED,          2 - NEITHER CLEARED");
            c.tab(c.message_column);
            c.print_line("3 - FIRST ACCOUNT CLEARED, 4 - SECOUND ACCOUNT CLEARED");
            c.new_line();
            c.tab(25);
            c.print("SELECT");
            c.single_key();
            // Enter counts as 0 and brings the choices back, unlike the yes-or-no question below,
            // where Enter means yes.
            switch (c.answer.empty() ? 0 : c.int_value) {
            case 1: return 'x';
            case 2: return ' ';
            case 3: return 'i';
            case 4: return 'o';
            default:
                c.new_line();
                c.tab(c.message_column);
            }
        }
    }
    for (;;) {
        c.print("HAS THIS TRANSACTION CLEARED  [Y]");
        c.single_key();
        if (yes_or_enter(c.answer)) return 'x';
        if (c.answer == "N" || c.answer == "n") return ' ';
        c.begin_line();
        c.tab(c.message_column);
    }
}

// Asks an account number for field 2 or 3: two characters end the input
// by themselves; a number outside 1 to 75 asks again.
int ask_account(Tally& t, const char* prompt) {
    Console& c = t.console;
    for (;;) {
        c.print(prompt);
        c.max_length = 2;
        c.integer_input();
        if (is_account_number(c.int_value)) return c.int_value;
        c.begin_line();
        c.tab(c.message_column);
    }
}

// Posts the transaction again after a change of its amount or accounts.
// When that would take a balance to the balance limit, the transaction as
// it was is posted again instead, the refusal is shown with the pause, and
// the result is false: nothing has changed, the changed flag included.
bool post_changed(Tally& t, int number, const Transaction& before, bool was_changed) {
    // The caller must already have reversed the old posting, otherwise the check and the new
    // posting would count the transaction twice.
    Transaction& r = t.transactions.at(number);
    if (posting_fits(t.accounts, r)) {
        PostTransaction(t, number);
        return true;
    }
    r = before;
    PostTransaction(t, number);
    // Puts back the flag as it stood before the reversal, so a refused change does not mark the
    // month as changed.
    t.changed = was_changed;
    Console& c = t.console;
    c.begin_line();
    c.tab(c.message_column);
    message_pause_erase(t, kBalanceTooLargeNotChanged);
    return false;
}

// False when the change was refused and the transaction is as it was.
bool change_field(Tally& t, int number, int field, EntryPlace place) {
    Console& c = t.console;
    Transaction& r = t.transactions.at(number);
    const bool posts = place == EntryPlace::Month;
    // This has to be a copy: r refers to the table entry itself, and a refusal restores the entry
    // from here.
    const Transaction before = r;
    const bool was_changed = t.changed;
    // The new amount or account is asked before the posting is taken out:
    // a save from the special exit while the question waits writes
    // balances that hold the transaction.
    switch (field) {
    case 1: {
        double amount = 0;
        for (;;) {
            c.print("ENTER AMOUNT");
            const std::optional<double> typed = c.amount_input();
            amount = typed.value_or(0);
            // The limit is tested on the rounded amount because that is what gets stored:
            // 9,999,999.996 becomes 10,000,000.00 and is refused. A negative amount is asked again
            // without a message, and 0 is accepted.
            if (!typed || amount_too_large(RoundCents(amount))) {
                c.begin_line();
                c.tab(c.message_column);
                c.print(typed ? kAmountTooLarge : kAmountNotUnderstood);
            } else if (amount >= 0) {
                break;
            }
            c.begin_line();
            c.tab(c.message_column);
        }
        // The reversal is given only the number and works from the entry as it stands, so it must
        // run before the new amount is written.
        if (posts) ReverseTransaction(t, number);
        r.amount = RoundCents(amount);
        if (posts) return post_changed(t, number, before, was_changed);
        break;
    }
    case 2:
    case 3: {
        const int account =
            ask_account(t, field == 2 ? "ENTER FIRST ACCOUNT #" : "ENTER SECOND ACCOUNT #");
        // The entry must still name the old account here, or the reversal would alter the balance
        // of the wrong one.
        if (posts) ReverseTransaction(t, number);
        (field == 2 ? r.first_account : r.second_account) = account;
        if (posts) return post_changed(t, number, before, was_changed);
        break;
    }
    case 4: {
        c.print("ENTER ");
        const DateAnswer d = t.dates.ask(c, t.today);
        r.date = static_cast<std::int16_t>(d.day_number);
        break;
    }
    case 5:
        c.print("ENTER COMMENT");
        c.line_input();
        r.comment = c.answer;
        break;
    case 6:
        // The payee window stays up only while the question waits; an early exit added between
        // here and its release would leave it held.
        if (place == EntryPlace::StandardEditor) show_payee_window(t, kWindowDuringWork);
        c.print(place == EntryPlace::StandardEditor ? "ENTER PAYEE NUMBER" : "ENTER CHECK NUMBER");
        c.integer_input();
        r.number = c.int_value;
        if (place == EntryPlace::StandardEditor) release_payee_window(t);
        break;
    case 7:
        // Paired in the same way with the call that switches off the window's keys once the code
        // is read.
        show_search_code_window(t, kWindowDuringWork);
        c.locate(11, c.message_column);
        c.print("ENTER SEARCH CODE");
        c.integer_input();
        r.search_code = c.int_value;
        switch_off_search_code_window_keys(t);
        break;
    case 8:
        r.cleared = ask_cleared_flag(t, r);
        break;
    default:
        break;
    }
    return true;
}

}  // namespace

// Drops the command letter and reads the rest, so "E12" gives 12. A bare letter or an overflowing
// number gives 0, which callers take as no number typed.
int number_after_command_letter(const Tally& t) {
    const std::string& answer = t.console.answer;
    if (answer.size() < 2) return 0;
    const NumberList list = parse_number_list(std::string_view(answer).substr(1));
    return list.overflow ? 0 : list.first;
}

// An overflowing answer becomes 0, which the range check in edit_transaction turns into a quiet
// exit.
int ask_transaction_number(Tally& t) {
    Console& c = t.console;
    c.begin_line();
    c.tab(c.message_column);
    c.print("ENTER TRANSACTION ");
    const NumberList list = c.number_list();
    return list.overflow ? 0 : list.first;
}

int edit_form_amount_column(double amount) {
    // Moves the right-aligned picture so that the first digit lands on column 36 like the other
    // values. For 1234, c is 5 (sign position and four digits) and g is 1 comma, giving column 33;
    // the 11-character picture has three blanks before "1,234.00", so the 1 stands at 36.
    const double whole = std::trunc(amount);
    const int c = static_cast<int>(signed_number_text(whole).size());
    const int g = (c - 2) / 3;
    return 27 + c + g;
}

void edit_transaction(Tally& t) {
    edit_transaction(t, EntryPlace::Month);
}

void edit_transaction(Tally& t, EntryPlace place) {
    Console& c = t.console;
    // The state of the month has no bearing on the standard-transaction editor, where all fields
    // stay open.
    const bool closed = place == EntryPlace::Month && month_closed(t);
    if (closed) closed_period_banner(t, true);
    int number = number_after_command_letter(t);
    if (number == 0) {
        c.clear();
        number = ask_transaction_number(t);
    }
    // Also catches negative numbers, which the test for 0 above lets through; the table is not
    // indexed before this check.
    if (number < 1 || number > t.transactions.count()) return;
    for (;;) {
        const Transaction& r = t.transactions.at(number);
        show_edit_form(t, r, place);
        // Worked out again on each pass, since a new account can add or remove the cleared field.
        const int last_field = offers_cleared_flag(r) ? 8 : 7;
        int field = 0;
        for (;;) {
            field = ask_field(t, last_field);
            if (field == 0) return;
            c.service.clear_window(0, 10, 1, 12);
            c.locate(11, c.message_column);
            // In a closed month fields 1 to 4 stay in this inner loop: the message is printed and
            // the field asked again, with no change made.
            if (!(closed && field < 5)) break;
            c.print(kOnlyFieldsFiveToEight);
        }
        // A refused change skips both flags, so post_changed's restored value stands.
        if (change_field(t, number, field, place)) {
            if (closed) t.closed_period_changed = true;
            t.changed = true;
        }
        // The form is written over whatever is on the screen, so without this a shorter new value
        // would leave the tail of the old one behind it.
        c.service.clear_window(0, 2, 1, 25);
    }
}

}  // namespace tw

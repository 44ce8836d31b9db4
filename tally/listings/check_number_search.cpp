/*
 * Searches the month for transactions of one bank account within a range of check numbers. The
 * question has two steps, account and then numbers, and quitting at either one returns before a
 * listing is opened. The accepted account is kept in the listing state, so the next search can
 * offer it.
 */
#include "tally/listings/check_number_search.h"

#include <string>

#include "tally/listings/list_transaction.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kPromptRow = 1;
constexpr int kCheckRow = 3;
constexpr int kAnswerColumn = 41;

bool is_quit(const std::string& answer) {
    return answer == "Q" || answer == "q";
}

}  // namespace

std::optional<CheckSearch> ask_check_search(Tally& t) {
    Console& c = t.console;
    clear_abandon_signal(t);
    // A reference, so the assignment after the loop changes the stored default itself.
    int& default_account = t.listings.check_search_account;
    CheckSearch search;
    c.tab(c.message_column);
    for (;;) {
        c.print("ENTER CHECKING ACCOUNT NUMBER");
        if (default_account != 0) c.print("  [" + std::to_string(default_account) + "]");
        c.max_length = 2;
        const NumberList answer = c.read_number_list();
        // Without this way out the question could only be left with a
        // valid account.
        if (is_quit(c.answer)) {
            leave_abandon_signal(t);
            return std::nullopt;
        }
        // Enter with no default yet gives account 0, which fails the bank account test, so the
        // question is asked again.
        search.account = c.answer.empty() ? default_account : answer.first;
        if (is_bank_account(search.account)) break;
        c.beep();
        c.locate(kCheckRow, c.message_column);
        c.print("THE ACCOUNT NUMBER MUST BE A BANK ACCOUNT NUMBER  61-75");
        // Wipes the rejected answer, then the cursor returns to the prompt's start for the next
        // round.
        c.screen.blank(kPromptRow, kAnswerColumn, 14);
        c.locate(kPromptRow, c.message_column);
    }
    // Stored before the second question, so quitting there still keeps the new default.
    default_account = search.account;
    c.screen.blank(kCheckRow, c.message_column, kCols - c.message_column + 1);
    c.locate(kCheckRow, c.message_column);
    c.print("ENTER THE CHECK ");
    const NumberList checks = c.number_list();
    c.screen.blank(kCheckRow, c.message_column, kCols - c.message_column + 1);
    if (is_quit(c.answer)) {
        leave_abandon_signal(t);
        return std::nullopt;
    }
    search.first = checks.first;
    search.last = checks.last;
    return search;
}

bool list_check_transactions(Tally& t, const CheckSearch& search) {
    const int count = t.transactions.count();
    for (int n = 1; n <= count; ++n) {
        const Transaction& r = t.transactions.at(n);
        if (r.first_account != search.account && r.second_account != search.account) continue;
        // Both ends count: 101 to 110 includes checks 101 and 110.
        if (r.number < search.first || r.number > search.last) continue;
        if (!list_transaction(t, n)) return false;
    }
    return true;
}

void search_by_check_number(Tally& t) {
    const auto search = ask_check_search(t);
    if (!search) return;
    open_transaction_listing(t);
    list_check_transactions(t, *search);
    close_transaction_listing(t);
}

}  // namespace tw

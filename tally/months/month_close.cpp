#include "tally/months/month_close.h"

#include "common/files/account.h"
#include "common/files/month_files.h"
#include "tally/accounts/account_pages.h"
#include "tally/months/closed_banner.h"
#include "tally/months/month_loader.h"
#include "tally/months/saving.h"
#include "tally/accounts/status_data.h"

namespace tw {

namespace {

// The question; true for "Y", false for Enter or "N"; anything else asks
// again.
bool confirm_close(Tally& t) {
    Console& c = t.console;
    for (;;) {
        c.tab(c.message_column);
        c.print("MOVE ACCOUNT DATA AND CREATE NEW FILE (Y-N)  [N]");
        c.single_key();
        const std::string& a = c.answer;
        if (a.empty() || a == "N" || a == "n") return false;
        if (a == "Y" || a == "y") return true;
        c.begin_line();
    }
}

// The old month's account file written once more, saying closed; its
// transaction file too when it changed. The table in memory is open again
// afterwards, whether or not the writes succeeded, so that a save offered
// after a failure still writes the month.
void seal_month(Tally& t) {
    struct Reopen {
        AccountTable& accounts;
        ~Reopen() { accounts.closed = false; }
    } reopen{t.accounts};
    t.accounts.closed = true;
    write_account_file(t);
    if (t.changed) write_transaction_file(t);
}

// The current balances carried into the next month as its opening
// balances, with no transactions yet.
void carry_balances(Tally& t) {
    for (int n = 1; n <= kAccountCount; ++n) {
        Account& a = t.accounts.at(n);
        a.opening = a.current;
    }
    t.accounts.recompute_totals();
    t.transactions.clear();
}

}  // namespace

MonthYear month_after(int month, int year) {
    if (month >= 12) return {1, year + 1};
    return {month + 1, year};
}

void close_month(Tally& t) {
    Console& c = t.console;
    if (month_closed(t)) {
        closed_period_banner(t);
        return;
    }
    if (!confirm_close(t)) return;

    seal_month(t);
    carry_balances(t);
    build_account_pages(t);

    const MonthYear next = month_after(t.loaded_month, t.loaded_year);
    t.loaded_month = next.month;
    t.loaded_year = next.year;
    build_month_file_names(t, next.month, next.year);
    t.changed = true;

    c.clear();
    display_status_data(t);
    write_month_files(t);

    c.press_any_key();
}

}  // namespace tw

#include "tally/months/month_close.h"

#include "common/dates/day_number.h"
#include "common/files/account.h"
#include "common/files/month_files.h"
#include "common/files/number_text.h"
#include "common/files/over_limit.h"
#include "tally/accounts/account_pages.h"
#include "tally/accounts/status_data.h"
#include "tally/months/month_loader.h"
#include "tally/months/next_month.h"
#include "tally/months/recovery.h"
#include "tally/months/saving.h"
#include "tally/screen/closed_banner.h"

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

// The old month's account file, saying closed, joins the commit; its
// transaction file too when it changed. The table in memory is open again
// afterwards.
void seal_month(Tally& t, CommitSet& set) {
    struct Reopen {
        AccountTable& accounts;
        ~Reopen() { accounts.closed = false; }
    } reopen{t.accounts};
    t.accounts.closed = true;
    add_account_file(t, set);
    if (t.changed) add_transaction_file(t, set);
}

// The month in memory as it was before the close: when the close cannot be
// saved, the old month comes back, so that the save the error trap offers
// writes it (its unsaved transactions included) and nothing is lost. Once
// the close's commit record is written the close stands on disk whatever
// fails after it: the new month stays in memory, and the save the error
// trap offers finishes the close instead of writing the old month over it.
struct MonthBeforeClose {
    explicit MonthBeforeClose(const Tally& t)
        : accounts(t.accounts),
          transactions(t.transactions),
          params(t.params),
          account_file_name(t.account_file_name),
          transaction_file_name(t.transaction_file_name),
          loaded_month(t.loaded_month),
          loaded_year(t.loaded_year),
          changed(t.changed) {}
    void restore(Tally& t) const {
        t.accounts = accounts;
        t.transactions = transactions;
        t.params = params;
        t.account_file_name = account_file_name;
        t.transaction_file_name = transaction_file_name;
        t.loaded_month = loaded_month;
        t.loaded_year = loaded_year;
        t.changed = changed;
    }
    AccountTable accounts;
    TransactionTable transactions;
    ProgramParameters params;
    std::string account_file_name, transaction_file_name;
    int loaded_month, loaded_year;
    bool changed;
};

// The current balances carried into the next month as its opening
// balances, with the transactions it already has (usually none).
void carry_balances(Tally& t, NextMonthFiles& next) {
    t.accounts = carried_into_next_month(t.accounts, next);
    t.transactions = std::move(next.transactions);
}

// Whether the next month's files let the close go on; when they do not,
// why is shown and nothing has been written.
bool next_month_allows_close(Tally& t, const MonthYear& month, const NextMonthFiles& next) {
    Console& c = t.console;
    using State = NextMonthFiles::State;
    if (next.state == State::Absent || next.state == State::Present) return true;
    c.begin_line();
    switch (next.state) {
        case State::Closed:
            c.tab(c.message_column);
            message_pause_erase(t, "THE PERIOD FOR " + std::string(month_full_name(month.month)) +
                                       number_item(month.year) +
                                       "IS CLOSED ALREADY - NOTHING MOVED");
            break;
        case State::Damaged:
            damaged_file_message(t, *next.failure);
            break;
        case State::TooMany:
            over_limit_warning(t, kTransactionWord, t.transactions.capacity());
            break;
        default:
            break;
    }
    return false;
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

    const MonthYear next = month_after(t.loaded_month, t.loaded_year);
    NextMonthFiles next_files = read_next_month(
        t.machine.files, month_file_names(t.params.data_directory, next.month, next.year),
        t.transactions.capacity());
    if (!next_month_allows_close(t, next, next_files)) return;

    // The old month sealed, CONTROL and the new month's files are one
    // commit: on disk the close has happened whole or not at all.
    const MonthBeforeClose before(t);
    CommitSet set(t.machine.files);
    try {
        seal_month(t, set);
        carry_balances(t, next_files);
        build_account_pages(t);

        t.loaded_month = next.month;
        t.loaded_year = next.year;
        build_month_file_names(t, next.month, next.year);
        t.changed = true;

        c.clear();
        display_status_data(t);
        add_month_files(t, set);
        add_restored_work(t, set);
        set.commit();
    } catch (const ProgramFailure&) {
        if (!set.recorded()) {
            before.restore(t);
            build_account_pages(t);
        }
        throw;
    }
    restored_work_saved(t);

    c.press_any_key();
}

}  // namespace tw

/*
 * Writes the month held in memory back to its files, with change flags in Tally choosing what goes
 * out. save_month does the choosing for both callers here: update_files clears the remaining flags
 * afterwards, while save_and_exit leaves changed and closed_period_changed as they were.
 */
#include "tally/saving.h"

#include "common/files/account.h"
#include "common/files/payee_list.h"
#include "common/files/transaction.h"
#include "tally/closed_banner.h"

namespace tw {

namespace {

// A message at the message column on a line of its own.
void saving_message(Tally& t, const char* text) {
    Console& c = t.console;
    if (c.screen.col() != 1) c.new_line();
    c.tab(c.message_column);
    c.print_line(text);
}

}  // namespace

void write_account_file(Tally& t) {
    saving_message(t, kSavingAccountData);
    t.machine.files.write(t.account_file_name, account_file_bytes(t.accounts),
                          Where::WriteAccounts);
}

void write_transaction_file(Tally& t) {
    saving_message(t, kSavingTransactionData);
    t.machine.files.write(t.transaction_file_name, transaction_file_bytes(t.transactions),
                          Where::WriteTransactions);
}

void write_month_files(Tally& t) {
    write_control(t);
    write_account_file(t);
    write_transaction_file(t);
}

void save_month(Tally& t) {
    if (t.closed_period_changed) write_transaction_file(t);
    if (t.list_changed) {
        t.machine.files.write(kPayeesFile, payee_file_bytes(t.payees), Where::WritePayees);
        t.list_changed = false;
    }
    // For a closed month, changed writes nothing; its transactions go out only through
    // closed_period_changed above.
    if (t.changed && !month_closed(t)) write_month_files(t);
    t.console.new_line();
}

void update_files(Tally& t) {
    save_month(t);
    // Cleared only after save_month has returned, because it reads both flags to pick the files.
    t.changed = false;
    t.closed_period_changed = false;
}

void save_and_exit(Tally& t) {
    t.console.fkeys.disable(9);
    t.console.fkeys.disable(10);
    save_month(t);
}

}  // namespace tw

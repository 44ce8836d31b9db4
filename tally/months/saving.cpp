#include "tally/months/saving.h"

#include "common/files/account.h"
#include "common/files/payee_list.h"
#include "common/files/transaction.h"
#include "tally/months/closed_banner.h"

namespace tw {

void write_account_file(Tally& t) {
    t.console.message_line(kSavingAccountData);
    t.machine.files.write(t.account_file_name, account_file_bytes(t.accounts),
                          Where::WriteAccounts);
}

void write_transaction_file(Tally& t) {
    t.console.message_line(kSavingTransactionData);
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
    if (t.changed && !month_closed(t)) write_month_files(t);
    t.console.new_line();
}

void update_files(Tally& t) {
    save_month(t);
    t.changed = false;
    t.closed_period_changed = false;
}

void save_and_exit(Tally& t) {
    t.console.fkeys.disable(9);
    t.console.fkeys.disable(10);
    save_month(t);
}

}  // namespace tw

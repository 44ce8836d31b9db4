#include "tally/months/saving.h"

#include "common/files/account.h"
#include "common/files/payee_list.h"
#include "common/files/search_code_list.h"
#include "common/files/transaction.h"
#include "tally/months/closed_banner.h"

namespace tw {

namespace {

// True when the list file may be written; otherwise why not is shown.
bool list_file_writable(Tally& t, bool damaged, const char* name) {
    if (!damaged) return true;
    Console& c = t.console;
    c.begin_line();
    c.tab(c.message_column);
    message_pause_erase(t, "FILE '" + std::string(name) + "' IS DAMAGED - NOT WRITTEN");
    return false;
}

}  // namespace

void write_payee_file(Tally& t) {
    if (list_file_writable(t, t.payees_damaged, kPayeesFile))
        t.machine.files.write(kPayeesFile, payee_file_bytes(t.payees), Where::WritePayees);
}

void write_search_code_file(Tally& t) {
    if (list_file_writable(t, t.search_codes_damaged, kSearchCodesFile))
        t.machine.files.write(kSearchCodesFile, search_code_file_bytes(t.search_codes),
                              Where::WriteSearchCodes);
}

namespace {

void write_account_bytes(Tally& t, const std::string& bytes) {
    t.console.message_line(kSavingAccountData);
    t.machine.files.write(t.account_file_name, bytes, Where::WriteAccounts);
}

void write_transaction_bytes(Tally& t, const std::string& bytes) {
    t.console.message_line(kSavingTransactionData);
    t.machine.files.write(t.transaction_file_name, bytes, Where::WriteTransactions);
}

}  // namespace

void write_account_file(Tally& t) {
    write_account_bytes(t, account_file_bytes(t.accounts));
}

void write_transaction_file(Tally& t) {
    write_transaction_bytes(t, transaction_file_bytes(t.transactions));
}

void write_month_files(Tally& t) {
    // Both month files are made before anything is written: a value that
    // cannot go into a file leaves CONTROL naming the month it named.
    const std::string accounts = account_file_bytes(t.accounts);
    const std::string transactions = transaction_file_bytes(t.transactions);
    write_control(t);
    write_account_bytes(t, accounts);
    write_transaction_bytes(t, transactions);
}

void save_month(Tally& t) {
    if (t.closed_period_changed) write_transaction_file(t);
    if (t.list_changed) {
        write_payee_file(t);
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

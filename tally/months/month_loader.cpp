#include "tally/months/month_loader.h"

#include "common/dates/day_number.h"
#include "common/files/file_size_limit.h"
#include "common/files/month_files.h"
#include "common/files/number_text.h"
#include "common/files/over_limit.h"
#include "tally/accounts/account_pages.h"
#include "tally/months/recovery.h"
#include "tally/command_screen/accounting_screen.h"
#include "tally/screen/status_line.h"

namespace tw {

namespace {

// Asks a number with a default in square brackets until the answer is
// acceptable; Enter takes the default.
int ask_number(Tally& t, const std::string& prompt, int default_value, int max_length,
               bool (*acceptable)(int)) {
    Console& c = t.console;
    for (;;) {
        c.new_line();
        c.tab(26);
        c.print(prompt + std::to_string(default_value) + "]");
        c.max_length = max_length;
        c.integer_input();
        if (c.answer.empty()) return default_value;
        if (acceptable(c.int_value)) return c.int_value;
    }
}

// The month dialog; false when the user quit.
bool choose_month(Tally& t) {
    Console& c = t.console;
    if (t.status_line) refresh_status_line(t);
    for (;;) {
        c.new_line();
        c.tab(16);
        c.print("DO YOU WANT THE FILES FOR " + std::string(month_full_name(t.loaded_month)) +
                number_item(t.loaded_year) + "  (Q=QUIT) [Y]");
        c.single_key();
        const std::string& a = c.answer;
        if (a.empty() || a == "1" || a == "Y" || a == "y") return true;
        if (a == "Q" || a == "q") return false;
        if (a == "N" || a == "n") break;
    }
    int default_month = t.loaded_month - 1;
    int default_year = t.loaded_year;
    if (default_month < 1) {
        default_month = 12;
        --default_year;
    }
    int month = ask_number(t, "ENTER THE  MONTH NUMBER  [", default_month, 2,
                           [](int m) { return m >= 1 && m <= 12; });
    if (month > default_month) --default_year;
    // Two digits, or a year the two-digit file names can hold: 3000 would
    // load September 2000's files under another year's name.
    int year = ask_number(t, "ENTER THE  YEAR  [", default_year, 4, [](int y) {
        return (y >= 0 && y < 100) || (y >= 1977 && y <= 2076);
    });
    if (year < 100) year = year_of_two_digits(year);
    t.loaded_month = month;
    t.loaded_year = year;
    if (t.status_line) refresh_status_line(t);
    t.files_loaded = false;
    return true;
}

}  // namespace

void build_month_file_names(Tally& t, int month, int year) {
    MonthFileNames names = month_file_names(t.params.data_directory, month, year);
    t.params.account_file = names.bare_account;
    t.params.transaction_file = names.bare_transaction;
    t.account_file_name = names.account;
    t.transaction_file_name = names.transaction;
}

bool read_account_file(Tally& t) {
    std::optional<std::string> bytes;
    try {
        // A file larger than any account file is damaged too.
        bytes = read_data_file(t.machine.files, t.account_file_name, kLargestAccountFile,
                               Where::ReadAccounts);
        if (bytes) t.accounts = read_accounts(*bytes, t.account_file_name);
    } catch (const ProgramFailure& damaged) {
        // The table in memory stays as it was; the file is not touched.
        t.missing_file = true;
        damaged_file_message(t, damaged);
        return false;
    }
    if (!bytes) {
        t.missing_file = true;
        missing_file_message(t, t.account_file_name);
        return false;
    }
    build_account_pages(t);
    return true;
}

bool read_transaction_file(Tally& t) {
    std::optional<std::string> bytes;
    bool cut = false;
    try {
        // A file larger than any transaction file is damaged too.
        bytes = read_data_file(t.machine.files, t.transaction_file_name, kLargestListFile,
                               Where::ReadTransactions);
        if (bytes) {
            auto loaded =
                read_transactions(*bytes, t.transaction_file_name, t.transactions.capacity());
            t.transactions = std::move(loaded.table);
            cut = loaded.cut;
        }
    } catch (const ProgramFailure& damaged) {
        t.transactions.clear();
        t.missing_file = true;
        t.transactions_damaged = true;
        damaged_file_message(t, damaged);
        return false;
    }
    if (!bytes) {
        t.transactions.clear();
        t.missing_file = true;
        missing_file_message(t, t.transaction_file_name);
        return false;
    }
    if (cut) over_limit_warning(t, kTransactionWord, t.transactions.capacity());
    return true;
}

bool read_month(Tally& t) {
    t.transactions_damaged = false;
    if (t.selection == 4 || t.selection == 5) {
        // Another month's transactions take the table: the month of the
        // accounting screen is read again when it is next chosen.
        t.files_loaded = false;
        return read_transaction_file(t);
    }
    if (t.files_loaded) return true;
    if (!read_account_file(t)) return false;
    t.files_loaded = true;
    t.accounts_read = true;
    if (read_transaction_file(t)) return true;
    // A month whose transactions could not be read is not in memory: with
    // no transactions its next save would write over the file.
    if (t.transactions_damaged) t.files_loaded = false;
    return false;
}

bool read_accounts_only(Tally& t) {
    if (!read_account_file(t)) return false;
    t.accounts_read = true;
    return true;
}

void accounting_selection(Tally& t) {
    if (!choose_month(t)) return;
    build_month_file_names(t, t.loaded_month, t.loaded_year);
    const bool in_memory = t.files_loaded;
    if (!read_month(t)) return;
    // Work kept aside when TALLY was last ended from outside.
    if (!in_memory) offer_recovery(t);
    enter_accounting_screen(t);
}

}  // namespace tw

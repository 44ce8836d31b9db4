#include "tally/analysis/month_scan.h"

#include "common/dates/day_number.h"
#include "common/files/file_size_limit.h"
#include "common/files/month_transaction_reader.h"
#include "common/files/over_limit.h"
#include "tally/listings/transaction_line.h"
#include "tally/tally.h"

namespace tw {

MonthFileNames scan_file_names(const Tally& t, MonthYear m) {
    return month_file_names(t.params.data_directory, m.month, m.year);
}

bool read_scan_transactions(Tally& t, MonthYear m, bool* cut, bool quiet) {
    const std::string name = scan_file_names(t, m).transaction;
    std::optional<std::string> bytes;
    int announced = 0;
    try {
        bytes = read_data_file(t.machine.files, name, kLargestListFile, Where::ReadTransactions);
        if (bytes) announced = read_transactions_into(t.transactions, *bytes, name);
    } catch (const ProgramFailure& damaged) {
        t.transactions.clear();
        if (!quiet) damaged_file_message(t, damaged);
        return false;
    }
    if (!bytes) {
        t.transactions.clear();
        if (!quiet) missing_file_message(t, name);
        return false;
    }
    const bool over_limit = announced > t.transactions.capacity();
    if (cut) *cut = over_limit;
    if (over_limit && !quiet) over_limit_warning(t, kTransactionWord, t.transactions.capacity());
    return true;
}

ScanRead read_scan_accounts(Tally& t, MonthYear m, int last) {
    const std::string name = scan_file_names(t, m).account;
    try {
        const std::optional<std::string> bytes =
            read_data_file(t.machine.files, name, kLargestAccountFile, Where::ReadAccounts);
        if (!bytes) return ScanRead::Missing;
        if (last >= kAccountCount) {
            t.accounts = read_accounts(*bytes, name);
        } else {
            read_account_lines(*bytes, name, last, t.accounts);
        }
        return ScanRead::Read;
    } catch (const ProgramFailure& damaged) {
        damaged_file_message(t, damaged);
        return ScanRead::Damaged;
    }
}

int spreadsheet_month_date(MonthYear m) {
    return spreadsheet_day(day_number(m.month, 1, m.year).value_or(0));
}

}  // namespace tw

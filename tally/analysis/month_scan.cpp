#include "tally/analysis/month_scan.h"

#include "common/dates/day_number.h"
#include "common/files/file_size_limit.h"
#include "common/files/month_transaction_reader.h"
#include "common/files/over_limit.h"
#include "tally/analysis/month_read_ahead.h"
#include "tally/listings/transaction_line.h"
#include "tally/tally.h"

namespace tw {

MonthFileNames scan_file_names(const Tally& t, MonthYear m) {
    return month_file_names(t.params.data_directory, m.month, m.year);
}

namespace {

// The end of reading a month's transaction file that was there: the
// warning when it held more than the table takes.
bool transactions_taken(Tally& t, int announced, bool* cut, bool quiet) {
    const bool over_limit = announced > t.transactions.capacity();
    if (cut) *cut = over_limit;
    if (over_limit && !quiet) over_limit_warning(t, kTransactionWord, t.transactions.capacity());
    return true;
}

// The end of reading a month's transaction file, when it was there or not.
bool transactions_read(Tally& t, const std::string& name, bool found, int announced, bool* cut,
                       bool quiet) {
    if (!found) {
        t.transactions.clear();
        if (!quiet) missing_file_message(t, name);
        return false;
    }
    return transactions_taken(t, announced, cut, quiet);
}

// The failure a read ahead met, or the refusal of a file too large, as
// reading the file then would have thrown it.
void throw_read_failure(const MonthAhead& ahead, const std::string& name, std::uintmax_t largest,
                        Where where) {
    if (ahead.failure) std::rethrow_exception(ahead.failure);
    if (ahead.read == WholeFile::TooLarge)
        throw too_large_failure(name, ahead.file.file_size, largest, where);
}

// The quick reader took the file read ahead, and nothing failed after.
bool read_whole_and_well(const MonthAhead& ahead) {
    return ahead.read == WholeFile::Read && ahead.well_formed && !ahead.failure;
}

// An account file's bytes into the accounts: all of them, or those of
// accounts 1 to `last` over what the table holds.
void read_account_bytes(Tally& t, std::string_view bytes, const std::string& name, int last) {
    if (last >= kAccountCount) {
        t.accounts = read_accounts(bytes, name);
    } else {
        read_account_lines(bytes, name, last, t.accounts);
    }
}

}  // namespace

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
    return transactions_read(t, name, bytes.has_value(), announced, cut, quiet);
}

bool take_scan_transactions(Tally& t, MonthYear m, MonthAhead& ahead) {
    if (read_whole_and_well(ahead)) {
        // The table read ahead takes the place of the month before, whose
        // room the read-ahead uses again; no file name is made for it.
        std::swap(t.transactions, ahead.transactions);
        return transactions_taken(t, ahead.announced, nullptr, false);
    }
    const std::string name = scan_file_names(t, m).transaction;
    int announced = 0;
    try {
        throw_read_failure(ahead, name, kLargestListFile, Where::ReadTransactions);
        if (ahead.read == WholeFile::Read)
            announced = read_transactions_into(t.transactions, ahead.file.bytes(), name);
    } catch (const ProgramFailure& damaged) {
        t.transactions.clear();
        damaged_file_message(t, damaged);
        return false;
    }
    return transactions_read(t, name, ahead.read == WholeFile::Read, announced, nullptr, false);
}

ScanRead read_scan_accounts(Tally& t, MonthYear m, int last) {
    const std::string name = scan_file_names(t, m).account;
    try {
        const std::optional<std::string> bytes =
            read_data_file(t.machine.files, name, kLargestAccountFile, Where::ReadAccounts);
        if (!bytes) return ScanRead::Missing;
        read_account_bytes(t, *bytes, name, last);
        return ScanRead::Read;
    } catch (const ProgramFailure& damaged) {
        damaged_file_message(t, damaged);
        return ScanRead::Damaged;
    }
}

ScanRead take_scan_accounts(Tally& t, MonthYear m, MonthAhead& ahead, int last) {
    if (read_whole_and_well(ahead)) {
        // The accounts read ahead take the place of the month before's,
        // whose room the read-ahead fills again.
        if (last >= kAccountCount) {
            std::swap(t.accounts, ahead.accounts);
        } else {
            for (int n = 1; n <= last; ++n) std::swap(t.accounts.at(n), ahead.accounts.at(n));
            t.accounts.recompute_totals();
        }
        return ScanRead::Read;
    }
    const std::string name = scan_file_names(t, m).account;
    try {
        throw_read_failure(ahead, name, kLargestAccountFile, Where::ReadAccounts);
        if (ahead.read == WholeFile::Missing) return ScanRead::Missing;
        read_account_bytes(t, ahead.file.bytes(), name, last);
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

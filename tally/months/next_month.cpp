/*
 * Reads what the month after a close already has on disk and works out the account table it starts
 * with. read_next_month writes nothing and reports a ProgramFailure through `state`, so that its
 * caller can refuse the close while the disk is unchanged. carried_into_next_month then takes the
 * account names and transactions collected there.
 */
#include "tally/months/next_month.h"

#include "common/files/file_size_limit.h"
#include "tally/accounts/posting.h"

namespace tw {

NextMonthFiles read_next_month(FileSystem& files, const MonthFileNames& names, int capacity) {
    NextMonthFiles next;
    next.transactions = TransactionTable(capacity);
    std::optional<std::string> account_bytes, transaction_bytes;
    try {
        // Files larger than any month's are damaged too.
        account_bytes =
            read_data_file(files, names.account, kLargestAccountFile, Where::ReadAccounts);
        transaction_bytes =
            read_data_file(files, names.transaction, kLargestListFile, Where::ReadTransactions);
    } catch (const ProgramFailure& damaged) {
        next.state = NextMonthFiles::State::Damaged;
        next.failure = damaged;
        return next;
    }
    // `state` is still Absent here; one file alone is enough for Present, and the missing one's
    // part stays empty.
    if (!account_bytes && !transaction_bytes) return next;
    next.state = NextMonthFiles::State::Present;
    try {
        if (account_bytes) {
            next.accounts = read_accounts(*account_bytes, names.account);
            if (next.accounts->closed) {
                next.state = NextMonthFiles::State::Closed;
                return next;
            }
        }
        if (transaction_bytes) {
            auto loaded = read_transactions(*transaction_bytes, names.transaction, capacity);
            // A cut table would lose the transactions beyond `capacity` at the next save, so it is
            // not handed over at all.
            if (loaded.cut) {
                next.state = NextMonthFiles::State::TooMany;
                return next;
            }
            next.transactions = std::move(loaded.table);
        }
    } catch (const ProgramFailure& damaged) {
        next.state = NextMonthFiles::State::Damaged;
        next.failure = damaged;
    }
    return next;
}

AccountTable carried_into_next_month(const AccountTable& closed_month, const NextMonthFiles& next) {
    AccountTable carried = closed_month;
    carried.closed = false;
    for (int n = 1; n <= kAccountCount; ++n) {
        Account& a = carried.at(n);
        if (next.accounts) a.name = next.accounts->at(n).name;
        // An account closing at 120.00 opens at 120.00, whatever balance the next month's own file
        // held for it.
        a.opening = closed_month.at(n).current;
        a.current = a.opening;
    }
    carried.recompute_totals();
    for (const Transaction& tr : next.transactions) apply_posting(carried, tr, 1);
    // The postings moved current balances after the first totals were made.
    carried.recompute_totals();
    return carried;
}

}  // namespace tw

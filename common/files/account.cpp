/*
 * Reads and writes the account file and computes the two total rows. read_accounts and
 * read_account_lines first try a quick scan, which refuses doubtful input without saying why; they
 * then start again from the first byte with the item reader, which throws a failure naming the
 * damage. Both ways round balances to cents and turn away those that are not finite. Since at()
 * hands out writable rows without touching the totals, code that changes a balance must call
 * recompute_totals before relying on rows 76 and 77.
 */
#include "common/files/account.h"

#include <cmath>
#include <stdexcept>

#include "common/files/item_scanner.h"
#include "common/files/item_stream.h"
#include "common/files/number_text.h"

namespace tw {

std::size_t AccountTable::row(int n) {
    // Index 0 exists in the array but is no account, so the array's own bounds check would let it
    // through.
    if (n < 1 || n > kBankTotalRow)
        throw std::out_of_range("account " + std::to_string(n) + " is not 1 to 77");
    return static_cast<std::size_t>(n);
}

void AccountTable::recompute_totals() {
    // The sums gather in local accounts, so old totals are never added in, and only the balances
    // of rows 76 and 77 are overwritten.
    Account assets, banks;
    for (int n = 1; n <= kAccountCount; ++n) {
        Account& total = is_asset_account(n) ? assets : banks;
        total.opening += rows_[n].opening;
        total.current += rows_[n].current;
    }
    // Rounding the finished sum removes the small binary errors that adding up to 60 fractional
    // amounts can leave.
    rows_[kAssetTotalRow].opening = RoundCents(assets.opening);
    rows_[kAssetTotalRow].current = RoundCents(assets.current);
    rows_[kBankTotalRow].opening = RoundCents(banks.opening);
    rows_[kBankTotalRow].current = RoundCents(banks.current);
}

namespace {

double read_balance(ItemReader& in) {
    double v = RoundCents(in.number());
    // Checked after rounding, so a value that became infinite on the way is caught too.
    if (!std::isfinite(v)) in.fail(FailureKind::Other, "the balance is too large");
    return v;
}

// The quick way through the lines of accounts 1 to `last`: false for
// anything the item reader must look at (the table is then partly filled).
bool scan_account_lines(ItemScanner& in, int last, AccountTable& table) {
    // A last above 75 stops at 75, and one below 1 reads nothing and counts as success.
    for (int n = 1; n <= last && n <= kAccountCount; ++n) {
        Account& a = table.at(n);
        std::string_view name;
        double opening = 0, current = 0;
        if (!in.text(name) || !in.number(opening) || !in.number(current)) return false;
        a.name.assign(name);
        a.opening = RoundCents(opening);
        a.current = RoundCents(current);
        if (!std::isfinite(a.opening) || !std::isfinite(a.current)) return false;
    }
    return true;
}

// The whole account file the quick way; false for anything the item
// reader must look at.
bool scan_accounts(std::string_view bytes, AccountTable& table) {
    ItemScanner in(bytes);
    double closed = 0;
    // The closed flag must be a whole number with nothing after it. NaN fails the comparison with
    // its floor; infinity passes that one and is stopped by the size limit.
    if (!scan_account_lines(in, kAccountCount, table) || !in.number(closed) ||
        closed != std::floor(closed) || std::fabs(closed) > 9.0e15 || !in.at_end())
        return false;
    table.closed = closed != 0;
    table.recompute_totals();
    return true;
}

}  // namespace

bool read_well_formed_accounts(std::string_view bytes, AccountTable& table) {
    return scan_accounts(bytes, table);
}

bool read_well_formed_account_lines(std::string_view bytes, int last, AccountTable& table) {
    // No at_end check here, unlike in scan_accounts: the lines after `last` are left unread on
    // purpose, so damage there goes unnoticed.
    ItemScanner in(bytes);
    if (!scan_account_lines(in, last, table)) return false;
    table.recompute_totals();
    return true;
}

AccountTable read_accounts_item_by_item(std::string_view bytes, const std::string& file_name) {
    ItemReader in(bytes, file_name, Where::ReadAccounts);
    AccountTable table;
    for (int n = 1; n <= kAccountCount; ++n) {
        Account& a = table.at(n);
        a.name = in.text();
        a.opening = read_balance(in);
        a.current = read_balance(in);
    }
    // Any value but 0 counts as closed: a doubtful month is not written over.
    table.closed = in.whole_number() != 0;
    // Anything left after the closed flag counts as damage, just as in the quick scan.
    in.require_end();
    table.recompute_totals();
    return table;
}

AccountTable read_accounts(std::string_view bytes, const std::string& file_name) {
    AccountTable table;
    if (scan_accounts(bytes, table)) return table;
    // The partly filled table is dropped; the item reader fills one of its own.
    return read_accounts_item_by_item(bytes, file_name);
}

void read_account_lines(std::string_view bytes, const std::string& file_name, int last,
                        AccountTable& table) {
    {
        ItemScanner quick(bytes);
        // The scan works on a copy because it may stop halfway. The copy also carries over the
        // closed flag and the accounts after `last`, and replaces the table only when every wanted
        // line was read.
        AccountTable read = table;
        if (scan_account_lines(quick, last, read)) {
            read.recompute_totals();
            table = std::move(read);
            return;
        }
    }
    read_account_lines_item_by_item(bytes, file_name, last, table);
}

void read_account_lines_item_by_item(std::string_view bytes, const std::string& file_name,
                                     int last, AccountTable& table) {
    ItemReader in(bytes, file_name, Where::ReadAccounts);
    // Again a copy: if an item throws, the caller's table is still as it was.
    AccountTable read = table;
    for (int n = 1; n <= last && n <= kAccountCount; ++n) {
        Account& a = read.at(n);
        a.name = in.text();
        a.opening = read_balance(in);
        a.current = read_balance(in);
    }
    read.recompute_totals();
    table = std::move(read);
}

std::string account_file_bytes(const AccountTable& table) {
    ItemWriter out;
    out.reserve(kAccountCount * 32);
    // The loop ends at account 75, so the total rows are not written; readers compute them again.
    for (int n = 1; n <= kAccountCount; ++n) {
        const Account& a = table.at(n);
        out.text(a.name).number(a.opening).number(a.current).end_line();
    }
    // Only 1 or 0 is written, so a flag read as 5 goes back to the file as 1.
    out.number(table.closed ? 1 : 0).end_line();
    return out.take();
}

}  // namespace tw

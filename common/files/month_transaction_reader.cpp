/*
 * Scans the bytes of a transaction file straight into a table and gives up at the first field it
 * does not accept. Two entry points pass that refusal on to their caller; read_transactions_into
 * instead hands the same bytes to the item reader, which gives a new table or throws.
 */
#include "common/files/month_transaction_reader.h"

#include <cmath>

#include "common/dates/day_number.h"
#include "common/files/account.h"
#include "common/files/item_scanner.h"
#include "common/files/number_text.h"

namespace tw {

namespace {

bool account_number(ItemScanner& in, int& out) {
    std::int16_t n = 0;
    if (!in.integer16(n) || !is_account_number(n)) return false;
    out = n;
    return true;
}

bool record(ItemScanner& in, Transaction& t) {
    double amount = 0;
    if (!in.number(amount)) return false;
    // The finite check follows the rounding because RoundCents multiplies by 100, which can
    // overflow a large finite amount to infinity.
    t.amount = RoundCents(amount);
    if (!std::isfinite(t.amount)) return false;
    if (!account_number(in, t.first_account) || !account_number(in, t.second_account)) return false;
    if (!in.integer16(t.date) || t.date < 0 || t.date > kLastDayNumber) return false;
    std::string_view comment;
    if (!in.text(comment)) return false;
    t.comment.assign(comment);
    if (!in.integer16(t.search_code) || !in.integer16(t.number)) return false;
    std::string_view cleared;
    if (!in.text(cleared) || cleared.size() > 1) return false;
    t.cleared = cleared.empty() ? ' ' : cleared[0];
    return t.cleared == 'x' || t.cleared == ' ' || t.cleared == 'i' || t.cleared == 'o';
}

// Fills the table from the bytes, reusing the entries it has; false for
// anything the item reader must look at.
bool scan_into(std::string_view bytes, TransactionTable& table, int& announced) {
    ItemScanner in(bytes);
    double count = 0;
    if (!in.number(count) || count != std::floor(count) || count < 0 || count > kMaxTableCapacity)
        return false;
    announced = static_cast<int>(count);
    // With 500 announced and room for 300, 300 are read and the scan succeeds whatever follows
    // them; announced stays 500, so the caller can tell.
    const bool cut = announced > table.capacity();
    const int wanted = cut ? table.capacity() : announced;
    table.reserve(wanted);
    auto entry = table.begin();
    for (int n = 0; n < wanted; ++n) {
        // Entries from an earlier file are overwritten first: 50 held and 60 wanted means 50
        // reused and 10 appended. The iterator is taken anew after an append, which may move the
        // entries.
        if (entry == table.end()) {
            table.append(Transaction{});
            entry = table.end() - 1;
        }
        if (!record(in, *entry)) return false;
        ++entry;
    }
    // Drops what a longer earlier file left behind the last record.
    table.truncate(wanted);
    // Records beyond the count are for the item reader to judge.
    return cut || in.at_end();
}

}  // namespace

std::optional<Loaded<TransactionTable>> read_well_formed_transactions(std::string_view bytes,
                                                                      int capacity) {
    Loaded<TransactionTable> result{TransactionTable(capacity)};
    if (!scan_into(bytes, result.table, result.announced)) return std::nullopt;
    result.cut = result.announced > result.table.capacity();
    return result;
}

bool read_well_formed_transactions_into(TransactionTable& table, std::string_view bytes,
                                        int& announced) {
    return scan_into(bytes, table, announced);
}

int read_transactions_into(TransactionTable& table, std::string_view bytes,
                           const std::string& file_name, Where where) {
    int announced = 0;
    if (scan_into(bytes, table, announced)) return announced;
    // The refused scan may have left some records here; clearing them first keeps the table empty
    // if the item reader throws.
    table.clear();
    Loaded<TransactionTable> loaded =
        read_transactions_item_by_item(bytes, file_name, table.capacity(), where);
    table = std::move(loaded.table);
    return loaded.announced;
}

}  // namespace tw

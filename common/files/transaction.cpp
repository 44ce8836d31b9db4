/*
 * Reads, writes and renumbers transaction files, with read_record and write_record sharing one
 * field order that must stay the same in both. Reading a table tries the quick reader first and
 * falls back to the item-by-item one. Renumbering passes each record straight from the reader to
 * the writer, and the rewrite in place builds the whole new list in memory before it writes to the
 * disk, then replaces the list by a rename.
 */
#include "common/files/transaction.h"

#include <cmath>

#include "common/dates/day_number.h"
#include "common/files/account.h"
#include "common/files/file_size_limit.h"
#include "common/files/item_stream.h"
#include "common/files/month_transaction_reader.h"
#include "common/files/number_text.h"
#include "common/files/over_limit.h"

namespace tw {

namespace {

int read_account_number(ItemReader& in, const char* which) {
    std::int16_t n = in.integer16();
    if (!is_account_number(n))
        in.fail(FailureKind::Other,
                std::string("the ") + which + " account " + std::to_string(n) + " is not 1 to 75");
    return n;
}

Transaction read_record(ItemReader& in) {
    Transaction t;
    t.amount = RoundCents(in.number());
    // Tested after the rounding, so an amount that is infinite or not a number stops the reading
    // here.
    if (!std::isfinite(t.amount)) in.fail(FailureKind::Other, "the amount is too large");
    t.first_account = read_account_number(in, "first");
    t.second_account = read_account_number(in, "second");
    t.date = in.integer16();
    if (t.date < 0 || t.date > kLastDayNumber)
        in.fail(FailureKind::Other, "the date " + std::to_string(t.date) + " is not a day number");
    t.comment = in.text();
    t.search_code = in.integer16();
    t.number = in.integer16();
    const std::string cleared = in.text();  // an unquoted blank reads as ""
    // No text stands for the blank flag; a longer text such as "xx" is refused below although its
    // first letter is known.
    t.cleared = cleared.empty() ? ' ' : cleared[0];
    if (cleared.size() > 1 || std::string_view("x io").find(t.cleared) == std::string_view::npos)
        in.fail(FailureKind::Other, "the cleared flag '" + cleared + "' is not x, i, o or blank");
    return t;
}

// Reads `count` records, each handed to `take`; a failure names the record.
template <class Take>
void read_records(ItemReader& in, int count, int announced, Take take) {
    // `count` is how many records to read and `announced` how many the file claims; for a cut list
    // they differ, so a failure may say "record 7 of 500" while only 320 are wanted.
    for (int n = 1; n <= count; ++n) {
        try {
            take(read_record(in));
        } catch (const ProgramFailure& f) {
            throw ProgramFailure(f.kind(), f.where(),
                                 std::string(f.what()) + " (record " + std::to_string(n) + " of " +
                                     std::to_string(announced) + ")");
        }
    }
}

void write_record(ItemWriter& out, const Transaction& t) {
    out.number(t.amount)
        .number(t.first_account)
        .number(t.second_account)
        .number(t.date)
        .text(t.comment)
        .number(t.search_code)
        .number(t.number)
        .text(std::string_view(&t.cleared, 1))
        .end_line();
}

}  // namespace

Loaded<TransactionTable> read_transactions(std::string_view bytes, const std::string& file_name,
                                           int capacity, Where where) {
    // The quick reader is not given the file's name; when it returns nothing, the slower one
    // starts over from the first byte and either reads the file or names the damaged record.
    if (auto quick = read_well_formed_transactions(bytes, capacity)) return std::move(*quick);
    return read_transactions_item_by_item(bytes, file_name, capacity, where);
}

Loaded<TransactionTable> read_transactions_item_by_item(std::string_view bytes,
                                                        const std::string& file_name, int capacity,
                                                        Where where) {
    ItemReader in(bytes, file_name, where);
    Loaded<TransactionTable> result{TransactionTable(capacity)};
    TransactionTable& table = result.table;
    result.announced = read_list_count(in);
    result.cut = result.announced > table.capacity();
    // With a capacity of 320, a count of 500 reads 320 records and a count of 12 reads 12.
    const int wanted = result.cut ? table.capacity() : result.announced;
    table.reserve(wanted);
    read_records(in, wanted, result.announced, [&](Transaction t) { table.append(std::move(t)); });
    // Records beyond the count would be lost by the next save unseen. (A
    // file cut to the capacity is reported by its warning instead.)
    if (!result.cut) in.require_end();
    return result;
}

std::string transaction_file_bytes(const TransactionTable& table) {
    ItemWriter out;
    // Only an estimate of the size, to save reallocations; longer records still fit.
    out.reserve(static_cast<std::size_t>(table.count()) * 48 + 8);
    out.number(table.count()).end_line();
    for (const Transaction& t : table) write_record(out, t);
    return out.take();
}

std::string renumbered_list_bytes(
    std::string_view old_bytes, const std::string& list_name, Where where,
    const std::function<std::int16_t(int position, std::int16_t number)>& renumber) {
    ItemReader in(old_bytes, list_name, where);
    // No capacity applies here: every record announced must be copied, or the rewritten list would
    // lose some.
    const int count = read_list_count(in);
    ItemWriter out;
    out.reserve(old_bytes.size() + 16);
    out.number(count).end_line();
    // Each record passes through one spare record; the month's table is
    // not touched.
    int position = 0;
    read_records(in, count, count, [&](Transaction spare) {
        spare.number = renumber(++position, spare.number);
        write_record(out, spare);
    });
    // Anything left over after the announced records throws here, before a result is handed back.
    in.require_end();
    return out.take();
}

std::string renumbered_list_bytes(std::string_view old_bytes, const std::string& list_name,
                                  Where where, const std::map<int, std::int16_t>& new_numbers) {
    return renumbered_list_bytes(old_bytes, list_name, where,
                                 [&](int position, std::int16_t number) {
                                     const auto it = new_numbers.find(position);
                                     // With the map {2: 7}, records numbered 4, 5 and 6 come out
                                     // as 4, 7 and 6.
                                     return it != new_numbers.end() ? it->second : number;
                                 });
}

void rewrite_numbers_in_place(FileSystem& fs, const std::string& list_name,
                              const std::map<int, std::int16_t>& new_numbers) {
    const Where where = Where::RewriteStandardList;
    std::optional<std::string> old = read_data_file(fs, list_name, kLargestListFile, where);
    if (!old) throw ProgramFailure(FailureKind::FileNotFound, where, list_name + " is missing");
    // A damaged list throws here, before the work file is written and with the list untouched.
    const std::string bytes = renumbered_list_bytes(*old, list_name, where, new_numbers);
    fs.write(kRewriteWorkFile, bytes, where);
    try {
        fs.rename(kRewriteWorkFile, list_name, where);
    } catch (const ProgramFailure&) {
        try {
            // A failed removal is swallowed so that the caller gets the rename's failure, which
            // the throw below passes on.
            fs.remove(kRewriteWorkFile, where);
        } catch (const ProgramFailure&) {
        }
        throw;
    }
}

}  // namespace tw

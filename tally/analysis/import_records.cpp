/*
 * Turns the stored import files into values and back: bank ids with their accounts, the column
 * layout of a CSV file, and imported ids with the month and number of their transaction. A reader
 * takes its items in the very order its writer puts them, so the two have to be changed together.
 * The readers also check the ranges and that nothing follows the last item.
 */
#include "tally/analysis/import_records.h"

#include "common/files/item_stream.h"
#include "common/files/over_limit.h"
#include "common/files/text_pair_list.h"

namespace tw {

namespace {

constexpr Where kRead = Where::ReadImportRecords;

int column(ItemReader& in) {
    const long long c = in.whole_number();
    // Checked before the narrowing to int; 0 passes because it stands for no column.
    if (c < 0 || c > 255) in.fail(FailureKind::Other, "a column number outside 0 to 255");
    return static_cast<int>(c);
}

}  // namespace

std::string csv_columns_file(int account) {
    return "CSV" + std::to_string(account);
}
std::string fitid_file(int account) {
    return "FITID" + std::to_string(account);
}

BankIds read_bank_ids(std::string_view bytes) {
    ItemReader in(bytes, kBankIdsFile, kRead);
    const int count = read_list_count(in);
    BankIds ids;
    for (int n = 0; n < count; ++n) {
        std::string id = in.text();
        const long long account = in.whole_number();
        // Tested as long long, since narrowing first could bring a huge number into the range.
        if (account < 61 || account > 75) in.fail(FailureKind::Other, "not a bank account");
        // An id that appears twice keeps the account read last.
        ids[std::move(id)] = static_cast<int>(account);
    }
    in.require_end();
    return ids;
}

std::string bank_ids_bytes(const BankIds& ids) {
    ItemWriter out;
    // The count goes first because the reader loops by it.
    out.raw_line(padded_count_line(static_cast<int>(ids.size())));
    for (const auto& [id, account] : ids) out.text(id).number(account).end_line();
    return out.take();
}

CsvColumns read_csv_columns(std::string_view bytes, const std::string& file_name) {
    ItemReader in(bytes, file_name, kRead);
    CsvColumns c;
    c.date = column(in);
    c.amount = column(in);
    c.debit = column(in);
    c.credit = column(in);
    c.description = column(in);
    c.check = column(in);
    c.day_first = in.whole_number() != 0;
    const std::string mark = in.text();
    // Comparing the whole text refuses an empty or longer one before its first character is taken.
    if (mark != "." && mark != ",") in.fail(FailureKind::Other, "a decimal mark other than . or ,");
    c.decimal_mark = mark[0];
    c.heading = in.whole_number() != 0;
    in.require_end();
    // Without an amount column both others are needed: debit 3 and credit 4 pass, debit 3 and
    // credit 0 do not.
    if (c.date == 0 || (c.amount == 0 && (c.debit == 0 || c.credit == 0)))
        in.fail(FailureKind::Other, "no date or amount column");
    return c;
}

std::string csv_columns_bytes(const CsvColumns& c) {
    ItemWriter out;
    out.number(c.date).number(c.amount).number(c.debit).number(c.credit);
    out.number(c.description).number(c.check).number(c.day_first ? 1 : 0);
    out.text(std::string(1, c.decimal_mark)).number(c.heading ? 1 : 0).end_line();
    return out.take();
}

ImportedIds read_imported_ids(std::string_view bytes, const std::string& file_name) {
    ItemReader in(bytes, file_name, kRead);
    const int count = read_list_count(in);
    ImportedIds ids;
    for (int n = 0; n < count; ++n) {
        std::string id = in.text();
        ImportedAs as;
        as.month.month = static_cast<int>(in.whole_number());
        as.month.year = static_cast<int>(in.whole_number());
        as.number = static_cast<int>(in.whole_number());
        // The years are those accepted for CSV dates, and transaction numbers count from 1.
        if (as.month.month < 1 || as.month.month > 12 || as.month.year < 1977 ||
            as.month.year > 2065 || as.number < 1)
            in.fail(FailureKind::Other, "not a month and transaction number");
        ids[std::move(id)] = as;
    }
    in.require_end();
    return ids;
}

std::string imported_ids_bytes(const ImportedIds& ids) {
    ItemWriter out;
    out.raw_line(padded_count_line(static_cast<int>(ids.size())));
    for (const auto& [id, as] : ids)
        out.text(id).number(as.month.month).number(as.month.year).number(as.number).end_line();
    return out.take();
}

}  // namespace tw

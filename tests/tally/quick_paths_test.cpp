// The quick readers and writers of the month files, and the quick layout
// of the transaction line and the account cell, against the ways they replace: the item reader,
// the item writer's number and text forms, and the numeric pictures. The
// files are those the other tests hold, well formed and damaged, and the
// 1,068 months of the many-months benchmark.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "bench/century_months.h"
#include "common/files/account.h"
#include "common/files/item_stream.h"
#include "common/files/month_transaction_reader.h"
#include "common/files/number_text.h"
#include "common/files/transaction.h"
#include "support/month_fixture.h"
#include "tally/accounts/account_cells.h"
#include "tally/listings/transaction_line.h"

namespace tw {
namespace {

std::map<std::string, std::string> century_months() {
    std::map<std::string, std::string> files;
    bench::write_century_months(
        [&](const std::string& name, const std::string& bytes) { files[name] = bytes; });
    return files;
}

// A reader's result: the table, or the failure in full.
template <class Table>
struct Outcome {
    Table table{};
    std::string failure;
    bool operator==(const Outcome&) const = default;
};

template <class Table, class Read>
Outcome<Table> outcome_of(Read read) {
    Outcome<Table> o;
    try {
        o.table = read();
    } catch (const ProgramFailure& f) {
        o.failure = std::to_string(f.number()) + " " + std::to_string(f.location()) + " " + f.what();
    }
    return o;
}

// --------------------------------------------------------- account files --

// The fixture's account file with the line of account n (or the closed
// flag, n = 76) replaced.
std::string with_line(int n, const std::string& line) {
    std::string bytes = test::september_1988_account_bytes();
    std::size_t at = 0;
    for (int k = 1; k < n; ++k) at = bytes.find("\r\n", at) + 2;
    return bytes.replace(at, bytes.find("\r\n", at) - at, line);
}

std::vector<std::string> account_files() {
    const std::string good = test::september_1988_account_bytes();
    std::string lf;
    for (char c : good)
        if (c != '\r') lf += c;
    return {
        good,
        lf,
        good + "\x1a",
        good + "\x1aJUNK",
        good + "\"EXTRA\",1,1\r\n",
        good.substr(0, good.size() - 2),
        good.substr(0, 100),
        "",
        with_line(1, "CASH , 50 , 30"),
        with_line(1, "\"CASH\" JUNK,50,30"),
        with_line(1, "\"CASH,50,30"),
        with_line(1, "\"CA\nSH\",50,30"),
        with_line(2, "\"SAVINGS\",1E3,2200"),
        with_line(2, "\"SAVINGS\",1000.,+2200"),
        with_line(2, "\"SAVINGS\",12.345,-12.345"),
        with_line(2, "\"SAVINGS\",12345678901234567890,1"),
        with_line(2, "\"SAVINGS\",1E999,1"),
        with_line(2, "\"SAVINGS\",ABC,1"),
        with_line(2, "\"SAVINGS\",\"5\",1"),
        with_line(2, "\"SAVINGS\",,"),
        with_line(61, "\"CHECKING\",1 2,3"),
        with_line(70, "\"DAMAGED\",X,Y"),
        with_line(76, "1"),
        with_line(76, "2"),
        with_line(76, "1.5"),
        with_line(76, "9000000000000001"),
        with_line(76, "X"),
        with_line(76, ""),
    };
}

TEST(QuickAccountReader, GivesWhatTheItemReaderGives) {
    std::vector<std::string> files = account_files();
    for (const auto& [name, bytes] : century_months())
        if (name[0] == 'A') files.push_back(bytes);
    // A table that held another month: the lines past `last` stay.
    AccountTable before;
    for (int n = 1; n <= kAccountCount; ++n) before.at(n) = {"BEFORE", n * 1.5, -n * 1.0};
    for (const std::string& bytes : files) {
        SCOPED_TRACE(bytes.substr(0, 200));
        EXPECT_EQ(outcome_of<AccountTable>([&] { return read_accounts(bytes, "A09.88"); }),
                  outcome_of<AccountTable>(
                      [&] { return read_accounts_item_by_item(bytes, "A09.88"); }));
        for (int last : {1, 2, 61, 69, 70, 75}) {
            const auto quick = outcome_of<AccountTable>([&] {
                AccountTable t = before;
                read_account_lines(bytes, "A09.88", last, t);
                return t;
            });
            const auto slow = outcome_of<AccountTable>([&] {
                AccountTable t = before;
                read_account_lines_item_by_item(bytes, "A09.88", last, t);
                return t;
            });
            EXPECT_EQ(quick, slow) << "accounts 1 to " << last;
        }
    }
}

// ----------------------------------------------------- transaction files --

TEST(QuickTransactionReader, GivesWhatTheItemReaderGivesOnEveryCenturyMonth) {
    TransactionTable kept(kMaxTableCapacity);
    for (const auto& [name, bytes] : century_months()) {
        if (name[0] != 'T') continue;
        const Loaded<TransactionTable> slow =
            read_transactions_item_by_item(bytes, name, kMaxTableCapacity);
        const Loaded<TransactionTable> quick = read_transactions(bytes, name, kMaxTableCapacity);
        ASSERT_EQ(quick.table, slow.table) << name;
        EXPECT_EQ(quick.announced, slow.announced) << name;
        int announced = 0;
        ASSERT_TRUE(read_well_formed_transactions_into(kept, bytes, announced)) << name;
        EXPECT_EQ(kept, slow.table) << name;
        EXPECT_EQ(announced, slow.announced) << name;
    }
}

// ------------------------------------------------------------- writers --

// A record as the item writer has always written it: numbers in the
// number text form, texts between quotes with a quote as an apostrophe and
// line ends and end-of-file bytes as blanks, character by character.
std::string text_item(std::string_view t) {
    std::string out = "\"";
    for (char c : t) out += c == '"' ? '\'' : (c == '\r' || c == '\n' || c == '\x1a') ? ' ' : c;
    return out + "\"";
}

std::string reference_file_bytes(const TransactionTable& table) {
    std::string out = number_text(table.count()) + "\r\n";
    for (const Transaction& t : table)
        out += number_text(t.amount) + "," + number_text(t.first_account) + "," +
               number_text(t.second_account) + "," + number_text(t.date) + "," +
               text_item(t.comment) + "," + number_text(t.search_code) + "," +
               number_text(t.number) + "," + text_item(std::string_view(&t.cleared, 1)) + "\r\n";
    return out;
}

const double kAmounts[] = {0,       -0.0,        0.01,          -0.01,        .5,
                           -.25,    12.34,       -1234567.89,   12.345,       1.0 / 3,
                           1e-7,    99999999.99, 123456789012.34, 9999999999999.99, 1e13,
                           1e15,    -1e15,       1e20,          1.5e300,      4503599627370497.0,
                           0.1 + 0.2};

TEST(QuickTransactionWriter, WritesWhatTheItemWriterWrote) {
    TransactionTable odd(kMaxTableCapacity);
    int i = 0;
    for (double amount : kAmounts) {
        Transaction t;
        t.amount = amount;
        t.first_account = 1 + i % 75;
        t.second_account = 75 - i % 75;
        t.date = static_cast<std::int16_t>(i % 2 ? 0 : 32507);
        const char* comments[] = {"", "PLAIN", "SAY \"HI\"", "CR\rLF\nEOF\x1a", "\"", "ÄÖÜ\xe1"};
        t.comment = comments[i % 6];
        if (i == 7) t.comment = std::string(300, 'L') + "\"";  // longer than a line input makes
        t.search_code = static_cast<std::int16_t>(i % 2 ? -32768 : 32767);
        t.number = static_cast<std::int16_t>(i * 1000 - 9000);
        t.cleared = "x io\"\r"[i % 6];
        odd.append(t);
        ++i;
    }
    EXPECT_EQ(transaction_file_bytes(odd), reference_file_bytes(odd));
    EXPECT_EQ(transaction_file_bytes(TransactionTable(5)), "0\r\n");
    for (const auto& [name, bytes] : century_months()) {
        if (name[0] != 'T') continue;
        const TransactionTable month = read_transactions(bytes, name, kMaxTableCapacity).table;
        ASSERT_EQ(transaction_file_bytes(month), reference_file_bytes(month)) << name;
        ASSERT_EQ(transaction_file_bytes(month), bytes) << name;
    }
    // A value that is no number is refused, as ever.
    for (double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        TransactionTable t(1);
        Transaction r;
        r.amount = bad;
        t.append(r);
        EXPECT_THROW(transaction_file_bytes(t), ProgramFailure);
    }
}

TEST(QuickNumberText, AddsWhatNumberTextGives) {
    for (double v : kAmounts) {
        for (double value : {v, -v, v * 100, v / 100, std::floor(v)}) {
            std::string out = "x";
            append_number_text(out, value);
            EXPECT_EQ(out, "x" + number_text(value)) << value;
        }
    }
    ItemWriter w;
    w.text("A\"B\r\nC\x1a").number(-0.5).text("").number(1e20).end_line();
    EXPECT_EQ(w.bytes(), text_item("A\"B\r\nC\x1a") + ",-.5," + text_item("") + "," +
                             number_text(1e20) + "\r\n");
}

// ---------------------------------------------------- the transaction line --

// What the listings placed before: the columns by the pictures, and the
// comment placed at column 54 over whatever ran past column 53.
std::string placed_by_pictures(int position, const Transaction& r) {
    std::string line = transaction_line_columns_by_pictures(position, r);
    if (line.size() < kCommentColumn - 1) line.resize(kCommentColumn - 1, ' ');
    const std::size_t at = kCommentColumn - 1;
    line.replace(at, std::min(r.comment.size(), line.size() - at), r.comment);
    return line;
}

TEST(QuickTransactionLine, LaysOutWhatThePicturesLayOut) {
    std::vector<Transaction> records;
    const int dates[] = {0, -5, 1, 59, 4277, 8766, 32507};
    const int whole[] = {0, 1, -1, 9, 75, 99, 100, -9, -10, 9999, 10000, -999, -1000,
                         32767, -32768, 123456, 2147483647};
    int i = 0;
    for (double amount : kAmounts) {
        for (double a : {amount, -amount, amount + 0.005, -amount - 0.005, 12345678.9}) {
            Transaction r;
            r.amount = a;
            r.first_account = whole[i % std::size(whole)];
            r.second_account = whole[(i + 3) % std::size(whole)];
            r.date = static_cast<std::int16_t>(dates[i % std::size(dates)]);
            r.search_code = static_cast<std::int16_t>(whole[(i + 5) % std::size(whole)]);
            r.number = static_cast<std::int16_t>(whole[(i + 7) % std::size(whole)]);
            r.cleared = "x io"[i % 4];
            r.comment = i % 3 ? "A COMMENT OF SOME LENGTH" : (i % 2 ? "" : "X");
            records.push_back(r);
            ++i;
        }
    }
    for (double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        Transaction r;
        r.amount = bad;
        records.push_back(r);
    }
    for (const Transaction& r : records) {
        for (int position : {1, 9999, 10000, 32767, -3}) {
            SCOPED_TRACE(std::to_string(r.amount) + " at " + std::to_string(position));
            EXPECT_EQ(transaction_line_columns(position, r),
                      transaction_line_columns_by_pictures(position, r));
            std::string out = "BEFORE";
            append_listed_line(out, position, r);
            EXPECT_EQ(out, "BEFORE" + placed_by_pictures(position, r));
        }
    }
    for (const auto& [name, bytes] : century_months()) {
        if (name[0] != 'T' || name.substr(4) != "88") continue;  // one year is enough here
        const TransactionTable month = read_transactions(bytes, name, kMaxTableCapacity).table;
        for (int n = 1; n <= month.count(); ++n)
            ASSERT_EQ(transaction_line_columns(n, month.at(n)),
                      transaction_line_columns_by_pictures(n, month.at(n)))
                << name << " " << n;
    }
}

// The account cell of A, V and the balance history: names of every length,
// balances of every form (0 shows blanks or nothing), too wide ones that the
// pictures fit, and every account of the century months.
TEST(QuickAccountCell, LaysOutWhatThePicturesLayOut) {
    AccountTable accounts;
    const std::string names[] = {"", "CASH", "ELEVEN CHAR", "A NAME OF MORE THAN ELEVEN"};
    // Whole units from 100,000,000 (negative: 10,000,000), then asterisks.
    std::vector<double> balances{0,           std::numeric_limits<double>::infinity(),
                                 std::nan(""), 123456789.5,
                                 -12345678.5, 99999999999.4,
                                 -9999999999.5, 99999999999.5};
    for (double amount : kAmounts) {
        balances.push_back(amount);
        balances.push_back(-amount);
        balances.push_back(amount + 0.005);
    }
    int n = 1;
    for (const double opening : balances) {
        for (const double current : {0.0, 12.5, -1234567.89, 1e12, opening}) {
            Account& a = accounts.at(n);
            a.name = names[n % std::size(names)];
            a.opening = opening;
            a.current = current;
            SCOPED_TRACE(std::to_string(opening) + " " + std::to_string(current));
            ASSERT_EQ(account_cell(accounts, n), account_cell_by_pictures(accounts, n));
            n = n % 77 + 1;
        }
    }
    // Every month: the balances grow past the commas and the cents over
    // the century.
    for (const auto& [name, bytes] : century_months()) {
        if (name[0] != 'A') continue;
        const AccountTable month = read_accounts(bytes, name);
        for (int k = 1; k <= 77; ++k)
            ASSERT_EQ(account_cell(month, k), account_cell_by_pictures(month, k)) << name << " " << k;
    }
}

}  // namespace
}  // namespace tw

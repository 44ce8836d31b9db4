/*
 * Checks how the account table is turned into file bytes and back, and what happens when those
 * bytes are damaged or cannot be written. A file holds one line for each of the 75 accounts
 * followed by a line with the closed flag. The total rows live in the same table but are not
 * stored: the reader computes them, and a table changed by hand needs recompute_totals before it
 * can equal one that was read. Expected files are built as text by a helper here, independently of
 * the code that writes them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "common/files/account.h"
#include "common/files/number_text.h"
#include "common/platform/memory_file_system.h"
#include "support/failure_of.h"

namespace tw {
namespace {

using test::failure_of;

// An account file with every account empty except the given lines.
std::string account_file(const std::map<int, std::string>& lines, const char* closed = "0") {
    std::string s;
    // Accounts not in the map get the line of an empty account, so the text has the full number of
    // lines whatever the test supplies.
    for (int n = 1; n <= kAccountCount; ++n) {
        auto it = lines.find(n);
        s += (it == lines.end() ? std::string("\"\",0,0") : it->second) + "\r\n";
    }
    return s + closed + "\r\n";
}

TEST(AccountFile, TheCheckingExampleRoundTripsByteForByte) {
    AccountTable table;
    table.at(61) = {"CHECKING", 1200, 845.5};
    const std::string bytes = account_file({{61, "\"CHECKING\",1200,845.5"}});
    // The bytes are compared with hand-built text before being read back; a round trip alone would
    // not notice an error that the writer and reader share.
    EXPECT_EQ(account_file_bytes(table), bytes);

    const AccountTable back = read_accounts(bytes, "A09.88");
    EXPECT_EQ(back.at(61), (Account{"CHECKING", 1200, 845.5}));
    EXPECT_FALSE(back.closed);
    EXPECT_EQ(account_file_bytes(back), bytes);
}

// Covers the number forms of the file: no zero before the point (.5, -.25), no exponent (1E+6 is
// written 1000000), and an account with a balance but no name.
TEST(AccountFile, NamesAndBalancesOfEveryKindRoundTrip) {
    AccountTable table;
    table.at(1) = {"CASH", .5, -.25};
    table.at(2) = {"ELEVENCHARS", -12.34, 150};
    table.at(60) = {"", 0, 99999999.99};
    table.at(75) = {"LAST BANK", 1E+6, -1E+6};
    table.closed = true;
    const std::string bytes = account_file_bytes(table);
    EXPECT_EQ(bytes, account_file({{1, "\"CASH\",.5,-.25"},
                                   {2, "\"ELEVENCHARS\",-12.34,150"},
                                   {60, "\"\",0,99999999.99"},
                                   {75, "\"LAST BANK\",1000000,-1000000"}},
                                  "1"));
    AccountTable back = read_accounts(bytes, "A09.88");
    // The reader has filled in the total rows of back, while those of table are still untouched;
    // without this call the two would differ.
    table.recompute_totals();
    EXPECT_EQ(back, table);
    // Read and written again and again, nothing moves.
    for (int i = 0; i < 20; ++i) back = read_accounts(account_file_bytes(back), "A09.88");
    EXPECT_EQ(account_file_bytes(back), bytes);
}

TEST(AccountFile, BalancesAreRoundedToCentsWhenRead) {
    struct Case {
        const char* stored;
        const char* read;
    } cases[] = {
        {"12.345", "12.34"}, {"12.3495", "12.35"}, {"-12.345", "-12.35"},
        {"10.005", "10"},    {"-12.34", "-12.34"}, {"0.50", ".5"},
    };
    for (const Case& c : cases) {
        const std::string line = std::string("\"X\",") + c.stored + "," + c.stored;
        const AccountTable t = read_accounts(account_file({{5, line}}), "A09.88");
        // Comparing the text form checks what would be written to the file and avoids exact
        // comparison of binary fractions.
        EXPECT_EQ(number_text(t.at(5).opening), c.read) << c.stored;
        EXPECT_EQ(number_text(t.at(5).current), c.read) << c.stored;
    }
}

// Rows 1 to 60 add up to the asset total and rows 61 to 75 to the bank total, so the four lines
// sit on the borders of both groups. The opening sums are 10.1 + .2 = 10.3 and 100 - .01 = 99.99.
TEST(AccountFile, TotalRowsHoldTheAssetAndBankSums) {
    const AccountTable t = read_accounts(account_file({{1, "\"A\",10.1,1"},
                                                       {60, "\"B\",.2,-2.5"},
                                                       {61, "\"C\",100,7"},
                                                       {75, "\"D\",-.01,.01"}}),
                                         "A09.88");
    EXPECT_EQ(number_text(t.at(kAssetTotalRow).opening), "10.3");
    EXPECT_EQ(number_text(t.at(kAssetTotalRow).current), "-1.5");
    EXPECT_EQ(number_text(t.at(kBankTotalRow).opening), "99.99");
    EXPECT_EQ(number_text(t.at(kBankTotalRow).current), "7.01");
    // The totals are never stored.
    const std::string bytes = account_file_bytes(t);
    // 75 account lines and the flag line make 76; a stored total would raise the count.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 76);
}

TEST(AccountFile, ReadsLfLinesUnquotedNamesAndAnEndOfFileByte) {
    // The blanks around the unquoted name and numbers must be dropped on reading, and the flag is
    // still found when a 0x1A byte follows it.
    std::string bytes =
        account_file({{61, "\"CHECKING\",1200,845.5"}, {3, "SAVINGS , 5 , 6"}}, "1");
    std::string lf;
    for (char c : bytes)
        if (c != '\r') lf += c;
    for (const std::string& variant : {bytes + "\x1a", lf, lf + "\x1a"}) {
        const AccountTable t = read_accounts(variant, "A09.88");
        EXPECT_EQ(t.at(61), (Account{"CHECKING", 1200, 845.5}));
        EXPECT_EQ(t.at(3), (Account{"SAVINGS", 5, 6}));
        EXPECT_TRUE(t.closed);
    }
}

// An empty account line takes 8 bytes, so cutting at 100 leaves 12 whole lines and part of the
// 13th. Running out of data is reported as PastEnd, unreadable content as Other, and both messages
// name the file.
TEST(AccountFile, DamagedFilesAreReportedNotTrusted) {
    struct Case {
        std::string bytes;
        FailureKind kind;
        const char* detail;
    } cases[] = {
        {account_file({{7, "\"X\",12,ABC"}}), FailureKind::Other, "line 7, item 3: 'ABC'"},
        {account_file({{61, "\"X\",1E999,0"}}), FailureKind::Other, "too large"},
        {account_file({}, "X"), FailureKind::Other, "line 76"},
        {account_file({}).substr(0, 100), FailureKind::PastEnd, "ends too early"},
        {"", FailureKind::PastEnd, "ends too early"},
    };
    for (const Case& c : cases) {
        const ProgramFailure f = failure_of([&] { read_accounts(c.bytes, "C:\\ACCT\\A09.88"); });
        EXPECT_EQ(f.kind(), c.kind) << f.what();
        EXPECT_EQ(f.where(), Where::ReadAccounts);
        EXPECT_NE(std::string(f.what()).find(c.detail), std::string::npos) << f.what();
        EXPECT_NE(std::string(f.what()).find("C:\\ACCT\\A09.88"), std::string::npos) << f.what();
    }
}

// A cut inside a number can leave a shorter number that still reads well, such as 845 from 845.5.
// Such a file must fail anyway, because the lines after it are gone.
TEST(AccountFile, EveryTruncationFailsOrReadsTheWholeFile) {
    const std::string bytes =
        account_file({{1, "\"CASH\",12.5,13"}, {61, "\"CHECKING\",1200,845.5"}});
    const AccountTable whole = read_accounts(bytes, "A09.88");
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        try {
            const AccountTable t = read_accounts(bytes.substr(0, n), "A09.88");
            // Only the final line end may be missing.
            EXPECT_GE(n, bytes.size() - 2) << n;
            EXPECT_EQ(t, whole) << n;
        } catch (const ProgramFailure& f) {
            EXPECT_TRUE(f.kind() == FailureKind::PastEnd || f.kind() == FailureKind::Other) << n;
        }
    }
}

// Any value other than zero counts as closed, so an unexpected flag cannot reopen a month.
TEST(AccountFile, AnyClosedFlagButZeroKeepsTheMonthClosed) {
    EXPECT_FALSE(read_accounts(account_file({}, "0"), "A").closed);
    EXPECT_TRUE(read_accounts(account_file({}, "1"), "A").closed);
    EXPECT_TRUE(read_accounts(account_file({}, "7"), "A").closed);
}

// The valid rows go beyond the 75 stored accounts because the total rows are part of the same
// table.
TEST(AccountTable, RowsOutsideOneToSeventySevenAreRefused) {
    AccountTable t;
    EXPECT_THROW(t.at(0), std::out_of_range);
    EXPECT_THROW(t.at(78), std::out_of_range);
    EXPECT_NO_THROW(t.at(77));
}

TEST(AccountFile, AFailedWriteLeavesTheOldFileIntact) {
    MemoryFileSystem fs;
    const std::string old_bytes = account_file({{61, "\"CHECKING\",1200,845.5"}});
    fs.put("A09.88", old_bytes);
    AccountTable changed = read_accounts(old_bytes, "A09.88");
    changed.at(61).current = 1;
    // The last check compares with a table fresh from the reader, which has its totals computed,
    // so they must be up to date here too.
    changed.recompute_totals();
    const std::string new_bytes = account_file_bytes(changed);

    // Space runs out halfway through the new contents, the point where a write made directly over
    // the old file would already have destroyed it.
    fs.bytes_until_full = static_cast<long long>(new_bytes.size() / 2);
    const ProgramFailure full =
        failure_of([&] { fs.write("A09.88", new_bytes, Where::WriteAccounts); });
    EXPECT_EQ(full.where(), Where::WriteAccounts);
    EXPECT_EQ(fs.get("A09.88"), old_bytes);

    // -1 lifts the space limit, so the next failure can come only from the read-only setting.
    fs.bytes_until_full = -1;
    fs.read_only = true;
    EXPECT_EQ(failure_of([&] { fs.write("A09.88", new_bytes, Where::WriteAccounts); }).kind(),
              FailureKind::WriteProtected);
    EXPECT_EQ(fs.get("A09.88"), old_bytes);

    fs.read_only = false;
    // The same write succeeds once both obstacles are removed, which shows that the failures above
    // came from them and not from the bytes.
    fs.write("A09.88", new_bytes, Where::WriteAccounts);
    EXPECT_EQ(read_accounts(*fs.read("A09.88"), "A09.88"), changed);
}

}  // namespace
}  // namespace tw

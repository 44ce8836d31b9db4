/*
 * Checks how a month and year become the names of an account file and a transaction file, how an
 * account file's name is turned back into a month, and how both files are found again in a data
 * directory. The first two tests are tables of cases over pure functions. The last one carries the
 * names through a whole path: build them, write both files to an in-memory file system, then read
 * and parse them under differently spelled paths.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/files/account.h"
#include "common/files/month_files.h"
#include "common/files/transaction.h"
#include "common/platform/memory_file_system.h"

namespace tw {
namespace {

TEST(MonthFileNames, AreBuiltFromTheMonthAndTheLastTwoDigitsOfTheYear) {
    struct Case {
        const char* directory;
        int month, year;
        const char* account;
        const char* transaction;
    } cases[] = {
        {"", 9, 1988, "A09.88", "T09.88"},
        {"", 12, 1988, "A12.88", "T12.88"},
        {"", 1, 1900, "A01.00", "T01.00"},
        {"", 1, 2000, "A01.00", "T01.00"},
        {"", 3, 2065, "A03.65", "T03.65"},
        {"B:", 1, 1989, "B:A01.89", "B:T01.89"},
        {"C:\\ACCT\\", 11, 1987, "C:\\ACCT\\A11.87", "C:\\ACCT\\T11.87"},
        {"C:\\ACCT", 5, 2005, "C:\\ACCT\\A05.05", "C:\\ACCT\\T05.05"},
        {"data/", 5, 2005, "data/A05.05", "data/T05.05"},
    };
    for (const Case& c : cases) {
        const MonthFileNames n = month_file_names(c.directory, c.month, c.year);
        EXPECT_EQ(n.account, c.account) << c.directory << c.month << "/" << c.year;
        EXPECT_EQ(n.transaction, c.transaction);
        // A bare name is the last six characters of the full one, so "B:A01.89" must give
        // "A01.89".
        EXPECT_EQ(n.bare_account, std::string(c.account).substr(n.account.size() - 6));
        EXPECT_EQ(n.bare_transaction, std::string(c.transaction).substr(n.transaction.size() - 6));
    }
}

// Two digits stand for a year from 1977 to 2076: 76 gives 2076 and 77 gives 1977. A month outside
// 1 to 12, a letter among the digits or a wrong length gives an empty optional.
TEST(MonthOfAccountFile, TakesTheMonthAndTheYearOfItsTwoDigits) {
    struct Case {
        const char* name;
        std::optional<MonthYear> month;
    } cases[] = {
        {"A09.88", MonthYear{9, 1988}},
        {"A01.00", MonthYear{1, 2000}},
        {"A12.65", MonthYear{12, 2065}},
        {"a10.99", MonthYear{10, 1999}},
        {"A12.99", MonthYear{12, 1999}},
        {"A03.76", MonthYear{3, 2076}},
        {"A03.77", MonthYear{3, 1977}},
        {"A13.88", std::nullopt},
        {"A00.88", std::nullopt},
        {"AXY.88", std::nullopt},
        {"A09.8X", std::nullopt},
        {"A9.88", std::nullopt},
        {"", std::nullopt},
        {"A09", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(month_of_account_file(c.name), c.month) << c.name;
}

TEST(MonthFiles, AreFoundInTheDataDirectoryWhateverTheCase) {
    MemoryFileSystem fs;
    AccountTable accounts;
    accounts.at(61) = {"CHECKING", 1200, 845.5};
    TransactionTable transactions(320);
    transactions.append({45.5, 61, 12, 4277, "GROCERIES", 3, 1041, ' '});
    const MonthFileNames n = month_file_names("C:\\ACCT\\", 9, 1988);
    fs.write(n.account, account_file_bytes(accounts), Where::WriteAccounts);
    fs.write(n.transaction, transaction_file_bytes(transactions), Where::WriteTransactions);

    const auto a = fs.read("c:\\acct\\a09.88");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(read_accounts(*a, n.account).at(61).name, "CHECKING");
    // The directory has no closing backslash here, yet it must lead to the file written with one.
    const auto t = fs.read(month_file_names("C:\\ACCT", 9, 1988).transaction);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(read_transactions(*t, n.transaction, 320).table, transactions);
    // A month that was not written reads as an empty optional, not as an exception.
    EXPECT_FALSE(fs.read(month_file_names("C:\\ACCT\\", 10, 1988).transaction).has_value());
}

}  // namespace
}  // namespace tw

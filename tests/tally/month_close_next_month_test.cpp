// A month close when the next month has files already: its transactions
// are kept and its balances follow from the closed month; a closed or
// damaged next month refuses the close before anything is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/account.h"
#include "common/files/program_parameters.h"
#include "common/files/transaction.h"
#include "support/accounting_rig.h"

namespace tw {
namespace {

using Names = std::vector<std::string>;

const AccountTable kAugust = read_accounts(test::september_1988_account_bytes(), "fixture");

ProgramParameters august_parameters() {
    ProgramParameters p = test::default_parameters();
    p.account_file = "A08.88";
    p.transaction_file = "T08.88";
    return p;
}

// August 1988 open in CONTROL with the fixture's accounts and transactions;
// September with files of its own.
struct AugustRig : test::AccountingRig {
    AugustRig() : AccountingRig(august_parameters()) {
        files.put("A08.88", test::september_1988_account_bytes());
        files.put("T08.88", test::september_1988_transaction_bytes());
    }
};

Transaction transaction(double amount, int first, int second, const char* comment) {
    Transaction t;
    t.amount = amount;
    t.first_account = first;
    t.second_account = second;
    t.date = 4280;
    t.comment = comment;
    return t;
}

// September's own files: account 1 renamed, balances of its own, and two
// transactions (a deposit of 100 into account 5, a check of 45.50 on
// checking account 61 charged to account 12).
AccountTable september_accounts(bool closed) {
    AccountTable a = kAugust;
    a.at(1).name = "POCKET";
    a.at(5).opening = a.at(5).current = 77;
    a.at(61).opening = a.at(61).current = 1;
    a.closed = closed;
    return a;
}
TransactionTable september_transactions() {
    TransactionTable t(320);
    t.append(transaction(100, 5, 61, "PAY"));
    t.append(transaction(45.5, 61, 12, "FOOD"));
    return t;
}

TEST(MonthCloseIntoAMonthWithFiles, KeepsItsTransactionsAndCarriesTheBalances) {
    AugustRig m;
    m.files.put("A09.88", account_file_bytes(september_accounts(false)));
    const std::string september_bytes = transaction_file_bytes(september_transactions());
    m.files.put("T09.88", september_bytes);
    m.run("MY<Enter>");

    EXPECT_EQ(m.logged.written, (Names{"A08.88", "CONTROL", "A09.88", "T09.88"}));
    EXPECT_TRUE(read_accounts(m.files.get("A08.88"), "A08.88").closed);
    // Both transactions are still there, byte for byte.
    EXPECT_EQ(m.files.get("T09.88"), september_bytes);
    const AccountTable next = read_accounts(m.files.get("A09.88"), "A09.88");
    EXPECT_FALSE(next.closed);
    for (int n = 1; n <= kAccountCount; ++n) {
        EXPECT_DOUBLE_EQ(next.at(n).opening, kAugust.at(n).current) << n;
    }
    EXPECT_EQ(next.at(1).name, "POCKET");
    EXPECT_DOUBLE_EQ(next.at(5).current, kAugust.at(5).current + 100);
    EXPECT_DOUBLE_EQ(next.at(61).current, 3190.03 + 100 - 45.5);
    EXPECT_DOUBLE_EQ(next.at(12).current, 354.5 - 45.5);
    EXPECT_DOUBLE_EQ(next.at(2).current, kAugust.at(2).current);
    EXPECT_EQ(m.t.transactions.count(), 2);
    EXPECT_EQ(parse_control(m.files.get("CONTROL")).account_file, "A09.88");
}

TEST(MonthCloseIntoAMonthWithFiles, OnlyATransactionFileIsKeptToo) {
    AugustRig m;
    const std::string september_bytes = transaction_file_bytes(september_transactions());
    m.files.put("T09.88", september_bytes);
    m.run("MY<Enter>");
    EXPECT_EQ(m.files.get("T09.88"), september_bytes);
    const AccountTable next = read_accounts(m.files.get("A09.88"), "A09.88");
    EXPECT_EQ(next.at(1).name, kAugust.at(1).name);
    EXPECT_DOUBLE_EQ(next.at(61).opening, 3190.03);
    EXPECT_DOUBLE_EQ(next.at(61).current, 3244.53);
}

TEST(MonthCloseIntoAMonthWithFiles, AClosedOrDamagedNextMonthRefusesAndNothingIsWritten) {
    struct Case {
        std::string account_bytes;
        std::string transaction_bytes;
        const char* message;
    };
    const Case cases[] = {
        {account_file_bytes(september_accounts(true)),
         transaction_file_bytes(september_transactions()),
         "THE PERIOD FOR September 1988 IS CLOSED ALREADY - NOTHING MOVED"},
        {account_file_bytes(september_accounts(false)), "2\r\n100,5,61,0,\"PAY\",0,0,\" \"\r\n",
         "while reading file T09.88, line 3, item 1: the file ends too early"},
    };
    for (const Case& c : cases) {
        AugustRig m;
        m.files.put("A09.88", c.account_bytes);
        m.files.put("T09.88", c.transaction_bytes);
        m.run("MYx");
        SCOPED_TRACE(c.message);
        const int refused = m.first_wait_showing(c.message);
        ASSERT_GE(refused, 0);
        EXPECT_NE(m.screens[static_cast<std::size_t>(refused)].find("PRESS ANY KEY TO CONTINUE"),
                  std::string::npos);
        EXPECT_TRUE(m.logged.written.empty());
        EXPECT_EQ(m.files.get("A08.88"), test::september_1988_account_bytes());
        EXPECT_EQ(m.files.get("A09.88"), c.account_bytes);
        EXPECT_EQ(m.files.get("T09.88"), c.transaction_bytes);
        // August stays open in memory, with its transactions.
        EXPECT_EQ(m.t.loaded_month, 8);
        EXPECT_FALSE(m.t.accounts.closed);
        EXPECT_EQ(m.t.transactions.count(), test::kFixtureTransactionCount);
        EXPECT_NE(m.terminal.row(12).find("ENTER COMMAND"), std::string::npos);
    }
}

}  // namespace
}  // namespace tw

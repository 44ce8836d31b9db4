// A household's months with the real TALLY in tmux at 80 x 25: entries,
// two month closes, a restart, and a reconcile over the three months, with
// the files on disk checked after each part.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"
#include "support/temp_dir.h"
#include "support/tmux_session.h"

namespace tw {
namespace {

using test::TempDir;

const std::string kTally = std::string(TALLYWISE_BIN_DIR) + "/tally";

// The record lines of a month file after its count line, with the day
// number of each transaction (the day it was typed) left out.
std::string without_dates(const std::string& transactions) {
    std::string out;
    std::size_t at = transactions.find("\r\n") + 2;
    while (at < transactions.size()) {
        const std::size_t end = transactions.find("\r\n", at);
        std::string line = transactions.substr(at, end - at);
        std::size_t comma = 0;
        for (int k = 0; k < 3; ++k) comma = line.find(',', comma) + 1;
        line.erase(comma, line.find(',', comma) - comma + 1);
        out += line + "\n";
        at = end + 2;
    }
    return out;
}

// The account line of account n (1 to 75) and the closing flag line.
std::string account_line(const std::string& accounts, int n) {
    std::size_t at = 0;
    for (int k = 1; k < n; ++k) at = accounts.find("\r\n", at) + 2;
    return accounts.substr(at, accounts.find("\r\n", at) - at);
}

void enter_one_transaction(test::TmuxSession& s, const std::string& line, int number) {
    ASSERT_TRUE(test::enter_free_form(s, line, number));
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();
}

void close_month(test::TmuxSession& s, const std::string& next_period) {
    s.send_text("M");
    ASSERT_TRUE(s.wait_for("MOVE ACCOUNT DATA AND CREATE NEW FILE (Y-N)  [N]?")) << s.capture();
    s.send_text("Y");
    ASSERT_TRUE(s.wait_for("PRESS ANY KEY TO CONTINUE")) << s.capture();
    EXPECT_NE(s.capture().find("THE CURRENT ACCOUNTING PERIOD IS " + next_period),
              std::string::npos)
        << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();
}

TEST(MonthsInTmux, EntriesTwoClosesARestartAndAReconcileOverThreeMonths) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    for (const auto& [name, bytes] : test::september_1988_books()) dir.write(name, bytes);

    {
        test::TmuxSession s(kTally, dir.path);
        ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
        s.send_text(" ");
        ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
        s.send_text("1");
        ASSERT_TRUE(s.wait_for("DO YOU WANT THE FILES FOR September 1988")) << s.capture();
        s.send_keys("Enter");
        ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();

        // September: a deposit into savings, then the close without a save
        // before it.
        s.send_text("I");
        enter_one_transaction(s, "250 2 61 BONUS|1", 6);
        close_month(s, "October, 1988");
        // October: a check charged to groceries, then the next close.
        s.send_text("I");
        enter_one_transaction(s, "100.5 61 12 MARKET|3", 1);
        close_month(s, "November, 1988");
        s.send_text("Q");
        ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
        s.send_keys("Enter");
        ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
    }

    // September is sealed with its new transaction; October carried its
    // balances in and is sealed too; November is open with October's
    // closing balances and no transactions; CONTROL names November.
    const std::string september = dir.read("A09.88");
    EXPECT_EQ(account_line(september, 76), "1");
    EXPECT_EQ(account_line(september, 2), "\"SAVINGS\",1000,2450");
    EXPECT_EQ(account_line(september, 61), "\"CHECKING\",2150,3440.03");
    EXPECT_EQ(dir.read("T09.88").substr(0, 3), "6\r\n");
    const std::string october = dir.read("A10.88");
    EXPECT_EQ(account_line(october, 76), "1");
    EXPECT_EQ(account_line(october, 2), "\"SAVINGS\",2450,2450");
    EXPECT_EQ(account_line(october, 12), "\"GROCERIES\",354.5,254");
    EXPECT_EQ(account_line(october, 61), "\"CHECKING\",3440.03,3339.53");
    EXPECT_EQ(without_dates(dir.read("T10.88")), "100.5,61,12,\"MARKET\",3,0,\" \"\n");
    const std::string november = dir.read("A11.88");
    EXPECT_EQ(account_line(november, 76), "0");
    EXPECT_EQ(account_line(november, 12), "\"GROCERIES\",254,254");
    EXPECT_EQ(account_line(november, 61), "\"CHECKING\",3339.53,3339.53");
    EXPECT_EQ(dir.read("T11.88"), "0\r\n");
    EXPECT_NE(dir.read("CONTROL").find("\"A11.88\",\"T11.88\""), std::string::npos);

    {
        // A new run reconciles checking from September to November.
        test::TmuxSession s(kTally, dir.path);
        ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
        s.send_text(" ");
        ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
        s.send_text("5");
        ASSERT_TRUE(s.wait_for("RECONCILE FROM A BANK STATEMENT FILE  [QUIT]?")) << s.capture();
        s.send_text("1");
        ASSERT_TRUE(s.wait_for("DO YOU WANT INSTRUCTIONS  [N]?")) << s.capture();
        s.send_text("N");
        ASSERT_TRUE(s.wait_for("ENTER ACCOUNT NUMBER?")) << s.capture();
        s.send_text("61");
        ASSERT_TRUE(s.wait_for("ENTER THE START MONTH NUMBER  [11]?")) << s.capture();
        s.send_text("091988111988");
        // No statement balance: the reconcile as without one.
        ASSERT_TRUE(s.wait_for("ENTER THE STATEMENT DATE  [11/30/88]?")) << s.capture();
        s.send_keys("Enter");
        ASSERT_TRUE(s.wait_for("ENTER THE STATEMENT'S ENDING BALANCE  [NONE]?")) << s.capture();
        s.send_keys("Enter");
        // Each question shows the balance of what is counted so far: the
        // paycheck, electric bill and cash come after the groceries check.
        ASSERT_TRUE(s.wait_for("HAS THIS CHECK CLEARED (Q=QUIT)  [Y]?")) << s.capture();
        EXPECT_NE(s.capture().find("TOTAL      $2,150.00"), std::string::npos) << s.capture();
        s.send_text("Y");  // groceries 45.50
        ASSERT_TRUE(s.wait_for("TOTAL      $3,202.37")) << s.capture();
        s.send_text("N");  // the undated 12.34 stays out
        ASSERT_TRUE(s.wait_for("HAS THIS DEPOSIT CLEARED (Q=QUIT)  [Y]?")) << s.capture();
        s.send_keys("Enter");  // the bonus
        ASSERT_TRUE(s.wait_for("TOTAL      $3,452.37")) << s.capture();
        s.send_text("Y");  // October's market check
        ASSERT_TRUE(s.wait_for("ENTER ANY ADJUSTMENT  [QUIT]?")) << s.capture();
        EXPECT_NE(
            s.capture().find("THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:      $3,351.87"),
            std::string::npos)
            << s.capture();
        s.send_text("-2.5");
        s.send_keys("Enter");
        ASSERT_TRUE(s.wait_for("ADJUSTMENT       BALANCE")) << s.capture();
        EXPECT_NE(s.capture().find("           -2.50        3,349.37"), std::string::npos)
            << s.capture();
        s.send_keys("Enter");
        ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
        s.send_keys("Enter");
        ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
    }

    // The answers are in the sealed months' transaction files; the account
    // files and CONTROL are as the closes left them.
    EXPECT_EQ(without_dates(dir.read("T09.88")),
              "45.5,61,12,\"GROCERIES\",3,1041,\"x\"\n"
              "1200,2,61,\"PAYCHECK\",1,0,\"x\"\n"
              "82.13,61,13,\"ELECTRIC BILL\",5,1040,\"x\"\n"
              "20,61,1,\"CASH\",0,1039,\"i\"\n"
              "12.34,61,11,\"\",0,0,\" \"\n"
              "250,2,61,\"BONUS\",1,0,\"x\"\n");
    EXPECT_EQ(without_dates(dir.read("T10.88")), "100.5,61,12,\"MARKET\",3,0,\"x\"\n");
    EXPECT_EQ(dir.read("T11.88"), "0\r\n");
    EXPECT_EQ(dir.read("A09.88"), september);
    EXPECT_EQ(dir.read("A10.88"), october);
    EXPECT_EQ(dir.read("A11.88"), november);
    EXPECT_NE(dir.read("CONTROL").find("\"A11.88\",\"T11.88\""), std::string::npos);
}

}  // namespace
}  // namespace tw

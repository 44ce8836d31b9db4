// The search through many months and the reconcile on month files on
// disk; the real TALLY in tmux at 80 x 25.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "common/files/account.h"
#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"
#include "support/temp_dir.h"
#include "support/tmux_session.h"

namespace tw {
namespace {

using test::TempDir;

const std::string kTally = std::string(TALLYWISE_BIN_DIR) + "/tally";

TEST(AnalysisInTmux, SearchTwoMonthsThenReconcileOne) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    dir.write("CONTROL", control_bytes(test::default_parameters()));
    dir.write("PAYEES", " 0 \r\n");
    dir.write("SRHCODES", " 0 \r\n");
    AccountTable accounts = read_accounts(test::september_1988_account_bytes(), "A09.88");
    accounts.at(61).opening = 500;
    dir.write("A09.88", account_file_bytes(accounts));
    dir.write("T09.88", test::september_1988_transaction_bytes());
    dir.write("A10.88", account_file_bytes(accounts));
    dir.write("T10.88", "1\r\n125,61,20,4300,\"RENT OCTOBER\",12,1050,\" \"\r\n");

    test::TmuxSession s(kTally, dir.path);
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    // Selection 4, September to October 1988, G 12*.
    s.send_text("4");
    ASSERT_TRUE(s.wait_for("ENTER THE START MONTH NUMBER  [9]?")) << s.capture();
    s.send_keys("Enter");
    s.send_keys("Enter");
    // A month later in the year than the working month offers the year
    // before.
    s.send_text("10");
    ASSERT_TRUE(s.wait_for("ENTER THE FINAL YEAR  [1987]?")) << s.capture();
    s.send_text("1988");
    ASSERT_TRUE(s.wait_for("SEARCH FROM September 1988 TO October 1988")) << s.capture();
    s.send_text("G");
    ASSERT_TRUE(s.wait_for("ENTER THE AMOUNT?")) << s.capture();
    s.send_text("12*");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("RENT OCTOBER")) << s.capture();
    EXPECT_NE(s.capture().find("   1       125.00"), std::string::npos) << s.capture();
    s.send_text("Q");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();

    // Selection 5: reconcile account 61 over October; the rent clears.
    s.send_text("5");
    ASSERT_TRUE(s.wait_for("VERIFY CHECKBOOK ARITHMETIC  [QUIT]?")) << s.capture();
    s.send_text("1");
    ASSERT_TRUE(s.wait_for("DO YOU WANT INSTRUCTIONS  [N]?")) << s.capture();
    s.send_text("N");
    ASSERT_TRUE(s.wait_for("ENTER ACCOUNT NUMBER?")) << s.capture();
    s.send_text("61");
    ASSERT_TRUE(s.wait_for("ENTER THE START MONTH NUMBER  [9]?")) << s.capture();
    s.send_text("101988101988");
    // The statement of the month's last day shows 375.00.
    ASSERT_TRUE(s.wait_for("ENTER THE STATEMENT DATE  [10/31/88]?")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ENTER THE STATEMENT'S ENDING BALANCE  [NONE]?")) << s.capture();
    s.send_text("375");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("HAS THIS CHECK CLEARED (Q=QUIT)  [Y]?")) << s.capture();
    EXPECT_NE(s.capture().find("DIFFERENCE       -$125.00"), std::string::npos) << s.capture();
    s.send_text("Y");
    ASSERT_TRUE(s.wait_for("ENTER ANY ADJUSTMENT  [QUIT]?")) << s.capture();
    EXPECT_NE(s.capture().find("THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:        $375.00"),
              std::string::npos)
        << s.capture();
    EXPECT_NE(s.capture().find("DIFFERENCE:                                              $0.00"),
              std::string::npos)
        << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();

    EXPECT_EQ(dir.read("T10.88"), "1\r\n125,61,20,4300,\"RENT OCTOBER\",12,1050,\"x\"\r\n");
    EXPECT_EQ(dir.read("T09.88"), test::september_1988_transaction_bytes());
}

}  // namespace
}  // namespace tw

// The search through many months and the reconcile on month files on
// disk; the real TALLY in tmux at 80 x 25.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// Drives the real tally binary through one session over two months of files, written to a
// temporary directory before it starts. The test waits for a prompt, then sends the keys that
// answer it, since keys sent against the wrong screen would steer the rest of the run astray. A
// search across both months comes first, then a reconcile of one of them. Once the program has
// exited, the transaction files show what the session changed on disk.
const std::string kTally = std::string(TALLYWISE_BIN_DIR) + "/tally";

// CONTROL and the two lists TALLY reads at its start.
void write_control_and_lists(TempDir& dir) {
    dir.write("CONTROL", control_bytes(test::default_parameters()));
    dir.write("PAYEES", " 0 \r\n");
    dir.write("SRHCODES", " 0 \r\n");
}

// The opening notice passed, at the main menu.
::testing::AssertionResult at_main_menu(test::TmuxSession& s) {
    if (!s.wait_for("Press any key")) return ::testing::AssertionFailure() << s.capture();
    s.send_text(" ");
    if (!s.wait_for("ENTER SELECTION  [QUIT]?"))
        return ::testing::AssertionFailure() << s.capture();
    return ::testing::AssertionSuccess();
}

// From the adjustment question: none, then TALLY quit from its menu.
::testing::AssertionResult no_adjustment_and_quit(test::TmuxSession& s) {
    s.send_keys("Enter");
    if (!s.wait_for("ENTER SELECTION  [QUIT]?"))
        return ::testing::AssertionFailure() << s.capture();
    s.send_keys("Enter");
    if (!s.wait_for("[exit 0]")) return ::testing::AssertionFailure() << s.capture();
    return ::testing::AssertionSuccess();
}

TEST(AnalysisInTmux, SearchTwoMonthsThenReconcileOne) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    write_control_and_lists(dir);
    AccountTable accounts = read_accounts(test::september_1988_account_bytes(), "A09.88");
    accounts.at(61).opening = 500;
    dir.write("A09.88", account_file_bytes(accounts));
    dir.write("T09.88", test::september_1988_transaction_bytes());
    dir.write("A10.88", account_file_bytes(accounts));
    dir.write("T10.88", "1\r\n125,61,20,4300,\"RENT OCTOBER\",12,1050,\" \"\r\n");

    test::TmuxSession s(kTally, dir.path);
    ASSERT_TRUE(at_main_menu(s));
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
    ASSERT_TRUE(s.wait_for("RECONCILE FROM A BANK STATEMENT FILE  [QUIT]?")) << s.capture();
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
    ASSERT_TRUE(no_adjustment_and_quit(s));

    EXPECT_EQ(dir.read("T10.88"), "1\r\n125,61,20,4300,\"RENT OCTOBER\",12,1050,\"x\"\r\n");
    EXPECT_EQ(dir.read("T09.88"), test::september_1988_transaction_bytes());
}

// Choice 3 of selection 5 on a real OFX file: libofx reads it from the path
// typed, and the months on disk get the lines it cleared.
TEST(AnalysisInTmux, ReconcileFromAnOfxStatementFile) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    write_control_and_lists(dir);
    dir.write("A09.88", test::september_1988_account_bytes());
    const std::string books =
        "4\r\n1200,2,61,4262,\"PAYCHECK\",0,0,\"x\"\r\n"
        "45.5,61,12,4267,\"GROCERIES\",0,1041,\" \"\r\n"
        "82.13,61,13,4268,\"ELECTRIC BILL\",0,0,\" \"\r\n"
        "3,61,14,4273,\"TRAM\",0,0,\" \"\r\n";
    dir.write("T09.88", books);
    std::ifstream in(
        std::string(TALLYWISE_SOURCE_DIR) + "/tests/fixtures/statements/september_1988.ofx",
        std::ios::binary);
    dir.write("sept.ofx", std::string(std::istreambuf_iterator<char>(in), {}));

    test::TmuxSession s(kTally, dir.path);
    ASSERT_TRUE(at_main_menu(s));
    s.send_text("5");
    ASSERT_TRUE(s.wait_for("RECONCILE FROM A BANK STATEMENT FILE  [QUIT]?")) << s.capture();
    s.send_text("3");
    ASSERT_TRUE(s.wait_for("ENTER ITS PATH  [QUIT]")) << s.capture();
    // A file too large for a statement (sparse: it takes no disk) and a
    // device that never ends are refused, and the path asked again.
    dir.write("big.ofx", "");
    std::filesystem::resize_file(dir.path + "/big.ofx", 70'000'000);
    s.send_text(dir.path + "/big.ofx");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("PRESS ANY KEY TO CONTINUE")) << s.capture();
    EXPECT_NE(s.capture().find("(67108864)"), std::string::npos) << s.capture();
    s.send_text(" ");
    s.send_text("/dev/zero");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("FILE '/dev/zero' IS MISSING")) << s.capture();
    s.send_text(" ");
    s.send_text(dir.path + "/sept.ofx");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("WHICH BANK ACCOUNT IS THIS STATEMENT FOR?")) << s.capture();
    EXPECT_NE(s.capture().find("ACCOUNT ID      121000248  4471-0061"), std::string::npos)
        << s.capture();
    s.send_text("61");
    ASSERT_TRUE(s.wait_for("CHANGE THE MONTHS  [N]?")) << s.capture();
    s.send_text("N");
    ASSERT_TRUE(s.wait_for("IS THIS THE SAME  [Y]?")) << s.capture();
    s.send_text("Y");
    // Nothing entered: Q at the first new line.
    ASSERT_TRUE(s.wait_for("NEW:  ENTER IT INTO SEPTEMBER 1988 (Q=QUIT)  [Y]?")) << s.capture();
    s.send_text("Q");
    ASSERT_TRUE(s.wait_for("THE STATEMENT IS IMPORTED")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("LOOK FOR WHAT EXPLAINS THE DIFFERENCE  [Y]?")) << s.capture();
    s.send_text("N");
    ASSERT_TRUE(s.wait_for("ENTER ANY ADJUSTMENT  [QUIT]?")) << s.capture();
    ASSERT_TRUE(no_adjustment_and_quit(s));

    std::string cleared = books;
    for (const char* r : {"1041,\" \"", "BILL\",0,0,\" \"", "TRAM\",0,0,\" \""}) {
        const std::string was = r;
        cleared.replace(cleared.find(was), was.size(), was.substr(0, was.size() - 2) + "x\"");
    }
    EXPECT_EQ(dir.read("T09.88"), cleared);
    EXPECT_NE(dir.read("FITID61").find("\"880910-1\",9,1988,3\r\n"), std::string::npos);
    EXPECT_EQ(dir.read("BANKIDS"), " 1 \r\n\"121000248  4471-0061\",61\r\n");
}

}  // namespace
}  // namespace tw

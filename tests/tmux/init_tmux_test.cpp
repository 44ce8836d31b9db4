// Runs the real tly_init binary in tmux at 80 x 25, and TALLY and TLY_INIT
// starting each other.
#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/init_files.h"
#include "support/month_fixture.h"
#include "support/temp_dir.h"
#include "support/tmux_session.h"

namespace tw {
namespace {

using test::TempDir;

const std::string kInit = std::string(TALLYWISE_BIN_DIR) + "/tly_init";
const std::string kTally = std::string(TALLYWISE_BIN_DIR) + "/tally";

TEST(InitInTmux, FirstRunFromAnEmptyDirectoryWithEveryDefaultThenF5IntoTally) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    test::TmuxSession s(kInit, dir.path);
    ASSERT_TRUE(s.wait_for("FEATURE EDIT PROGRAM")) << s.capture();
    EXPECT_NE(s.capture().find("Version 2.20"), std::string::npos);
    ASSERT_TRUE(test::first_run_of_tly_init(s));
    s.send_keys("F5");
    ASSERT_TRUE(s.wait_for("RUN TALLYWISE  [Y]?")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    EXPECT_NE(s.capture().find("I - INITIALIZATION PARAMETERS"), std::string::npos);

    // The month of the start is the month of the system date: find its
    // account file and check every file byte for byte.
    std::string account;
    for (const std::string& n : dir.names()) {
        if (n.size() == 6 && n[0] == 'A' && n[3] == '.') account = n;
    }
    ASSERT_FALSE(account.empty());
    const std::string transactions = "T" + account.substr(1);
    EXPECT_EQ(dir.read("CONTROL"), test::first_run_control(account, transactions));
    EXPECT_EQ(dir.read(account), test::new_account_file());
    EXPECT_EQ(dir.read(transactions), "0\r\n");
    for (std::string_view list : test::kListNames) EXPECT_EQ(dir.read(std::string(list)), "0\r\n");
    // And the lock of the books, which TALLY took over from TLY_INIT.
    EXPECT_EQ(dir.names().size(), 9u);
    EXPECT_EQ(dir.read("INUSE").find("\"INUSE\",\"TALLY\","), 0u) << dir.read("INUSE");

    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
    // Given back as TALLY ends.
    EXPECT_EQ(dir.names().size(), 8u);
    // What stays on the terminal is TALLY's closing screen alone: nothing
    // of TLY_INIT's last screen shows through it.
    const std::string left = s.capture();
    const std::size_t closing = left.find("M A K E   I T   A   G O O D   D A Y");
    ASSERT_NE(closing, std::string::npos) << left;
    std::string line = left.substr(closing, left.find('\n', closing) - closing);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    EXPECT_EQ(line, "M A K E   I T   A   G O O D   D A Y") << left;
    EXPECT_EQ(left.find("LOADING THE PROGRAM"), std::string::npos) << left;
}

TEST(InitInTmux, TallyStartsInitAndInitStartsTallyWithTheFilesShared) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    dir.write("CONTROL", control_bytes(test::default_parameters()));
    dir.write("PAYEES", "0\r\n");
    dir.write("SRHCODES", "0\r\n");
    dir.write("A09.88", test::september_1988_account_bytes());
    dir.write("T09.88", test::september_1988_transaction_bytes());
    test::TmuxSession s(kTally, dir.path);
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    s.send_text("I");
    // TLY_INIT in TALLY's place: a later run, so no questions.
    ASSERT_TRUE(s.wait_for("FEATURE EDIT PROGRAM")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("This program will create eight files")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("pressing function keys 1 or 2.")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("SELECT  [2]?")) << s.capture();
    s.send_text("2");
    ASSERT_TRUE(s.wait_for("SELECT FEATURE TO CHANGE OR TOGGLE [QUIT]?")) << s.capture();
    // Item 2: the good-day message off.
    s.send_text("2");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ON/OFF                  OFF")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ADDITIONAL PERSONAL PREFERENCE CONFIGURATION PARAMETERS"))
        << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("SELECT  [3]?")) << s.capture();
    ProgramParameters p = parse_control(dir.read("CONTROL"));
    EXPECT_EQ(p.slot(16), 1);
    EXPECT_EQ(p.account_file, "A09.88");
    s.send_keys("Enter");
    // TALLY again, reading the CONTROL that TLY_INIT wrote: it ends
    // without the good-day message.
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
    EXPECT_EQ(s.capture().find("M A K E   I T"), std::string::npos) << s.capture();
    // Neither hand-off left its screen on the terminal.
    EXPECT_EQ(s.capture().find("LOADING THE PROGRAM"), std::string::npos) << s.capture();
    EXPECT_EQ(s.capture().find("SELECT  [3]"), std::string::npos) << s.capture();
    // The month TALLY works on is still there, untouched.
    EXPECT_EQ(dir.read("A09.88"), test::september_1988_account_bytes());
}

}  // namespace
}  // namespace tw

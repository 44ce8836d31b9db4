// TALLY starts TLY_EDIT from its main menu, and TLY_EDIT hands back to
// TALLY; the real binaries in tmux at 80 x 25.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "common/checks/check_layout.h"
#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/temp_dir.h"
#include "support/tmux_session.h"

namespace tw {
namespace {

using test::TempDir;

// Follows one terminal session from TALLY's menu into the check format editor and back, changing a
// single layout value on the way. Each step waits for the next prompt before typing, and the same
// session carries on across both program changes. After the final exit the test parses the files
// left in the directory, so the edit is checked on disk as well as on screen.
const std::string kTally = std::string(TALLYWISE_BIN_DIR) + "/tally";

TEST(EditInTmux, FromTallysMenuToALayoutAndBack) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    // No CHECK61 is written here, so the layout parsed at the end must come from this session.
    dir.write("CONTROL", control_bytes(test::default_parameters()));
    dir.write("PAYEES", " 0 \r\n");
    dir.write("SRHCODES", " 0 \r\n");
    test::TmuxSession s(kTally, dir.path);
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    s.send_text("6");
    ASSERT_TRUE(s.wait_for("ENTER CHECKING ACCOUNT NUMBER  (61,75)  [QUIT]?")) << s.capture();
    EXPECT_NE(s.capture().find("S E T U P   C H E C K   F O R M A T"), std::string::npos);
    s.send_text("61");
    ASSERT_TRUE(s.wait_for("SELECT  [QUIT]?")) << s.capture();
    EXPECT_NE(s.capture().find("   M A S T E R   M E N U"), std::string::npos);
    s.send_text("3");
    ASSERT_TRUE(s.wait_for("SELECT TO CHANGE  [QUIT]?")) << s.capture();
    s.send_text("4");
    ASSERT_TRUE(s.wait_for("ENTER THE NUMBER OF THESE LINES ON THE CHECK?")) << s.capture();
    s.send_text("3");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("NUMBER OF LINES IN CHECK HEIGHT    3")) << s.capture();
    s.send_keys("Enter");
    // This text does not match the change menu's SELECT TO CHANGE prompt, so the wait ends only
    // when the master menu is back.
    ASSERT_TRUE(s.wait_for("SELECT  [QUIT]?")) << s.capture();
    // Leaving the master menu is the step that writes CHECK61 and CONTROL, as the two messages
    // checked below show.
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ENTER YOUR SELECTION  [2]?")) << s.capture();
    EXPECT_NE(s.capture().find("WRITING FILE 'CHECK61'"), std::string::npos);
    EXPECT_NE(s.capture().find("WRITING FILE 'CONTROL'"), std::string::npos);
    s.send_text("2");
    // TALLY again, from its start.
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();

    // The layout TALLY reads for checks on account 61, and its mark.
    const CheckLayout layout = parse_check_layout(dir.read("CHECK61"), "CHECK61");
    EXPECT_EQ(layout.account, 61);
    // The 3 typed at the height prompt; the account and numeric picture were not edited in the
    // layout menus.
    EXPECT_EQ(layout.check_height, 3);
    EXPECT_EQ(layout.numeric_picture(), "#####,.##");
    EXPECT_EQ(parse_control(dir.read("CONTROL")).slot(1), 1);
}

}  // namespace
}  // namespace tw

// Terminal habits of the real programs: Ctrl-L brings back a screen that
// another program wrote over, and NO_COLOR gives a screen without colours.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/files/program_parameters.h"
#include "support/headless_machine.h"
#include "support/sgr_parameters.h"
#include "support/temp_dir.h"
#include "support/tmux_session.h"

namespace tw {
namespace {

using test::TempDir;

const std::string kTally = std::string(TALLYWISE_BIN_DIR) + "/tally";

void put_books(const TempDir& dir, const ProgramParameters& p) {
    dir.write("CONTROL", control_bytes(p));
    dir.write("PAYEES", "0\r\n");
    dir.write("SRHCODES", "0\r\n");
}

TEST(TerminalHabitsInTmux, CtrlLRedrawsAScreenWrittenOver) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    put_books(dir, test::default_parameters());
    test::TmuxSession s(kTally, dir.path);
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    // Another program writes over the terminal.
    {
        std::ofstream tty(s.display("#{pane_tty}"));
        tty << "\x1b[2J\x1b[5;1HA MESSAGE FROM ELSEWHERE" << std::flush;
    }
    ASSERT_TRUE(s.wait_for("A MESSAGE FROM ELSEWHERE")) << s.capture();
    EXPECT_EQ(s.capture().find("1 - ACCOUNTING"), std::string::npos);
    s.send_keys("C-l");
    ASSERT_TRUE(s.wait_for("1 - ACCOUNTING")) << s.capture();
    const std::string screen = s.capture();
    EXPECT_EQ(screen.find("A MESSAGE FROM ELSEWHERE"), std::string::npos) << screen;
    EXPECT_NE(screen.find("PRESS FUNCTION KEY 4 FOR LIST OF FUNCTIONS"), std::string::npos);
    EXPECT_NE(screen.find("ENTER SELECTION  [QUIT]?"), std::string::npos);
    // Ctrl-L was no answer: the menu still waits, and Enter quits.
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
}

TEST(TerminalHabitsInTmux, NoColorShowsNoColourWhateverControlSays) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    ProgramParameters p = test::default_parameters();
    p.foreground = 14;
    p.background = 1;
    put_books(dir, p);
    test::TmuxSession s(kTally, dir.path, {"NO_COLOR=1"});
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    const std::string notice = s.capture_with_attributes();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    // Code 224, typed as the PC character set shows it: the adapter.
    s.send_text("\xce\xb1");
    ASSERT_TRUE(s.wait_for("MONOCHROME BOARD")) << s.capture();
    const std::string menu = s.capture_with_attributes();
    for (const std::string* screen : {&notice, &menu}) {
        for (const int n : test::sgr_parameters(*screen))
            EXPECT_FALSE(test::is_colour_parameter(n)) << n << " in\n" << *screen;
    }
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
    // CONTROL keeps its colours.
    const ProgramParameters after = parse_control(dir.read("CONTROL"));
    EXPECT_EQ(after.foreground, 14);
    EXPECT_EQ(after.background, 1);
}

}  // namespace
}  // namespace tw

// Runs the real tally binary in tmux at 80 x 25.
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

using namespace std::string_literals;

using test::TempDir;

const std::string kTally = std::string(TALLYWISE_BIN_DIR) + "/tally";

// The directory holds no month files here: the three files written below are enough for the
// program to reach its main menu and quit.
TEST(TallyInTmux, StartsShowsTheMainMenuAndQuits) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    dir.write("CONTROL", control_bytes(test::default_parameters()));
    dir.write("PAYEES", " 0 \r\n");
    dir.write("SRHCODES", " 0 \r\n");
    test::TmuxSession s(kTally, dir.path);
    // Each prompt is waited for before its key is sent, since the program runs in its own process
    // and draws in its own time. ASSERT ends the test at the first prompt that fails to appear, so
    // no later key goes to the wrong screen, and the capture shows what was there instead.
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    EXPECT_NE(s.capture().find("T A L L Y W I S E"), std::string::npos);
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    // One capture serves the three searches, so they all judge the same moment of the screen.
    std::string screen = s.capture();
    EXPECT_NE(screen.find("                          1 - ACCOUNTING"), std::string::npos);
    EXPECT_NE(screen.find("                          I - INITIALIZATION PARAMETERS"),
              std::string::npos);
    EXPECT_NE(screen.find("FREE SPACE ="), std::string::npos);
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
    // The closing message stays on the terminal after the program ends.
    EXPECT_NE(s.capture().find("M A K E   I T   A   G O O D   D A Y"), std::string::npos);
}

TEST(TallyInTmux, EntersATransactionAndSavesTheMonthToDisk) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    auto p = test::default_parameters();
    p.slot(20) = 16;  // free-form entry
    dir.write("CONTROL", control_bytes(p));
    dir.write("PAYEES", " 0 \r\n");
    dir.write("SRHCODES", " 0 \r\n");
    dir.write("A09.88", test::september_1988_account_bytes());
    dir.write("T09.88", test::september_1988_transaction_bytes());
    test::TmuxSession s(kTally, dir.path);
    ASSERT_TRUE(test::enter_accounting_screen(s));
    s.send_text("I");
    ASSERT_TRUE(test::enter_free_form(s, "12.5 5 61 GROCERIES", 6));
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();
    s.send_text("Q");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    s.send_keys("Enter");
    // The files are read only after the program has ended, when all it had to write is on disk.
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();

    // The new transaction is the sixth line of the file; its date is the
    // day it was entered.
    const std::string t = dir.read("T09.88");
    // The first line of the file is the transaction count, here with its line end.
    EXPECT_EQ(t.substr(0, 3), "6\r\n");
    // The file ends with a line break, so the search starts at size - 3, just before that break,
    // and finds the one ahead of it; + 2 steps over that one. For "6\r\nAB\r\n", size 8 would be
    // wrong: it is 7, the search from 4 finds 1, and the last line starts at 3.
    const std::string last = t.substr(t.rfind("\r\n", t.size() - 3) + 2);
    // These ten characters are the amount, the account and the checking account. The date that
    // follows changes with the day of the run, so the checks go around it.
    EXPECT_EQ(last.substr(0, 10), "12.5,5,61,");
    EXPECT_NE(last.find(",\"GROCERIES\",0,0,\" \"\r\n"), std::string::npos) << last;
    // A deposit: account 5 and checking account 61 both gained the amount.
    const std::string a = dir.read("A09.88");
    // The leading line break makes this match a whole line, not the tail of a longer one.
    EXPECT_NE(a.find("\r\n\"\",0,12.5\r\n"), std::string::npos);
    // The balance already includes the deposit: 3190.03 + 12.5 = 3202.53.
    EXPECT_NE(a.find("\"CHECKING\",2150,3202.53\r\n"), std::string::npos);
    EXPECT_NE(dir.read("CONTROL").find("\"A09.88\",\"T09.88\""), std::string::npos);
}

TEST(TallyInTmux, TheCursorIsVisibleAtTheOneKeyPrompts) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    dir.write("CONTROL", control_bytes(test::default_parameters()));
    dir.write("PAYEES", " 0 \r\n");
    dir.write("SRHCODES", " 0 \r\n");
    dir.write("A09.88", test::september_1988_account_bytes());
    dir.write("T09.88", test::september_1988_transaction_bytes());
    test::TmuxSession s(kTally, dir.path);
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    // tmux counts rows and columns from 0: the key goes to row 18, column 52.
    EXPECT_EQ(s.display("#{cursor_flag} #{cursor_y} #{cursor_x}"), "1 17 51");
    s.send_text("1");
    ASSERT_TRUE(s.wait_for("(Q=QUIT) [Y]?")) << s.capture();
    EXPECT_EQ(s.display("#{cursor_flag}"), "1");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();
    // Only the row is checked along with visibility: 11 from 0 is row 12 of the screen.
    EXPECT_EQ(s.display("#{cursor_flag} #{cursor_y}"), "1 11");
    s.send_text("Q");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
}

// The pane's rows, counted from 1.
std::string pane_row(const std::string& capture, int row) {
    std::size_t at = 0;
    // Skips row - 1 line breaks, leaving the offset of the row's first character. In "a\nb\nc",
    // row 3 moves the offset from 0 to 2 to 4.
    for (int r = 1; r < row && at != std::string::npos; ++r) {
        at = capture.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    // A row past the end of the capture reads the same as a blank one, so comparing with "" cannot
    // tell the two apart.
    if (at == std::string::npos) return "";
    // The last row may have no line break; find then gives npos, the length stays huge and substr
    // stops at the end of the text.
    return capture.substr(at, capture.find('\n', at) - at);
}

TEST(TallyInTmux, TheShellExitShowsItsTextInPlaceAndTheShellBelowIt) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    dir.write("CONTROL", control_bytes(test::default_parameters()));
    dir.write("PAYEES", " 0 \r\n");
    dir.write("SRHCODES", " 0 \r\n");
    // A fixed shell and prompt make the text waited for below independent of the settings of
    // whoever runs the test.
    test::TmuxSession s(kTally, dir.path, {"SHELL=/bin/sh", "PS1=SHELL> ", "ENV="});
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    s.send_text(" ");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    s.send_keys("F5");
    ASSERT_TRUE(s.wait_for("ENTER 'R' TO RETURN TO TALLYWISE")) << s.capture();
    s.send_text("D");
    ASSERT_TRUE(s.wait_for("SHELL>")) << s.capture();
    const std::string screen = s.capture();
    EXPECT_EQ(pane_row(screen, 5), "        LEAVING TALLYWISE FOR THE COMMAND SHELL") << screen;
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(pane_row(screen, r), "") << screen;
    // The prompt was set with a space after it, but the captured row is expected without trailing
    // blanks.
    EXPECT_EQ(pane_row(screen, 17), "SHELL>") << screen;
    // The space shows up here instead: six characters and a space leave the cursor at column 7
    // from 0. Row 16 from 0 is the row 17 checked above.
    EXPECT_EQ(s.display("#{cursor_y} #{cursor_x}"), "16 7");
    // Leaving the shell brings the menu back.
    s.send_text("exit");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();
}

TEST(TallyInTmux, PrintsACheckToThePrinterFile) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    auto p = test::default_parameters();
    p.slot(1) = 1049;  // account 61 prints checks; its last check was 1049
    dir.write("CONTROL", control_bytes(p));
    // The second field holds a NUL character. The s suffix keeps the literal's full length; as a
    // plain C string it would end at the NUL.
    dir.write("PAYEES", " 1 \r\n\"ACME PLUMBING\",\"\0\"\r\n"s);
    dir.write("SRHCODES", " 0 \r\n");
    dir.write("A09.88", test::september_1988_account_bytes());
    dir.write("T09.88", test::september_1988_transaction_bytes());
    // Two print lines: the amount at column 20 and the check number at 60,
    // then the payee at 10.
    std::string layout =
        "61,0,2,0,0,0,0,0,\"99999.99\"\r\n5,3,0\r\n4,0,0\r\n0,0,\"\"\r\n0,0,\"\"\r\n"
        "60,0,\"ALIGN THE TOP EDGE\"\r\n10,0,\"30\"\r\n20,0,\"$$####,.##\"\r\n";
    // Five entries with a column and a text stand above, and these empty ones fill the list up to
    // 13. The print lines refer to entries by number: "5,3,0" puts entry 5 (column 20) and entry 3
    // (column 60) on the first line, "4,0,0" puts entry 4 (column 10) on the second.
    for (int k = 6; k <= 13; ++k) layout += "0,0,\"\"\r\n";
    dir.write("CHECK61", layout);
    // The printer output goes to a file in the test's own directory, where it is read back at the
    // end.
    test::TmuxSession s(kTally, dir.path, {"TALLYWISE_PRINTER=" + dir.path + "/printout"});
    ASSERT_TRUE(test::enter_accounting_screen(s));
    s.send_text("P");
    ASSERT_TRUE(s.wait_for("MAKE THE CHECK PAYABLE TO  (= to Search)?")) << s.capture();
    // The search text is in lower case, yet it has to find the payee stored as ACME PLUMBING.
    s.send_text("=acme");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("IS THE TOP LINE THE PAYEE (Q to QUIT)  [Y]?")) << s.capture();
    s.send_text("Y");
    ASSERT_TRUE(s.wait_for("OKAY (Enter R to change REMARKS)  [Y]?")) << s.capture();
    s.send_text("Y");
    ASSERT_TRUE(s.wait_for("ENTER AMOUNT OF CHECK?")) << s.capture();
    s.send_text("42");
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ENTER CHECKING ACCOUNT NUMBER?")) << s.capture();
    s.send_text("61");
    s.send_keys("Enter");
    // The number offered is the last check plus one, 1049 + 1, and a bare Enter accepts it.
    ASSERT_TRUE(s.wait_for("ENTER CHECK NUMBER  [1050]?")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("TURN PRINTER ON AND HIT RETURN WHEN READY  (Q=QUIT)?")) << s.capture();
    // The leading line break requires the text to start in the first column of its row.
    EXPECT_NE(s.capture().find("\nALIGN THE TOP EDGE"), std::string::npos);
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("ENTER COMMAND?")) << s.capture();
    s.send_text("Q");
    ASSERT_TRUE(s.wait_for("ENTER SELECTION  [QUIT]?")) << s.capture();
    s.send_keys("Enter");
    ASSERT_TRUE(s.wait_for("[exit 0]")) << s.capture();

    // Nineteen spaces bring the amount to column 20. It is ten characters wide, like its mask
    // "$$####,.##", and fills columns 20 to 29; thirty more spaces bring the check number to
    // column 60. Nine spaces put the payee at column 10.
    EXPECT_EQ(dir.read("printout"), std::string(19, ' ') + "    $42.00" + std::string(30, ' ') +
                                        "1050\r\n" + std::string(9, ' ') + "ACME PLUMBING\r\n");
    // The number just used is saved as the account's last check.
    EXPECT_EQ(parse_control(dir.read("CONTROL")).slot(1), 1050);
}

// The directory is left empty, so the program has no CONTROL to read; it must show why, wait for a
// key and end with status 1 rather than 0.
TEST(TallyInTmux, MissingControlEndsAfterAKey) {
    ASSERT_TRUE(test::tmux_available());
    TempDir dir;
    test::TmuxSession s(kTally, dir.path);
    ASSERT_TRUE(s.wait_for("PROGRAM TERMINATING")) << s.capture();
    EXPECT_NE(s.capture().find("FILE 'CONTROL' IS MISSING"), std::string::npos);
    s.send_text("x");
    ASSERT_TRUE(s.wait_for("[exit 1]")) << s.capture();
    // The message has to be still on the terminal once the program has ended.
    EXPECT_NE(s.capture().find("PROGRAM TERMINATING"), std::string::npos);
}

}  // namespace
}  // namespace tw

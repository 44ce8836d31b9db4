// The printer-parameters screen and its six items.
#include <gtest/gtest.h>

#include "edit_rig.h"

namespace tw {
namespace {

using test::EditRig;
using test::RunResult;

// The first digits of a key script answer the account question, which takes its two digits without
// Enter: "64" picks account 64 and "3" this screen. The account has no layout file, so the values
// below are those a new layout starts with.
TEST(PrinterParameters, NewLayoutScreen) {
    EditRig m;
    RunResult r = m.run("643");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    // The full 80 columns are compared, 18 + 41 + 21, so text left over on either side fails too.
    EXPECT_EQ(m.row(5), std::string(18, ' ') + "PRINTER PARAMETERS FOR ACCOUNT NUMBER 64 " +
                            std::string(21, ' '));
    EXPECT_EQ(m.text(7, 12, 15), "1 - SETUP CODES");
    EXPECT_EQ(m.text(8, 12, 15), "2 - RESET CODES");
    EXPECT_EQ(m.text(9, 12, 22), "3 - LINE SPACING RATIO");
    EXPECT_EQ(m.text(10, 12, 42), "4 - NUMBER OF LINES IN CHECK HEIGHT    100");
    EXPECT_EQ(m.text(11, 12, 32), "5 - CHECK ALIGNMENT INSTRUCTIONS");
    EXPECT_EQ(m.text(12, 12, 46), "6 - FORMAT FOR CHECK NUMERIC FIELD  99,999.99 ");
    EXPECT_EQ(m.text(14, 12, 26), "SELECT TO CHANGE  [QUIT]? ");
}

// A letter or Esc stands for its own character code, A for 65 and Esc for 27, while digits are
// read as the number, so "12" is code 12. An empty Enter ends the list.
TEST(PrinterParameters, SetupCodesFromLettersEscapeAndDigits) {
    EditRig m;
    m.record_screens();
    RunResult r = m.run("6131A<Enter><Esc><Enter>12<Enter><Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.showed("           ENTER PRINTER SETUP CODE NUMBER 1  [QUIT]? 65"));
    EXPECT_TRUE(m.showed("           ENTER PRINTER SETUP CODE NUMBER 2  [QUIT]? 27"));
    EXPECT_TRUE(m.showed("           Press RETURN after EACH code."));
    EXPECT_EQ(m.text(7, 40, 12), " 65  27  12 ");
    // Reset codes the same way; then saved with the layout.
    r = m.run("6132B<Enter><Enter><Enter><Enter>3");
    EXPECT_EQ(r.exit_code, 0);
    const CheckLayout l = m.layout(61);
    EXPECT_EQ(l.reset_codes, std::vector<std::int16_t>{66});
    // The first run stopped at a key wait before any save, so its setup codes never reached the
    // file.
    EXPECT_TRUE(l.setup_codes.empty());
}

TEST(PrinterParameters, TwentyFifthCodeEndsTheList) {
    EditRig m;
    std::string keys = "6131";
    for (int k = 1; k <= 25; ++k) keys += std::to_string(k) + "<Enter>";
    // After code 25 only two Enters are typed, one for this screen and one for the master menu. If
    // a 26th code were asked for, it would use up an Enter and "3" would no longer reach the exit
    // menu.
    RunResult r = m.run(keys + "<Enter><Enter>3");
    EXPECT_EQ(r.exit_code, 0);
    const CheckLayout l = m.layout(61);
    ASSERT_EQ(l.setup_codes.size(), 25u);
    EXPECT_EQ(l.setup_codes.back(), 25);
}

// Two limits apply in turn: 300 fits a 16-bit integer and is refused as a printer code, while
// 40000 is refused by the integer input itself.
TEST(PrinterParameters, CodeAboveOneByteAskedAgain) {
    EditRig m;
    RunResult r = m.run("6131300<Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.shows("           A PRINTER CODE MUST BE FROM 0 TO 255"));
    EXPECT_TRUE(m.shows("           ENTER PRINTER SETUP CODE NUMBER 1  [QUIT]? "));
    // Beyond 16 bits: the integer input's message, the same code again.
    r = m.run("613140000<Enter>");
    EXPECT_TRUE(m.shows("VALUE MUST BE LESS THAN 32768 - REENTER"));
    EXPECT_EQ(m.text(m.terminal.cursor_row(), 1, 3), "?  ");
}

TEST(PrinterParameters, CheckHeightUpTo110) {
    EditRig m;
    m.record_screens();
    RunResult r = m.run("6134110<Enter>4111<Enter>x");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.showed("           THE MAXIMUM NUMBER OF LINES ALLOWED IS 110"));
    EXPECT_TRUE(m.showed(std::string(34, ' ') + "PRESS ANY KEY TO CONTINUE? "));
    EXPECT_EQ(m.text(10, 12, 42), "4 - NUMBER OF LINES IN CHECK HEIGHT    110");
    // An empty reply keeps the height shown; 0 must be typed, and the
    // height is then not shown.
    r = m.run("6134<Enter>");
    EXPECT_EQ(m.text(10, 12, 45), "4 - NUMBER OF LINES IN CHECK HEIGHT    100   ");
    r = m.run("61340<Enter>");
    EXPECT_EQ(m.text(10, 12, 45), "4 - NUMBER OF LINES IN CHECK HEIGHT          ");
    // A negative height is refused.
    r = m.run("6134-5<Enter>x");
    EXPECT_EQ(m.text(10, 12, 42), "4 - NUMBER OF LINES IN CHECK HEIGHT    100");
}

TEST(PrinterParameters, FormatEightWidthTen) {
    EditRig m;
    m.record_screens();
    // After format 8 the widths 5 and 18 are refused and 10 is taken, so the range is 6 to 17.
    // Only the one-digit width needs Enter.
    RunResult r = m.run("613685<Enter>1810");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(
        m.showed("           8 - **$1,234.56             PUNCTUATED, ASTERISKS AND DOLLAR SIGN"));
    EXPECT_TRUE(m.showed("           ARE YOU KIDDING.  IT MUST BE MORE THAN 5"));
    EXPECT_TRUE(m.showed("           17 CHARACTERS ARE THE MAXIMUM ALLOWED"));
    EXPECT_EQ(m.text(12, 12, 47), "6 - FORMAT FOR CHECK NUMERIC FIELD  *$9,999.99 ");
    r = m.run("6136810<Enter><Enter>3");
    const CheckLayout l = m.layout(61);
    // The picture is exactly 10 characters wide. Asterisk, dollar sign and comma take three of
    // them, which leaves seven for the sample, 9999.99; printed, it reads *$9,999.99.
    EXPECT_EQ(l.numeric_picture(), "**$###,.##");
    EXPECT_EQ(l.amount_sample, "9999.99");
}

TEST(PrinterParameters, ExtendedKeysOtherThanFunctionKeysIgnored) {
    EditRig m;
    // The two extended keys arrive in the middle of the text and must neither add a character nor
    // end the input.
    RunResult r = m.run("6135align<Alt-U><Scan-72> top<Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.text(12, 12, 10), "align top ");
}

TEST(PrinterParameters, SpacingRatioAndAlignmentMessage) {
    EditRig m;
    RunResult r = m.run("61334<Enter>72<Enter>5ALIGN \"TOP\" EDGE<Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.text(9, 40, 8), " 4 / 72 ");
    // Double quotes in the instructions are turned into apostrophes.
    EXPECT_EQ(m.text(12, 12, 16), "ALIGN 'TOP' EDGE");
    // The instruction text takes row 12, so item 6 and the prompt stand two rows lower than on a
    // new layout's screen.
    EXPECT_EQ(m.text(14, 12, 36), "6 - FORMAT FOR CHECK NUMERIC FIELD  ");
    EXPECT_EQ(m.text(16, 12, 24), "SELECT TO CHANGE  [QUIT]");
}

}  // namespace
}  // namespace tw

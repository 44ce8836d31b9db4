/*
 * Checks the exact bytes sent to the printer for one check. Most tests write a layout file as
 * text, parse it into a CheckLayout, and pass that with a CheckContent to check_print_bytes, so
 * reading and printing are tested together. The expected output is the setup codes, one CR LF per
 * print line with the features at their columns, then the reset codes. Columns count from 1, so a
 * feature at tab 50 on an otherwise empty line follows 49 blanks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/checks/amount_in_words.h"
#include "common/checks/check_layout.h"
#include "common/checks/check_print.h"
#include "common/errors/failure.h"
#include "support/layout_files.h"

namespace tw {
namespace {

// A layout file: header, `height` line records, then the 13 feature
// records (tab, code, text) given, the rest empty.
std::string layout_file(int height, const std::vector<std::string>& line_records,
                        const std::vector<std::string>& feature_records,
                        const std::string& codes = "0,0,0") {
    // The codes argument holds three header fields: the number of setup codes, of reset codes, and
    // their total. The codes themselves belong in the middle field of the feature records.
    std::vector<std::string> lines{"61,0," + std::to_string(height) + "," + codes +
                                   ",0,0,\"99999.99\""};
    // The number of line records must equal the height in the header, so missing ones are filled
    // with empty rows; records given beyond the height are left out.
    for (int i = 0; i < height; ++i)
        lines.push_back(i < static_cast<int>(line_records.size()) ? line_records[i] : "0,0,0");
    for (int k = 0; k < 13; ++k)
        lines.push_back(k < static_cast<int>(feature_records.size()) ? feature_records[k]
                                                                     : "0,0,\"\"");
    return test::crlf_lines(lines);
}

CheckLayout layout_of(const std::string& file) {
    return parse_check_layout(file, "CHECK61");
}

// The shared check content; tests change a copy where they need something else. The date is given
// as year, month, day.
CheckContent a_check(double amount = 1234.56) {
    CheckContent c;
    c.amount = amount;
    c.date = {1986, 12, 29};
    c.payee = "SMITH HARDWARE";
    c.memo = "ACCT 4471";
    c.check_number = 1234;
    return c;
}

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// Steps two bytes past each match, so every CR LF pair counts once.
int line_ends(const std::string& bytes) {
    int n = 0;
    for (std::size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2))
        ++n;
    return n;
}

const std::string& kExample = test::example_layout_file();

TEST(CheckPrint, ExampleLayoutByteForByte) {
    // The words take 48 columns including their leading blank, so 60 - 48 = 12 hyphens fill up the
    // field of 60.
    const std::string words = " One thousand two hundred thirty-four and 56/100";
    // The escape byte and the digit after it are separate literals because a hex escape takes in
    // every hex digit that follows: joined, the 0 would become part of the escape.
    const std::string expected = std::string(
                                     "\x1b"
                                     "0") +
                                 blanks(49) + "12/29/86" + blanks(7) + "1234" + "\r\n" + blanks(9) +
                                 "SMITH HARDWARE" + blanks(36) + " 1,234.56" + "\r\n" + blanks(4) +
                                 words + std::string(60 - words.size(), '-') + "\r\n" +
                                 "\x1b"
                                 "2";
    EXPECT_EQ(check_print_bytes(layout_of(kExample), a_check()), expected);
    // The same with the date as a day number (29 December 1986 is day 3650).
    EXPECT_EQ(
        check_print_bytes(layout_of(kExample), 1234.56, 3650, "SMITH HARDWARE", "ACCT 4471", 1234),
        expected);
}

// The amount fills the picture's whole width: $1,234.56 has nine characters, so a blank stands at
// column 20 and the dollar sign at 21.
TEST(CheckPrint, NumericAmountInFormatSixAtItsColumn) {
    // Format 6 of width 10 is the picture $$####,.##.
    const std::string file = layout_file(
        1, {"5,0,0"}, {"0,0,\"\"", "0,0,\"\"", "0,0,\"\"", "0,0,\"\"", "20,0,\"$$####,.##\""});
    EXPECT_EQ(check_print_bytes(layout_of(file), a_check()), blanks(19) + " $1,234.56\r\n");
}

// The stored numbers split as 525 = 2 * 256 + 13 and 1292 = 5 * 256 + 12, while 40 is a bare tab
// in style 1. Each date starts after tab - 1 blanks.
TEST(CheckPrint, DateStyleAndTabFromFeatureTwosStoredValue) {
    struct Case {
        const char* stored;
        std::string printed;
    };
    for (const Case& c :
         {Case{"525", blanks(12) + "12/29/86"}, Case{"40", blanks(39) + "December 29, 1986 "},
          Case{"1292", blanks(11) + "29-DEC-1986"}}) {
        const std::string file =
            layout_file(1, {"2,0,0"}, {"0,0,\"\"", std::string(c.stored) + ",0,\"\""});
        EXPECT_EQ(check_print_bytes(layout_of(file), a_check()), c.printed + "\r\n") << c.stored;
    }
}

TEST(CheckPrint, FeaturesSharingALinePrintOnTheSamePrintLine) {
    // The check number at 60 and the date at 70, both on line 2 of 3.
    const std::string file =
        layout_file(3, {"0,0,0", "3,2,0"}, {"0,0,\"\"", "582,0,\"\"", "60,0,\"\""});
    EXPECT_EQ(check_print_bytes(layout_of(file), a_check()),
              "\r\n" + blanks(59) + "1234" + blanks(6) + "12/29/86\r\n\r\n");
}

TEST(CheckPrint, HeightTwentySendsExactlyTwentyLineEnds) {
    const std::string file = layout_file(20, {"7,0,0"}, {}, "1,1,2");
    CheckLayout layout = layout_of(file);
    // The file counts one setup and one reset code but stores zeros for them; the real ones are
    // set here. The reset code 12 is a form feed and must follow the twentieth line end, with no
    // other feed added.
    layout.setup_codes = {27};
    layout.reset_codes = {12};
    const std::string bytes = check_print_bytes(layout, a_check());
    EXPECT_EQ(line_ends(bytes), 20);
    EXPECT_EQ(bytes.front(), '\x1b');
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\r\n\x0c");
}

TEST(CheckPrint, MemoPrintsOnlyWhenThereIsOne) {
    // The memo at 30 and text field 1 at 50 on line 1.
    std::vector<std::string> features(13, "0,0,\"\"");
    // The vector counts from 0, so index 6 is feature 7, the memo, and index 7 is feature 8.
    features[6] = "30,0,\"\"";
    features[7] = "50,0,\"VOID AFTER 90 DAYS\"";
    const CheckLayout layout = layout_of(layout_file(1, {"7,8,0"}, features));
    CheckContent check = a_check();
    EXPECT_EQ(check_print_bytes(layout, check),
              blanks(29) + "ACCT 4471" + blanks(11) + "VOID AFTER 90 DAYS\r\n");
    // Without a memo the text field still starts at column 50: the blanks grow from 11 after the
    // memo to 49 from the left edge.
    check.memo.clear();
    EXPECT_EQ(check_print_bytes(layout, check), blanks(49) + "VOID AFTER 90 DAYS\r\n");
}

TEST(CheckPrint, PayeeCutToItsFieldLengthAndSplitDateAroundNineteen) {
    std::vector<std::string> features(13, "0,0,\"\"");
    features[0] = "40,0,\"\"";  // the pre-printed 19 at column 40
    // The text of the payee's feature is its field length, so 5 cuts SMITH HARDWARE to SMITH.
    features[3] = "5,0,\"5\"";
    const CheckLayout layout = layout_of(layout_file(2, {"1,0,0", "4,0,0"}, features));
    // "December 29," ends at column 38; "86" from column 43.
    EXPECT_EQ(check_print_bytes(layout, a_check()),
              blanks(26) + "December 29," + blanks(4) + "86\r\n" + blanks(4) + "SMITH\r\n");
}

// The payee ends at column 23, beyond tab 20. The number follows at once, with no blank,
// overprinting or new line, and the payee is not padded to its 40 columns.
TEST(CheckPrint, OverlappingFeatureFollowsDirectlyOnTheSameLine) {
    // The payee (40 characters wide) at 10 runs past the check number at 20.
    std::vector<std::string> features(13, "0,0,\"\"");
    features[2] = "20,0,\"\"";
    features[3] = "10,0,\"40\"";
    const CheckLayout layout = layout_of(layout_file(1, {"4,3,0"}, features));
    EXPECT_EQ(check_print_bytes(layout, a_check()), blanks(9) + "SMITH HARDWARE1234\r\n");
}

// A numeric amount cannot be printed without a picture. amount_picture_missing lets a caller find
// this out beforehand; check_print_bytes itself throws.
TEST(CheckPrint, EmptyPictureIsToldApartBeforePrinting) {
    std::vector<std::string> features(13, "0,0,\"\"");
    features[4] = "20,0,\"\"";
    CheckLayout layout = layout_of(layout_file(1, {"5,0,0"}, features));
    EXPECT_TRUE(amount_picture_missing(layout));
    EXPECT_THROW(check_print_bytes(layout, a_check()), ProgramFailure);
    // Not printed at all: no picture needed.
    layout.line_table[0] = {0, 0, 0};
    EXPECT_FALSE(amount_picture_missing(layout));
    EXPECT_EQ(check_print_bytes(layout, a_check()), "\r\n");
}

}  // namespace
}  // namespace tw

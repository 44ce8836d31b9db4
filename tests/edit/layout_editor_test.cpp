// The layout editor: the feature table, placing, deleting and leaving.
#include <gtest/gtest.h>

#include "edit_rig.h"

namespace tw {
namespace {

using test::EditRig;
using test::RunResult;

// The script 614 gives account 61 and then choice 4, which opens the feature table.
TEST(LayoutEditor, TableOfTheExampleLayout) {
    EditRig m;
    CheckLayout l = test::example_layout();
    l.feature(kFirstTextField) = {3, 75, "VOID AFTER 90 DAYS"};
    rebuild_line_table(l);
    m.put_layout(l);
    RunResult r = m.run("614");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.row(1), " LINE             FEATURE" + std::string(43, ' ') + "ACCOUNT 61  ");
    EXPECT_EQ(m.text(2, 1, 59), "  NO    TAB       NUMBER       FEATURE NAME            DATA");
    // Feature n stands on screen row n + 3, which is how the rows in these tests are chosen.
    // Feature 1 has no place in this layout, so its line and tab stay blank while its number and
    // name are shown.
    EXPECT_EQ(m.text(4, 1, 48), std::string(20, ' ') + " 1     DATE, TAB TO '19'    ");
    EXPECT_EQ(m.text(5, 1, 62), "   1     50          2     DATE, 1 OF 5 FORMATS       12/29/86");
    EXPECT_EQ(m.text(7, 1, 78),
              "   2     10          4     CHECK PAYEE      40 CHARACTER FIELD LENGTH" +
                  std::string(9, ' '));
    EXPECT_EQ(m.text(11, 1, 59), "   3     75          8     TEXT FIELD 1  VOID AFTER 90 DAYS");
    EXPECT_EQ(m.row(17), std::string(80, '-'));
    EXPECT_EQ(m.text(18, 12, 42), "SELECT FEATURE TO EDIT OR DELETE  [QUIT]? ");
}

TEST(LayoutEditor, FeatureTwoWithDateStyleFour) {
    EditRig m;
    m.record_screens();
    RunResult r = m.run("6142<Enter>1<Enter>504");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.showed("   2   DATE, 1 OF 5 FORMATS  LINE # ? 1"));
    EXPECT_TRUE(m.showed("         1 = December 29, 1986    2 = 12/29/86       3 = 86/12/29"));
    EXPECT_TRUE(m.showed(std::string(29, ' ') + "SELECT DATE STYLE  [1]? "));
    EXPECT_EQ(m.text(5, 1, 11), "   1     50");
    EXPECT_EQ(m.text(5, 55, 10), "29-DEC-86 ");
    // The dialogue rows are cleared again.
    EXPECT_EQ(m.row(19), std::string(80, ' '));
    EXPECT_EQ(m.row(23), std::string(80, ' '));
    // Each run starts the program anew, and the first one ended before anything was saved, so the
    // whole script is typed again, this time with the keys that leave the editor and write the
    // layout.
    r = m.run("6142<Enter>1<Enter>504<Enter><Enter>3");
    const CheckLayout l = m.layout(61);
    EXPECT_EQ(l.date_style, 4);
    EXPECT_EQ(l.feature(kFeatureDate).tab, 50);
    EXPECT_EQ(l.feature(kFeatureDate).line, 1);
    EXPECT_NE(m.files.get("CHECK61").find("\r\n1074,0,\"\"\r\n"), std::string::npos);
}

TEST(LayoutEditor, LineAboveTheHeightRefusedEqualTaken) {
    EditRig m;
    m.put_layout(test::example_layout());
    m.record_screens();
    RunResult r = m.run("6147<Enter>4<Enter>x7<Enter>3<Enter>70");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(
        m.showed(" ERROR:  YOU HAVE STATED THAT THERE WILL BE A MAXIMUM OF 3 LINES ON THIS CHECK"));
    EXPECT_TRUE(m.showed(std::string(39, ' ') + "PRESS RETURN TO CONTINUE? "));
    EXPECT_EQ(m.terminal.beeps(), 1);
    EXPECT_EQ(m.text(10, 1, 11), "   3     70");
    EXPECT_EQ(m.row(22), std::string(80, ' '));
}

TEST(LayoutEditor, DeletingNumberKeepsTheMessageDeletingAmountEmptiesThePicture) {
    EditRig m;
    m.put_layout(test::example_layout());
    // Features 3 and 5 are deleted, once with a capital D and once with a small one. Their line
    // and tab go blank in the table, but the rows keep their names.
    RunResult r = m.run("6143<Enter>D<Enter>5<Enter>d<Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_EQ(m.text(6, 1, 14), std::string(14, ' '));
    EXPECT_EQ(m.text(6, 21, 19), " 3     CHECK NUMBER");
    EXPECT_EQ(m.text(8, 1, 14), std::string(14, ' '));
    r = m.run("6143<Enter>D<Enter>5<Enter>d<Enter><Enter><Enter>3");
    EXPECT_EQ(r.exit_code, 0);
    const CheckLayout l = m.layout(61);
    EXPECT_EQ(l.alignment_message(), "ALIGN TOP EDGE");
    EXPECT_EQ(l.feature(kFeatureCheckNumber).line, 0);
    EXPECT_EQ(l.numeric_picture(), "");
    EXPECT_EQ(l.feature(kFeatureNumericAmount).line, 0);
    // The printer parameters show no format any more.
    m.run("613");
    EXPECT_EQ(m.text(14, 12, 46), "6 - FORMAT FOR CHECK NUMERIC FIELD            ");
}

TEST(LayoutEditor, FourthFeatureOnALineRefusedOnLeaving) {
    EditRig m;
    m.put_layout(test::example_layout());
    m.record_screens();
    // Text fields 1 and 2 join the payee and the amount on line 2.
    RunResult r = m.run("6148<Enter>2<Enter>30A<Enter>9<Enter>2<Enter>40B<Enter><Enter>x");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.showed("THE SYSTEM DOES NOT PERMIT MORE THAN 3 FUNCTIONS ON"));
    EXPECT_TRUE(m.showed("THE SAME LINE.  PLEASE MOVE ONE FROM LINE 2 "));
    // The table again, with the entries as they were.
    EXPECT_EQ(m.text(11, 1, 11), "   2     30");
    EXPECT_EQ(m.text(12, 1, 11), "   2     40");
    EXPECT_EQ(m.text(18, 12, 42), "SELECT FEATURE TO EDIT OR DELETE  [QUIT]? ");
    // Moving one away lets the editor be left; nothing was written before.
    EXPECT_FALSE(m.files.writes("CHECK61"));
    r = m.run(
        "6148<Enter>2<Enter>30A<Enter>9<Enter>2<Enter>40B<Enter><Enter>x"
        "9<Enter>1<Enter>40B<Enter><Enter><Enter>3");
    EXPECT_EQ(r.exit_code, 0);
    const CheckLayout l = m.layout(61);
    EXPECT_EQ(l.line_table[1], (CheckLine{4, 8, 5}));
    EXPECT_EQ(l.line_table[0], (CheckLine{9, 2, 3}));
}

TEST(LayoutEditor, FieldLengthAndTextQuestions) {
    EditRig m;
    m.record_screens();
    RunResult r = m.run("6146<Enter>5<Enter>0560<Enter>139<Enter>2<Enter>PAY ONLY<Enter>");
    EXPECT_EQ(r.end, RunResult::End::WaitingForKey);
    EXPECT_TRUE(m.showed(std::string(29, ' ') + "LENGTH OF WRITTEN AMOUNT FIELD? "));
    EXPECT_TRUE(m.showed(std::string(29, ' ') + "TEXT FIELD 6? "));
    EXPECT_EQ(m.text(9, 1, 69),
              "   5      5          6     WRITTEN AMOUNT   60 CHARACTER FIELD LENGTH");
    EXPECT_EQ(m.text(16, 1, 49), "   9      2         13     TEXT FIELD 6  PAY ONLY");
}

}  // namespace
}  // namespace tw

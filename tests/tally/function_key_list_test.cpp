/*
 * Types F4 in the middle of two scripted sessions and checks the screens that EntryRig recorded at
 * each key wait. One test finds the wait that shows the function-key list by its heading on row 5,
 * checks that screen row by row, and then compares the waits on either side of it. The other
 * breaks into a half-typed account number and checks that the answer still completes.
 */
#include "tally/screen/function_key_list.h"

#include <gtest/gtest.h>

#include <string>

#include "entry_rig.h"

namespace tw {
namespace {

using test::EntryRig;
using test::EntryWait;
using test::row_of;

const std::string kBlank(80, ' ');

// Throws when the heading was never shown, so the test fails here and the caller needs no check
// for a missing index.
std::size_t first_list_wait(const EntryRig& m) {
    for (std::size_t i = 0; i < m.waits.size(); ++i) {
        if (m.waits[i].row(5) == row_of({{26, "     FUNCTION KEY ASSIGNMENTS"}})) return i;
    }
    throw std::out_of_range("no function-key list shown");
}

TEST(FunctionKeyList, F4ShowsTheListAndRestoresEveryRow) {
    EntryRig m;
    // Z fills the screen, F4 covers it, and the blank is the key that closes the list. That gives
    // a wait before the list and one after it, which the at - 1 and at + 1 below rely on.
    m.run("Z<F4> ");
    const std::size_t at = first_list_wait(m);
    const EntryWait& list = m.waits[at];
    // These are the rows the list leaves empty; with rows 5, 8 to 17 and 23 they make up all 25.
    for (int r : {1, 2, 3, 4, 6, 7, 18, 19, 20, 21, 22, 24, 25})
        EXPECT_EQ(list.row(r), kBlank) << r;
    EXPECT_EQ(list.row(8), row_of({{26, " 1 - DISPLAY ACCOUNTS  1 TO 40"}}));
    EXPECT_EQ(list.row(9), row_of({{26, " 2 - DISPLAY ACCOUNTS 41 TO 75"}}));
    EXPECT_EQ(list.row(10), row_of({{26, " 3 - DISPLAY CALENDAR"}}));
    EXPECT_EQ(list.row(11), row_of({{26, " 4 - DISPLAY FUNCTION KEY LIST"}}));
    EXPECT_EQ(list.row(12), row_of({{26, " 5 - SPECIAL EXIT MODES"}}));
    EXPECT_EQ(list.row(13), row_of({{26, " 6 - CHANGE SCREEN COLORS"}}));
    EXPECT_EQ(list.row(14), row_of({{26, " 7 - TOGGLE OUTPUT - SCREEN, PRINTER, FILE, 123.PRN"}}));
    EXPECT_EQ(list.row(15), row_of({{26, " 8 - TOGGLE STATUS LINE ON/OFF"}}));
    EXPECT_EQ(list.row(16), row_of({{26, " 9 - SCROLL WINDOWS DOWN"}}));
    EXPECT_EQ(list.row(17), row_of({{26, "10 - SCROLL WINDOWS UP"}}));
    EXPECT_EQ(list.row(23), row_of({{52, "ANY KEY TO RETURN"}}));

    // The status data of Z stay on the screen under the list.
    const EntryWait& before = m.waits[at - 1];
    const EntryWait& after = m.waits[at + 1];
    EXPECT_TRUE(before.shows("THE CURRENT ACCOUNTING PERIOD IS September, 1988"));
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(after.row(r), before.row(r)) << "row " << r;
    // The cursor has to come back too, because the interrupted prompt goes on from where it stood.
    EXPECT_EQ(after.screen.row(), before.screen.row());
    EXPECT_EQ(after.screen.col(), before.screen.col());
}

TEST(FunctionKeyList, TheInterruptedAnswerGoesOn) {
    // The account answer ends by itself after two characters: 1, F4, 2.
    EntryRig m;
    m.run("N1<F4> 2");
    EXPECT_TRUE(m.last().shows("ENTER THE NAME FOR ACCOUNT NUMBER 12? "));
}

}  // namespace
}  // namespace tw

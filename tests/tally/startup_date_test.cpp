/*
 * Runs the start-up directly on a test machine and checks the date it settles on, the function
 * keys it binds and the place where help text appears. The clock and the typed keys are set first,
 * then start_up fills the program state that the tests read. A system date outside 1977 to 2065
 * leads to a question on the screen instead. The help test skips start_up and sets the console and
 * the selection itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/console/headless_terminal.h"
#include "common/dates/day_number.h"
#include "support/headless_machine.h"
#include "tally/screen/show_help.h"
#include "tally/startup.h"
#include "tally/tally.h"

namespace tw {
namespace {

// The program state is built on the machine of the base class, which C++ constructs first. Control
// and help texts are installed before a test calls start_up.
struct StartRig : test::HeadlessMachine {
    Tally t{machine};
    StartRig() {
        install_help_texts();
        install_control(test::default_parameters());
    }
    // Cuts the trailing blanks so that an expected row can end at its last visible character.
    std::string row(int r) {
        std::string s = terminal.row(r);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
};

// The last day of the range. Counting January 1, 1977 as day 1, 89 years of 365 days and 22 leap
// days give 32507.
TEST(StartupToday, TakenFromTheClock) {
    StartRig m;
    m.clock.set_date({2065, 12, 31});
    m.terminal.type("x");
    start_up(m.t);
    EXPECT_EQ(m.t.today, 32507);
    EXPECT_EQ(m.t.working_date, 32507);
    EXPECT_EQ(m.t.dates.last_year, 2065);
}

TEST(StartupToday, ASystemDateOutsideTheRangeIsAskedFor) {
    StartRig m;
    m.clock.set_date({1970, 1, 1});
    // Enter alone has no default to take and asks again; 9/16 takes the
    // system year, which the year check refuses.
    m.terminal.type("<Enter>9/16<Enter>");
    // The input runs out at the second REENTER question, and the exception is how this direct call
    // ends there. The screen stays readable for the checks that follow.
    EXPECT_THROW(start_up(m.t), KeysExhausted);
    EXPECT_EQ(m.row(12), "                           TALLYWISE INITIALIZING");
    EXPECT_EQ(m.row(14), "ENTER TODAY'S DATE  [        ]?");
    EXPECT_EQ(m.row(15), "ENTER TODAY'S DATE  [        ]? 9/16");
    EXPECT_EQ(m.row(16), "THE YEAR MUST BE BETWEEN 1977 AND 2065.");
    EXPECT_EQ(m.row(17), "REENTER DATE  [        ]?");

    StartRig m2;
    m2.clock.set_date({2070, 5, 1});
    m2.terminal.type("9/16/88<Enter>x");
    start_up(m2.t);
    // Eleven years from 1977 make 4017 days, and September 16 is day 260 of the leap year 1988:
    // 4277.
    EXPECT_EQ(m2.t.today, 4277);
    EXPECT_EQ(m2.t.working_date, 4277);
    // The opening notice followed.
    EXPECT_NE(m2.row(2).find("T A L L Y W I S E"), std::string::npos);
}

TEST(StartupKeys, FSixIsBoundAndHandlersEnableTheKeysAgain) {
    StartRig m;
    m.terminal.type("x");
    start_up(m.t);
    FunctionKeys& keys = m.t.console.fkeys;
    EXPECT_TRUE(keys.bound(6));
    ASSERT_TRUE(m.t.console.after_handler);
    for (int selection : {0, 1, 2, 3, 4, 5}) {
        m.t.selection = selection;
        // Everything is switched off first, so a key found enabled below was enabled by the
        // handler.
        keys.disable_all();
        m.t.console.after_handler();
        // F1 and F2 come back just for selections 1, 3 and 4; F3 to F8 come back for the six
        // selections tried, and F9 and F10 stay off.
        const bool account_pages = selection == 1 || selection == 3 || selection == 4;
        EXPECT_EQ(keys.enabled(1), account_pages) << selection;
        EXPECT_EQ(keys.enabled(2), account_pages) << selection;
        for (int k = 3; k <= 8; ++k) EXPECT_TRUE(keys.enabled(k)) << "F" << k;
        EXPECT_FALSE(keys.enabled(9));
        EXPECT_FALSE(keys.enabled(10));
    }
}

TEST(TallyHelpText, PlaceFollowsWhatIsRunning) {
    StartRig m;
    m.install_help_texts();
    Console& c = m.t.console;
    // Records are 80 bytes without separators, so record 34 starts at byte 33 * 80 = 2640.
    const std::string record34 = test::source_file("resources/EDATA220").substr(33 * 80, 20);
    c.locate(20, 3);
    show_help_text(m.t, 34, 39);  // start-up: at the cursor
    EXPECT_EQ(c.screen.row_text(20).substr(2, 20), record34);
    c.clear();
    m.t.selection = 1;
    show_help_text(m.t, 34, 39);
    EXPECT_EQ(c.screen.row_text(5).substr(8, 20), record34);
    c.clear();
    // Query mode goes before the selection: 1 is still set, yet the text moves from row 5, column
    // 9 to row 3, column 18.
    c.query_mode = true;
    show_help_text(m.t, 34, 39);
    EXPECT_EQ(c.screen.row_text(3).substr(17, 20), record34);
    // The same first record again: the file is read once.
    EXPECT_EQ(m.files.reads("EDATA220"), 1);
}

}  // namespace
}  // namespace tw

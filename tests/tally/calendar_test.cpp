/*
 * Checks the month arithmetic against the standard library's Gregorian calendar, then the page
 * that F3 shows, row by row. The page tests set the system date before the program runs, drive it
 * with typed keys and pick the recorded key wait that shows the finished page. That wait belongs
 * to the rig, so the rig must outlive the reference. The last test opens the page twice in one
 * run, with a change of working date between.
 */
#include "tally/screen/calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "entry_rig.h"

namespace tw {
namespace {

using test::EntryRig;
using test::EntryWait;
using test::row_of;

const std::string kBlank(80, ' ');

TEST(Calendar, EveryMonthOfTheProgramsYearsStartsOnItsGregorianWeekday) {
    using namespace std::chrono;
    for (int y = 1976; y <= 2066; ++y) {
        for (unsigned m = 1; m <= 12; ++m) {
            const year_month_day first{year{y}, month{m}, day{1}};
            const CalendarMonth shown = calendar_month(y, static_cast<int>(m));
            // c_encoding counts from Sunday as 0, the calendar from Sunday as 1: Friday, 1 January
            // 1988, is 5 there and 6 here.
            EXPECT_EQ(shown.first_weekday,
                      static_cast<int>(weekday{sys_days{first}}.c_encoding()) + 1)
                << m << "/" << y;
            const auto length = year_month_day_last{year{y}, month_day_last{month{m}}}.day();
            EXPECT_EQ(shown.days, static_cast<int>(static_cast<unsigned>(length))) << m << "/" << y;
        }
    }
    // The century years on either side: 2000 is a leap year, 1900 is not.
    EXPECT_EQ(calendar_month(2000, 2).days, 29);
    EXPECT_EQ(calendar_month(1900, 2).days, 28);
    EXPECT_EQ(calendar_month(1900, 1).first_weekday, 2);  // a Monday
    EXPECT_EQ(calendar_cycle_index(1988), 4);
    EXPECT_EQ(calendar_month(1988, 1).first_weekday, 6);
}

// The calendar page as F3 shows it at the main menu, with the system
// date given.
const EntryWait& calendar_at_menu(EntryRig& m, CalendarDate today) {
    m.clock.set_date(today);
    // The first blank leaves the opening notice, F3 opens the page at the menu, and the last blank
    // closes it.
    m.terminal.type(" <F3> ");
    test::drive_tally(m.t);
    for (const EntryWait& w : m.waits) {
        if (w.row(23) == row_of({{52, "ANY KEY TO RETURN"}})) return w;
    }
    throw std::out_of_range("no calendar shown");
}

TEST(Calendar, JanuaryShowsTheMonthBeforeAndTheTwoAfter) {
    EntryRig m;
    const EntryWait& page = calendar_at_menu(m, {1989, 1, 20});
    EXPECT_EQ(page.row(1), kBlank);
    EXPECT_EQ(page.row(2), kBlank);
    // A title, its trailing blank included, starts half its length, rounded up, before column 23
    // or 60: "December 1988 " has 14 characters and starts at 16, "January 1989 " has 13 and
    // starts at 53.
    EXPECT_EQ(page.row(3), row_of({{16, "December 1988 "}, {53, "January 1989 "}}));
    EXPECT_EQ(page.row(4), kBlank);
    EXPECT_EQ(page.row(5),
              row_of({{9, " S   M   T   W   T   F   S"}, {46, " S   M   T   W   T   F   S"}}));
    EXPECT_EQ(page.row(6), kBlank);
    // 1 December 1988 a Thursday, 1 January 1989 a Sunday.
    EXPECT_EQ(page.row(7), row_of({{25, " 1   2   3"}, {46, " 1   2   3   4   5   6   7"}}));
    // Days stand four columns apart from column 9 or 46, so a Sunday is at 9 and a Thursday at 9 +
    // 4 * 4 = 25.
    EXPECT_EQ(page.row(11), row_of({{9, "25  26  27  28  29  30  31"}, {46, "29  30  31"}}));
    EXPECT_EQ(page.row(12), kBlank);
    EXPECT_EQ(page.row(13), kBlank);
    EXPECT_EQ(page.row(14), row_of({{16, "February 1989 "}, {54, "March 1989 "}}));
    EXPECT_EQ(page.row(15), kBlank);
    // No weekday header in the second row of months.
    EXPECT_EQ(page.row(16), row_of({{21, " 1   2   3   4"}, {58, " 1   2   3   4"}}));
    EXPECT_EQ(page.row(20), row_of({{9, "26  27  28"}, {46, "26  27  28  29  30  31"}}));
    EXPECT_EQ(page.row(21), kBlank);
    EXPECT_EQ(page.row(22), kBlank);
}

TEST(Calendar, TheFirstOfSeptember1988StandsUnderTheFifthColumn) {
    EntryRig m;
    const EntryWait& page = calendar_at_menu(m, {1988, 9, 16});
    EXPECT_EQ(page.row(3), row_of({{17, "August 1988 "}, {52, "September 1988 "}}));
    // Offset 61 is column 62, the fifth day column of the right-hand month: 46 + 4 * 4.
    EXPECT_EQ(page.row(5).substr(61, 2), " T");
    EXPECT_EQ(page.row(7).substr(61, 2), " 1");
    EXPECT_EQ(page.row(7).substr(46, 80 - 46),
              std::string(15, ' ') + " 1   2   3" + std::string(9, ' '));
}

TEST(Calendar, ASaturdayFirstWithThirtyOneDaysUsesAllSixWeekRows) {
    // October 1988 begins on a Saturday.
    EntryRig m;
    const EntryWait& page = calendar_at_menu(m, {1988, 9, 16});
    EXPECT_EQ(page.row(14), row_of({{16, "October 1988 "}, {53, "November 1988 "}}));
    // Saturday is at 9 + 6 * 4 = 33, so the first week holds one day. Days 2 to 29 fill four more
    // rows, and 30 and 31 need the sixth, row 21.
    EXPECT_EQ(page.row(16).substr(0, 40), row_of({{33, " 1"}}).substr(0, 40));
    EXPECT_EQ(page.row(21).substr(0, 40), row_of({{9, "30  31"}}).substr(0, 40));
}

TEST(Calendar, F3GivesTheScreenBackAndTheDateChangeDoesNotRebuildIt) {
    EntryRig m;
    m.run("<F3> C10/5/89<Enter><F3> ");
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < m.waits.size(); ++i) {
        if (m.waits[i].row(23) == row_of({{52, "ANY KEY TO RETURN"}})) shown.push_back(i);
    }
    ASSERT_EQ(shown.size(), 2u);
    for (int r = 1; r <= 25; ++r) {
        // The waits just before and just after the page must show the same 25 rows.
        EXPECT_EQ(m.waits[shown[0] + 1].row(r), m.waits[shown[0] - 1].row(r)) << r;
    }
    // The working date is now in October 1989, but the titles still follow the system date; a page
    // built from the working date would begin with September 1989.
    EXPECT_EQ(m.waits[shown[1]].row(3), m.waits[shown[0]].row(3));
}

}  // namespace
}  // namespace tw

#include <gtest/gtest.h>

#include <string>

#include "common/checks/check_date.h"

namespace tw {
namespace {

struct DateCase {
    int style, month, day, year;
    const char* expected;
};

TEST(CheckDate, FiveStyles) {
    const DateCase cases[] = {
        {1, 12, 29, 1986, "December 29, 1986 "},
        {2, 12, 29, 1986, "12/29/86"},
        {3, 12, 29, 1986, "86/12/29"},
        {4, 12, 29, 1986, "29-DEC-86"},
        {5, 12, 29, 1986, "29-DEC-1986"},
        // Months and days below 10 keep their blank.
        {1, 5, 7, 1988, "May 7, 1988 "},
        {2, 5, 7, 1988, " 5/ 7/88"},
        {3, 5, 7, 1988, "88/ 5/ 7"},
        {4, 5, 7, 1988, " 7-MAY-88"},
        {5, 5, 7, 1988, " 7-MAY-1988"},
        {2, 1, 2, 2005, " 1/ 2/05"},
        {4, 2, 28, 2065, "28-FEB-65"},
        // No date style, or none known.
        {0, 12, 29, 1986, ""},
        {6, 12, 29, 1986, ""},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(CheckDate(c.style, c.month, c.day, c.year), c.expected) << "style " << c.style;
    }
}

TEST(CheckDate, MonthNamesAndAbbreviations) {
    const char* abbreviations[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(MonthAbbreviation(m), abbreviations[m - 1]);
    EXPECT_EQ(CheckMonthName(1), "January");
    EXPECT_EQ(CheckMonthName(9), "September");
    // A month that cannot be is shown as such, never read out of range.
    for (int m : {0, 13, -1}) {
        EXPECT_EQ(MonthAbbreviation(m), "???");
        EXPECT_EQ(CheckMonthName(m), "???");
    }
    EXPECT_EQ(CheckDate(4, 13, 1, 1990), " 1-\?\?\?-90");
}

TEST(CheckDate, SplitDateAroundThePreprintedCentury) {
    SplitCheckDate d = SplitDate(12, 29, 1986, 40);
    EXPECT_EQ(d.month_day, "December 29,");
    // Ends two columns before the tab.
    EXPECT_EQ(d.month_day_column + static_cast<int>(d.month_day.size()) - 1, 38);
    EXPECT_EQ(d.year, "86");
    EXPECT_EQ(d.year_column, 43);

    d = SplitDate(5, 7, 2001, 30);
    EXPECT_EQ(d.month_day, "May 7,");
    EXPECT_EQ(d.month_day_column, 23);
    EXPECT_EQ(d.year, "01");
    EXPECT_EQ(d.year_column, 33);

    // Too near the left edge: the piece starts at column 1.
    d = SplitDate(9, 30, 1990, 5);
    EXPECT_EQ(d.month_day_column, 1);
}

}  // namespace
}  // namespace tw

#pragma once
#include <string>

namespace tw {

// "January" ... "December"; "???" for a month outside 1-12.
std::string CheckMonthName(int month);

// Month m is the three characters from position 3 x m of
// "  JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC  "; "???" outside 1-12.
std::string MonthAbbreviation(int month);

// The date of a check in one of the five date styles (year with century),
// shown for 29 December 1986:
//   1 "December 29, 1986 "  (the year as a screen number, blank after it)
//   2 "12/29/86"
//   3 "86/12/29"
//   4 "29-DEC-86"
//   5 "29-DEC-1986"
// A month or day below 10 keeps its blank in styles 2 to 5 (" 5/ 7/88").
// Any other style (0: no date feature) gives the empty text.
std::string CheckDate(int style, int month, int day, int year);

// The date of check feature 1, printed around a "19" pre-printed on the
// form at column `tab`: the month name, the day and "," ending two columns
// before the tab, and the last two digits of the year three columns after
// it. Columns count from 1; a month-and-day piece that would start left of
// column 1 starts at column 1.
struct SplitCheckDate {
    std::string month_day;  // "December 29,"
    int month_day_column = 1;
    std::string year;  // "86"
    int year_column = 1;
};
SplitCheckDate SplitDate(int month, int day, int year, int tab);

}  // namespace tw

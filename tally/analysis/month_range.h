#pragma once
#include "common/files/month_files.h"

namespace tw {

struct Tally;

// A range of months, both ends included; the start is never after the end.
struct MonthRange {
    MonthYear start;
    MonthYear final;
};

// The month after a month: after 12 comes 1 of the next year.
MonthYear next_month(MonthYear m);

// True when month a comes before month b.
bool month_before(MonthYear a, MonthYear b);

// The date-range dialogue of the searches through many months and of the
// checkbook analysis. For the start and then the final month: from column
// 26, "ENTER THE START MONTH NUMBER  [m]" (integer input ending by itself
// after 2 characters; Enter takes the working month; a month outside 1 to
// 12 is asked again), then "ENTER THE START YEAR  [y]" (4 characters; Enter
// takes the working year, one less when the month given is later in the
// year than the working month; a year below 100 above 76 is in the 1900s,
// otherwise in the 2000s; a year outside 1977 to 2076 is asked again); the
// same with "FINAL". A final month before the start shows "START DATE MUST
// BE BEFORE FINAL DATE" from the message column, and both are asked again.
MonthRange ask_month_range(Tally& t);

// The four-digit year of a year typed: 0 to 99 a two-digit year, above 76
// in the 1900s, otherwise in the 2000s.
int typed_year(int year);

// The years a range may name: those the two digits of the month files'
// names tell apart, 1977 (77) to 2076 (76). Any other year would name the
// files of one of them, or make a range of thousands of missing months.
inline constexpr int kFirstRangeYear = 1977;
inline constexpr int kLastRangeYear = 2076;
bool is_range_year(int typed);

}  // namespace tw

#pragma once
#include <array>

#include "tally/tally.h"

namespace tw {

// The first weekday (1 Sunday ... 7 Saturday) and the length of a month.
struct CalendarMonth {
    int first_weekday = 0;
    int days = 0;
};

// The months of the 28-year cycle after which the Gregorian calendar
// repeats between two century years: entry (c - 1) * 12 + m - 1 for cycle
// year c (1 to 28; 1, 5, ..., 25 are the leap years) and month m.
using CalendarCycle = std::array<CalendarMonth, 28 * 12>;
const CalendarCycle& calendar_cycle();

// The cycle index (0 to 27) of a year, through the century offsets.
int calendar_cycle_index(int year);

// A month of a year as the calendar shows it.
CalendarMonth calendar_month(int year, int month);

// The calendar page that F3 pops up: the month before the working date's,
// that month and the two after it, two to a row. Drawn on the cleared
// screen, saved as page 3, and the screen cleared again; built once at
// start-up.
inline constexpr int kCalendarPage = 3;
void build_calendar_page(Tally& t);

// F3: the calendar page until a key is pressed, then the screen as it was.
void show_calendar(Tally& t);

}  // namespace tw

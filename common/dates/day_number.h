#pragma once
#include <optional>
#include <string>

#include "common/platform/clock.h"

namespace tw {

// Dates are kept as day numbers: 1 is 1 January 1977, 32507 is 31 December
// 2065, 0 means "no date". Inside that range every year divisible by 4 is a
// leap year, and every day number fits a 16-bit signed integer.
inline constexpr int kFirstYear = 1977;
inline constexpr int kLastYear = 2065;
inline constexpr int kLastDayNumber = 32507;
inline constexpr int kDaysInFourYears = 1461;

bool is_leap_year(int year);
// Days in the month (1-12) of the year; 0 for a month outside 1-12.
int days_in_month(int month, int year);

// The day number of a date; nothing for a month outside 1-12, a day outside
// the month (29 February of a year not divisible by 4 included) or a year
// outside 1977-2065.
std::optional<int> day_number(int month, int day, int year);
std::optional<int> day_number(const CalendarDate& date);

// The date of a day number above 0; {0, 0, 0} for 0 or below.
CalendarDate date_of_day(int day_number);

// The short form: month and day right-aligned in two columns, each followed
// by a slash, then the last two digits of the year (" 9/16/88", "12/ 1/89");
// eight blanks for a day number of 0 or below.
std::string short_date(int day_number);

// When something happened, for a message: the short date without its
// leading blanks, a blank and the time of day as hours and minutes
// ("9/16/88 10:00").
std::string date_and_time_text(int day_number, int seconds_since_midnight);

// "January" ... "December"; "" for a month outside 1-12.
const char* month_full_name(int month);

}  // namespace tw

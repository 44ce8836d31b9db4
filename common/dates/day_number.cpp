/*
 * Converts between calendar dates and day numbers by counting in four-year groups of 1461 days
 * from 1977, so that the leap year closes each group. Going forward, day_number checks its input
 * and then adds up days; going back, date_of_day looks the day up in a table built at compile
 * time, and the text functions build on it. Nothing is kept between calls, and a bad date comes
 * back as nullopt, zeros or blanks.
 */
#include "common/dates/day_number.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace tw {

namespace {

// February stands at 29 here; days_in_month and the table below both put their own leap-year rule
// before this entry.
constexpr std::array<int, 12> kMonthLengths = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace

bool is_leap_year(int year) {
    // The century rule is not needed: 2000 is the only century year in the range, and it is a leap
    // year.
    return year % 4 == 0;
}

int days_in_month(int month, int year) {
    if (month < 1 || month > 12) return 0;
    if (month == 2) return is_leap_year(year) ? 29 : 28;
    return kMonthLengths[month - 1];
}

std::optional<int> day_number(int month, int day, int year) {
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    if (month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > days_in_month(month, year)) return std::nullopt;
    const int years = year - kFirstYear;
    // years / 4 counts the leap days of finished groups only; the current year's 29 February comes
    // from the month loop. For 9/16/1988, years is 11: 4015 + 2, then 244 for January to August,
    // then 16, giving 4277.
    int n = 365 * years + years / 4;
    for (int m = 1; m < month; ++m) n += days_in_month(m, year);
    return n + day;
}

std::optional<int> day_number(const CalendarDate& date) {
    return day_number(date.month, date.day, date.year);
}

namespace {

// The date of each day of a four-year group, from its first day: the year
// within the group (the fourth is the leap year), the month and the day,
// packed as year * 512 + month * 32 + day. Listings turn a date into text
// for every line they show, so this is a lookup.
struct DayOfGroup {
    std::array<std::uint16_t, kDaysInFourYears> packed{};
    constexpr DayOfGroup() {
        int at = 0;
        for (int year = 0; year < 4; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const int length = month == 2 ? (year == 3 ? 29 : 28) : kMonthLengths[month - 1];
                for (int day = 1; day <= length; ++day)
                    packed[at++] = static_cast<std::uint16_t>(year * 512 + month * 32 + day);
            }
        }
    }
};
constexpr DayOfGroup kDayOfGroup;
// With another first year the table would put 29 February in the wrong year of the group.
static_assert((kFirstYear + 3) % 4 == 0, "the fourth year of each group is the leap year");

}  // namespace

CalendarDate date_of_day(int n) {
    if (n <= 0) return {};
    const int groups = (n - 1) / kDaysInFourYears;
    // Day numbers start at 1 and the table at 0. For 4277, groups is 2 and the index 1354, which
    // holds 3 * 512 + 9 * 32 + 16 = 1840; unpacked, that is 1977 + 8 + 3 = 1988, month 9, day 16.
    const int packed = kDayOfGroup.packed[static_cast<std::size_t>(n - 1 - kDaysInFourYears * groups)];
    return {kFirstYear + 4 * groups + packed / 512, packed / 32 % 16, packed % 32};
}

std::string short_date(int n) {
    if (n <= 0) return std::string(8, ' ');
    const CalendarDate d = date_of_day(n);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%2d/%2d/%02d", d.month, d.day, d.year % 100);
    return buf;
}

const char* month_full_name(int month) {
    if (month < 1 || month > 12) return "";
    return kMonthNames[month - 1];
}

std::string date_and_time_text(int day, int seconds) {
    std::string date = short_date(day);
    while (!date.empty() && date.front() == ' ') date.erase(0, 1);
    char time[16];
    // Seconds are cut off, not rounded, and the hour wraps at 24, so 86400 shows as 00:00.
    std::snprintf(time, sizeof time, "%02d:%02d", (seconds / 3600) % 24, (seconds / 60) % 60);
    return date + " " + time;
}

}  // namespace tw

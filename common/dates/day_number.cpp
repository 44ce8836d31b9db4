#include "common/dates/day_number.h"

#include <array>
#include <cstdio>

namespace tw {

namespace {

constexpr std::array<int, 12> kMonthLengths = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace

bool is_leap_year(int year) {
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
    int n = 365 * years + years / 4;
    for (int m = 1; m < month; ++m) n += days_in_month(m, year);
    return n + day;
}

std::optional<int> day_number(const CalendarDate& date) {
    return day_number(date.month, date.day, date.year);
}

CalendarDate date_of_day(int n) {
    if (n <= 0) return {};
    // Whole four-year groups first; the fourth year of each group (1980,
    // 1984, ...) is the leap year.
    const int groups = (n - 1) / kDaysInFourYears;
    n -= kDaysInFourYears * groups;
    int year = kFirstYear + 4 * groups;
    for (int i = 0; i < 3 && n - 365 >= 1; ++i) {
        n -= 365;
        ++year;
    }
    int month = 1;
    while (month < 12 && n - days_in_month(month, year) >= 1) {
        n -= days_in_month(month, year);
        ++month;
    }
    return {year, month, n};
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
    std::snprintf(time, sizeof time, "%02d:%02d", (seconds / 3600) % 24, (seconds / 60) % 60);
    return date + " " + time;
}

}  // namespace tw

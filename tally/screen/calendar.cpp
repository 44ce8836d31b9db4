/*
 * Prepares a page of four months around the working date and shows it on request. Weekdays come
 * from a table of 28 years, built on first use, into which a year is mapped by its century and its
 * place in that century. build_calendar_page draws on the live screen and stores the result;
 * show_calendar only swaps that stored page in, so it has to be built first and keeps the working
 * date it was built with.
 */
#include "tally/screen/calendar.h"

#include <string>

#include "common/checks/picture_format.h"
#include "common/dates/day_number.h"
#include "common/files/number_text.h"

namespace tw {

namespace {

constexpr int kCycleYears = 28;
constexpr std::array<int, 12> kDaysPerMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// By the century number modulo 4: the cycle index of the century year
// itself, and the one that the year within the century is added to.
constexpr std::array<int, 4> kCenturyYearOffset = {16, 9, 2, 6};
constexpr std::array<int, 4> kOtherYearOffset = {16, 20, 24, 0};

constexpr int kLeftColumn = 9;
constexpr int kRightColumn = 46;
constexpr int kTitleWidth = 21;
constexpr int kDayWidth = 4;
constexpr const char* kWeekdayHeader = " S   M   T   W   T   F   S";

// Weekdays run from 1, Sunday, to 7. Cycle years 1, 5, 9 and so on are leap years, so year 1
// starts on 1, year 2 on 3 and year 3 on 4.
CalendarCycle make_cycle() {
    CalendarCycle cycle{};
    int w = 0;  // weekday of 1 January of the cycle year before
    for (int c = 1; c <= kCycleYears; ++c) {
        ++w;
        if ((c + 2) % 4 == 0) ++w;  // the year before was a leap year
        if (w > 7) w -= 7;
        const std::size_t base = static_cast<std::size_t>((c - 1) * 12);
        cycle[base] = {w, 31};
        int r = w + 31;
        for (int m = 2; m <= 12; ++m) {
            int days = kDaysPerMonth[static_cast<std::size_t>(m - 1)];
            if (m == 2) days = c % 4 == 1 ? 29 : 28;
            // r is not reduced as it grows, so it is wrapped to 1..7 here: a January starting on 7
            // gives r = 38 and a February starting on 3.
            cycle[base + static_cast<std::size_t>(m - 1)] = {(r - 1) % 7 + 1, days};
            r += days;
        }
    }
    return cycle;
}

struct MonthOfYear {
    int month;
    int year;
};

MonthOfYear next_month(MonthOfYear m) {
    return m.month == 12 ? MonthOfYear{1, m.year + 1} : MonthOfYear{m.month + 1, m.year};
}

void print_title(Console& c, int block_column, MonthOfYear m) {
    const std::string name = month_full_name(m.month);
    const int length = static_cast<int>(name.size());
    // Centred by the name alone, without the year: a name of 3 characters starts 9 columns into
    // the block.
    c.locate(c.screen.row(), block_column + (kTitleWidth - length + 1) / 2);
    c.print(name + number_item(m.year));
}

// Slot 1 is the Sunday of the first week; slots before day 1 or past the last day print nothing.
void print_week_slots(Console& c, int block_column, CalendarMonth month, int first_slot) {
    for (int d = first_slot; d < first_slot + 7; ++d) {
        const int day = d - month.first_weekday + 1;
        if (month.first_weekday <= d && day <= month.days) {
            c.locate(c.screen.row(), block_column + (d - 1) % 7 * kDayWidth);
            c.print(FormatPicture("##", day));
        }
    }
}

// A row of two months: titles, (headers), six weeks, an empty row.
void print_month_row(Console& c, MonthOfYear left, bool with_header) {
    const MonthOfYear right = next_month(left);
    print_title(c, kLeftColumn, left);
    print_title(c, kRightColumn, right);
    c.new_line();
    c.new_line();
    if (with_header) {
        c.locate(c.screen.row(), kLeftColumn);
        c.print(kWeekdayHeader);
        c.locate(c.screen.row(), kRightColumn);
        c.print(kWeekdayHeader);
        c.new_line();
        c.new_line();
    }
    const CalendarMonth l = calendar_month(left.year, left.month);
    const CalendarMonth r = calendar_month(right.year, right.month);
    // Six weeks always suffice: 31 days starting on a Saturday end in slot 37 of 42. Shorter
    // months leave empty rows, which keeps both blocks level.
    for (int week = 0; week < 6; ++week) {
        print_week_slots(c, kLeftColumn, l, week * 7 + 1);
        print_week_slots(c, kRightColumn, r, week * 7 + 1);
        c.new_line();
    }
    c.new_line();
}

}  // namespace

const CalendarCycle& calendar_cycle() {
    static const CalendarCycle cycle = make_cycle();
    return cycle;
}

// The result is a zero-based cycle year. Century years have their own table because only those
// divisible by 400 are leap years: 2000 gives 16, a leap year starting on Saturday, and 1900 gives
// 6, a common year starting on Monday. 2024 gives (16 + 24) % 28 = 12.
int calendar_cycle_index(int year) {
    const int century = year / 100;
    const int in_century = year - 100 * century;
    const std::size_t k = static_cast<std::size_t>(century % 4);
    if (in_century == 0) return kCenturyYearOffset[k];
    return (kOtherYearOffset[k] + in_century) % kCycleYears;
}

CalendarMonth calendar_month(int year, int month) {
    const int entry = calendar_cycle_index(year) * 12 + month - 1;
    return calendar_cycle().at(static_cast<std::size_t>(entry));
}

void build_calendar_page(Tally& t) {
    Console& c = t.console;
    c.clear();
    CalendarDate working = date_of_day(t.working_date);
    MonthOfYear start{working.month, working.year};
    if (start.month < 1) start = {1, kFirstYear};  // no working date: the first month known
    // Begins one month early, so the working month stands at the top right.
    start = start.month == 1 ? MonthOfYear{12, start.year - 1}
                             : MonthOfYear{start.month - 1, start.year};
    c.locate(3, 1);
    print_month_row(c, start, true);
    // Leaving out the weekday header saves two rows, so the weeks end on row 21, above the prompt
    // on row 23.
    print_month_row(c, next_month(next_month(start)), false);
    c.locate(23, 52);
    c.print("ANY KEY TO RETURN");
    c.service.save_page(kCalendarPage);
    c.clear();
}

void show_calendar(Tally& t) {
    Console& c = t.console;
    const Console::HandlerState state = c.handler_entry();
    // Page 0 holds the interrupted screen until the key is pressed.
    c.service.save_page(0);
    c.service.restore_page(kCalendarPage);
    c.locate(23, 70);
    c.wait_key();
    c.service.restore_page(0);
    c.handler_exit(state);
}

}  // namespace tw

#include "common/dates/date_prompt.h"

#include "common/dates/day_number.h"

namespace tw {

DateAnswer DatePrompt::ask(Console& c, int default_date) {
    for (;;) {
        c.print("DATE  [" + short_date(default_date) + "]");
        if (default_date > 0) last_year = date_of_day(default_date).year;
        // The brackets end the prompt: the answer follows them directly,
        // without the number list's own "NUMBER".
        const NumberList list = c.read_number_list(-1);
        if (list.overflow) {
            // The number list has shown "INPUT ERROR"; a number too large
            // for any date is asked again rather than taken as the default.
            c.new_line();
            c.print("REENTER ");
            continue;
        }
        const int month = list.first;
        const int day = list.second;
        int year = list.third != -1 ? list.third : last_year;
        if (month == 0 && day == 0) return DateAnswer{default_date, 0, 0, 0};
        if (month < 1 || month > 12) {
            c.print("MONTH ERROR... REENTER ");
            continue;
        }
        // February counts 29 days until the year is known.
        if (day < 1 || day > days_in_month(month, 1980)) {
            c.print("DAY ERROR... REENTER ");
            continue;
        }
        if (year < 100) year += year > 76 ? 1900 : 2000;
        if (year < kFirstYear || year > kLastYear) {
            c.print("THE YEAR MUST BE BETWEEN 1977 AND 2065.");
            c.new_line();
            c.print("REENTER ");
            continue;
        }
        const auto n = day_number(month, day, year);
        if (!n) {
            c.print("DAY ERROR... REENTER ");
            continue;
        }
        last_year = year;
        return DateAnswer{*n, month, day, year};
    }
}

}  // namespace tw

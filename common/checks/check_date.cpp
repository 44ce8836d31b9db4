#include "common/checks/check_date.h"

#include <string_view>

#include "common/checks/picture_format.h"
#include "common/dates/day_number.h"
#include "common/files/number_text.h"

namespace tw {

namespace {

// The two leading blanks put month m at offset 3m - 1: January at 2, December at 35.
constexpr std::string_view kAbbreviations = "  JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC  ";

// The last two characters of the year's number-to-text form.
std::string two_digit_year(int year) {
    std::string t = signed_number_text(year);
    return t.substr(t.size() - 2);
}

}  // namespace

std::string CheckMonthName(int month) {
    if (month < 1 || month > 12) return "???";
    return month_full_name(month);
}

std::string MonthAbbreviation(int month) {
    if (month < 1 || month > 12) return "???";
    return std::string(kAbbreviations.substr(static_cast<std::size_t>(3 * month - 1), 3));
}

std::string CheckDate(int style, int month, int day, int year) {
    switch (style) {
        case 1:
            return CheckMonthName(month) + signed_number_text(day) + "," + number_item(year);
        case 2:
            // The picture is used once for each value, so "##/" gives "12/29/" and the year
            // follows directly.
            return FormatPicture("##/", {double(month), double(day)}) + two_digit_year(year);
        case 3:
            return two_digit_year(year) + FormatPicture("/##", {double(month), double(day)});
        case 4:
            return FormatPicture("##", day) + "-" + MonthAbbreviation(month) + "-" +
                   two_digit_year(year);
        case 5:
            return FormatPicture("##", day) + "-" + MonthAbbreviation(month) + "-" +
                   number_text(year);
        default:
            return "";
    }
}

SplitCheckDate SplitDate(int month, int day, int year, int tab) {
    SplitCheckDate d;
    d.month_day = CheckMonthName(month) + signed_number_text(day) + ",";
    // The last character at tab - 2.
    int start = tab - 1 - static_cast<int>(d.month_day.size());
    // With tab 20, "December 29," has 12 characters and starts at column 7, ending at 18.
    d.month_day_column = start < 1 ? 1 : start;
    d.year = two_digit_year(year);
    d.year_column = tab + 3 < 1 ? 1 : tab + 3;
    return d;
}

}  // namespace tw

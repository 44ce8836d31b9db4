#pragma once
#include <string>
#include <string_view>

#include "common/checks/check_layout.h"
#include "common/platform/clock.h"

namespace tw {

// What one check says: the amount, the date printed, the payee's name and
// memo, and the check number.
struct CheckContent {
    double amount = 0;
    CalendarDate date;  // month, day and four-digit year
    std::string payee;
    std::string memo;
    int check_number = 0;
};

// The bytes sent to the printer for one check on a layout. TALLY's check
// printing and TLY_EDIT's test check both print through this routine, so a
// test check is byte for byte what TALLY prints.
//
// In order:
//   1. each setup code as one byte (the low byte of its value);
//   2. print lines 1 to the check height from the layout's line table: a
//      line end (CR LF) before every line but the first, then the features
//      of the line in the order of the table, each from its tab (the print
//      column of its first character, counted from 1; a tab below 1 is
//      column 1). A feature whose tab lies left of where the previous one
//      ended follows it directly: the print line never breaks;
//   3. one line end, so a check of height H >= 1 sends exactly H line ends
//      (a height of 0 sends the one line end alone);
//   4. each reset code as one byte.
// What each feature prints:
//   1  the month name, the day and "," ending two columns before the tab,
//      and the year's last two digits three columns after it (around the
//      "19" printed on the form);
//   2  the date in the layout's date style (nothing for style 0);
//   3  the check number's digits;
//   4  the payee's name cut to the value of the feature's text;
//   5  the amount in the numeric picture (the feature's text);
//   6  AmountInWords(amount, value of the feature's text);
//   7  the memo, when it is not empty;
//   8-13 the feature's text.
// The layout's line table must be the one rebuilt from its features
// (rebuild_line_table); rows missing from it print as empty lines. A
// layout that prints feature 5 with a picture holding no numeric field
// cannot lay out the amount: it throws ProgramFailure(InvalidArgument);
// callers refuse such a layout first (amount_picture_missing).
std::string check_print_bytes(const CheckLayout& layout, const CheckContent& check);

// The same with the date as a day number (1 = 1 January 1977); 0 prints
// the date features with month, day and year 0.
std::string check_print_bytes(const CheckLayout& layout, double amount, int day_number,
                              std::string_view payee, std::string_view memo, int check_number);

// True when the layout prints the numeric amount (feature 5 is in its line
// table) but its numeric picture has no numeric field, as after feature 5
// was deleted in the layout editor.
bool amount_picture_missing(const CheckLayout& layout);

}  // namespace tw

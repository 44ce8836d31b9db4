#pragma once
#include "common/console/console.h"

namespace tw {

// What the date prompt returns. A year of 0 means the user pressed Enter
// alone and took the default date (month and day are then 0 as well).
struct DateAnswer {
    int day_number = 0;
    int month = 0;
    int day = 0;
    int year = 0;
};

// The date prompt through which every date is typed, with the one value it
// carries from call to call: the year of the last date converted, which is
// the default year whenever the default date is 0.
class DatePrompt {
  public:
    int last_year = 1977;

    // Prints "DATE  [" + the default date in the short form + "]" and reads
    // month, day and optional year as a number list ("9/16/88", "9-16",
    // "9 16 5"). A missing year is the default date's year; a two-digit year
    // above 76 is in the 1900s, otherwise in the 2000s. Wrong answers are
    // reported ("MONTH ERROR... REENTER ", "DAY ERROR... REENTER ", the year
    // range) and the prompt is shown again right after the message. Enter
    // alone returns the default date with year 0.
    DateAnswer ask(Console& console, int default_date);
};

}  // namespace tw

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// What a free-form transaction line holds, and whether it passes the
// checks of the entry.
//
// A line is: amount, first account, second account, comment, and optionally
// the delimiter followed by a search code ("12.34 5 61 FOOD|4"). The fields
// are cut by position rather than by blanks alone, so a third decimal digit
// is read as the start of the first account ("12.345 61" is 12.34 from 5 to
// 61) and two account numbers may stand together ("1261RENT").
struct FreeFormFields {
    double amount = 0;  // rounded to whole cents
    int first_account = 0;
    int second_account = 0;
    std::string comment;
    std::int16_t search_code = 0;
    // The text after the delimiter had a value outside 16 bits; the search
    // code is then 0.
    bool search_code_overflow = false;
    // The first failing check: 0 none, 1 amount, 2 first account, 3 second
    // account, kAmountUnreadable an amount with a comma out of place.
    int error = 0;
};

// The error of a free-form amount that holds a comma not between groups
// of three digits ("1,23.45"): the line is asked again, never cut there.
inline constexpr int kAmountUnreadable = 4;

// Parses one line typed in free-form mode.
FreeFormFields parse_free_form(std::string_view line, char delimiter);

// The first failing check of a transaction: 1 when the amount is not above
// 0 or is too large for an amount (10,000,000.00 or more), 2 when the
// first account is not 1 to 75, 3 when the second one is not; 0 when it
// passes. Nothing tests that the two accounts differ or that an account
// has a name.
int entry_error(double amount, int first_account, int second_account);

// The message of a failed check (1 to 4), without the "   REENTER" that
// follows it on the screen.
std::string entry_error_text(int error);
// The same for a transaction of that amount: a failed amount check says
// whether the amount was not positive or too large.
std::string entry_error_text(int error, double amount);

}  // namespace tw

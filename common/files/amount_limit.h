#pragma once
#include <cmath>

namespace tw {

// The largest amount the programs take where one is typed: below a
// thousand million. The confirmation form, the listings and the checks
// show amounts with pictures such as "$$#########,.##", which have room
// for nine whole digits; and a double keeps the cents of every balance
// such amounts can make.
inline constexpr double kAmountLimit = 1e9;

// The message for an amount of the limit or more.
inline constexpr const char* kAmountTooLarge = "AMOUNT MUST BE LESS THAN 1,000,000,000.00";

// True for an amount of the limit or more in size, or one that is no
// finite number at all.
inline bool amount_too_large(double amount) {
    return !(std::fabs(amount) < kAmountLimit);
}

}  // namespace tw

#pragma once
#include <cmath>

namespace tw {

// The largest amount the programs take where one is typed: below ten
// million, so that the figures of a transaction fit the eleven columns of
// the transaction line (without their commas from a million on, see
// FitPicture) and the forms' and checks' pictures. Files may hold larger
// amounts from earlier versions; they are read, shown fitted and saved
// unchanged.
inline constexpr double kAmountLimit = 1e7;

// The message for an amount of the limit or more.
inline constexpr const char* kAmountTooLarge = "AMOUNT MUST BE LESS THAN 10,000,000.00";

// The message for an answer to an amount question that is no amount.
inline constexpr const char* kAmountNotUnderstood = "ENTER THE AMOUNT AS 1234.56 OR 1,234.56";

// True for an amount of the limit or more in size (callers pass it rounded
// to cents, so 9999999.999 is refused too), or one that is no finite
// number at all.
inline bool amount_too_large(double amount) {
    return !(std::fabs(amount) < kAmountLimit);
}

}  // namespace tw

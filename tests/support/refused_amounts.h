#pragma once
#include <array>

#include "common/files/amount_limit.h"

namespace tw::test {

// Answers that every amount question refuses and asks again, with the
// message it shows: ten million or more (also once rounded to cents), and
// answers that are no amount.
struct RefusedAmount {
    const char* amount;
    const char* message;
};
inline constexpr std::array<RefusedAmount, 7> kRefusedAmounts{{
    {"1e306", kAmountTooLarge},
    {"1e10", kAmountTooLarge},
    {"10000000", kAmountTooLarge},
    {"9999999.999", kAmountTooLarge},
    {"1,23.45", kAmountNotUnderstood},
    {"1,2345", kAmountNotUnderstood},
    {"25 DOLLARS", kAmountNotUnderstood},
}};

}  // namespace tw::test

#pragma once
#include <string_view>

namespace tw {

// A range of amounts or search codes: a value lies in it when
// low < value < high (both bounds excluded).
struct SearchWindow {
    double low = 0;
    double high = 0;
    bool contains(double value) const { return low < value && value < high; }
    bool operator==(const SearchWindow&) const = default;
};

// The margin that keeps an amount bound clear of the cent values next to
// it, whatever binary error the amounts carry.
inline constexpr double kAmountMargin = 0.0001;

// The amounts an amount answer (G, the query's amount) stands for.
//
// Without a "*": the amount typed only (value - 0.0001 to value + 0.0001);
// thousands commas are read ("1,234.56").
//
// With a "*", a wildcard for its own digit and every digit to its right up
// to the decimal point: a point is appended when the answer has none; every
// character from the first "*" to the end, except the point, becomes "0",
// and the value of the result is the base B. The width exponent k is
// (position of the point - position of the "*") when the "*" stands left
// of the point, one more when it stands right of it. The window holds the
// cent amounts from B to B + 10^k - 0.01: 12* is 120.00 to 129.99, 1*2.50
// 100.00 to 199.99, 12.* 12.00 to 12.99, 12.5* 12.50 to 12.59, a lone "*"
// 0.00 to 9.99; a "*" three or more places right of the point holds B only
// (12.000* and 12.0000* are 12.00). Both bounds lie 0.0001 inside the neighbouring cent, so an
// amount such as 0.1 + 0.2 kept through RoundCents falls on the right side
// of them.
SearchWindow amount_window(std::string_view answer);

// The search codes a code answer (R, the query's search code) stands for.
//
// Without a "*": the code typed only (value - 1 to value + 1).
// With a "*": every character from the "*" to the end becomes "0"; the
// value of the result is B and r is the number of characters replaced; the
// window holds B to B + 10^r - 1 (12* is 120 to 129, 1** 100 to 199). The
// bounds are not limited to 16 bits.
SearchWindow code_window(std::string_view answer);

}  // namespace tw

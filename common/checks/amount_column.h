#pragma once
#include <charconv>
#include <cmath>

namespace tw {

// The width of the amount column of listings and account cells, the
// picture "#######,.##".
inline constexpr int kAmountColumnWidth = 11;

namespace amount_column_detail {

// Whole units, right-aligned in the column; false when even they are too
// wide (the column then shows asterisks, through the pictures).
inline bool put_whole_units(char*& p, double value) {
    const double units = std::round(std::fabs(value));
    if (!(units < 1e15)) return false;
    const bool negative = value < 0 && units != 0;
    char digits[24];
    const int count = static_cast<int>(
        std::to_chars(digits, digits + sizeof digits, static_cast<unsigned long long>(units)).ptr -
        digits);
    const int length = (negative ? 1 : 0) + count;
    if (length > kAmountColumnWidth) return false;
    for (int i = length; i < kAmountColumnWidth; ++i) *p++ = ' ';
    if (negative) *p++ = '-';
    for (int i = 0; i < count; ++i) *p++ = digits[i];
    return true;
}

}  // namespace amount_column_detail

// An amount as FitPicture("#######,.##", ...) shows it, written at `p` and
// `p` moved past it: rounded half away from zero to cents, right-aligned
// in eleven positions, the whole part grouped by threes, without the
// commas when it does not fit with them, in whole units when it does not
// fit even so. False, with nothing written, for an amount too wide for
// that (FitPicture then shows asterisks) or no number at all. The quick
// way of the columns every listed line and account cell has (inline: it
// runs for every line listed).
inline bool put_amount_column(char*& p, double value) {
    if (!std::isfinite(value)) return false;
    const double scaled = std::round(std::fabs(value) * 100.0);
    if (!(scaled < 1e15)) return amount_column_detail::put_whole_units(p, value);
    const auto cents = static_cast<unsigned long long>(scaled);
    const bool negative = value < 0 && scaled != 0;
    char digits[24];
    const int count = static_cast<int>(
        std::to_chars(digits, digits + sizeof digits, cents / 100).ptr - digits);
    // Grouped by threes while that fits, then without the commas.
    bool grouped = true;
    int length = (negative ? 1 : 0) + count + (count - 1) / 3 + 3;
    if (length > kAmountColumnWidth) {
        grouped = false;
        length = (negative ? 1 : 0) + count + 3;
        if (length > kAmountColumnWidth) return amount_column_detail::put_whole_units(p, value);
    }
    for (int i = length; i < kAmountColumnWidth; ++i) *p++ = ' ';
    if (negative) *p++ = '-';
    for (int i = 0; i < count; ++i) {
        if (grouped && i > 0 && (count - i) % 3 == 0) *p++ = ',';
        *p++ = digits[i];
    }
    *p++ = '.';
    *p++ = static_cast<char>('0' + cents % 100 / 10);
    *p++ = static_cast<char>('0' + cents % 10);
    return true;
}

}  // namespace tw

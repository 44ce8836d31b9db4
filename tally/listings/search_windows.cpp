#include "tally/listings/search_windows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/files/number_text.h"

namespace tw {

SearchWindow amount_window(std::string_view answer) {
    const std::size_t star = answer.find('*');
    if (star == std::string_view::npos) {
        // Thousands commas are read as at the amount questions.
        const std::optional<std::string> plain = without_thousands_commas(answer);
        const double value = numeric_value(plain ? std::string_view(*plain) : answer);
        return {value - kAmountMargin, value + kAmountMargin};
    }
    std::string text(answer);
    if (text.find('.') == std::string::npos) text += '.';
    const std::size_t point = text.find('.');
    for (std::size_t i = star; i < text.size(); ++i) {
        if (text[i] != '.') text[i] = '0';
    }
    const double base = numeric_value(text);
    // Positions counted from 1 on both sides, so only their difference
    // matters.
    const int k = star < point ? static_cast<int>(point - star)
                               : static_cast<int>(point) - static_cast<int>(star) + 1;
    const double width = std::pow(10.0, k);
    // A "*" four or more places right of the point leaves a width at or
    // below the margin: the window still holds B itself.
    return {base - kAmountMargin, base + std::max(width - kAmountMargin, kAmountMargin)};
}

SearchWindow code_window(std::string_view answer) {
    const std::size_t star = answer.find('*');
    if (star == std::string_view::npos) {
        const double value = std::nearbyint(numeric_value(answer));
        return {value - 1, value + 1};
    }
    std::string text(answer);
    for (std::size_t i = star; i < text.size(); ++i) text[i] = '0';
    const double base = numeric_value(text);
    const double width = std::pow(10.0, static_cast<double>(text.size() - star));
    // For 12* the base is 120 and the width 10, so the excluded bounds are 119 and 130.
    return {base - 1, base + width};
}

}  // namespace tw

/*
 * Builds a check layout's amount picture and its sample of nines side by side, and gives the
 * display names of the formats. The builder brings a format outside 1 to 8 into range, while the
 * name lookup answers it with an empty string.
 */
#include "common/checks/numeric_picture.h"

#include <algorithm>
#include <array>

namespace tw {

NumericPicture build_numeric_picture(int format, int width) {
    int k = std::clamp(format, 1, kNumericFormats);
    int n = std::clamp(width, kMinAmountWidth, kMaxAmountWidth);
    auto at = [](int position) { return static_cast<std::size_t>(position - 1); };
    NumericPicture p;
    p.picture.assign(static_cast<std::size_t>(n), '#');
    p.picture[at(n - 2)] = '.';
    // The width is at least 6, so three or more nines stand here and the style cut below leaves at
    // least one.
    p.sample = std::string(static_cast<std::size_t>(n - 3), '9') + ".99";
    bool punctuated = k >= 5;
    // Formats 5 to 8 repeat the styles of 1 to 4: format 7 is style 3 with a comma.
    int style = punctuated ? k - 4 : k;  // 1 plain, 2 "$$", 3 "**", 4 "**$"
    if (punctuated) p.picture[at(n - 3)] = ',';
    if (style == 2) {
        p.picture.replace(0, 2, "$$");
        p.sample.erase(0, 1);
    } else if (style == 3) {
        p.picture.replace(0, 2, "**");
        p.sample.erase(0, 1);
    } else if (style == 4) {
        p.picture.replace(0, 3, "**$");
        p.sample.erase(0, 2);
    }
    // Comes after the style cut because the quarter is taken of the digits still left: format 8 at
    // width 10 starts with 7 nines, keeps 5 after "**$", and 5 / 4 = 1 leaves 4.
    if (punctuated) {
        std::size_t d = p.sample.size() - 3;
        p.sample.erase(0, d / 4);
    }
    return p;
}

const char* numeric_format_name(int format) {
    static constexpr std::array<const char*, 8> kNames = {"PLAIN",
                                                          "PLAIN WITH A DOLLAR SIGN",
                                                          "PLAIN WITH LEADING ASTERISKS",
                                                          "PLAIN, ASTERISKS AND DOLLAR SIGN",
                                                          "PUNCTUATED WITH A COMMA",
                                                          "PUNCTUATED AND A DOLLAR SIGN",
                                                          "PUNCTUATED AND LEADING ASTERISKS",
                                                          "PUNCTUATED, ASTERISKS AND DOLLAR SIGN"};
    if (format < 1 || format > kNumericFormats) return "";
    return kNames[static_cast<std::size_t>(format - 1)];
}

}  // namespace tw

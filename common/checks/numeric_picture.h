#pragma once
#include <string>

namespace tw {

// The numeric-amount picture of a check layout and its amount sample (the
// largest amount of nines, with two decimals, that the picture shows).
struct NumericPicture {
    std::string picture;
    std::string sample;
};

inline constexpr int kNumericFormats = 8;
inline constexpr int kMinAmountWidth = 6;
inline constexpr int kMaxAmountWidth = 17;
inline constexpr int kDefaultAmountFormat = 5;
inline constexpr int kDefaultAmountWidth = 10;

// Format 1 to 8 at a total width of 6 to 17 characters. The picture is
// `width` "#" with "." third from the right; formats 5 to 8 put "," just
// before the point; formats 2 and 6 start with "$$", 3 and 7 with "**", 4
// and 8 with "**$" (written over whatever stood there, so format 6 of width
// 6 is "$$,.##"). The sample loses one nine for "$$" and "**", two for
// "**$", and, in formats 5 to 8, a quarter of its integer digits (room for
// the commas). Values outside the ranges are taken as the nearest in range.
//   format 5, width 9  -> "#####,.##", "99999.99" (the new-layout values)
//   format 8, width 10 -> "**$###,.##", "9999.99"
NumericPicture build_numeric_picture(int format, int width);

// The name under which a format is offered ("PLAIN", ...); "" outside 1-8.
const char* numeric_format_name(int format);

}  // namespace tw

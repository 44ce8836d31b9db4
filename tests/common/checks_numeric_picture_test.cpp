/*
 * Checks the pictures built for numeric amounts from a format number and a width, together with
 * the sample amount that goes with each. Fixed rows pin the exact texts, a loop over the allowed
 * formats and widths formats each sample with its own picture, and a last test covers choices
 * outside the range.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/checks/numeric_picture.h"
#include "common/checks/picture_format.h"
#include "common/files/number_text.h"

namespace tw {
namespace {

struct PictureRow {
    int format, width;
    const char* picture;
    const char* sample;
};

// The sample has as many digits as fit beside the signs and commas. Format 6 at width 10 has seven
// places before the point; a dollar sign and one comma take two, which leaves 99999.99. At width
// 17, format 5 needs three commas in its 14 places, so 11 digits remain.
TEST(NumericPicture, FormatsAndWidths) {
    const PictureRow rows[] = {
        {1, 10, "#######.##", "9999999.99"},
        {2, 10, "$$#####.##", "999999.99"},
        {3, 10, "**#####.##", "999999.99"},
        {4, 10, "**$####.##", "99999.99"},
        {5, 10, "######,.##", "999999.99"},
        {6, 10, "$$####,.##", "99999.99"},
        {7, 10, "**####,.##", "99999.99"},
        {8, 10, "**$###,.##", "9999.99"},
        {5, 9, "#####,.##", "99999.99"},
        {5, 17, "#############,.##", "99999999999.99"},
        {1, 6, "###.##", "999.99"},
        {6, 6, "$$,.##", "99.99"},
        {8, 6, "**$.##", "9.99"},
        {1, 17, "##############.##", "99999999999999.99"},
    };
    for (const PictureRow& r : rows) {
        NumericPicture p = build_numeric_picture(r.format, r.width);
        EXPECT_EQ(p.picture, r.picture) << "format " << r.format << " width " << r.width;
        EXPECT_EQ(p.sample, r.sample) << "format " << r.format << " width " << r.width;
    }
}

TEST(NumericPicture, EverySampleFillsItsPicture) {
    for (int format = 1; format <= kNumericFormats; ++format) {
        for (int width = kMinAmountWidth; width <= kMaxAmountWidth; ++width) {
            NumericPicture p = build_numeric_picture(format, width);
            ASSERT_EQ(p.picture.size(), static_cast<std::size_t>(width));
            // Builder and formatter have to agree: the sample, formatted with its own picture,
            // must take exactly the chosen width and bring no percent sign into the result.
            std::string shown = FormatPicture(p.picture, numeric_value(p.sample));
            EXPECT_EQ(shown.size(), static_cast<std::size_t>(width))
                << "format " << format << " width " << width << ": '" << shown << "'";
            EXPECT_EQ(shown.find('%'), std::string::npos) << shown;
        }
    }
    // The new layout's sample as the printer-parameters screen shows it.
    EXPECT_EQ(FormatPicture("#####,.##", numeric_value("99999.99")), "99,999.99");
}

// Choices out of range move to the nearest allowed one: format 9 and width 30 act as 8 and 17,
// format 0 and width 2 as 1 and 6. Names are not adjusted this way, so format 9 has an empty one.
TEST(NumericPicture, OutOfRangeChoicesAndNames) {
    EXPECT_EQ(build_numeric_picture(9, 30).picture, build_numeric_picture(8, 17).picture);
    EXPECT_EQ(build_numeric_picture(0, 2).picture, "###.##");
    EXPECT_STREQ(numeric_format_name(1), "PLAIN");
    EXPECT_STREQ(numeric_format_name(8), "PUNCTUATED, ASTERISKS AND DOLLAR SIGN");
    EXPECT_STREQ(numeric_format_name(9), "");
}

}  // namespace
}  // namespace tw

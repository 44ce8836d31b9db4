#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/checks/picture_format.h"
#include "common/errors/failure.h"

namespace tw {
namespace {

struct PictureCase {
    const char* picture;
    double value;
    const char* expected;
};

TEST(FormatPicture, AmountPicturesDigitsAndLiterals) {
    const PictureCase cases[] = {
        {"######,.##", 1234.5, "  1,234.50"},
        {"$$####,.##", 1234.5, " $1,234.50"},
        {"**$###,.##", 1234.5, "*$1,234.50"},
        {"**####,.##", 1234.5, "**1,234.50"},
        {"#######,.##", 1234.5, "   1,234.50"},
        {"$$#########,.##", 1234.5, "      $1,234.50"},
        {"##/", 7, " 7/"},
        {"/##", 7, "/ 7"},
        {"##", 29, "29"},
        {"##  ", 5, " 5  "},
        {"### ", 61, " 61 "},
        {"######", 123, "   123"},
        {"#######,.##", 1234567.891, "%1,234,567.89"},
        {"##########,.##", 1234567.891, "  1,234,567.89"},
        {"##,###", 1234, " 1,234"},  // a comma inside the field
        {"##", 0, " 0"},
        {"#.##", 0.5, "0.50"},
        {".##", 0.5, ".50"},  // no room for the zero before the point
        {"$$###.##", 0, "   $0.00"},
        {"**###.##", 1.5, "****1.50"},
        {"**$.##", 9.99, "*$9.99"},
        {"$$,.##", 99.99, "$99.99"},
        {"####", 12.5, "  13"},  // rounded half away from zero
        {"#.#", 0.25, "0.3"},
        {"AMT ##.## USD", 3.2, "AMT  3.20 USD"},
    };
    for (const PictureCase& c : cases) {
        EXPECT_EQ(FormatPicture(c.picture, c.value), c.expected) << c.picture << " " << c.value;
    }
}

TEST(FormatPicture, NegativeValuesCarryTheirSign) {
    const PictureCase cases[] = {
        {"###.##", -12.5, "-12.50"},
        {"#######,.##", -1234.5, "  -1,234.50"},
        {"$$####,.##", -1234.5, "-$1,234.50"},
        {"**$###,.##", -1.5, "****-$1.50"},
        {"##", -5, "-5"},
        {"##.##", -0.001, " 0.00"},  // rounds to zero: no sign
        {"#.##", -0.5, "-.50"},      // the sign takes the zero's place
        {".##", -0.5, "%-0.50"},
    };
    for (const PictureCase& c : cases) {
        EXPECT_EQ(FormatPicture(c.picture, c.value), c.expected) << c.picture << " " << c.value;
    }
}

TEST(FormatPicture, OverflowIsShownWholeBehindAPercentSign) {
    const PictureCase cases[] = {
        {"##", 123, "%123"},
        {"##", -15, "%-15"},           // the sign needs a position too
        {"##.##", 99.999, "%100.00"},  // rounding carries into a new digit
        {"$$,.##", 100, "%$100.00"},
        {"**$###,.##", 12345.67, "$12,345.67"},  // exactly fills the field
        {"**$###,.##", 123456.7, "%$123,456.70"},
        {"##", NAN, "%**"},
        {"##.##", INFINITY, "%*****"},
    };
    for (const PictureCase& c : cases) {
        EXPECT_EQ(FormatPicture(c.picture, c.value), c.expected) << c.picture << " " << c.value;
    }
    // The field's width is kept whenever the value fits, and the digits of
    // an overflow are never cut.
    EXPECT_EQ(FormatPicture("######,.##", 9999999.99), "%9,999,999.99");
    EXPECT_EQ(FormatPicture("######,.##", 999999.99), "999,999.99");
    // Every digit of a large value, on both sides of 10^18.
    EXPECT_EQ(FormatPicture("##", 123456789012345678.0), "%123456789012345680");
    EXPECT_EQ(FormatPicture("##", 999999999999999872.0), "%999999999999999872");
    EXPECT_EQ(FormatPicture("##", 1e18), "%1000000000000000000");
    EXPECT_EQ(FormatPicture("##", 1e21), "%1000000000000000000000");
}

TEST(FormatPicture, SeveralValuesWithOnePicture) {
    EXPECT_EQ(FormatPicture("##/", {5, 7}), " 5/ 7/");
    EXPECT_EQ(FormatPicture("/##", {5, 7}), "/ 5/ 7");
    EXPECT_EQ(FormatPicture("##/", {12, 29}), "12/29/");
    EXPECT_EQ(FormatPicture("##/", {5, 123}), " 5/%123/");
    // Two fields: each value takes the next one, then the picture repeats.
    EXPECT_EQ(FormatPicture("##-##", {1, 2, 3}), " 1- 2 3-");
    std::vector<double> values{1, 22, 333};
    EXPECT_EQ(FormatPicture("### ", values), "  1  22 333 ");
    EXPECT_EQ(FormatPicture("<##>", std::span<const double>{}), "<");
}

TEST(FormatPicture, APictureWithoutAFieldIsRefused) {
    EXPECT_TRUE(HasNumericField("##"));
    EXPECT_TRUE(HasNumericField(".#"));
    EXPECT_TRUE(HasNumericField("$$"));
    EXPECT_FALSE(HasNumericField(""));
    EXPECT_FALSE(HasNumericField("$ * , . /"));
    try {
        FormatPicture("", 1.0);
        FAIL() << "an empty picture was accepted";
    } catch (const ProgramFailure& f) {
        EXPECT_EQ(f.kind(), FailureKind::InvalidArgument);
    }
    EXPECT_THROW(FormatPicture("$*", {1.0, 2.0}), ProgramFailure);
}

TEST(RoundToPlaces, HalfAwayFromZero) {
    EXPECT_DOUBLE_EQ(RoundToPlaces(12.345, 2), 12.35);
    EXPECT_DOUBLE_EQ(RoundToPlaces(-12.345, 2), -12.35);
    EXPECT_DOUBLE_EQ(RoundToPlaces(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(RoundToPlaces(2.5, 0), 3);
}

}  // namespace
}  // namespace tw

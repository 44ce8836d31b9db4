/*
 * Checks the wording of check amounts from several sides. Fixed tables pin the exact text and the
 * hyphen fill, and further cases cover rounding, negative amounts and amounts too large to word.
 * The group step is also called directly with estimates that are one too high. The last test needs
 * no expected strings: cents_of parses the words back into cents, which must equal the amount they
 * came from.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "common/checks/amount_in_words.h"
#include "common/checks/picture_format.h"

namespace tw {
namespace {

std::string dashes(std::size_t n) {
    return std::string(n, '-');
}

// A width of 0 asks for the bare words without hyphen fill.
struct WordsCase {
    double amount;
    int width;
    std::string expected;
};

// With the leading space, " Eleven" has 7 characters: width 11 leaves a gap of 4 and gets four
// hyphens, while width 10 leaves 3 and gets none. Zero has no words at all, so it is hyphens alone
// or, at width 3, empty.
TEST(AmountInWords, WrittenAmountsAndHyphenFill) {
    const WordsCase cases[] = {
        {123.45, 50, " One hundred twenty-three and 45/100" + dashes(14)},
        {0.05, 40, " NONE and 05/100" + dashes(24)},
        {1000000, 40, " One million" + dashes(28)},
        {2013417.10, 80,
         " Two million thirteen thousand four hundred seventeen and 10/100" + dashes(16)},
        {19.99, 0, " Nineteen and 99/100"},
        {20, 0, " Twenty"},
        {21, 0, " Twenty-one"},
        {110, 0, " One hundred ten"},
        // Hyphens only when the width exceeds the text by more than 3.
        {11, 12, " Eleven-----"},
        {11, 11, " Eleven----"},
        {11, 10, " Eleven"},
        {11, 5, " Eleven"},  // longer than the width: left as it is
        {0, 20, dashes(20)},
        {0, 3, ""},
        // Tens with and without units, teens, hundreds, thousands.
        {40.01, 0, " Forty and 01/100"},
        {99, 0, " Ninety-nine"},
        {15.1, 0, " Fifteen and 10/100"},
        {1001, 0, " One thousand one"},
        {100000, 0, " One hundred thousand"},
        {312019.07, 0, " Three hundred twelve thousand nineteen and 07/100"},
        {999999.99, 0, " Nine hundred ninety-nine thousand nine hundred ninety-nine and 99/100"},
        {0.99, 0, " NONE and 99/100"},
    };
    for (const WordsCase& c : cases) {
        EXPECT_EQ(AmountInWords(c.amount, c.width), c.expected) << c.amount << " width " << c.width;
    }
    // The text has 36 characters and the fill 14, so a filled result has exactly the width asked
    // for.
    EXPECT_EQ(AmountInWords(123.45, 50).size(), 50u);
}

TEST(AmountInWords, CentsThresholdAbsorbsBinaryError) {
    // The cents left of 5.01 are a hair below 0.01 in binary; they are
    // still written.
    ASSERT_LT(5.01 - 5, 0.01);
    EXPECT_EQ(AmountInWords(5.01, 0), " Five and 01/100");
    EXPECT_EQ(AmountInWords(1000000.01, 0), " One million and 01/100");
    // Above 2^25 even the single-precision cent is too fine: the amount's
    // own binary error is allowed for.
    EXPECT_EQ(AmountInWords(33554500.01, 0),
              " Thirty-three million five hundred fifty-four thousand five hundred and 01/100");
}

TEST(AmountInWords, RoundsToTheCentsTheFiguresShow) {
    // More than two decimals: words and picture agree on the cents.
    for (double a : {12.345, 7.005, 0.125, 19.994, 2.675}) {
        std::string figures = FormatPicture("####.##", a);
        std::string words = AmountInWords(a, 0);
        // The words end in "NN/100", so the cents start six characters from the end. This holds
        // only for amounts whose rounded cents are not zero, because whole amounts have no such
        // ending.
        EXPECT_EQ(words.substr(words.size() - 6, 2), figures.substr(figures.size() - 2)) << a;
    }
    // Rounding comes before wording: 0.004 becomes zero and is filled like zero, and 4.999 carries
    // into the dollars, leaving no cents to write.
    EXPECT_EQ(AmountInWords(0.004, 10), dashes(10));
    EXPECT_EQ(AmountInWords(4.999, 0), " Five");
    EXPECT_EQ(AmountInWords(19.995, 0), " Twenty");
}

TEST(AmountInWords, NegativeHugeAndInvalidAmountsArePlain) {
    // After "Minus" the words start in lower case, and "NONE" becomes "none" too.
    EXPECT_EQ(AmountInWords(-12.5, 0), " Minus twelve and 50/100");
    EXPECT_EQ(AmountInWords(-0.05, 0), " Minus none and 05/100");
    EXPECT_EQ(AmountInWords(1500000000, 0), " One billion five hundred million");
    // There is no word above billion, so larger amounts count billions in thousands.
    EXPECT_EQ(AmountInWords(2000000000000.02, 0), " Two thousand billion and 02/100");
    EXPECT_EQ(AmountInWords(9999999999999.99, 0),
              " Nine thousand nine hundred ninety-nine billion nine hundred ninety-nine million"
              " nine hundred ninety-nine thousand nine hundred ninety-nine and 99/100");
    // 1e13 is refused, while one cent less is still written out. The refusal text is 17 characters
    // long and is filled like any other, here with 8 hyphens.
    EXPECT_EQ(AmountInWords(1e13, 25), " AMOUNT TOO LARGE--------");
    EXPECT_EQ(AmountInWords(std::nan(""), 0), " AMOUNT TOO LARGE");
    EXPECT_EQ(AmountInWords(-INFINITY, 0), " AMOUNT TOO LARGE");
}

TEST(AmountInWords, GuardTakesAGroupRoundedUpOneLower) {
    // Correct groups start with the first digit of what is left.
    AmountGroup g = AmountGroupWords(13417.1, 13);
    EXPECT_EQ(g.words, " Thirteen");
    EXPECT_EQ(g.group, 13);
    // 999.99 / 1000 rounded up to 1 (as single precision does): one lower.
    g = AmountGroupWords(999999.99, 1);
    // One group of a million would exceed 999999.99, so the estimate drops to 0 and no words are
    // given.
    EXPECT_EQ(g.words, "");
    EXPECT_EQ(g.group, 0);
    g = AmountGroupWords(999.99, 1000);
    EXPECT_EQ(g.words, " Nine hundred ninety-nine");
    EXPECT_EQ(g.group, 999);
}

// Reads a written amount back to cents.
long long cents_of(const std::string& text) {
    // Only the words that add a value are listed; the scale words, "and" and "none" are handled in
    // the loop.
    static const std::map<std::string, int> kNumbers = {
        {"one", 1},      {"two", 2},        {"three", 3},     {"four", 4},      {"five", 5},
        {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},      {"ten", 10},
        {"eleven", 11},  {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15},
        {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},
        {"thirty", 30},  {"forty", 40},     {"fifty", 50},    {"sixty", 60},    {"seventy", 70},
        {"eighty", 80},  {"ninety", 90}};
    std::string s;
    // Turning hyphens into spaces splits "twenty-three" into 20 and 3, which add up, and makes any
    // hyphen fill disappear.
    for (char c : text) s += c == '-' ? ' ' : static_cast<char>(std::tolower(c));
    std::istringstream in(s);
    long long billions = 0, total = 0, thousands = 0, current = 0, cents = 0;
    std::string w;
    bool after_and = false;
    while (in >> w) {
        if (after_and) {
            cents = std::stoll(w.substr(0, 2));
            EXPECT_EQ(w.substr(2), "/100") << text;
        } else if (w == "and") {
            after_and = true;
        } else if (w == "none") {
        } else if (w == "hundred") {
            // Works on the group read so far: "three hundred twelve" goes 3, 300, 312.
            current *= 100;
        } else if (w == "thousand") {
            thousands += current * 1000;
            current = 0;
        } else if (w == "billion") {
            // Includes the thousands already read: "two thousand billion" has 2000 in thousands
            // and 0 in current, giving 2000 billions. Both are then cleared for the groups that
            // follow.
            billions += (thousands + current) * 1000000000;
            thousands = current = 0;
        } else if (w == "million") {
            total += (thousands + current) * 1000000;
            thousands = current = 0;
        } else {
            auto it = kNumbers.find(w);
            if (it == kNumbers.end()) {
                ADD_FAILURE() << "unknown word '" << w << "' in '" << text << "'";
                // No expected value in the round trip is negative, so -1 cannot match. "Minus"
                // also ends here, so negative amounts cannot be read back.
                return -1;
            }
            current += it->second;
        }
    }
    return (billions + total + thousands + current) * 100 + cents;
}

TEST(AmountInWords, EveryAmountReadsBackToItsCents) {
    // A deterministic spread of amounts in cents over every magnitude up
    // to the largest a 17-character picture shows.
    std::uint64_t x = 88172645463325252ull;
    // The seed is fixed, so a failure repeats on each run. It must not be 0, since shifts and
    // exclusive-ors would then yield 0 forever.
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // Cycles through 1 to 15 digits, so small amounts are tried as often as large ones. The
        // largest possible value, 999999999999999 cents, is one cent below the refused 1e13.
        int digits = 1 + i % 15;
        long long limit = 1;
        for (int d = 0; d < digits; ++d) limit *= 10;
        long long cents = static_cast<long long>(x % static_cast<std::uint64_t>(limit));
        if (i % 7 == 0) cents -= cents % 100;              // whole dollars
        // Runs after the whole-dollar step, so an index divisible by both 7 and 11 ends in one
        // cent: 12345 becomes 12300, then 12301.
        if (i % 11 == 0) cents = cents - cents % 100 + 1;  // one cent
        double amount = static_cast<double>(cents) / 100;
        std::string words = AmountInWords(amount, 0);
        ASSERT_EQ(cents_of(words), cents) << words;
        // Zero gives an empty text at width 0, which has no capitals to count.
        if (cents > 0) {
            // Only the first word is capitalised.
            int capitals = 0;
            for (char c : words) capitals += std::isupper(static_cast<unsigned char>(c)) ? 1 : 0;
            EXPECT_EQ(capitals, cents < 100 ? 4 : 1) << words;  // "NONE" or one capital
        }
    }
}

}  // namespace
}  // namespace tw

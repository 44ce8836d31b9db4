/*
 * Pins down how amounts turn into text and back, and how such text is laid out in and taken from a
 * file's bytes. The number tests compare number_text, numeric_value and RoundCents with tables and
 * with a second, integer-only way of writing cents. The reader tests take items strictly in order
 * from a string and check the position named when an item is bad. The writer tests compare exact
 * bytes, then feed them back to the reader to show that both agree on the layout.
 */
#include "common/files/item_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "common/files/number_text.h"
#include "support/failure_of.h"

namespace tw {
namespace {

// ------------------------------------------------------------ number text --

TEST(NumberText, WritesTheFileForm) {
    // A value below 1 has no zero before the point, and minus zero loses its sign. Small size
    // alone does not bring in an exponent: .01 stays plain while 1.5e-5 does not, and 1e14 is
    // still written out while 1e20 is not.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {845.5, "845.5"},
        {.5, ".5"},
        {-.25, "-.25"},
        {150, "150"},
        {0, "0"},
        {-0.0, "0"},
        {12.34, "12.34"},
        {-12.34, "-12.34"},
        {1200, "1200"},
        {.01, ".01"},
        {-.01, "-.01"},
        {32767, "32767"},
        {-32768, "-32768"},
        {1e20, "1E+20"},
        {-1e20, "-1E+20"},
        {1.5e-5, "1.5E-5"},
        {2.5e-10, "2.5E-10"},
        {123456789.12, "123456789.12"},
        {1e14, "100000000000000"},
        {9999999999999.99, "9999999999999.99"},
        {12345678901234.5, "12345678901234.5"},
        {-1e13, "-10000000000000"},
        {32767.5, "32767.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(NumberText, ExponentFormsAndLongValuesReadBackExactly) {
    // The sum 0.1 + 0.2 differs from 0.3 only in its last digits, so a text cut short would read
    // back as another double. The literal 9007199254740993.0 is already rounded to an even
    // neighbour by the language, and that double is what must come back.
    const double values[] = {1e20, -3.25e-7, 1.0 / 3.0, 0.1 + 0.2, 9007199254740993.0, 1e300};
    for (double v : values) EXPECT_EQ(numeric_value(number_text(v)), v) << number_text(v);
}

// The text of an amount of `cents` cents written the plain way, from the
// integer: sign, whole part (none below 1), point and cents without
// trailing zeros.
std::string expected_text(long long cents) {
    // Zero needs its own exit, because the steps below leave out both a zero whole part and zero
    // cents and would give an empty string.
    if (cents == 0) return "0";
    std::string s = cents < 0 ? "-" : "";
    // The sign comes off before dividing, since % on a negative number gives a negative remainder
    // and the digits below would be wrong. Example: -1234 becomes 1234, then 12 and 34, giving
    // "-12.34".
    long long a = std::llabs(cents);
    if (a >= 100) s += std::to_string(a / 100);
    long long c = a % 100;
    if (c != 0) {
        s += '.';
        // The tens digit is written even when it is 0, so 5 cents give ".05", while 50 cents give
        // ".5" because the ones digit is dropped.
        s += static_cast<char>('0' + c / 10);
        if (c % 10 != 0) s += static_cast<char>('0' + c % 10);
    }
    return s;
}

TEST(NumberText, EveryCentsAmountIsWrittenPlainlyAndReadsBackUnchanged) {
    // In units of cents: -2000.00 to 2000.00 covers the sign change and amounts below 1, and
    // 999999900.00 to 1000000100.00 crosses from nine to ten whole digits.
    const long long ranges[][2] = {{-200000, 200000}, {99999990000LL, 100000010000LL}};
    for (const auto& r : ranges) {
        for (long long cents = r[0]; cents <= r[1]; ++cents) {
            const double v = RoundCents(static_cast<double>(cents) / 100.0);
            const std::string t = number_text(v);
            // ASSERT stops at the first bad amount; with over 400000 amounts, EXPECT could flood
            // the report.
            ASSERT_EQ(t, expected_text(cents)) << cents;
            ASSERT_EQ(RoundCents(numeric_value(t)), v) << cents;
        }
    }
}

TEST(NumberText, RepeatedReadAndWriteKeepsAmounts) {
    for (double start : {-12.34, 12.34, .01, -.01, 845.5, -99999999.99, 1234567.89}) {
        double v = RoundCents(start);
        const std::string first = number_text(v);
        for (int i = 0; i < 100; ++i) {
            v = RoundCents(numeric_value(number_text(v)));
            // Comparing with the first text, not the previous one, also catches a slow drift of a
            // cent over the hundred passes.
            ASSERT_EQ(number_text(v), first) << start << " after " << i;
        }
        EXPECT_EQ(first, number_text(start));
    }
}

// Floor goes towards minus infinity, so signs behave differently: 12.345 + .001 = 12.346 gives
// 12.34, but -12.345 + .001 = -12.344 gives -12.35. The added tenth lets 99.9991 reach 100 and
// -.0009 reach 0.
TEST(RoundCents, AddsATenthOfACentThenFloors) {
    struct Case {
        const char* stored;
        const char* read;
    } cases[] = {
        {"12.345", "12.34"},  {"12.3495", "12.35"}, {"-12.345", "-12.35"}, {"10.005", "10"},
        {"-12.34", "-12.34"}, {".004", "0"},        {"-.0009", "0"},       {"-.015", "-.02"},
        {"99.998", "99.99"},  {"99.9991", "100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(number_text(RoundCents(numeric_value(c.stored))), c.read) << c.stored;
}

// The leading blank holds the place of a minus sign, so it disappears for negative values;
// number_item adds the trailing blank that signed_number_text leaves out.
TEST(NumberText, PrintedItemsHaveTheSignPositionAndATrailingBlank) {
    EXPECT_EQ(number_item(300), " 300 ");
    EXPECT_EQ(number_item(-5), "-5 ");
    EXPECT_EQ(number_item(.5), " .5 ");
    EXPECT_EQ(signed_number_text(12), " 12");
    EXPECT_EQ(signed_number_text(-12), "-12");
}

// Blanks are skipped even between digits, so "1 2" is 12. D works as an exponent letter like E,
// and an exponent letter without digits is ignored. A text with no number gives 0, which the
// result alone cannot tell from a real zero.
TEST(NumericValue, TakesTheNumberAtTheStartOfAText) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"  12.5abc", 12.5}, {"abc", 0},    {"", 0},   {"-.5", -.5}, {"+7", 7}, {"1 2", 12},
        {"1D2", 100},        {"1e-2", .01}, {"1E", 1}, {"5.", 5},    {".", 0},  {"-", 0},
        {"3.2.1", 3.2},      {" 12 ", 12},
    };
    for (const Case& c : cases) EXPECT_EQ(numeric_value(c.text), c.value) << c.text;
}

// Stricter than numeric_value: "1 2", "12A" and "1E" give a value there but are refused here.
// Blanks may only surround the number.
TEST(IsNumberText, AcceptsANumberAndNothingElse) {
    for (const char* yes : {"0", " 12 ", "-.25", "+5", "5.", "1E+20", "1.5E-5", "1D3"})
        EXPECT_TRUE(is_number_text(yes)) << yes;
    for (const char* no : {"", "  ", "A", "12A", ".", "-", "1 2", "1E", "0x10", "--1"})
        EXPECT_FALSE(is_number_text(no)) << no;
}

// ------------------------------------------------------------ item reader --

using test::failure_of;

TEST(ItemReader, ReadsQuotedAndUnquotedItemsOverCrLfAndLfLines) {
    ItemReader in("\"A, B\" ,  12 , x y \r\n\"\",-.5\n  \"  padded  \"\r\n7", "F", Where::Unknown);
    EXPECT_EQ(in.text(), "A, B");
    EXPECT_EQ(in.number(), 12);
    EXPECT_EQ(in.text(), "x y");
    // Taking the last item of a line also consumes the line end, so line() already names the next
    // line.
    EXPECT_EQ(in.line(), 2);
    EXPECT_EQ(in.text(), "");
    EXPECT_EQ(in.number(), -.5);
    EXPECT_EQ(in.text(), "  padded  ");
    EXPECT_FALSE(in.at_end());
    EXPECT_EQ(in.integer16(), 7);
    EXPECT_TRUE(in.at_end());
}

TEST(ItemReader, KeepsANulByteAndStopsAtTheEndOfFileByte) {
    // The length 8 is needed because a string built from a plain literal would stop at the NUL
    // after the first quote.
    ItemReader in(std::string("\"\0\",5\r\n\x1a", 8) + "\"after\"", "F", Where::Unknown);
    EXPECT_EQ(in.text(), std::string(1, '\0'));
    EXPECT_EQ(in.number(), 5);
    EXPECT_TRUE(in.at_end());
    const ProgramFailure f = failure_of([&] { in.text(); });
    EXPECT_EQ(f.kind(), FailureKind::PastEnd);
}

TEST(ItemReader, ReadingPastTheEndFailsWithTheFileNamed) {
    ItemReader in("1,2\r\n", "T09.88", Where::ReadTransactions);
    in.number();
    in.number();
    const ProgramFailure f = failure_of([&] { in.number(); });
    EXPECT_EQ(f.kind(), FailureKind::PastEnd);
    EXPECT_EQ(f.where(), Where::ReadTransactions);
    EXPECT_NE(std::string(f.what()).find("T09.88"), std::string::npos) << f.what();
}

TEST(ItemReader, ALetterWhereANumberBelongsNamesTheLineAndTheItemWithinIt) {
    struct Case {
        const char* bytes;
        int numbers_before;
        const char* where;
    } cases[] = {
        {"12,ABC\r\n", 1, "line 1, item 2: 'ABC'"},
        // The last item of a line is reported on its own line, not the next.
        {"1\r\nX\r\n3\r\n", 1, "line 2, item 1: 'X'"},
        {"1\n2\n\n4,5,\"6\"\n", 4, "line 4, item 3: '6'"},
        {"1\r\n12A\r\n", 1, "line 2, item 1: '12A'"},
    };
    for (const Case& c : cases) {
        ItemReader in(c.bytes, "A09.88", Where::ReadAccounts);
        for (int i = 0; i < c.numbers_before; ++i) in.number();
        const ProgramFailure f = failure_of([&] { in.number(); });
        EXPECT_EQ(f.kind(), FailureKind::Other) << c.bytes;
        EXPECT_NE(std::string(f.what()).find(c.where), std::string::npos) << f.what();
        EXPECT_NE(std::string(f.what()).find("A09.88"), std::string::npos) << f.what();
    }
}

TEST(ItemReader, WholeNumbersMustBeWholeAndInRange) {
    ItemReader ok("32767,-32768,2000000000,", "F", Where::Unknown);
    EXPECT_EQ(ok.integer16(), 32767);
    EXPECT_EQ(ok.integer16(), -32768);
    EXPECT_EQ(ok.whole_number(), 2000000000LL);
    // One step outside each 16-bit limit, a fraction, a value too large for 64 bits, and one
    // beyond the range of a double.
    for (const char* bad : {"32768", "-32769", "1.5", "1E+30", "1E999"}) {
        ItemReader in(bad, "F", Where::Unknown);
        const ProgramFailure f = failure_of([&] { in.integer16(); });
        EXPECT_EQ(f.kind(), FailureKind::Other) << bad << ": " << f.what();
    }
}

TEST(ItemReader, AnEmptyUnquotedItemIsZeroButAQuotedOneIsNoNumber) {
    ItemReader in("1,,3,\"4\"", "F", Where::Unknown);
    EXPECT_EQ(in.number(), 1);
    EXPECT_EQ(in.number(), 0);
    EXPECT_EQ(in.number(), 3);
    EXPECT_EQ(failure_of([&] { in.number(); }).kind(), FailureKind::Other);
}

TEST(ItemReader, JunkAfterAClosingQuoteIsDroppedButAMissingQuoteIsDamage) {
    ItemReader in("\"X\"junk,6\r\n\"GROC\r\n5\r\n", "F", Where::Unknown);
    EXPECT_EQ(in.text(), "X");
    EXPECT_EQ(in.number(), 6);
    const ProgramFailure f = failure_of([&] { in.text(); });
    EXPECT_EQ(f.kind(), FailureKind::Other);
    EXPECT_NE(std::string(f.what()).find("line 2, item 1: a text has no closing quote"),
              std::string::npos)
        << f.what();
    ItemReader cut("\"GROC", "F", Where::Unknown);
    EXPECT_EQ(failure_of([&] { cut.text(); }).kind(), FailureKind::Other);
}

TEST(ItemReader, KeepsItsOwnCopyOfTheBytes) {
    // The string passed in is gone after this statement, so a reader holding only a view would
    // read freed memory below.
    ItemReader in(std::string("\"copied\",42\r\n"), "F", Where::Unknown);
    std::string overwrite(64, 'Z');  // reuses the freed memory, if any
    EXPECT_EQ(in.text(), "copied");
    EXPECT_EQ(in.number(), 42);
}

// ------------------------------------------------------------ item writer --

TEST(ItemWriter, WritesLinesOfCommaSeparatedItems) {
    ItemWriter out;
    // A raw line goes out unquoted and ends itself. The 0 is left without end_line on purpose: the
    // next raw_line must close that line first.
    out.raw_line(" 2 ").text("A B").number(-.25).number(1200).end_line().number(0);
    out.raw_line("last");
    EXPECT_EQ(out.bytes(), " 2 \r\n\"A B\",-.25,1200\r\n0\r\nlast\r\n");
}

TEST(ItemWriter, ATextCannotBreakTheFileLayout) {
    ItemWriter out;
    // Double quotes become apostrophes, and CR, LF and the end-of-file byte become one blank each,
    // while a NUL is kept. The expected bytes are 14 for the first item, 1 comma, 3 for the second
    // and 2 for the line end, 20 together.
    out.text("SAY \"HI\"\r\nX\x1a").text(std::string(1, '\0')).end_line();
    EXPECT_EQ(out.bytes(), std::string("\"SAY 'HI'  X \",\"\0\"\r\n", 20));
    ItemReader in(out.bytes(), "F", Where::Unknown);
    EXPECT_EQ(in.text(), "SAY 'HI'  X ");
    EXPECT_EQ(in.text(), std::string(1, '\0'));
    EXPECT_TRUE(in.at_end());
}

}  // namespace
}  // namespace tw

// The printer stream as a character printer prints it: where each control
// code puts the next character.
#include <gtest/gtest.h>

#include <string>

#include "common/printing/character_printer.h"

namespace tw {
namespace {

using namespace std::string_literals;

// Column 1 of line 1 at the paper's corner, pages of 11 inches.
constexpr PrintArea kCorner{0, 0, 0, 11};

// One row of the table: what the printer is sent, and the cell that the X printed after it must
// get. The two flags default to false, so a row names them only when the style is the point of the
// case.
struct NextCharacter {
    const char* what;
    // A stream with a zero byte in it needs the s suffix, since a plain literal would end at that
    // byte. A literal is split after a hex escape when the next character is itself a hex digit:
    // "\x1b" "E" is ESC and E, while "\x1bE" would be read as one number.
    std::string stream;  // the character X is printed after it
    // Counted from 0, so a form feed on the first page gives 1.
    int page;
    // The cell's left edge, the top of its line and its pitch. A tab after one character gives x
    // 0.8, eight columns of 0.1; from column 9, already a stop, it goes on to 1.6.
    double x, y, width;  // inches
    bool bold = false;
    bool underline = false;
};

TEST(CharacterPrinter, EachControlCodeMovesTheNextCharacter) {
    const double elite = 1.0 / 12, condensed = 7.0 / 120;
    // Expected places follow from the parameter bytes: ESC J 0x6c feeds 108/216 = 0.5 inch and
    // keeps the column, and ESC $ 0x3c 0x00 goes to 60/60 = 1 inch. In the skipped sequences X
    // must stay at x 0, which shows that their parameters and data were consumed and not printed.
    const NextCharacter cases[] = {
        {"nothing", "", 0, 0, 0, 0.1},
        {"10 to the inch", "ab", 0, 0.2, 0, 0.1},
        {"CR", "ab\r", 0, 0, 0, 0.1},
        {"LF", "ab\n", 0, 0, 1.0 / 6, 0.1},
        {"CR LF", "ab\r\n", 0, 0, 1.0 / 6, 0.1},
        {"VT", "ab\v", 0, 0, 1.0 / 6, 0.1},
        {"FF", "ab\n\f", 1, 0, 0, 0.1},
        {"BS", "ab\b", 0, 0.1, 0, 0.1},
        {"BS at column 1", "\b", 0, 0, 0, 0.1},
        {"TAB", "a\t", 0, 0.8, 0, 0.1},
        {"TAB at a stop", "abcdefgh\t", 0, 1.6, 0, 0.1},
        {"ESC 0", "\x1b" "0\n", 0, 0, 1.0 / 8, 0.1},
        {"ESC 1", "\x1b" "1\n", 0, 0, 7.0 / 72, 0.1},
        {"ESC 2", "\x1b" "0\x1b" "2\n", 0, 0, 1.0 / 6, 0.1},
        {"ESC 3 n", "\x1b" "3\x36\n", 0, 0, 54.0 / 216, 0.1},
        {"ESC A n", "\x1b" "A\x12\n", 0, 0, 18.0 / 72, 0.1},
        {"ESC J n", "ab\x1bJ\x6c", 0, 0.2, 0.5, 0.1},
        {"ESC @", "\x1b" "0\x0f\x1b" "E\x1b@\n", 0, 0, 1.0 / 6, 0.1},
        {"SI", "\x0f" "ab", 0, 2 * condensed, 0, condensed},
        {"ESC SI", "\x1b\x0f" "ab", 0, 2 * condensed, 0, condensed},
        {"DC2", "\x0f" "ab\x12", 0, 2 * condensed, 0, 0.1},
        {"ESC M", "\x1bMab", 0, 2 * elite, 0, elite},
        {"ESC P", "\x1bMa\x1bP", 0, elite, 0, 0.1},
        {"ESC M SI", "\x1bM\x0f", 0, 0, 0, 1.0 / 20},
        {"ESC E", "\x1b" "E", 0, 0, 0, 0.1, true},
        {"ESC F", "\x1b" "E\x1b" "F", 0, 0, 0, 0.1, false},
        {"ESC W 1", "\x1bW\x01" "ab", 0, 0.4, 0, 0.2},
        {"ESC W 0", "\x1bW1a\x1bW0", 0, 0.2, 0, 0.1},
        {"SO", "\x0e" "a", 0, 0.2, 0, 0.2},
        {"SO ends with the line", "\x0e" "a\n", 0, 0, 1.0 / 6, 0.1},
        {"DC4", "\x0e" "a\x14", 0, 0.2, 0, 0.1},
        {"ESC - 1", "\x1b-\x01", 0, 0, 0, 0.1, false, true},
        {"ESC - 0", "\x1b-1\x1b-0", 0, 0, 0, 0.1, false, false},
        {"ESC ! condensed double", "\x1b!\x24", 0, 0, 0, 2 * condensed},
        {"ESC $", "ab\x1b$\x3c\x00"s, 0, 1, 0, 0.1},
        {"ESC C n lines", "\x1b" "C\x02\n\n", 1, 0, 0, 0.1},
        {"ESC C 0 n inches", "\x1b" "C\x00\x01\n\n\n\n\n\n"s, 1, 0, 0, 0.1},
        {"ESC x n skipped", "\x1bx\x01", 0, 0, 0, 0.1},
        {"ESC K image skipped", "\x1bK\x03\x00" "abc"s, 0, 0, 0, 0.1},
        {"ESC * image skipped", "\x1b*\x21\x01\x00" "abc"s, 0, 0, 0, 0.1},
        {"ESC D stops skipped", "\x1b" "D\x08\x10\x00"s, 0, 0, 0, 0.1},
        {"ESC ( skipped", "\x1b(U\x01\x00\x0a"s, 0, 0, 0, 0.1},
        {"NUL BEL DEL", "\0\a\x7f"s, 0, 0, 0, 0.1},
    };
    for (const NextCharacter& c : cases) {
        SCOPED_TRACE(c.what);
        const PrintedJob job = print_on_character_printer(c.stream + "X", kCorner);
        // Stops the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(job.cells.empty());
        const PrintedCell& x = job.cells.back();
        EXPECT_EQ(x.code, 'X');
        EXPECT_EQ(x.page, c.page);
        // Positions are sums of fractions such as 1/6 that a double can't hold exactly, hence the
        // tolerance.
        EXPECT_NEAR(x.x, c.x, 1e-9);
        EXPECT_NEAR(x.y, c.y, 1e-9);
        EXPECT_NEAR(x.width, c.width, 1e-9);
        EXPECT_EQ(x.bold, c.bold);
        EXPECT_EQ(x.underline, c.underline);
    }
}

TEST(CharacterPrinter, SkippedCodesAreNamedOnceAndNeverPrinted) {
    // ESC x comes twice with different parameters but is listed once. Its parameter 0 is a
    // printable digit, so a parameter taken for text would show up as a third cell.
    const PrintedJob job = print_on_character_printer(
        "\x1bx\x01" "a\x1bx0\x1bk\x02\x1b\x19" "b", kCorner);
    // Listed in order of first appearance; a code that is no printable character is named by its
    // decimal value, 0x19 as 25.
    EXPECT_EQ(job.skipped_codes, (std::vector<std::string>{"ESC x", "ESC k", "ESC 25"}));
    ASSERT_EQ(job.cells.size(), 2u);
    EXPECT_EQ(job.cells[0].code, 'a');
    EXPECT_EQ(job.cells[1].code, 'b');
}

TEST(CharacterPrinter, PagesAndTheFirstLine) {
    // A closing form feed leaves no blank page; one between texts does.
    EXPECT_EQ(print_on_character_printer("a\r\n\f\r\n", kCorner).pages, 1);
    // Text on the first and third pages, with the blank second one counted.
    EXPECT_EQ(print_on_character_printer("a\f\fb", kCorner).pages, 3);
    // Lines past the page length go on the next page, from its top of form.
    const PrintArea area{0.25, 0.5, 2, 3};
    // Nine feeds of 1/6 inch move 1.5 inches, and the last one turns the page: an earlier turn
    // would leave X below the top line at 0.5.
    const PrintedJob job = print_on_character_printer(std::string(9, '\n') + "X", area);
    EXPECT_EQ(job.cells.back().page, 1);
    EXPECT_NEAR(job.cells.back().y, 0.5, 1e-9);
    EXPECT_NEAR(job.cells.back().x, 0.25, 1e-9);
    // What a grid follows: the first line's pitch and spacing after the
    // setup codes, and the lines of the first page.
    const PrintedJob overlay = print_on_character_printer("\x1b" "0\x0f\r\n1\r\n2\r\n", kCorner);
    EXPECT_NEAR(overlay.first_spacing, 1.0 / 8, 1e-9);
    EXPECT_NEAR(overlay.first_pitch, 7.0 / 120, 1e-9);
    // Three line feeds make four lines: the blank first one and the empty one after the last feed
    // both count.
    EXPECT_EQ(overlay.first_page_lines, 4);
}

}  // namespace
}  // namespace tw

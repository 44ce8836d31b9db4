/*
 * Checks how help text is cut out of a file of fixed 80-byte records, kept in memory and placed on
 * the screen. Small generated files with numbered records show which record was read, how often
 * the file was opened and where the text landed. The display tests run a console over a headless
 * terminal and look at its characters, attributes and cursor. The last test reads the supplied
 * resource itself and checks that its layout and texts suit the ranges and widths listed there.
 */
#include "common/display/help_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/console/console.h"
#include "common/console/headless_terminal.h"
#include "common/display/show_help_text.h"
#include "common/display/text_attribute.h"
#include "common/errors/failure.h"
#include "common/platform/memory_file_system.h"
#include "support/headless_machine.h"

namespace tw {
namespace {

// An EDATA220 whose record n reads "RECORD n" padded to 70 characters.
std::string numbered_records(int count) {
    std::string out;
    for (int n = 1; n <= count; ++n) {
        std::string text = "RECORD " + std::to_string(n);
        // The record is 70 characters of text, 8 blanks and a two-byte line end, 80 bytes in all,
        // so a record can be found by its number alone.
        text.resize(70, ' ');
        out += text + std::string(8, ' ') + "\r\n";
    }
    return out;
}

std::string padded(const std::string& s, std::size_t width = 70) {
    std::string out = s;
    // Also shortens: with a width below the length of the text, the end is cut off.
    out.resize(width, ' ');
    return out;
}

TEST(HelpTexts, RecordsAreJoinedSeventyCharactersEach) {
    MemoryFileSystem fs;
    fs.put("EDATA220", numbered_records(12));
    HelpTexts help(fs, "");
    EXPECT_EQ(help.records(3, 5), padded("RECORD 3") + padded("RECORD 4") + padded("RECORD 5"));
    // Records past the end of the file read as blanks.
    EXPECT_EQ(help.records(12, 13), padded("RECORD 12") + padded(""));
}

TEST(HelpTexts, TheTextLastShownIsKeptByItsFirstRecord) {
    MemoryFileSystem fs;
    fs.put("EDATA220", numbered_records(62));
    HelpTexts help(fs, "");
    const auto first = help.records(41, 43);
    const auto again = help.records(41, 43);
    // The second call for the same first record must be answered from memory, so the file has been
    // read only once.
    EXPECT_EQ(fs.reads("EDATA220"), 1);
    EXPECT_EQ(first, again);
    // Another first record reads the file again and becomes the kept one.
    EXPECT_EQ(help.records(44, 44), padded("RECORD 44"));
    EXPECT_EQ(fs.reads("EDATA220"), 2);
    help.records(41, 43);
    // Only one text is kept. Showing record 44 displaced the one from 41, so going back costs a
    // third read.
    EXPECT_EQ(fs.reads("EDATA220"), 3);
}

TEST(HelpTexts, MissingFileGivesNothingAndIsNotKept) {
    MemoryFileSystem fs;
    HelpTexts help(fs, "");
    EXPECT_FALSE(help.records(41, 43).has_value());
    fs.put("EDATA220", numbered_records(43));
    // The earlier miss must not be remembered, or a help file that turns up later would stay
    // invisible.
    EXPECT_EQ(help.records(41, 41), padded("RECORD 41"));
}

// Members are initialised in the order they are declared, so fs has to stand before help and term
// before con, which are built from them.
struct ShowRig {
    MemoryFileSystem fs;
    HelpTexts help{fs, ""};
    HeadlessTerminal term;
    Console con{term};
    ShowRig() { fs.put("EDATA220", numbered_records(82)); }
};

TEST(ShowHelpText, PlacesSeventyColumnsWide) {
    struct Case {
        HelpPlace place;
        int row, col;
    } cases[] = {{HelpPlace::Window, 5, 9}, {HelpPlace::Query, 3, 18}, {HelpPlace::Cursor, 7, 4}};
    for (const Case& c : cases) {
        ShowRig r;
        // Gives the Cursor case its position, and gives the other cases a cursor that must be
        // found unmoved afterwards.
        r.con.locate(7, 4);
        show_help_text(r.con, r.help, 34, 36, c.place);
        r.con.show();
        for (int i = 0; i < 3; ++i) {
            // Text that starts at column 18 has 81 - 18 = 63 columns before the right edge; from
            // columns 9 and 4 all 70 fit.
            const int width = std::min(70, 81 - c.col);
            EXPECT_EQ(r.term.text_at(c.row + i, c.col, width),
                      padded("RECORD " + std::to_string(34 + i), width));
            EXPECT_EQ(r.term.text_at(c.row + i, c.col - 1, 1), " ");
        }
        // The row below the last record must be untouched.
        EXPECT_EQ(r.term.row(c.row + 3), std::string(80, ' '));
        // The cursor stays where the caller left it.
        EXPECT_EQ(r.term.cursor_row(), 7);
        EXPECT_EQ(r.term.cursor_col(), 4);
    }
}

TEST(ShowHelpText, AttributeGivenOrTheCurrentColours) {
    ShowRig r;
    r.con.color(14, 1);
    show_help_text(r.con, r.help, 1, 1, HelpPlace::Window);
    show_help_text(r.con, r.help, 2, 2, HelpPlace::Query, {}, notice_attribute(20));
    // Without an attribute the current colours apply: background 1 and foreground 14 make 0x1E.
    EXPECT_EQ(r.con.screen.at(5, 9).attr, 0x1E);
    EXPECT_EQ(r.con.screen.at(3, 18).attr, 0x94);
}

TEST(ShowHelpText, MissingFileIsFatalAfterItsMessage) {
    MemoryFileSystem fs;
    HelpTexts help(fs, "");
    // Supplies a single key, which the ending must use up while it waits.
    HeadlessTerminal term("x");
    Console con(term);
    con.locate(20, 30);
    int offers = 0;
    try {
        show_help_text(con, help, 34, 39, HelpPlace::Query, [&] { ++offers; });
        FAIL() << "show_help_text returned without the help file";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exit_code, 1);
    }
    // The callback must run exactly once before the program ends.
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(term.text_at(12, 1, 27), "FILE 'EDATA220' IS MISSING ");
    EXPECT_EQ(term.text_at(14, 1, 19), "PROGRAM TERMINATING");
    EXPECT_EQ(term.keys_read(), 1);
}

TEST(NoticeAttribute, BlueBackgroundAndBlinkFromSixteen) {
    struct Case {
        // Colours from 16 up set the blink bit: 30 is 16 + 14, giving 0x80 + 0x10 + 0x0E = 0x9E.
        int colour;
        int attr;
    } cases[] = {{0, 0x10}, {4, 0x14}, {14, 0x1E}, {15, 0x1F}, {16, 0x90}, {30, 0x9E}, {31, 0x9F}};
    for (const Case& c : cases) EXPECT_EQ(notice_attribute(c.colour), c.attr) << c.colour;
}

// The supplied EDATA220: whole 80-byte records with text in every range the
// programs show, each fitting the place it is shown at.
TEST(HelpTextResource, EveryRangeTheProgramsShowHasText) {
    const std::string bytes = test::source_file("resources/EDATA220");
    ASSERT_EQ(bytes.size() % 80, 0u);
    const int count = static_cast<int>(bytes.size() / 80);
    ASSERT_GE(count, 82);
    // Records are numbered from 1, so record 2 starts at byte 80.
    auto record = [&](int n) { return bytes.substr(static_cast<std::size_t>(n - 1) * 80, 80); };
    for (int n = 1; n <= count; ++n) {
        const std::string r = record(n);
        EXPECT_EQ(r.substr(70, 8), std::string(8, ' ')) << "record " << n;
        EXPECT_EQ(r.substr(78), "\r\n") << "record " << n;
        EXPECT_EQ(r.find('~'), std::string::npos) << "record " << n;
        EXPECT_EQ(r.find('"'), std::string::npos) << "record " << n;
    }
    struct Range {
        // The width is the room at the place where the range is shown; 63 belongs to the query's
        // records 34 to 39.
        int first, last, width;
    } ranges[] = {{1, 13, 70},  {15, 22, 70}, {24, 28, 70}, {34, 39, 63},
                  {41, 62, 70}, {66, 72, 70}, {73, 82, 70}};
    for (const Range& g : ranges) {
        int lines_with_text = 0;
        for (int n = g.first; n <= g.last; ++n) {
            // With a width of 63 the last seven characters must be blank. With 70 the remainder is
            // an empty string, which substr allows at exactly the end.
            const std::string text = record(n).substr(0, 70);
            if (text.find_first_not_of(' ') != std::string::npos) ++lines_with_text;
            // The query's records are shown from column 18: nothing may be
            // cut off at the right edge of the screen.
            EXPECT_EQ(text.substr(g.width), std::string(70 - g.width, ' ')) << "record " << n;
        }
        // At least half the lines, rounded down, must hold text: 6 of the 13 in the first range.
        EXPECT_GE(lines_with_text, (g.last - g.first + 1) / 2)
            << "records " << g.first << "-" << g.last;
        EXPECT_NE(record(g.first).substr(0, 70).find_first_not_of(' '), std::string::npos)
            << "records " << g.first << "-" << g.last << " start with a blank line";
    }
}

}  // namespace
}  // namespace tw

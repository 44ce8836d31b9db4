/*
 * Runs the accounting program on scripted keys and checks byte for byte what a listing leaves on
 * the screen, on the printer, in ACTLIST and in 123.PRN. A test usually puts its own command under
 * a letter, types F7 as often as the wanted destination needs, then types the letter. The command
 * passes its lines through open_output, the output calls and close_output, and the test compares
 * the result with bytes built by page_start and listing_lines. Snapshots taken at key waits show
 * what stood on the screen in the middle of a run. Later tests swap the headless printer for one
 * made from a printer setting, to check failures and the pages of a PDF.
 */
#include "tally/output/directed_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/printer_setting.h"
#include "support/accounting_rig.h"
#include "support/pdf_reading.h"
#include "support/temp_dir.h"
#include "tally/output/output_indicator.h"
#include "tally/output/spreadsheet_record.h"
#include "tally/tally.h"

namespace tw {
namespace {

using test::AccountingRig;
using test::RunResult;

// A listing command for the tests: "LINE n" at column 1 and a comment at
// column 20 for each of its lines, each also as a 123.PRN record; each line
// counts as a listed transaction of 1.5.
struct TestListing {
    int lines = 3;
    // Called after line n (a key read there lets the test press F7
    // mid-listing); 0 for never.
    int wait_after = 0;
    std::function<std::string(int)> comment = [](int) { return std::string("COMMENT"); };
    OutputOptions options{.screen_start_row = 3};

    // Every line is offered both as text and as a record, whatever the destination is. The output
    // code keeps the form that fits: printer and ACTLIST get the text, 123.PRN gets the record.
    // That lets one listing serve all destinations, even when F7 changes them halfway.
    void operator()(Tally& t) const {
        open_output(t, options);
        for (int n = 1; n <= lines; ++n) {
            output_text(t, 1, "LINE " + std::to_string(n));
            output_text(t, 20, comment(n));
            write_record(t, SpreadsheetRecord().number(n).text(comment(n)));
            // Count and total are raised before the line is ended, so a line after which the user
            // quits is still counted. The step of 1.5 is exact in binary, so totals such as 60 x
            // 1.5 = 90.00 carry no rounding.
            ++t.listed_count;
            t.listed_total += 1.5;
            // A false result means the user quit at the pause. The last line may not pause, since
            // nothing would follow it.
            if (!end_output_line(t, LineEnd{.may_pause = n < lines})) break;
            // The key is read between two lines, when line n is already written. An F7 typed here
            // therefore takes effect from line n + 1.
            if (n == wait_after) t.console.wait_key_with_function_keys();
        }
        // Reached after a quit as well, because the loop is left with break and not with return.
        close_output(t);
    }
};

// The printer page start of a listing inside the accounting screen of
// September 1988 on 9/16/88.
std::string page_start() {
    // Six lines in all: three empty ones, the heading, and two more empty ones. The month begins
    // at column 30, and the date, padded to eight characters, ends at column 72.
    return "\r\n\r\n\r\n" + std::string(29, ' ') + "September" + std::string(26, ' ') +
           " 9/16/88\r\n\r\n\r\n";
}

std::string listing_lines(int from, int to) {
    std::string bytes;
    for (int n = from; n <= to; ++n)
        bytes += "LINE " + std::to_string(n) + std::string(19 - 5 - std::to_string(n).size(), ' ') +
                 "COMMENT\r\n";
    return bytes;
}

TEST(DirectedOutput, ListingsToThePrinterEachStartWithAHeadingAndNoFormFeed) {
    AccountingRig rig;
    rig.command('T') = TestListing{.lines = 2};
    rig.run("<F7>TT");
    // An empty line parts the listing from its totals: 2 lines counted, 2 x 1.5 = 3.00.
    const std::string one = page_start() + listing_lines(1, 2) + "\r\n" + "   2         3.00\r\n";
    EXPECT_EQ(rig.printer.output(), one + one);
    EXPECT_EQ(rig.printer.jobs(), 2);
}

TEST(DirectedOutput, SixtyPrintedLinesMakeTwoPagesWithTheFormFeedAsALine) {
    AccountingRig rig;
    rig.command('T') = TestListing{.lines = 60};
    rig.run("<F7>T");
    // The six lines of the page start and 56 listing lines make 62 lines on the first page. The
    // form feed then goes out with a line end of its own, and the second page repeats the whole
    // page start. The totals cover both pages.
    EXPECT_EQ(rig.printer.output(), page_start() + listing_lines(1, 56) + "\f\r\n" + page_start() +
                                        listing_lines(57, 60) + "\r\n" + "  60        90.00\r\n");
    EXPECT_EQ(rig.printer.jobs(), 1);
    EXPECT_EQ(rig.printer.kinds(), std::vector<std::string>{"listing"});
}

TEST(DirectedOutput, TheTotalsLineIsLeftOutWhenItsOptionBitIsSet) {
    ProgramParameters p = test::default_parameters();
    // Adding 8 sets that bit only while the default value has it clear; with the bit already set,
    // the sum would carry into the next one.
    p.slot(20) += 8;
    AccountingRig rig(p);
    rig.command('T') = TestListing{.lines = 1};
    rig.run("<F7>T");
    // Only the totals go; the empty line before them stays.
    EXPECT_EQ(rig.printer.output(), page_start() + listing_lines(1, 1) + "\r\n");
}

TEST(DirectedOutput, ListingsToActlistAreAppendedEachWithAnEmptyLine) {
    AccountingRig rig;
    rig.files.put("ACTLIST", "EARLIER\r\n\r\n");
    rig.command('T') = TestListing{.lines = 2};
    rig.run("<F7><F7>TT");
    // Unlike the printer, the file gets neither a page start nor a totals line, just the lines and
    // the closing empty line.
    const std::string one = listing_lines(1, 2) + "\r\n";
    EXPECT_EQ(rig.files.get("ACTLIST"), "EARLIER\r\n\r\n" + one + one);
    EXPECT_EQ(rig.printer.jobs(), 0);
    // The selection stays: the status line still shows it.
    EXPECT_EQ(rig.terminal.text_at(25, 10, 10), "TO FILE   ");
}

// Splits a record as a spreadsheet reads it: commas outside double quotes
// separate the fields.
std::vector<std::string> spreadsheet_fields(const std::string& record) {
    // Starts with one empty field, so a record without commas gives one field and fields.back() is
    // valid from the first character on.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : record) {
        // A quote only switches the state and is not kept. A stray quote inside a text would turn
        // the state round, and commas after it would be read the wrong way.
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The comma in "RENT, MAY" may stay because the text is quoted. The double quote in the second
// comment has to come out as a single one, or it would end the text early. Each listing closes
// with an empty line, so two listings give the same bytes twice.
TEST(DirectedOutput, SpreadsheetRecordsKeepElevenFieldsWithCommasAndQuotesInTexts) {
    AccountingRig rig;
    // A transaction record of eleven fields, with a comment holding a comma
    // and then one holding a double quote.
    rig.command('T') = [](Tally& t) {
        open_output(t);
        for (const char* comment : {"RENT, MAY", "12\" PIPE"}) {
            write_record(t, SpreadsheetRecord()
                                .number(1)
                                .number(-45.5)
                                .number(61)
                                .text("CHECKING")
                                .number(12)
                                .text("GROCERIES")
                                .number(4277 + 28125)
                                .number(3)
                                .number(1041)
                                .text(" ")
                                .text(comment));
            // Text lines do not go to 123.PRN.
            output_line(t, "NOT A RECORD");
        }
        close_output(t);
    };
    rig.run("<F7><F7><F7>TT");
    const std::string one =
        "1,-45.5,61,\"CHECKING\",12,\"GROCERIES\",32402,3,1041,\" \",\"RENT, MAY\"\r\n"
        "1,-45.5,61,\"CHECKING\",12,\"GROCERIES\",32402,3,1041,\" \",\"12' PIPE\"\r\n"
        "\r\n";
    EXPECT_EQ(rig.files.get("123.PRN"), one + one);
    for (const char* record :
         {"1,-45.5,61,\"CHECKING\",12,\"GROCERIES\",32402,3,1041,\" \",\"RENT, MAY\"",
          "1,-45.5,61,\"CHECKING\",12,\"GROCERIES\",32402,3,1041,\" \",\"12' PIPE\""}) {
        EXPECT_EQ(spreadsheet_fields(record).size(), 11u) << record;
    }
}

TEST(DirectedOutput, SpreadsheetNumbersUseTheAccountFileForm) {
    // The form has no zero before the decimal point, puts the minus sign directly before the
    // point, and gives whole numbers no point at all.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"}, {.5, ".5"}, {-.05, "-.05"}, {1200, "1200"}, {-12.34, "-12.34"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SpreadsheetRecord().number(c.value).text("A").bytes(),
                  std::string(c.text) + ",\"A\"\r\n")
            << c.value;
    }
}

TEST(DirectedOutput, F7MovesAlongTheRingBackToTheScreen) {
    AccountingRig rig;
    rig.run("<F7><F7><F7><F7>");
    std::vector<std::string> shown;
    for (const auto& screen : rig.screens)
        shown.push_back(test::dump_row(screen, 25).substr(9, 10));
    // Guards the step back of four from the end below: the last four snapshots are the screens
    // after each of the four F7 keys.
    ASSERT_GE(shown.size(), 5u);
    const std::vector<std::string> ring = {"TO PRINTER", "TO FILE   ", "TO 123.PRN", "          "};
    EXPECT_EQ(std::vector<std::string>(shown.end() - 4, shown.end()), ring);
    EXPECT_EQ(rig.t.output_direction, ' ');
    EXPECT_EQ(rig.terminal.text_at(25, 10, 10), "          ");
}

TEST(DirectedOutput, F7SwitchesTheStatusLineOn) {
    AccountingRig rig;
    // F8 takes the status line away first, so the text on row 25 can only come from F7 putting it
    // back.
    rig.run("<F8><F7>");
    EXPECT_TRUE(rig.t.status_line);
    EXPECT_EQ(rig.terminal.text_at(25, 10, 10), "TO PRINTER");
    EXPECT_EQ(rig.terminal.text_at(25, 39, 15), "September 1988 ");
}

TEST(DirectedOutput, F7AtTheScreenPauseSendsTheRestOfTheListingToThePrinter) {
    AccountingRig rig;
    rig.command('T') = TestListing{.lines = 25};
    rig.run("T<F7> ");
    const int pause = rig.first_wait_showing("ENTER 'Q' TO QUIT OR ANY KEY TO CONTINUE");
    // Must stop the test here when the pause was not found: a negative index would turn into a
    // huge one in the cast below.
    ASSERT_GE(pause, 0);
    EXPECT_NE(rig.screens[static_cast<std::size_t>(pause)].find("LINE 21 "), std::string::npos);
    EXPECT_EQ(rig.printer.output(),
              page_start() + listing_lines(22, 25) + "\r\n" + "  25        37.50\r\n");
    // Nothing after the pause reached the screen.
    for (const auto& screen : rig.screens) EXPECT_EQ(screen.find("LINE 22 "), std::string::npos);
    EXPECT_EQ(rig.t.output_direction, 'P');
}

TEST(DirectedOutput, AScreenOnlyListingStaysOnTheScreenThroughF7) {
    AccountingRig rig;
    rig.command('T') = TestListing{
        .lines = 2, .wait_after = 1, .options = {.screen_start_row = 3, .screen_only = true}};
    rig.run("<F7>T<F7> ");
    EXPECT_EQ(rig.printer.jobs(), 0);
    EXPECT_FALSE(rig.files.has("ACTLIST"));
    // The F7 typed during the listing still moves the selection on from printer to file; it just
    // has no effect on this listing.
    EXPECT_EQ(rig.t.output_direction, 'F');
    EXPECT_TRUE(rig.ever_shown("LINE 2 "));
}

TEST(DirectedOutput, F7MidListingClosesActlistAndTheRestGoesTo123Prn) {
    AccountingRig rig;
    rig.command('T') = TestListing{.lines = 3, .wait_after = 1};
    // Starts as true, so the check below fails if no key wait falls inside the listing.
    bool f5_during_listing = true;
    rig.on_wait = [&](const HeadlessTerminal&) {
        if (output_in_progress(rig.t)) f5_during_listing = rig.t.console.fkeys.enabled(5);
    };
    rig.run("<F7><F7>T<F7> ");
    EXPECT_FALSE(f5_during_listing);
    EXPECT_TRUE(rig.t.console.fkeys.enabled(5));
    // The file is closed as it stands; the next destination ends the output.
    EXPECT_EQ(rig.files.get("ACTLIST"), listing_lines(1, 1));
    EXPECT_EQ(rig.files.get("123.PRN"), "2,\"COMMENT\"\r\n3,\"COMMENT\"\r\n\r\n");
}

TEST(DirectedOutput, TheIndicatorBlinksAndStaysUpFor22ClockTicks) {
    AccountingRig rig;
    rig.command('T') = TestListing{.lines = 2, .wait_after = 1};
    Cell during{};
    long shown_at = 0;
    rig.on_wait = [&](const HeadlessTerminal& h) {
        if (!output_in_progress(rig.t)) return;
        during = h.screen().at(25, 10);
        shown_at = clock_ticks(rig.clock);
    };
    // The printer selected, then the status line off.
    rig.run("<F7><F8>T ");
    EXPECT_EQ(during.ch, 'T');
    EXPECT_TRUE(during.attr & 0x80) << "blinking";
    EXPECT_TRUE(during.attr & 0x08) << "bright";
    EXPECT_EQ(during.attr & 0x70, 0) << "the user's background";
    // No more time passes between that wait and the end of the run than the 22 ticks spent before
    // the indicator is taken down.
    EXPECT_EQ(clock_ticks(rig.clock) - shown_at, 22);
    EXPECT_EQ(rig.terminal.text_at(25, 10, 10), "          ");
    EXPECT_EQ(rig.terminal.screen().at(25, 10).attr, rig.t.screen_attribute());
}

TEST(DirectedOutput, TheIndicatorIsOnTheTerminalWhileItsTimeRuns) {
    // A whole listing reads no key between showing the indicator and
    // taking it down: the terminal must have been brought up to date.
    AccountingRig rig;
    std::string shown;
    std::uint8_t attr = 0;
    rig.clock.on_idle = [&] {
        // Keeps the first idle moment only. Later ones could come after the indicator is gone and
        // would overwrite what was seen.
        if (!shown.empty()) return;
        shown = rig.terminal.text_at(25, 10, 10);
        attr = rig.terminal.screen().at(25, 10).attr;
    };
    rig.run("<F7><F8>T1<Enter>");
    EXPECT_EQ(shown, "TO PRINTER");
    EXPECT_TRUE(attr & 0x80) << "blinking";
    EXPECT_EQ(rig.terminal.text_at(25, 10, 10), "          ");
}

// A day has 1573040 ticks, so tick n falls at n x 86400 / 1573040 seconds; the added millionth
// keeps the time from falling just below its tick. From 1572800 the wait ends at 1572822, still
// before midnight. From 1572830, 210 ticks before midnight, the start counts as 0, so 22 ticks
// seem long past and nothing is waited.
TEST(DirectedOutput, TheIndicatorWaitCountsAReadingJustBeforeMidnightAsZero) {
    const struct {
        double seconds;  // the clock when the listing starts
        long waited;     // ticks the take-down waited
    } cases[] = {
        {1572800 * 86400.0 / 1573040 + 1e-6, 22},  // 240 ticks before midnight
        {1572830 * 86400.0 / 1573040 + 1e-6, 0},   // within the last 216: taken as 0
    };
    for (const auto& c : cases) {
        AccountingRig rig;
        rig.command('T') = TestListing{.lines = 1};
        rig.clock.set_seconds(c.seconds);
        const long start = clock_ticks(rig.clock);
        rig.run("<F7>T");
        EXPECT_EQ(clock_ticks(rig.clock) - start, c.waited) << c.seconds;
        EXPECT_EQ(rig.terminal.text_at(25, 10, 10), "TO PRINTER");
    }
}

TEST(DirectedOutput, ScreenListingClearsAtRow10AndPausesAfter21Lines) {
    AccountingRig rig;
    rig.command('T') = TestListing{.lines = 24};
    rig.run("T ");
    const int pause = rig.first_wait_showing("ENTER 'Q' TO QUIT");
    ASSERT_GE(pause, 0);
    const std::string& at_pause = rig.screens[static_cast<std::size_t>(pause)];
    EXPECT_EQ(test::dump_row(at_pause, 3).substr(0, 8), "LINE 1  ");
    EXPECT_EQ(test::dump_row(at_pause, 10).substr(0, 8), "LINE 8  ");
    EXPECT_EQ(test::dump_row(at_pause, 23).substr(0, 8), "LINE 21 ");
    EXPECT_EQ(test::dump_row(at_pause, 24), std::string(24, ' ') +
                                                "ENTER 'Q' TO QUIT OR ANY KEY TO CONTINUE ? " +
                                                std::string(13, ' '));
    // Row 25 keeps the status line through the listing.
    EXPECT_EQ(test::dump_row(at_pause, 25).substr(38, 14), "September 1988");
    // After the key the listing goes on at row 24, moving the rows above
    // up; the last line makes no pause.
    const std::string& after = rig.screens[static_cast<std::size_t>(pause) + 1];
    EXPECT_EQ(after.find("ENTER 'Q'"), std::string::npos);
    EXPECT_EQ(test::dump_row(after, 22).substr(0, 8), "LINE 23 ");
    EXPECT_EQ(test::dump_row(after, 23).substr(0, 8), "LINE 24 ");
}

TEST(DirectedOutput, QAtThePauseEndsTheListing) {
    AccountingRig rig;
    rig.command('T') = TestListing{.lines = 30};
    rig.run("Tq");
    for (const auto& screen : rig.screens) EXPECT_EQ(screen.find("LINE 22 "), std::string::npos);
    EXPECT_EQ(rig.t.listed_count, 21);
}

TEST(DirectedOutput, NoPauseAfterTheLastLineOfTheRange) {
    AccountingRig rig;
    // 21 lines is just the length at which a longer listing pauses, so only the may_pause flag of
    // the last line holds the question back.
    rig.command('T') = TestListing{.lines = 21};
    rig.run("T");
    EXPECT_FALSE(rig.ever_shown("ENTER 'Q' TO QUIT"));
}

TEST(DirectedOutput, AWrappedCommentOnRow10IsShownAgainFromRow10) {
    AccountingRig rig;
    // Line 7 starts on row 9 and wraps onto row 10.
    const std::string long_comment =
        "A COMMENT OF SEVENTY CHARACTERS THAT CANNOT STAY ON ONE SCREEN ROW ...";
    rig.command('T') = TestListing{.lines = 9, .wait_after = 9, .comment = [&](int n) {
                                       return n == 7 ? long_comment : std::string("COMMENT");
                                   }};
    rig.run("T");
    const std::string& s = rig.screens.back();
    EXPECT_EQ(test::dump_row(s, 9).substr(0, 26), "LINE 7             A COMME");
    EXPECT_EQ(test::dump_row(s, 10), long_comment + std::string(80 - long_comment.size(), ' '));
    EXPECT_EQ(test::dump_row(s, 11).substr(0, 8), "LINE 8  ");
    EXPECT_EQ(test::dump_row(s, 12).substr(0, 8), "LINE 9  ");
}

TEST(DirectedOutput, AFailedWriteLeavesTheReportFileAsItWas) {
    AccountingRig rig;
    rig.files.put("ACTLIST", "EARLIER\r\n\r\n");
    // One listing line takes 19 + 7 + 2 = 28 bytes, so the report cannot be written in full. The
    // earlier contents were put in before the limit was set.
    rig.files.bytes_until_full = 20;
    rig.command('T') = TestListing{.lines = 3};
    rig.run("<F7><F7>T");
    EXPECT_EQ(rig.files.get("ACTLIST"), "EARLIER\r\n\r\n");
    EXPECT_TRUE(rig.ever_shown("PROGRAM TERMINATING"));
}

TEST(DirectedOutput, ReleasingTheDestinationWritesNoEmptyLine) {
    AccountingRig rig;
    // Sends a form feed as a bare line and lets the destination go without close_output. The page
    // check is off so that this line brings no page heading with it.
    rig.command('Y') = [](Tally& t) {
        open_output(t);
        output_line(t, "\f", LineEnd{.page_check = false});
        release_destination(t);
    };
    // The first Y goes to the printer; the second F7 moves on to ACTLIST for the second Y.
    rig.run("<F7>Y<F7>Y");
    EXPECT_EQ(rig.printer.output(), "\f\r\n");
    EXPECT_EQ(rig.files.get("ACTLIST"), "\f\r\n");
    EXPECT_FALSE(output_in_progress(rig.t));
}

TEST(DirectedOutput, AScreenLineReachingColumn80TakesTwoRowsAndCountsTwo) {
    // Comments from column 20: 60 characters end at column 79, 61 at 80.
    for (const std::size_t length : {60u, 61u}) {
        AccountingRig rig;
        rig.command('T') = TestListing{.lines = 2, .wait_after = 2, .comment = [length](int n) {
                                           return n == 1 ? std::string(length, 'C') : "COMMENT";
                                       }};
        rig.run("T");
        const int second_row = length == 61 ? 5 : 4;
        EXPECT_EQ(rig.terminal.row(second_row).substr(0, 8), "LINE 2  ") << length;
        EXPECT_EQ(rig.t.output.screen_lines, length == 61 ? 3 : 2) << length;
    }
}

TEST(DeleteDirectedFiles, DeletesThenSaysNotFoundAndOnlyEnterReturns) {
    AccountingRig rig;
    rig.files.put("123.PRN", "1,\"A\"\r\n");
    // From the main menu, 7 opens the deletion, the first 2 deletes 123.PRN and the second finds
    // it gone. Q is refused, and Enter leaves.
    rig.run("722Q<Enter>", " ");
    EXPECT_FALSE(rig.files.has("123.PRN"));
    const int asked = rig.first_wait_showing("NOT FOUND");
    ASSERT_GE(asked, 0);
    const std::string& s = rig.screens[static_cast<std::size_t>(asked)];
    const std::string prompt =
        std::string(16, ' ') + "DELETE:   1 - ACTLIST,   2 - 123.PRN   [QUIT]? ";
    EXPECT_EQ(test::dump_row(s, 2).substr(0, prompt.size() + 1), prompt + "2");
    EXPECT_EQ(test::dump_row(s, 3).substr(0, 38), std::string(16, ' ') + "FILE '123.PRN' DELETED");
    EXPECT_EQ(test::dump_row(s, 6).substr(0, 40),
              std::string(16, ' ') + "FILE '123.PRN' NOT FOUND");
    // "Q" asks again; Enter goes back to the main menu.
    const std::string& after_q = rig.screens[static_cast<std::size_t>(asked) + 1];
    // A round with a message takes three rows, as the messages on rows 3 and 6 show. Q gets no
    // message, so the next prompt comes only two rows down.
    EXPECT_EQ(test::dump_row(after_q, 8).substr(0, prompt.size() + 1), prompt + "Q");
    EXPECT_EQ(test::dump_row(after_q, 10).substr(0, prompt.size()), prompt);
    EXPECT_NE(rig.screens.back().find("7 - DELETE DIRECTED FILES"), std::string::npos);
}

TEST(DeleteDirectedFiles, DeletesActlist) {
    AccountingRig rig;
    rig.files.put("ACTLIST", "LINE\r\n\r\n");
    rig.run("71", " ");
    EXPECT_FALSE(rig.files.has("ACTLIST"));
    EXPECT_EQ(rig.terminal.row(3).substr(16, 22), "FILE 'ACTLIST' DELETED");
}

TEST(DirectedOutput, RowTwentyFiveSaysWhatASlowPrinterKeepsTheProgramWaitingFor) {
    AccountingRig rig;
    std::string before, during, after;
    // A printer that keeps the program waiting tells it as a printer does.
    rig.command('T') = [&](Tally& t) {
        // Kept to prove that the end of the wait brings back the very row that was there, with the
        // chosen destination in it.
        before = rig.terminal.row(25);
        t.machine.printer.on_wait(true, "THE PRINTER COMMAND 'lp -o raw' TO END");
        during = rig.terminal.row(25);
        t.machine.printer.on_wait(false, "THE PRINTER COMMAND 'lp -o raw' TO END");
        after = rig.terminal.row(25);
    };
    rig.run("<F7>T");
    EXPECT_EQ(during, test::row_of({{1, "WAITING FOR THE PRINTER COMMAND 'lp -o raw' TO END"}}));
    EXPECT_EQ(after, before);
    EXPECT_NE(before.find("TO PRINTER"), std::string::npos) << before;
}

// The accounting rig with the real printer of a TALLYWISE_PRINTER setting.
struct SystemPrinterRig : test::HeadlessMachine {
    // Must stay declared before printing_machine, and that before t: members are built in this
    // order, and each of the later ones is made from the one before. The machine is given
    // *real_printer, so the pointer has to be set by then.
    std::unique_ptr<Printer> real_printer;
    Machine printing_machine{terminal, clock,  files, *real_printer, shell,
                             launcher, memory, "",    processes};
    Tally t{printing_machine};
    // Changed only when the keys run out; a program that ends by itself leaves it at Exited and
    // sets exit_code.
    RunResult::End end = RunResult::End::Exited;
    int exit_code = 0;

    explicit SystemPrinterRig(const std::string& setting)
        : real_printer(printer_from_setting(setting, clock)) {
        install_help_texts();
        install_control(test::default_parameters());
        test::install_september_1988(files);
        // command_letter counts from 1 and the table from 0, hence the - 1.
        t.commands[static_cast<std::size_t>(command_letter('T') - 1)] = TestListing{.lines = 60};
        // Gives the failure test something to save: a renamed account, with the month marked as
        // changed.
        t.commands[static_cast<std::size_t>(command_letter('N') - 1)] = [](Tally& s) {
            s.accounts.at(1).name = "WALLET";
            s.changed = true;
        };
    }

    void run(std::string_view keys) {
        terminal.type(" 1<Enter>");
        terminal.type(keys);
        try {
            exit_code = run_tally(t);
        } catch (const KeysExhausted&) {
            end = RunResult::End::WaitingForKey;
        }
    }
};

TEST(DirectedOutput, APrinterThatFailsGoesThroughTheErrorTrapAndTheDataCanBeSaved) {
    for (const std::string setting : {"|false", "/nonexistent-tallywise-directory/printout"}) {
        SystemPrinterRig rig(setting);
        // N changes the month, F7 and T start the listing that fails, and Y answers the question
        // about saving. WALLET in A09.88 below shows that the change made before the failure was
        // kept.
        rig.run("N<F7>TY ");
        EXPECT_EQ(rig.end, RunResult::End::Exited) << setting;
        EXPECT_EQ(rig.exit_code, 1) << setting;
        std::string screen = rig.terminal.dump();
        EXPECT_NE(screen.find("IN LINE 500"), std::string::npos) << setting << "\n" << screen;
        EXPECT_NE(screen.find("PROGRAM TERMINATING"), std::string::npos) << setting;
        EXPECT_NE(screen.find("DO YOU WANT TO SAVE YOUR ACCOUNTING DATA?"), std::string::npos)
            << setting;
        // The month was saved after the failure.
        EXPECT_NE(rig.files.get("A09.88").find("WALLET"), std::string::npos) << setting;
    }
}

// A listing past the page length, printed to pdf:DIR: one file, its second
// page from the form feed on.
TEST(DirectedOutput, AListingToThePdfPrinterTurnsThePageAtTheFormFeed) {
    // Declared before the rig so that it is destroyed after it, and the directory object outlives
    // the printer that writes there.
    test::TempDir dir;
    SystemPrinterRig rig("pdf:" + dir.path);
    rig.run("<F7>T");
    // The program did not end: the listing is complete and it waits for the next command when the
    // keys run out.
    EXPECT_EQ(rig.end, RunResult::End::WaitingForKey);
    // Named by the clock, which the indicator's wait has moved on.
    ASSERT_EQ(dir.names(), std::vector<std::string>{"19880916-100001-001-listing.pdf"});
    const test::PdfText text = test::read_pdf_words(dir.path + "/" + dir.names()[0]);
    ASSERT_EQ(text.pages.size(), 2u);
    // Pages are counted from 0. These words must be found before the positions below are read
    // through the results.
    ASSERT_TRUE(text.find("56", 0) && text.find("57", 1) && text.find("September", 1));
    EXPECT_FALSE(text.find("57", 0));
    // The top of form a quarter inch down; the line end after the form
    // feed and three empty lines, then the heading; lines at 6 to the inch.
    const double top = 18, line = 12, ascent_gap = 9 - 0.629 * 12;
    EXPECT_NEAR(text.find("September", 1)->y_min, top + 4 * line + ascent_gap, 0.2);
    EXPECT_NEAR(text.find("57", 1)->y_min, top + 7 * line + ascent_gap, 0.2);
    EXPECT_NEAR(text.find("57", 1)->x_min, 18 + 5 * 7.2, 0.01);  // LINE 57: column 6
}

}  // namespace
}  // namespace tw

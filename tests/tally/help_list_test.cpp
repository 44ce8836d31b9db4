/*
 * Checks the command screen's help list at two levels: the lines built from the entry tables, and
 * what the H command does in a full TALLY run on the entry rig. The run tests type keys, then
 * compare either the screens recorded at the command prompts or the output left behind. The number
 * of F7 presses before H picks the destination: none for the screen, one for the printer, two for
 * ACTLIST, three for 123.PRN. A derived rig swaps in another list for H to cover the different
 * handling of other screens.
 */
#include <gtest/gtest.h>

#include <string>

#include "entry_rig.h"
#include "tally/command_screen/help_lists.h"
#include "tally/screen/help_window.h"

namespace tw {
namespace {

using test::EntryRig;
using test::EntryWait;
using test::row_of;

const std::string kBlank(80, ' ');

// The key waits at the command prompt.
std::vector<const EntryWait*> prompts(const EntryRig& m) {
    // The pointers refer into the rig's own wait list, so call this after the run and keep the rig
    // alive while they are used.
    std::vector<const EntryWait*> at;
    for (const EntryWait& w : m.waits) {
        if (w.row(12).find("ENTER COMMAND") != std::string::npos) at.push_back(&w);
    }
    return at;
}

// Built lines start their halves at columns 1 and 41; in the window they stand one column further
// right, hence 2 and 42.
std::string help_row(const std::string& left, const std::string& right) {
    return row_of({{2, left}, {42, right}});
}

TEST(HelpList, TheAccountingHelpHasThirteenRows) {
    const auto lines = build_help_lines(accounting_help_entries());
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines.front(),
              row_of({{1, "A * DISPLAY ACCOUNTS"}, {41, "O * MULTIPLE CONDITION QUERY"}}));
    EXPECT_EQ(lines.back(), row_of({{1, "N   NAME AN ACCOUNT"}, {41, "  * DIRECTED OUTPUT"}}));
}

TEST(HelpList, TheManyMonthsHelpBeginsWithItsTitleRow) {
    const std::string title = many_months_help_title(1, 1988, 3, 1989);
    // 38 characters after (78 - 38) / 2 blanks.
    EXPECT_EQ(title, row_of({{21, "SEARCH FROM January 1988 TO March 1989"}}));
    const auto lines = build_help_lines(title, many_months_help_entries());
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], title);
    EXPECT_EQ(lines[1], kBlank);
    EXPECT_EQ(lines[2], row_of({{1, "A * LIST ACCOUNTS"}, {41, "Q X EXIT"}}));
    EXPECT_EQ(lines[8],
              row_of({{1, "O * MULTIPLE CONDITION QUERY"}, {41, "  *     DIRECTED OUTPUT"}}));
}

TEST(HelpList, HOnTheScreenSwitchesTheHelpWindowOffAndOn) {
    EntryRig m;
    m.run("HWH");
    // Index 0 is the prompt before any key and index i the one after the i-th key, so three keys
    // give four prompts.
    const auto at = prompts(m);
    ASSERT_EQ(at.size(), 4u);
    const EntryWait& shown = *at[0];
    EXPECT_EQ(shown.row(15), help_row("A * DISPLAY ACCOUNTS", "O * MULTIPLE CONDITION QUERY"));
    EXPECT_EQ(shown.row(23), help_row("I   INSERT TRANSACTIONS", "W   REWRITE SCREEN"));
    // After H, and after the next command that redraws: no help window.
    for (std::size_t i : {1u, 2u}) {
        for (int r = 15; r <= 23; ++r) EXPECT_EQ(at[i]->row(r), kBlank) << i << " row " << r;
        // Row 14 is compared as raw bytes: with the window gone it must be one unbroken horizontal
        // line across all 80 columns.
        EXPECT_EQ(at[i]->screen.row_bytes(14), std::string(80, '\xC4'));
    }
    EXPECT_FALSE(m.t.help_window.hidden);
    for (int r = 15; r <= 23; ++r) EXPECT_EQ(at[3]->row(r), shown.row(r)) << r;
    EXPECT_FALSE(m.files.has("123.PRN"));
    EXPECT_EQ(m.printer.output(), "");
}

TEST(HelpList, HToTheSpreadsheetFileWritesTheTwentySixEntries) {
    EntryRig m;
    m.run("<F7><F7><F7>H");
    std::string expected;
    for (const std::string& entry : accounting_help_entries()) expected += "\"" + entry + "\"\r\n";
    EXPECT_EQ(m.files.get("123.PRN"), expected + "\r\n");
    EXPECT_FALSE(m.t.help_window.hidden);
}

std::string printed_help() {
    std::string out;
    const auto& e = accounting_help_entries();
    for (std::size_t k = 0; k < 13; ++k) {
        // Entry k is paired with entry 13 + k, so the list runs down the left half first; the left
        // text is padded to 40 characters and the right one is not.
        std::string left = e[k];
        left.resize(40, ' ');
        out += left + e[13 + k] + "\r\n";
    }
    return out + "\r" + std::string(20, ' ') + "PRESS FUNCTION KEY 4 FOR LIST OF FUNCTIONS\r\n";
}

TEST(HelpList, HToThePrinterAndTheReportFile) {
    EntryRig printer;
    printer.run("<F7>H");
    // No page heading.
    EXPECT_EQ(printer.printer.output(), printed_help() + "\r\n");

    EntryRig file;
    file.run("<F7><F7>H");
    EXPECT_EQ(file.files.get("ACTLIST"), "\r\n" + printed_help() + "\r\n");
}

// H of a screen with its own list (as the many-months search runs it).
struct OtherScreenRig : EntryRig {
    OtherScreenRig() {
        // Letters count from 1 and the command table from 0, hence the - 1.
        t.commands[static_cast<std::size_t>(command_letter('H') - 1)] = [](Tally& s) {
            show_help_list(s, HelpScreen::ManyMonths, many_months_help_entries());
        };
    }
};

TEST(HelpList, OtherScreensLeaveOutTheirTitleAndBlankEntriesInTheSpreadsheetFile) {
    OtherScreenRig m;
    m.run("<F7><F7><F7>H");
    std::string expected;
    const auto& e = many_months_help_entries();
    for (std::size_t k = 0; k < e.size(); ++k) {
        // These positions are fixed, so inserting or moving an entry in the list means adjusting
        // them.
        if (k == 0 || k == 1 || k == 8 || k == 9) continue;
        expected += "\"" + e[k] + "\"\r\n";
    }
    EXPECT_EQ(m.files.get("123.PRN"), expected + "\r\n");
}

TEST(HelpList, OtherScreensExchangeTheirHelpLinesWithBlankOnes) {
    OtherScreenRig m;
    m.run("HH");
    const auto at = prompts(m);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0]->row(15), help_row("A * DISPLAY ACCOUNTS", "O * MULTIPLE CONDITION QUERY"));
    for (int r = 15; r <= 23; ++r) {
        EXPECT_EQ(at[1]->row(r), kBlank) << r;
        EXPECT_EQ(at[2]->row(r), at[0]->row(r)) << r;
    }
    // The flag stays false even at the blank stage, since here the lines themselves are exchanged;
    // a second H exchanges them back.
    EXPECT_FALSE(m.t.help_window.hidden);
}

}  // namespace
}  // namespace tw

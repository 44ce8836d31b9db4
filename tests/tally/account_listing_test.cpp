/*
 * Tests the account listing (A) and the totals (V) by typing key scripts into the entry screen. A
 * rig starts from the September 1988 fixture with some account lines replaced, run feeds it the
 * keys, and the screen recorded at each wait for a key is compared with the rows expected. F7
 * before a command moves its output on: once to the printer, twice to the report file ACTLIST,
 * three times to the spreadsheet file 123.PRN.
 */
#include "tally/accounts/account_listing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "entry_rig.h"

namespace tw {
namespace {

using test::EntryRig;
using test::EntryWait;
using test::row_of;

const std::string kBlank(80, ' ');
// The width of one balance column; a zero balance beside a set one leaves it blank.
const std::string kNone(11, ' ');

// The fixture's account file with some account lines replaced.
std::string accounts_with(const std::map<int, std::string>& lines) {
    // The nth line of the file is account n, counted from 1. Each line must end in CR LF, because
    // the search steps past that pair to find the next one. A number beyond the last line is
    // ignored.
    const std::string bytes = test::september_1988_account_bytes();
    std::string out;
    std::size_t at = 0;
    for (int n = 1; at < bytes.size(); ++n) {
        const std::size_t end = bytes.find("\r\n", at) + 2;
        auto it = lines.find(n);
        out += it != lines.end() ? it->second + "\r\n" : bytes.substr(at, end - at);
        at = end;
    }
    return out;
}

// Accounts 3 to 6: opening 0 and current 25; current 0; both set; unnamed.
struct ListingRig : EntryRig {
    ListingRig() {
        files.put("A09.88", accounts_with({{3, "\"HOUSE\",0,25"},
                                           {4, "\"PHONE\",12.5,0"},
                                           {5, "\"BOOKS\",1234.5,-20"}}));
    }
};

// A cell's first 15 columns: the number and the name.
std::string head(const std::string& number, const std::string& name) {
    std::string text = number + "  " + name;
    // Two columns of number, two spaces and eleven of name make 15; a shorter name is filled up
    // and a longer one cut.
    text.resize(15, ' ');
    return text;
}

// A full cell is 15 + 11 + 11 = 37 columns, so three blanks remain before the right cell at column
// 41. The trailing blanks of cells 4 and 6 are left out here, as row_of fills the row.
const std::string kCell3 = head(" 3", "HOUSE") + kNone + "      25.00";
const std::string kCell4 = head(" 4", "PHONE") + "      12.50";
const std::string kCell5 = head(" 5", "BOOKS") + "   1,234.50" + "     -20.00";
const std::string kCell6 = " 6";

TEST(DisplayAccounts, ARangeShowsTwoCellsToALineFromRowThree) {
    ListingRig m;
    m.run("A3-6<Enter>");
    const EntryWait& w = m.last();
    EXPECT_EQ(w.row(1), row_of({{10, "ENTER ACCOUNT NUMBER? 3-6"}}));
    EXPECT_EQ(w.row(2), kBlank);
    EXPECT_EQ(w.row(3), row_of({{1, kCell3}, {41, kCell4}}));
    EXPECT_EQ(w.row(4), row_of({{1, kCell5}, {41, kCell6}}));
    EXPECT_EQ(w.row(5), kBlank);
    // The command prompt in its place shows that a short listing leaves the frame alone.
    EXPECT_TRUE(w.row(12).find("ENTER COMMAND") != std::string::npos);
}

// Balances too wide for their picture keep the cell's width: without
// commas, in whole units, or as asterisks; the neighbour stays in place.
TEST(DisplayAccounts, BalancesTooWideForTheirPictureKeepTheCell) {
    EntryRig m;
    m.files.put("A09.88", accounts_with({{3, "\"HOUSE\",1234567.5,-999999800"},
                                         {4, "\"PHONE\",12.5,0"},
                                         {5, "\"BOOKS\",-1234567890.4,123456789012"},
                                         {6, "\"CAR\",7,8"}}));
    m.run("A3-6<Enter>");
    const EntryWait& w = m.last();
    // 1,234,567.50 needs 12 columns and only 11 are there, so the commas go. -999999800.00 needs
    // 13 even without commas, so the cents go as well.
    EXPECT_EQ(w.row(3), row_of({{1, head(" 3", "HOUSE") + " 1234567.50" + " -999999800"},
                                {41, head(" 4", "PHONE") + "      12.50"}}));
    // -1234567890 fills the 11 columns exactly once its fraction is dropped. 123456789012 has 12
    // digits and no shorter form, so asterisks stand for it.
    EXPECT_EQ(w.row(4), row_of({{1, head(" 5", "BOOKS") + "-1234567890" + "***********"},
                                {41, head(" 6", "CAR") + "       7.00" + "       8.00"}}));
}

TEST(DisplayAccounts, OneAccountStandsAloneInTheLeftColumn) {
    ListingRig m;
    m.run("A5<Enter>");
    EXPECT_EQ(m.last().row(3), row_of({{1, kCell5}}));
    EXPECT_EQ(m.last().row(4), kBlank);
}

TEST(DisplayAccounts, TheRangeEndsAtAccount75) {
    ListingRig m;
    // The end 99 is cut to 75, which leaves six accounts on three rows. They have neither names
    // nor balances, so just their numbers show.
    m.run("A70-99<Enter>");
    const EntryWait& w = m.last();
    EXPECT_EQ(w.row(3), row_of({{1, "70"}, {41, "71"}}));
    EXPECT_EQ(w.row(4), row_of({{1, "72"}, {41, "73"}}));
    EXPECT_EQ(w.row(5), row_of({{1, "74"}, {41, "75"}}));
    EXPECT_EQ(w.row(6), kBlank);
}

TEST(DisplayAccounts, AnEmptyAnswerEndsTheCommand) {
    ListingRig m;
    m.run("A<Enter>");
    EXPECT_EQ(m.last().row(1), row_of({{10, "ENTER ACCOUNT NUMBER? "}}));
    EXPECT_EQ(m.last().row(3), kBlank);
    // No output may be opened for a command that was given no account.
    EXPECT_EQ(m.t.output.openings, 0);
}

TEST(DisplayAccounts, AllAccountsPauseOnceAndQEndsTheListing) {
    ListingRig m;
    // The space after Enter answers the pause of the listing. The script then ends, so the last
    // wait is the command's own pause with the end of the listing still on the screen.
    m.run("A1-75<Enter> ");
    int pauses = 0;
    for (const EntryWait& w : m.waits) {
        if (w.row(24) == row_of({{25, "ENTER 'Q' TO QUIT OR ANY KEY TO CONTINUE ? "}})) ++pauses;
    }
    EXPECT_EQ(pauses, 1);
    // 38 lines: the listing went past row 10 and the command pauses before
    // the frame is drawn again.
    EXPECT_TRUE(m.last().shows("PRESS ANY KEY TO CONTINUE"));
    EXPECT_TRUE(m.last().shows(row_of({{1, "73"}, {41, "74"}})));
    EXPECT_TRUE(m.last().shows(row_of({{1, "75"}})));

    // "Q" ends the listing and skips the command's own pause.
    ListingRig q;
    q.run("A1-75<Enter>Q");
    // Rows 3 to 23 hold 21 lines, accounts 1 to 42. The line with 43 and 44 would be the first
    // after the pause, so it must never appear.
    EXPECT_FALSE(q.ever_shown(row_of({{1, "43"}, {41, "44"}})));
    EXPECT_FALSE(q.ever_shown("PRESS ANY KEY TO CONTINUE"));
    EXPECT_TRUE(q.last().row(12).find("ENTER COMMAND") != std::string::npos);
}

TEST(DisplayAccounts, AListingThatReachesRowTenGetsTheFrameBack) {
    struct Case {
        const char* keys;
        bool pauses;
    };
    // Seven rows (3 to 9) stay above the frame; an eighth row falls on row
    // 10, which the listing clears, so the frame is drawn again after the
    // pause.
    for (const Case& c : {Case{"A1-14<Enter>", false}, Case{"A1-15<Enter> ", true},
                          Case{"A1-20<Enter> ", true}}) {
        ListingRig m;
        // Two accounts a line from row 3: 14 accounts end on row 9, 15 reach row 10 and 20 reach
        // row 12. The scripts that pause carry a space to answer it.
        m.run(c.keys);
        EXPECT_EQ(m.ever_shown("PRESS ANY KEY TO CONTINUE"), c.pauses) << c.keys;
        const EntryWait& w = m.last();
        EXPECT_TRUE(w.row(12).find("ENTER COMMAND") != std::string::npos) << c.keys;
        // With 20 accounts the line of 19 and 20 falls on this very row, so blanks before the
        // prompt show that the row was drawn anew.
        EXPECT_EQ(w.row(12).substr(0, 19), std::string(19, ' ')) << c.keys;
        // The line character takes three bytes in UTF-8, hence the 3.
        EXPECT_EQ(w.row(14).substr(0, 3), "\u2500") << c.keys;
        if (!c.pauses) {
            EXPECT_EQ(w.row(9).substr(0, 2), "13");
        }
    }
}

TEST(DisplayAccounts, TheSpreadsheetFileGetsEightFieldRecords) {
    ListingRig m;
    m.run("<F7><F7><F7>A3-6<Enter>");
    // Unlike the screen, the file writes zero balances as 0 and an unnamed account as an empty
    // pair of quotes. An empty line closes the listing.
    EXPECT_EQ(m.files.get("123.PRN"),
              "3,\"HOUSE\",0,25,\"September\",9,1988,32387\r\n"
              "4,\"PHONE\",12.5,0,\"September\",9,1988,32387\r\n"
              "5,\"BOOKS\",1234.5,-20,\"September\",9,1988,32387\r\n"
              "6,\"\",0,0,\"September\",9,1988,32387\r\n"
              "\r\n");
    // Output that goes to a file leaves the screen rows empty.
    EXPECT_EQ(m.last().row(3), kBlank);
}

TEST(DisplayAccounts, TheReportFileAndThePrinterGetTheScreenLines) {
    ListingRig file;
    file.run("<F7><F7>A3-5<Enter>");
    // The left cell is filled up to column 40 so that the right one starts at 41; nothing is added
    // after the right cell.
    const std::string line1 = kCell3 + std::string(40 - kCell3.size(), ' ') + kCell4;
    EXPECT_EQ(file.files.get("ACTLIST"), line1 + "\r\n" + kCell5 + "\r\n\r\n");

    ListingRig printer;
    printer.run("<F7>A3-5<Enter>");
    const std::string heading =
        std::string(29, ' ') + "September" + std::string(26, ' ') + " 9/16/88";
    // Three empty lines, the heading and two more empty lines come before the accounts, and one
    // empty line after them.
    EXPECT_EQ(printer.printer.output(),
              "\r\n\r\n\r\n" + heading + "\r\n\r\n\r\n" + line1 + "\r\n" + kCell5 + "\r\n\r\n");
}

TEST(DisplayAccounts, AllAccountsPrintUnderOneHeading) {
    // Each printed output starts a page; the 38 lines of all accounts fit it.
    ListingRig m;
    m.run("<F7>A1-75<Enter>");
    const std::string& out = m.printer.output();
    EXPECT_EQ(out.find('\f'), std::string::npos);  // 38 lines fit one page
    std::size_t lines = 0;
    for (std::size_t at = out.find("\r\n"); at != std::string::npos; at = out.find("\r\n", at + 2))
        ++lines;
    // Three empty lines, the heading, two empty lines, 38 account lines and the closing empty
    // line: 45 in all.
    EXPECT_EQ(lines, 3u + 1 + 2 + 38 + 1);
}

// Account 1 holds 100 and account 61 holds 250; no other balances.
struct TotalsRig : EntryRig {
    TotalsRig() {
        std::map<int, std::string> lines;
        // The whole fixture is set to zero first, so that the totals can come from the two
        // accounts set below alone. These two must be assigned after the loop or it would wipe
        // them out.
        for (int n = 1; n <= 75; ++n) lines[n] = "\"\",0,0";
        lines[1] = "\"CASH\",0,100";
        lines[61] = "\"CHECKING\",0,250";
        files.put("A09.88", accounts_with(lines));
    }
};

// The totals use the same cell form as accounts, under the numbers 76 and 77. Account 1 counts
// towards the first and account 61 towards the second.
const std::string kAssets = head("76", "ASSETS") + kNone + "     100.00";
const std::string kBanks = head("77", "BANKS") + kNone + "     250.00";

TEST(VerifyTotals, TheTotalsStandUnderAssetsAndBanks) {
    TotalsRig m;
    m.run("V");
    EXPECT_EQ(m.last().row(1), row_of({{1, kAssets}, {41, kBanks}}));
    // The command also stores the totals in the account table; the screen is not their only place.
    EXPECT_DOUBLE_EQ(m.t.accounts.at(76).current, 100);
    EXPECT_DOUBLE_EQ(m.t.accounts.at(77).current, 250);
}

TEST(VerifyTotals, PrinterAndSpreadsheetFile) {
    TotalsRig printer;
    printer.run("<F7>V");
    // Two empty lines, no page heading.
    const std::string line = kAssets + std::string(40 - kAssets.size(), ' ') + kBanks;
    EXPECT_EQ(printer.printer.output(), "\r\n\r\n" + line + "\r\n\r\n");

    TotalsRig sheet;
    sheet.run("<F7><F7><F7>V");
    // The totals are written as the same eight-field records as the accounts, with an opening
    // balance of 0.
    EXPECT_EQ(sheet.files.get("123.PRN"),
              "76,\"ASSETS\",0,100,\"September\",9,1988,32387\r\n"
              "77,\"BANKS\",0,250,\"September\",9,1988,32387\r\n"
              "\r\n");
}

}  // namespace
}  // namespace tw

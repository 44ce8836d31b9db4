/*
 * Checks the two account pages opened with F1 and F2: how amounts are written, where each account
 * stands, and what the pages show after a posting and after a month close. Each page test runs a
 * key string through an EntryRig, which records the screen at its key waits, and page_waits then
 * picks out the waits that show a page. Expected rows are built from two 40-column cells, so a
 * wrong width anywhere shifts the whole comparison.
 */
#include "tally/accounts/account_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "entry_rig.h"
#include "tally/accounts/account_cells.h"

namespace tw {
namespace {

using test::EntryRig;
using test::EntryWait;
using test::row_of;

const std::string kBlank(80, ' ');

// The key waits that show an account page (its return hint at row 23).
std::vector<const EntryWait*> page_waits(const EntryRig& m) {
    // These point into m.waits, so the rig must not run again while they are in use. They keep the
    // order of the waits, so the first page shown is at index 0.
    std::vector<const EntryWait*> pages;
    for (const EntryWait& w : m.waits) {
        if (w.row(23) == row_of({{53, "ANY KEY TO RETURN"}})) pages.push_back(&w);
    }
    return pages;
}

// A page cell as the pages show it: number, name, the two amount texts.
std::string cell(const std::string& number, const std::string& name, const std::string& opening,
                 const std::string& current) {
    std::string text = number + "  " + name;
    // Number, two blanks and name fill 15 columns; a name over 11 characters is cut. With two
    // 11-column amounts and 3 blanks the cell is 40 wide, half a row.
    text.resize(15, ' ');
    return text + opening + current + "   ";
}

// An amount of zero shows as blanks, as do both amounts of an account not in use.
const std::string kNone(11, ' ');

TEST(AccountPages, AmountTexts) {
    struct Case {
        double value;
        const char* text;
    };
    // Values that round to zero give blanks, and a fraction has no leading zero. Only one comma is
    // ever placed, so 1234567.891 gives 1234,567.89.
    const Case cases[] = {
        {0.5, "        .50"},
        {-0.05, "       -.05"},
        {1234.5, "   1,234.50"},
        {1234567.891, "1234,567.89"},
        {0.00001, "           "},
        {-1234.5, "  -1,234.50"},
        {0.29, "        .29"},
        {25, "      25.00"},
        {999.99, "     999.99"},
        {-0.00009, "           "},
        {1000, "   1,000.00"},
        {-999999.99, "-999,999.99"},
        // Too wide for the place: without the comma, in whole units, or
        // asterisks; always 11 characters.
        {-9999999.99, "-9999999.99"},
        {12345678.9, "12345678.90"},
        {-12345678.9, "  -12345679"},
        {-1e12 + 1, "***********"},
    };
    for (const Case& c : cases) EXPECT_EQ(page_amount_text(c.value), c.text) << c.value;
}

TEST(AccountPages, F1AndF2ShowThePagesAndGiveTheScreenBack) {
    EntryRig m;
    m.run("<F1> <F2> ");
    const auto pages = page_waits(m);
    ASSERT_EQ(pages.size(), 2u);
    const EntryWait& one = *pages[0];
    const EntryWait& two = *pages[1];

    EXPECT_EQ(one.row(1), kBlank);
    EXPECT_EQ(one.row(2), cell(" 1", "CASH", "      50.00", "      30.00") +
                              cell(" 2", "SAVINGS", "   1,000.00", "   2,200.00"));
    // Accounts run two to a row from row 2, so account 9 is on row 2 + (9 - 1) / 2 = 6.
    EXPECT_EQ(one.row(6),
              cell(" 9", "", kNone, kNone) + cell("10", "MEDICAL", "     150.00", "     150.00"));
    EXPECT_EQ(one.row(8), cell("13", "UTILITIES", "     250.00", "     167.87") +
                              cell("14", "GIFTS", "        .50", "        .50"));
    EXPECT_EQ(one.row(21), cell("39", "", kNone, kNone) + cell("40", "", kNone, kNone));
    EXPECT_EQ(one.row(22), kBlank);

    EXPECT_EQ(two.row(2), cell("41", "", kNone, kNone) + cell("42", "", kNone, kNone));
    EXPECT_EQ(two.row(11), cell("59", "", kNone, kNone) + cell("60", "", kNone, kNone));
    EXPECT_EQ(two.screen.row_bytes(12), std::string(80, '\xCD'));
    EXPECT_EQ(two.row(13), cell("61", "CHECKING", "   2,150.00", "   3,190.03") +
                               cell("62", "VISA", "    -125.40", "    -125.40"));
    EXPECT_EQ(two.row(20), cell("75", "", kNone, kNone) + std::string(40, ' '));
    // BANKS equals CHECKING plus VISA here: 3,190.03 - 125.40 = 3,064.63.
    EXPECT_EQ(two.row(21), cell("76", "ASSETS", "   2,150.50", "   3,190.53") +
                               cell("77", "BANKS", "   2,024.60", "   3,064.63"));

    // The key after each page gives back the accounting screen as it was.
    const EntryWait& before = m.waits[static_cast<std::size_t>(&one - m.waits.data()) - 1];
    // The wait after a page is the next element, recorded once the key that leaves the page has
    // been read.
    const EntryWait& after_one = *(&one + 1);
    const EntryWait& after_two = *(&two + 1);
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(after_one.row(r), before.row(r)) << "row " << r;
        EXPECT_EQ(after_two.row(r), before.row(r)) << "row " << r;
    }
    EXPECT_TRUE(before.row(12).find("ENTER COMMAND") != std::string::npos);
}

TEST(AccountPages, PostingRewritesTheCellsOfBothAccountsAndTheTotals) {
    EntryRig m(test::free_form_parameters());
    m.run("I5 5 61<Enter>Y<F1> <F2> ");
    const auto pages = page_waits(m);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->row(4),
              cell(" 5", "", kNone, "       5.00") + cell(" 6", "", kNone, kNone));
    EXPECT_EQ(pages[1]->row(13), cell("61", "CHECKING", "   2,150.00", "   3,195.03") +
                                     cell("62", "VISA", "    -125.40", "    -125.40"));
    // The 5.00 posted to 61 reaches both totals, 3,190.53 to 3,195.53 and 3,064.63 to 3,069.63,
    // while the opening amounts stay.
    EXPECT_EQ(pages[1]->row(21), cell("76", "ASSETS", "   2,150.50", "   3,195.53") +
                                     cell("77", "BANKS", "   2,024.60", "   3,069.63"));
}

TEST(AccountPages, MonthCloseBuildsThePagesOfTheNewMonth) {
    EntryRig m;
    m.run("MY <F1> ");
    const auto pages = page_waits(m);
    ASSERT_EQ(pages.size(), 1u);
    // The current balances are the new month's opening balances.
    EXPECT_EQ(pages[0]->row(2), cell(" 1", "CASH", "      30.00", "      30.00") +
                                    cell(" 2", "SAVINGS", "   2,200.00", "   2,200.00"));
}

}  // namespace
}  // namespace tw

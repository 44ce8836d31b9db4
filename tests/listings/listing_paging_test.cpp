// The screen paging of the transaction listings: the pause after 21
// counted lines, none after the last line of T's range, and a comment
// over 26 characters counting two lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listings/listing_rig.h"
#include "tally/listings/listings_state.h"

namespace tw {
namespace {

using test::ListingRig;
using test::txn;

const char* const kPause = "ENTER 'Q' TO QUIT OR ANY KEY TO CONTINUE ";

// n transactions of account 61; the one at `long_at` (if any) has a
// comment of `long_length` characters.
std::vector<Transaction> month_of(int n, int long_at = 0, std::size_t long_length = 0) {
    std::vector<Transaction> month;
    for (int i = 1; i <= n; ++i) {
        const std::string comment =
            i == long_at ? std::string(long_length, 'C') : "ITEM " + std::to_string(i);
        month.push_back(txn(i, 61, 1, comment));
    }
    return month;
}

// The positions listed when the pause was first shown; empty when it never
// was.
std::vector<int> listed_at_pause(const ListingRig& m) {
    const int at = m.first_wait_showing(kPause);
    if (at < 0) return {};
    ListingRig copy(std::vector<Transaction>{});
    copy.screens = {m.screens[static_cast<std::size_t>(at)]};
    return copy.listed();
}

TEST(ListingPaging, PausesAfterTwentyOneLinesExceptAfterTheLastOfT) {
    struct Case {
        const char* keys;
        int transactions;
        int last_before_pause;  // 0: no pause
    };
    const Case cases[] = {
        {"T1-21<Enter>", 21, 0},   // the 21st line is the last of the range
        {"T1-22<Enter>", 22, 21},  // then the 22nd after a key
        {"F61<Enter>", 21, 21},    // F pauses after its 21st line
        {"T1-20<Enter>", 20, 0},
    };
    for (const Case& c : cases) {
        ListingRig m(month_of(c.transactions));
        m.run(std::string(c.keys) + " ");
        const std::vector<int> at_pause = listed_at_pause(m);
        if (c.last_before_pause == 0) {
            EXPECT_TRUE(at_pause.empty()) << c.keys;
            continue;
        }
        ASSERT_FALSE(at_pause.empty()) << c.keys;
        EXPECT_EQ(at_pause.back(), c.last_before_pause) << c.keys;
        const std::string pause_screen =
            m.screens[static_cast<std::size_t>(m.first_wait_showing(kPause))];
        EXPECT_EQ(test::dump_row(pause_screen, 24),
                  test::row_of({{25, std::string(kPause) + "? "}}))
            << c.keys;
    }
}

TEST(ListingPaging, ACommentOfTwentySevenCharactersCountsTwoLines) {
    struct Case {
        std::size_t length;
        int last_before_pause;
    };
    for (const Case& c : {Case{26, 0}, Case{27, 20}}) {
        ListingRig m(month_of(21, 3, c.length));
        m.run("T1-21<Enter> ");
        const std::vector<int> at_pause = listed_at_pause(m);
        if (c.last_before_pause == 0) {
            EXPECT_TRUE(at_pause.empty()) << c.length;
        } else {
            ASSERT_FALSE(at_pause.empty()) << c.length;
            EXPECT_EQ(at_pause.back(), c.last_before_pause) << c.length;
        }
    }
    // The wrapped comment takes the row under its line.
    ListingRig m(month_of(3, 2, 27));
    m.run("T1-3<Enter>");
    EXPECT_EQ(m.row(4).substr(53), std::string(27, 'C'));
    EXPECT_EQ(m.row(5), test::row_of({{1, ""}}));
    EXPECT_EQ(m.row(6).substr(0, 4), "   3");
}

TEST(ListingPaging, ACommentWrappedOntoRowTenIsShownAgainFromColumnOne) {
    // Transactions 1 to 6 on rows 3 to 8, the 7th on row 9: its comment's
    // second part would fall on row 10.
    ListingRig m(month_of(8, 7, 30));
    m.run("T1-8<Enter>");
    const int at = m.first_wait_showing("PRESS ANY KEY TO CONTINUE");
    ASSERT_GE(at, 0);
    const std::string screen = m.screens[static_cast<std::size_t>(at)];
    EXPECT_EQ(test::dump_row(screen, 9).substr(0, 4), "   7");
    EXPECT_EQ(test::dump_row(screen, 10), test::row_of({{1, std::string(30, 'C')}}));
    EXPECT_EQ(test::dump_row(screen, 11).substr(0, 4), "   8");
    EXPECT_EQ(test::dump_row(screen, 14), std::string(80, ' '));
}

TEST(ListingPaging, QAtThePauseEndsTheListing) {
    ListingRig m(month_of(30));
    m.run("T1-30<Enter>Q");
    EXPECT_EQ(m.t.listed_count, 21);
    EXPECT_TRUE(abandon_signal_left(m.t));
    EXPECT_EQ(m.first_wait_showing("  30        30.00"), -1);
    // Any other key goes on to the end.
    ListingRig on(month_of(30));
    on.run("T1-30<Enter>x");
    EXPECT_EQ(on.t.listed_count, 30);
    EXPECT_FALSE(abandon_signal_left(on.t));
}

// Every line of a long screen listing stands in full on some screen the
// user sees: none is left under the pause prompt on row 24.
TEST(ListingPaging, EveryLineOfALongListingIsReadableOnSomeScreen) {
    constexpr int kCount = 320;
    std::vector<Transaction> month;
    for (int i = 1; i <= kCount; ++i) month.push_back(txn(5, 61, 1, "ITEM " + std::to_string(i)));
    const char* const commands[] = {
        "T1-320<Enter>", "F61<Enter>",   "G5<Enter>",   "R<Enter>",
        "J61<Enter>",    "SITEM<Enter>", "O5<Enter>\\",
    };
    for (const char* command : commands) {
        ListingRig m(month);
        m.run(std::string(command) + std::string(kCount / 21 + 1, ' '));
        std::vector<bool> seen(kCount + 1, false);
        for (const std::string& screen : m.screens) {
            for (int r = 1; r <= 25; ++r) {
                const std::string row = test::dump_row(screen, r);
                if (row.size() < 60 || row[4] != ' ' || row.find_first_not_of(' ') >= 4) continue;
                const int n = std::atoi(row.substr(0, 4).c_str());
                const std::string comment = "ITEM " + std::to_string(n);
                if (n < 1 || n > kCount) continue;
                if (row.substr(6, 11) == "       5.00" &&
                    row.substr(53) == comment + std::string(80 - 53 - comment.size(), ' '))
                    seen[static_cast<std::size_t>(n)] = true;
            }
        }
        std::string missing;
        for (int n = 1; n <= kCount; ++n)
            if (!seen[static_cast<std::size_t>(n)]) missing += " " + std::to_string(n);
        EXPECT_EQ(missing, "") << command;
        EXPECT_EQ(m.t.listed_count, kCount) << command;
    }
}

}  // namespace
}  // namespace tw

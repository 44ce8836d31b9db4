// The transaction listings on the printer, in ACTLIST and in 123.PRN, and
// Y's skipped lines and pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "listings/listing_rig.h"
#include "tally/listings/transaction_line.h"

namespace tw {
namespace {

using test::ListingRig;
using test::txn;

const std::vector<Transaction> kTwo = {
    txn(45.5, 61, 12, "GROCERIES", 3, 1041, 4277, ' '),
    txn(1200, 2, 61, "PAYCHECK", 1, 0, 0, 'x'),
};

const std::string kCrLf = "\r\n";

// The top of a printed page: three empty lines, the heading (the month at
// column 30, the working date at column 65), two empty lines.
std::string page_top() {
    const std::string heading =
        std::string(29, ' ') + "September" + std::string(64 - 38, ' ') + " 9/16/88";
    return kCrLf + kCrLf + kCrLf + heading + kCrLf + kCrLf + kCrLf;
}

std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = bytes.find(kCrLf, at)) != std::string::npos; at = end + 2)
        lines.push_back(bytes.substr(at, end - at));
    return lines;
}

TEST(PrintedListing, TToThePrinterTwice) {
    ListingRig m(kTwo);
    m.run("<F7>T1-2<Enter>T1-2<Enter>");
    // Each listing is one job: its page heading, the lines, the closing
    // empty line and the count and total; no form feed between listings.
    const std::string job = page_top() + transaction_line(1, kTwo[0]) + kCrLf +
                            transaction_line(2, kTwo[1]) + kCrLf + kCrLf + "   2     1,245.50" +
                            kCrLf;
    EXPECT_EQ(m.printer.output(), job + job);
    EXPECT_EQ(m.printer.jobs(), 2);
    // Nothing of it on the screen.
    EXPECT_TRUE(m.listed().empty());
}

TEST(PrintedListing, PageBreakAfterFiftySixLinesAndLongComments) {
    struct Case {
        std::size_t comment_length;  // of transaction 10
        int first_on_page_two;
    };
    for (const Case& c : {Case{25, 57}, Case{26, 56}}) {
        std::vector<Transaction> month;
        for (int i = 1; i <= 60; ++i)
            month.push_back(txn(i, 61, 1, i == 10 ? std::string(c.comment_length, 'C') : "X"));
        ListingRig m(month);
        m.run("<F7>T1-60<Enter>");
        const std::vector<std::string> lines = lines_of(m.printer.output());
        std::size_t feed = 0;
        while (feed < lines.size() && lines[feed] != "\f") ++feed;
        ASSERT_LT(feed + 7, lines.size()) << c.comment_length;
        EXPECT_EQ(lines[feed + 7].substr(0, 4),
                  std::to_string(c.first_on_page_two).insert(0, 2, ' '))
            << c.comment_length;
        // Only one form feed: before the second page.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1) << c.comment_length;
    }
}

TEST(FileListing, TToTheSpreadsheetFile) {
    ListingRig m(kTwo);
    m.run("<F7><F7><F7>T1-2<Enter>");
    EXPECT_EQ(m.files.get("123.PRN"),
              "1,45.5,61,\"CHECKING\",12,\"GROCERIES\",32402,3,1041,\" \",\"GROCERIES\"\r\n"
              "2,1200,2,\"SAVINGS\",61,\"CHECKING\",28125,1,0,\"x\",\"PAYCHECK\"\r\n"
              "\r\n");
    EXPECT_EQ(m.t.listed_count, 0);
    EXPECT_TRUE(m.printer.output().empty());
}

TEST(FileListing, TwoListingsInActlist) {
    ListingRig m(kTwo);
    m.run("<F7><F7>T1<Enter>G1200<Enter>");
    EXPECT_EQ(m.files.get("ACTLIST"), transaction_line(1, kTwo[0]) + kCrLf + kCrLf +
                                          transaction_line(2, kTwo[1]) + kCrLf + kCrLf);
    EXPECT_EQ(m.t.listed_count, 0);
}

TEST(SkipLineOrPage, WritesFormFeedsAndEmptyLines) {
    struct Case {
        const char* keys;
        const char* actlist;  // nullptr: not written
    };
    const Case cases[] = {
        {"<F7><F7>Y<Enter>", "\f\r\n"},         {"<F7><F7>Yp", "\f\r\n"},
        {"<F7><F7>YL3<Enter>", "\r\n\r\n\r\n"}, {"<F7><F7>Yl<Enter>", "\r\n"},
        {"<F7><F7>YL0<Enter>", "\r\n"},         {"<F7><F7>Yx", nullptr},
    };
    for (const Case& c : cases) {
        ListingRig m(kTwo);
        m.run(c.keys);
        if (c.actlist == nullptr) {
            EXPECT_FALSE(m.files.exists("ACTLIST")) << c.keys;
        } else {
            EXPECT_EQ(m.files.get("ACTLIST"), c.actlist) << c.keys;
        }
    }
    // On the printer: the form feed alone, no page heading, no empty line.
    ListingRig p(kTwo);
    p.run("<F7>YP");
    EXPECT_EQ(p.printer.output(), "\f\r\n");
}

TEST(SkipLineOrPage, RefusedForTheScreenAndTheSpreadsheetFile) {
    for (const char* keys : {"Y", "<F7><F7><F7>Y"}) {
        ListingRig m(kTwo);
        m.run(keys);
        EXPECT_EQ(m.row(2), test::row_of({{10, "PRINTER OR FILE MUST BE SELECTED FOR OUTPUT"}}))
            << keys;
        EXPECT_FALSE(m.files.exists("123.PRN")) << keys;
        EXPECT_TRUE(m.printer.output().empty()) << keys;
    }
}

TEST(SkipLineOrPage, RefusedWhenF7LeavesThePrinterAndTheFileDuringItsQuestions) {
    // ACTLIST selected when Y starts; F7 at its questions moves on to
    // 123.PRN or to the screen.
    for (const char* keys : {"<F7><F7>Y<F7><F7><Enter>", "<F7><F7>YL<F7>2<Enter>"}) {
        ListingRig m(kTwo);
        m.run(keys);
        EXPECT_TRUE(m.last_screen().find("PRINTER OR FILE MUST BE SELECTED FOR OUTPUT") !=
                    std::string::npos)
            << keys;
        EXPECT_EQ(m.last_screen().find("\u2640"), std::string::npos) << keys;
        EXPECT_FALSE(m.files.exists("ACTLIST")) << keys;
        EXPECT_FALSE(m.files.exists("123.PRN")) << keys;
    }
}

}  // namespace
}  // namespace tw

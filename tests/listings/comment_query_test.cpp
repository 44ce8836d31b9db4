// S, search comments, and O, the multiple-condition query, driven with
// keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/search_code_list.h"
#include "listings/listing_rig.h"

namespace tw {
namespace {

using test::ListingRig;
using test::txn;

struct Case {
    const char* keys;
    std::vector<int> listed;
};

TEST(CommentSearch, UpperCaseAndWildcards) {
    const std::vector<Transaction> month = {
        txn(1, 61, 1, "RENT"),     txn(2, 61, 1, "Rent for May"), txn(3, 61, 1, "CURRENT"),
        txn(4, 61, 1, "RANT DUE"), txn(5, 61, 1, "RE"),           txn(6, 61, 1, ""),
    };
    const Case cases[] = {
        {"Srent<Enter>", {1, 2, 3}},
        {"SR?NT<Enter>", {1, 2, 4}},
        {"Sr?nt<Enter>", {1, 2, 4}},
        {"SRENTAL<Enter>", {}},
        {"SRE<Enter>", {1, 2, 3, 5}},
        {"S<Enter>", {}},
        {"S?"
         "?<Enter>",
         {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        ListingRig m(month);
        m.run(c.keys);
        EXPECT_EQ(m.listed(), c.listed) << c.keys << "\n" << m.last_screen();
    }
    ListingRig m(month);
    m.run("Srent<Enter>");
    EXPECT_EQ(m.row(1), test::row_of({{10, "ENTER SEARCH STRING? rent"}}));
}

// Amounts 24.99, 25.00, 25.01; accounts and codes for the other tests.
const std::vector<Transaction> kQueryMonth = {
    txn(24.99, 61, 12, "RENT", 12),   // 1
    txn(25.00, 61, 13, "PHONE", 3),   // 2
    txn(25.01, 2, 61, "RENT", 12),    // 3
    txn(40.00, 61, 1, "CASH", 12),    // 4
    txn(50.00, 61, 61, "MOVE", 0),    // 5
    txn(60.00, 62, 12, "FOOD", 125),  // 6
};

TEST(ConditionQuery, ListsWhatMeetsEveryCondition) {
    const Case cases[] = {
        // First account 61 and search code 12.
        {"O<Enter>61<Enter>12<Enter>\\", {1, 4}},
        // Amount 25.00 only; Enter keeps, "\" ends the round at once.
        {"O25.00<Enter>\\", {2}},
        {"O25<Enter><Enter><Enter><Enter><Enter>\\", {2}},
        // "|" at the amount when it comes round again removes it.
        {"O25<Enter><Enter><Enter><Enter><Enter>|<Enter>\\", {1, 2, 3, 4, 5, 6}},
        // Every condition set, then each unset with "|": all transactions.
        {"O25<Enter>6161RENT12<Enter>RENT<Enter>|<Enter>|<Enter>|<Enter>|<Enter>|<Enter>\\",
         {1, 2, 3, 4, 5, 6}},
        // First and second account 61: only 61 to itself.
        {"O<Enter>6161\\", {5}},
        // The code and text rules of R and S.
        {"O<Enter><Enter><Enter>12*<Enter>\\", {6}},
        {"O<Enter><Enter><Enter><Enter>R?NT<Enter>\\", {1, 3}},
        // No condition at all.
        {"O\\", {1, 2, 3, 4, 5, 6}},
        // A negative amount and an account outside 1-75 change nothing.
        {"O-5<Enter>80\\", {1, 2, 3, 4, 5, 6}},
        // Esc at the third question: nothing is listed.
        {"O25<Enter>61<Esc>", {}},
        // An answer ended by "\" changes nothing.
        {"O25<Enter>6\\", {2}},
    };
    for (const Case& c : cases) {
        ListingRig m(kQueryMonth);
        m.run(c.keys);
        EXPECT_EQ(m.listed(), c.listed) << c.keys << "\n" << m.last_screen();
        EXPECT_FALSE(m.t.console.query_mode) << c.keys;
    }
}

TEST(ConditionQuery, TheQueryScreen) {
    ListingRig m(kQueryMonth);
    SearchCodeList codes(300);
    for (int n = 1; n <= 12; ++n) {
        SearchCode code;
        code.code = search_code_text(static_cast<std::int16_t>(n));
        code.name = "CODE " + std::to_string(n);
        codes.append(code);
    }
    m.files.put("SRHCODES", search_code_file_bytes(codes));
    m.run("O25<Enter>61");
    const std::string screen = m.last_screen();
    auto row = [&screen](int r) { return test::dump_row(screen, r); };
    EXPECT_EQ(row(1), test::row_of({{28, "MULTIPLE CONDITION QUERY"}}));
    EXPECT_EQ(row(3).substr(17, 30), "Set any of the five conditions");
    EXPECT_EQ(row(10), test::row_of({{25, "AMOUNT"}, {44, " 25"}}));
    EXPECT_EQ(row(11), test::row_of({{25, "FIRST  ACCOUNT"}, {44, " 61 "}}));
    EXPECT_EQ(row(12), test::row_of({{25, "SECOND ACCOUNT"}, {44, "? "}}));
    EXPECT_EQ(row(13), test::row_of({{25, "SEARCH CODE"}}));
    EXPECT_EQ(row(14), test::row_of({{25, "SEARCH TEXT"}}));

    // The search-code window at row 17, without its title line.
    ListingRig w(kQueryMonth);
    w.files.put("SRHCODES", search_code_file_bytes(codes));
    w.run("O<Enter><Enter><Enter>");
    EXPECT_EQ(w.row(13), test::row_of({{25, "SEARCH CODE"}, {44, "? "}}));
    EXPECT_EQ(w.row(15), std::string(80, ' '));
    EXPECT_EQ(w.row(17).substr(19, 6), "     1");
    EXPECT_EQ(w.row(25).substr(19, 6), "     9");

    // A set value is shown, with five blanks, when its question comes
    // round again.
    ListingRig again(kQueryMonth);
    again.run("O25<Enter><Enter><Enter><Enter><Enter>");
    EXPECT_EQ(again.row(10), test::row_of({{25, "AMOUNT"}, {44, " 25     ? "}}));
}

TEST(ConditionQuery, ASearchCodeTooLargeIsAskedAgainOnItsOwnRow) {
    ListingRig m(kQueryMonth);
    m.run("O<Enter><Enter><Enter>40000<Enter>");
    EXPECT_EQ(m.row(13), test::row_of({{25, "SEARCH CODE"}, {44, "? "}}));
    EXPECT_EQ(m.row(14), test::row_of({{25, "SEARCH TEXT"}}));
    EXPECT_EQ(m.row(15), test::row_of({{25, "VALUE MUST BE LESS THAN 32768 - REENTER"}}));
    // A value that fits is taken, and the message goes.
    ListingRig again(kQueryMonth);
    again.run("O<Enter><Enter><Enter>40000<Enter>12<Enter>");
    EXPECT_EQ(again.row(13), test::row_of({{25, "SEARCH CODE"}, {44, " 12"}}));
    EXPECT_EQ(again.row(15), std::string(80, ' '));
}

TEST(ConditionQuery, TheFrameComesBackAfterTheQuery) {
    for (const char* keys : {"O\\ ", "O<Esc>"}) {
        ListingRig m(kQueryMonth);
        m.run(keys);
        EXPECT_EQ(m.row(12), test::row_of({{20, "ENTER COMMAND? "}})) << keys;
        std::string rule;
        for (int i = 0; i < 80; ++i) rule += "\xE2\x94\x80";  // U+2500, CP437 196
        EXPECT_EQ(m.row(10), rule) << keys;
        EXPECT_EQ(m.row(14), rule) << keys;
    }
}

}  // namespace
}  // namespace tw

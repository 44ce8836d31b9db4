// T, F, G, J, R and L at the accounting screen, driven with keys; what the
// screen lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listings/listing_rig.h"
#include "tally/listings/listings_state.h"
#include "tally/listings/transaction_line.h"

namespace tw {
namespace {

using test::ListingRig;
using test::txn;

// A month for the searches:
//   1  120.00  61 -> 12  code  12  check 100
//   2  129.99   2 -> 61  code   0  number 0
//   3  119.99  61 -> 62  code   3  check 110   (a transfer)
//   4  130.00  62 -> 11  code   0  check 105
//   5    0.00   1 -> 2   code   0  number 0
//   6   25.00  61 -> 13  code 120  check 99
//   7   24.99  62 -> 61  code 129  check 111
//   8   25.01  61 -> 1   code   5  number 0
const std::vector<Transaction> kSearchMonth = {
    txn(120.00, 61, 12, "GROCERIES", 12, 100),
    txn(129.99, 2, 61, "PAYCHECK"),
    txn(119.99, 61, 62, "VISA PAYMENT", 3, 110),
    txn(130.00, 62, 11, "TIRES", 0, 105),
    txn(0.00, 1, 2, "NOTHING"),
    txn(25.00, 61, 13, "PHONE", 120, 99),
    txn(24.99, 62, 61, "REFUND", 129, 111),
    txn(25.01, 61, 1, "CASH", 5),
};

struct SearchCase {
    const char* keys;
    std::vector<int> listed;
};

TEST(TransactionSearches, ListWhatTheyFind) {
    const SearchCase cases[] = {
        // F: each account of the range in turn; the transfer 61 -> 62 and
        // the refund 62 -> 61 come once under each.
        {"F61-62<Enter>", {1, 2, 3, 6, 7, 8, 3, 4, 7}},
        {"F13<Enter>", {6}},
        {"F<Enter>", {}},
        {"F76<Enter>", {}},
        // G: the exact amount, and the "*" window [120.00, 130.00).
        {"G12*<Enter>", {1, 2}},
        {"G0<Enter>", {5}},
        {"G25.00<Enter>", {6}},
        {"G2*.<Enter>", {6, 7, 8}},
        {"G-1<Enter>", {}},
        // A "*" far right of the point still finds the amount itself.
        {"G25.0000*<Enter>", {6}},
        {"G25.00000*<Enter>", {6}},
        {"G25.000*<Enter>", {6}},
        {"G25.0*<Enter>", {6, 8}},
        // The query's amount takes the same window.
        {"O25.0000*<Enter>\\", {6}},
        // R: an empty answer is code 0; "*" stands for any last digits.
        {"R<Enter>", {2, 4, 5}},
        {"R12<Enter>", {1}},
        {"R12*<Enter>", {6, 7}},
        // J: account 61 and checks 100 to 110, both included; an empty
        // range lists the account's transactions without a number.
        {"J61100-110<Enter>", {1, 3}},
        {"J61<Enter>", {2, 8}},
    };
    for (const SearchCase& c : cases) {
        ListingRig m(kSearchMonth);
        m.run(c.keys);
        EXPECT_EQ(m.listed(), c.listed) << c.keys << "\n" << m.last_screen();
    }
}

TEST(TransactionSearches, AWildcardRightOfThePointInGAndTheQuery) {
    const std::vector<Transaction> cents = {txn(0.19, 61, 1), txn(0.2, 61, 1), txn(0.29, 61, 1),
                                            txn(0.3, 61, 1),  txn(12, 61, 1),  txn(12.01, 61, 1)};
    const SearchCase cases[] = {
        {"G.2*<Enter>", {2, 3}},     {"O.2*<Enter>\\", {2, 3}},  {"G12.0000*<Enter>", {5}},
        {"O12.0000*<Enter>\\", {5}}, {"G12.00000*<Enter>", {5}}, {"G12.0*<Enter>", {5, 6}},
    };
    for (const SearchCase& c : cases) {
        ListingRig m(cents);
        m.run(c.keys);
        EXPECT_EQ(m.listed(), c.listed) << c.keys << "\n" << m.last_screen();
    }
}

// Amounts too wide for the amount column, as older files may hold them:
// every other field keeps its columns on the screen and in ACTLIST, the
// total on row 25 keeps its width, and a save writes the amounts unchanged.
TEST(TransactionSearches, AmountsTooWideForTheirColumnMoveNoField) {
    const std::vector<Transaction> month = {txn(1234567.89, 61, 1, "A MILLION", 3, 101),
                                            txn(12345678, 61, 12, "TWELVE MILLION", 4, 102),
                                            txn(-123456789012.5, 2, 61, "HUGE", 5, 103)};
    struct Row {
        const char* amount;
        const char* comment;
    };
    const Row rows[] = {
        {" 1234567.89", "A MILLION"}, {"12345678.00", "TWELVE MILLION"}, {"***********", "HUGE"}};
    ListingRig m(month);
    m.run("T1-3<Enter><F7><F7>T1-3<Enter>N<Enter>U");
    const std::string actlist = m.files.get("ACTLIST");
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::string line = transaction_line(k + 1, month[static_cast<std::size_t>(k)]);
        EXPECT_EQ(line.substr(6, 11), rows[k].amount);
        EXPECT_EQ(line.substr(17, 4), k == 2 ? "   2" : "  61");
        EXPECT_EQ(line.substr(37, 12),
                  "     " + std::to_string(k + 3) + "   " + std::to_string(101 + k));
        EXPECT_EQ(line.substr(53), rows[k].comment);
        EXPECT_NE(actlist.find(line + "\r\n"), std::string::npos);
    }
    const std::string first = m.screens[static_cast<std::size_t>(m.first_wait_showing("HUGE"))];
    EXPECT_EQ(test::dump_row(first, 3).substr(0, 17), "   1   1234567.89");
    EXPECT_EQ(test::dump_row(first, 25).substr(0, 17), "   3  ***********");
    // Read and saved again, the amounts are as the file held them.
    TransactionTable table(320);
    for (const Transaction& r : month) table.append(r);
    EXPECT_EQ(m.files.writes("T09.88"), 1);
    EXPECT_EQ(m.files.get("T09.88"), transaction_file_bytes(table));
}

TEST(TransactionSearches, TheLineOnTheScreenAndTheRunningTotals) {
    ListingRig m(kSearchMonth);
    m.run("G12*<Enter>");
    EXPECT_EQ(m.row(1), test::row_of({{10, "ENTER THE AMOUNT? 12*"}}));
    EXPECT_EQ(m.row(3), test::row_of({{1, transaction_line(1, kSearchMonth[0])}}));
    EXPECT_EQ(m.row(4), test::row_of({{1,
                                       "   2       129.99   2  61   9/16/88       0     0    "
                                       "PAYCHECK"}}));
    EXPECT_EQ(m.row(25).substr(0, 17), "   2       249.99");
    EXPECT_EQ(m.t.listed_count, 2);
}

TEST(DisplayTransactions, RangeAnswers) {
    const std::vector<Transaction> six = {txn(1, 61, 1), txn(2, 61, 1), txn(3, 61, 1),
                                          txn(4, 61, 1), txn(5, 61, 1), txn(6, 61, 1)};
    const SearchCase cases[] = {
        {"T5-2<Enter>", {5}}, {"T8<Enter>", {6}},  {"T2-4<Enter>", {2, 3, 4}},
        {"T<Enter>", {}},     {"T0-3<Enter>", {}}, {"T5-99<Enter>", {5, 6}},
    };
    for (const SearchCase& c : cases) {
        ListingRig m(six);
        m.run(c.keys);
        EXPECT_EQ(m.listed(), c.listed) << c.keys;
    }
    ListingRig empty({});
    empty.run("T1<Enter>");
    EXPECT_TRUE(empty.listed().empty());
    EXPECT_EQ(empty.t.listed_count, 0);
    EXPECT_EQ(empty.row(25).substr(0, 18), std::string(18, ' '));
}

TEST(DisplayTransactions, ANumberTooLargeIsAnInputError) {
    ListingRig m(kSearchMonth);
    m.run("T99999<Enter>");
    EXPECT_EQ(m.row(3), test::row_of({{35, "INPUT ERROR"}}));
    EXPECT_TRUE(m.listed().empty());
    // F: the range 0 to 0 ends the command.
    ListingRig f(kSearchMonth);
    f.run("F99999<Enter>");
    EXPECT_TRUE(f.ever_shown("INPUT ERROR"));
    EXPECT_TRUE(f.listed().empty());
}

TEST(CheckNumberSearch, RefusesAnAccountThatIsNoBankAccountAndKeepsTheDefault) {
    ListingRig m(kSearchMonth);
    m.run("J12");
    EXPECT_EQ(m.terminal.beeps(), 1);
    EXPECT_EQ(m.row(3),
              test::row_of({{10, "THE ACCOUNT NUMBER MUST BE A BANK ACCOUNT NUMBER  61-75"}}));
    // The answer blanked, the question asked again on row 1.
    EXPECT_EQ(m.row(1), test::row_of({{10, "ENTER CHECKING ACCOUNT NUMBER? "}}));

    ListingRig d(kSearchMonth);
    d.run("J61<Enter>J<Enter>100<Enter>");
    const int second = d.first_wait_showing("ENTER CHECKING ACCOUNT NUMBER  [61]? ");
    ASSERT_GE(second, 0);
    EXPECT_EQ(test::dump_row(d.screens[static_cast<std::size_t>(second) + 1], 3),
              test::row_of({{10, "ENTER THE CHECK NUMBER? "}}));
    EXPECT_EQ(d.listed(), (std::vector<int>{1}));
}

TEST(ListingCommands, FGJAndQuitLeaveTheAbandonSignal) {
    for (const char* keys : {"J61Q<Enter>", "JQ<Enter>", "G-5<Enter>", "F<Enter>", "F80<Enter>"}) {
        ListingRig m(kSearchMonth);
        m.run(keys);
        EXPECT_TRUE(abandon_signal_left(m.t)) << keys;
        EXPECT_TRUE(m.listed().empty()) << keys;
    }
    for (const char* keys : {"J61<Enter>", "G1<Enter>", "F1<Enter>", "T1<Enter>"}) {
        ListingRig m(kSearchMonth);
        m.run(keys);
        EXPECT_FALSE(abandon_signal_left(m.t)) << keys;
    }
}

TEST(LastTransactionNumber, SingularAndPlural) {
    struct Case {
        int count;
        const char* line;
    };
    for (const Case& c : {Case{1, "THERE IS 1 TRANSACTION"}, Case{0, "THERE ARE 0 TRANSACTIONS"},
                          Case{12, "THERE ARE 12 TRANSACTIONS"}}) {
        ListingRig m(std::vector<Transaction>(static_cast<std::size_t>(c.count), txn(1, 61, 1)));
        m.run("L");
        EXPECT_EQ(m.row(1), std::string(80, ' ')) << c.count;
        EXPECT_EQ(m.row(2), test::row_of({{10, c.line}})) << c.count;
    }
}

}  // namespace
}  // namespace tw

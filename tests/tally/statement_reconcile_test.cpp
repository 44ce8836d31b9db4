// The reconcile against a statement's date and ending balance: the
// difference at each question and at the end, the finder's list, marking
// what it found, and the adjustments with the difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/month_files.h"
#include "listings/listing_rig.h"
#include "support/accounting_rig.h"
#include "tally/listings/transaction_line.h"

namespace tw {
namespace {

using test::AccountingRig;
using test::dump_row;
using test::row_of;
using test::txn;

// January 1988: account 61 opens with 500.00. 4018 is 1/1/88.
const std::vector<Transaction> kJanuary = {
    txn(100, 61, 12, "CHECK ONE", 0, 1001, 4018, 'x'),
    txn(50, 2, 61, "DEPOSIT", 0, 0, 4020, ' '),
    txn(36, 61, 13, "PHONE", 0, 1002, 4022, ' '),
    txn(20, 61, 14, "AFTER THE STATEMENT", 0, 1003, 4040, ' '),
    txn(7, 61, 15, "UNDATED", 0, 1004, 0, 'x'),
};

struct StatementRig : AccountingRig {
    StatementRig() {
        AccountTable a = read_accounts(test::september_1988_account_bytes(), "A09.88");
        a.at(61).opening = 500;
        files.put("A01.88", account_file_bytes(a));
        put_month(kJanuary);
    }
    void put_month(const std::vector<Transaction>& month) {
        TransactionTable table(320);
        for (const Transaction& r : month) table.append(r);
        files.put("T01.88", transaction_file_bytes(table));
    }
    std::vector<Transaction> january() {
        const Loaded<TransactionTable> l = read_transactions(files.get("T01.88"), "T01.88", 320);
        return {l.table.begin(), l.table.end()};
    }
    void reconcile(std::string_view keys) {
        run(std::string("1N61") + "1<Enter>1988" + "1<Enter>1988" + std::string(keys), " 5");
    }
    const std::string& screen(int k) const { return screens[static_cast<std::size_t>(k)]; }
    std::string row(int r) const { return screens.empty() ? "" : dump_row(screens.back(), r); }
};

// A row of the final screen: the text at column 10, the amount
// ("$$#######,.##") ending at column 71.
std::string final_row(const std::string& text, const std::string& dollars) {
    return row_of({{10, text}, {59 + 13 - static_cast<int>(dollars.size()), dollars}});
}

// The line under a question: "DIFFERENCE" and its amount under the total.
std::string difference_row(const std::string& dollars) {
    return row_of({{13, "DIFFERENCE"}, {38 - static_cast<int>(dollars.size()), dollars}});
}

// The statement of 1/20/88 shows 407.00: the deposit cleared, the phone
// bill of 36.00 too, though the user answers "N" to it. The check dated
// after the statement is never asked; the undated cleared one counts.
TEST(StatementReconcile, TheDifferenceTheFinderAndTheMonthWrittenBack) {
    StatementRig m;
    m.reconcile("1/20/88<Enter>407<Enter>YN<Enter>1<Enter><Enter>");
    // The questions after the range.
    const int balance_question = m.first_wait_showing("ENDING BALANCE  [NONE]? ");
    ASSERT_GE(balance_question, 0);
    EXPECT_EQ(dump_row(m.screen(balance_question), 12),
              row_of({{26, "ENTER THE STATEMENT DATE  [ 1/31/88]? 1/20/88"}}));
    EXPECT_EQ(dump_row(m.screen(balance_question), 14),
              row_of({{26, "ENTER THE STATEMENT'S ENDING BALANCE  [NONE]? "}}));
    // Each question with the difference under it: 407 - 400, then 407 - 450.
    const int deposit = m.first_wait_showing("HAS THIS DEPOSIT CLEARED (Q=QUIT)  [Y]? ");
    ASSERT_GE(deposit, 0);
    EXPECT_EQ(dump_row(m.screen(deposit), 4), row_of({{1, transaction_line(2, kJanuary[1])}}));
    EXPECT_EQ(dump_row(m.screen(deposit), 6),
              row_of({{37, "HAS THIS DEPOSIT CLEARED (Q=QUIT)  [Y]? "}}));
    EXPECT_EQ(dump_row(m.screen(deposit), 7), difference_row("$7.00"));
    const int phone = m.first_wait_showing("HAS THIS CHECK CLEARED");
    ASSERT_GE(phone, 0);
    EXPECT_EQ(dump_row(m.screen(phone), 6),
              row_of({{37, "HAS THIS DEPOSIT CLEARED (Q=QUIT)  [Y]? Y"}}));
    EXPECT_EQ(dump_row(m.screen(phone), 9), row_of({{1, transaction_line(3, kJanuary[2])}}));
    EXPECT_EQ(dump_row(m.screen(phone), 12), difference_row("-$43.00"));
    EXPECT_FALSE(m.ever_shown("AFTER THE STATEMENT"));
    // The final screen: 500 - 100 + 50 - 7, the statement and what is left.
    const int offer = m.first_wait_showing("LOOK FOR WHAT EXPLAINS THE DIFFERENCE  [Y]? ");
    ASSERT_GE(offer, 0);
    const std::string& final_screen = m.screen(offer);
    EXPECT_EQ(dump_row(final_screen, 5),
              final_row("THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:  ", "$443.00"));
    EXPECT_EQ(dump_row(final_screen, 6), final_row("THE STATEMENT SHOWS:", "$407.00"));
    EXPECT_EQ(dump_row(final_screen, 7), final_row("DIFFERENCE:", "-$36.00"));
    EXPECT_EQ(dump_row(final_screen, 25),
              row_of({{10, "LOOK FOR WHAT EXPLAINS THE DIFFERENCE  [Y]? "}}));
    // The finder's list: the phone bill, not cleared yet.
    const int list = m.first_wait_showing("MARK WHICH AS CLEARED  [NONE]? ");
    ASSERT_GE(list, 0);
    const std::string& found = m.screen(list);
    EXPECT_EQ(dump_row(found, 1), row_of({{1, "WHAT MAY EXPLAIN THE DIFFERENCE OF -$36.00"}}));
    EXPECT_EQ(dump_row(found, 3), row_of({{1, "  1  NOT CLEARED YET"}}));
    EXPECT_EQ(dump_row(found, 4), row_of({{1, "01.88 " + transaction_line(3, kJanuary[2])}}));
    EXPECT_EQ(dump_row(found, 5), std::string(80, ' '));
    // Marked: the balance and the difference at row 24.
    const int marked = m.first_wait_showing("MARKED CLEARED.");
    ASSERT_GE(marked, 0);
    EXPECT_EQ(dump_row(m.screen(marked), 24),
              row_of({{10, "MARKED CLEARED.  BALANCE      $407.00  DIFFERENCE        $0.00"}}));
    // Back at the final screen: nothing left, so no finder; the adjustments.
    EXPECT_EQ(m.row(5), final_row("THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:  ", "$407.00"));
    EXPECT_EQ(m.row(7), final_row("DIFFERENCE:", "$0.00"));
    EXPECT_EQ(m.row(25), row_of({{10, "ENTER ANY ADJUSTMENT  [QUIT]? "}}));
    // The month written by the pass, then again by the marking.
    std::vector<Transaction> january = kJanuary;
    january[1].cleared = 'x';
    january[2].cleared = 'x';
    EXPECT_EQ(m.january(), january);
    EXPECT_EQ(m.logged.written, (std::vector<std::string>{"T01.88", "T01.88"}));
}

// An adjustment row: the adjustment, the balance and the difference, each
// in 16 columns from column 22.
std::string adjustment_row(const std::string& adjustment, const std::string& balance,
                           const std::string& difference) {
    const auto at = [](int end, const std::string& text) {
        return std::pair<int, std::string>{end - static_cast<int>(text.size()) + 1, text};
    };
    return row_of({at(37, adjustment), at(53, balance), at(69, difference)});
}

TEST(StatementReconcile, AdjustmentsShowTheDifferenceAndOfferTheFinderAgain) {
    StatementRig m;
    // The statement of the month's last day shows 388.25; every question
    // answered "Y" leaves 387.00. The finder declined; 1.50 leaves -0.25
    // and offers it again, declined; -0.25 leaves nothing.
    m.reconcile("<Enter>388.25<Enter>YYYN1.50<Enter>N-.25<Enter>");
    EXPECT_TRUE(m.ever_shown("AFTER THE STATEMENT"));
    EXPECT_EQ(m.row(5), final_row("THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:  ", "$387.00"));
    EXPECT_EQ(m.row(6), final_row("THE STATEMENT SHOWS:", "$388.25"));
    EXPECT_EQ(m.row(7), final_row("DIFFERENCE:", "$1.25"));
    EXPECT_EQ(m.row(9), row_of({{30, "ADJUSTMENT       BALANCE      DIFFERENCE"}}));
    EXPECT_EQ(m.row(10), adjustment_row("1.50", "388.50", "-0.25"));
    EXPECT_EQ(m.row(11), adjustment_row("-0.25", "388.25", "0.00"));
    EXPECT_EQ(m.row(25), row_of({{10, "ENTER ANY ADJUSTMENT  [QUIT]? "}}));
    const int again = m.first_wait_showing("388.50");
    ASSERT_GE(again, 0);
    EXPECT_EQ(dump_row(m.screen(again), 25),
              row_of({{10, "LOOK FOR WHAT EXPLAINS THE DIFFERENCE  [Y]? "}}));
    // Nothing else was written than the pass's month.
    EXPECT_EQ(m.logged.written, std::vector<std::string>{"T01.88"});
}

TEST(StatementReconcile, EnterAtTheBalanceKeepsTheReconcileAsItWas) {
    StatementRig m;
    // Without a balance the date given is not used either: every
    // transaction is asked as before, nothing shows a difference and no
    // finder is offered.
    m.reconcile("1/20/88<Enter><Enter>YNN1<Enter>");
    EXPECT_TRUE(m.ever_shown("AFTER THE STATEMENT"));
    EXPECT_FALSE(m.ever_shown("DIFFERENCE"));
    EXPECT_FALSE(m.ever_shown("STATEMENT SHOWS"));
    EXPECT_EQ(m.row(5), final_row("THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:  ", "$443.00"));
    EXPECT_EQ(m.row(6), std::string(80, ' '));
    EXPECT_EQ(m.row(7), row_of({{30, "ADJUSTMENT       BALANCE"}}));
    EXPECT_EQ(m.row(8), row_of({{34, "1.00          444.00"}}));
    EXPECT_EQ(m.row(25), row_of({{10, "ENTER ANY ADJUSTMENT  [QUIT]? "}}));
}

TEST(StatementReconcile, TheEndingBalanceTakesThousandsCommas) {
    StatementRig m;
    m.reconcile("1/20/88<Enter>1,407.00<Enter>");
    const int deposit = m.first_wait_showing("HAS THIS DEPOSIT CLEARED (Q=QUIT)  [Y]? ");
    ASSERT_GE(deposit, 0);
    EXPECT_EQ(dump_row(m.screen(deposit), 7), difference_row("$1,007.00"));
}

TEST(StatementReconcile, AnswersThatAreNotTakenAreAskedAgain) {
    struct Case {
        const char* keys;
        const char* message;
    };
    const Case cases[] = {
        {"12/31/87<Enter>", "THE STATEMENT DATE IS BEFORE THE START MONTH - REENTER"},
        {"<Enter>ABC<Enter>", "THE BALANCE MUST BE AN AMOUNT - REENTER"},
        {"<Enter>1,23.45<Enter>", "THE BALANCE MUST BE AN AMOUNT - REENTER"},
        {"<Enter>450 DOLLARS<Enter>", "THE BALANCE MUST BE AN AMOUNT - REENTER"},
        {"<Enter>1,000,000,000,000<Enter>", "THE BALANCE MUST BE BELOW 1,000,000,000,000.00 - REENTER"},
        {"<Enter>1e12<Enter>", "THE BALANCE MUST BE BELOW 1,000,000,000,000.00 - REENTER"},
    };
    for (const Case& c : cases) {
        StatementRig m;
        m.reconcile(c.keys);
        const std::string last = m.screens.back();
        const auto message = last.find(c.message);
        ASSERT_NE(message, std::string::npos) << c.keys;
        const char* again = std::string(c.message).find("DATE") != std::string::npos
                                ? "ENTER THE STATEMENT DATE  [ 1/31/88]? "
                                : "ENTER THE STATEMENT'S ENDING BALANCE  [NONE]? ";
        EXPECT_GT(last.rfind(again), message) << c.keys;
        EXPECT_FALSE(m.ever_shown("THE STARTING BALANCE")) << c.keys;
    }
}

TEST(StatementReconcile, TheFinderPagesAndSaysWhenNothingExplainsTheDifference) {
    // Thirty uncleared checks of 5.00 and a statement that shows one of
    // them: thirty entries, the screen pausing as the listings pause; "Q"
    // there ends the list and the marking is asked.
    StatementRig m;
    std::vector<Transaction> month;
    for (int i = 1; i <= 30; ++i)
        month.push_back(txn(5, 61, 12, "CHECK " + std::to_string(i), 0, i, 4020, ' '));
    m.put_month(month);
    m.reconcile("<Enter>495<Enter>" + std::string(30, 'N') + "<Enter>Q");
    const int pause = m.first_wait_showing("ENTER 'Q' TO QUIT OR ANY KEY TO CONTINUE");
    ASSERT_GE(pause, 0);
    EXPECT_NE(m.screen(pause).find(" 10  NOT CLEARED YET"), std::string::npos);
    EXPECT_EQ(m.screen(pause).find(" 11  NOT CLEARED YET"), std::string::npos);
    EXPECT_EQ(m.row(25), row_of({{10, "MARK WHICH AS CLEARED  [NONE]? "}}));
    EXPECT_FALSE(m.ever_shown(" 30  NOT CLEARED YET"));

    // A difference of a cent that nothing explains.
    StatementRig none;
    none.reconcile("<Enter>386.99<Enter>YYY<Enter>");
    EXPECT_TRUE(none.ever_shown("WHAT MAY EXPLAIN THE DIFFERENCE OF -$0.01"));
    EXPECT_EQ(none.row(3), row_of({{1, "NOTHING FOUND THAT EXPLAINS THE DIFFERENCE"}}));
    EXPECT_EQ(none.row(25), row_of({{10, "PRESS ANY KEY TO CONTINUE "}}));
}

TEST(StatementReconcile, TheFinderListGoesToTheOutputSelected) {
    StatementRig m;
    // F7 twice: ACTLIST. The pass writes the transactions it asks, then
    // the finder its list.
    m.run(std::string("<F7><F7>1N61") + "1<Enter>1988" + "1<Enter>1988" +
              "1/20/88<Enter>407<Enter>YN<Enter><Enter>",
          " 5");
    const std::string list =
        "WHAT MAY EXPLAIN THE DIFFERENCE OF -$36.00\r\n\r\n"
        "  1  NOT CLEARED YET\r\n"
        "01.88 " +
        transaction_line(3, kJanuary[2]) + "\r\n\r\n";
    EXPECT_EQ(m.files.get("ACTLIST"), transaction_line(2, kJanuary[1]) + "\r\n" +
                                          transaction_line(3, kJanuary[2]) + "\r\n\r\n" + list);
    // Enter at the marking: nothing marked, only the pass's month written.
    EXPECT_EQ(m.january()[2].cleared, ' ');

    // F7 three times: 123.PRN, one record for each transaction of an
    // entry, with its number, reason and month before the transaction's
    // record, and the closing texts as records.
    StatementRig s;
    s.run(std::string("<F7><F7><F7>1N61") + "1<Enter>1988" + "1<Enter>1988" +
              "1/20/88<Enter>407<Enter>YN<Enter><Enter>",
          " 5");
    const std::string records = s.files.get("123.PRN");
    EXPECT_NE(records.find("\r\n\r\n1,\"NOT CLEARED YET\",\"01.88\",3,36,61,"), std::string::npos)
        << records;
}

TEST(StatementReconcile, OnlyWhatIsNotClearedYetIsMarked) {
    // The phone bill was cleared by mistake: the statement of 1/20/88 shows
    // 443.00, 36.00 more than the cleared balance.
    StatementRig m;
    std::vector<Transaction> month = kJanuary;
    month[2].cleared = 'x';
    m.put_month(month);
    m.reconcile("1/20/88<Enter>443<Enter>Y<Enter>5<Enter>");
    EXPECT_EQ(m.row(3), row_of({{1, "  1  CLEARED BY MISTAKE?"}}));
    EXPECT_EQ(m.row(4), row_of({{1, "01.88 " + transaction_line(3, month[2])}}));
    // A number outside the list.
    EXPECT_EQ(m.row(24), row_of({{10, "ENTER A NUMBER OF THE LIST, 1 TO 1"}}));
    EXPECT_EQ(m.terminal.beeps(), 1);
    EXPECT_EQ(m.row(25), row_of({{10, "MARK WHICH AS CLEARED  [NONE]? "}}));
    // The entry itself: nothing to mark, nothing written but the pass's month.
    StatementRig again;
    again.put_month(month);
    again.reconcile("1/20/88<Enter>443<Enter>Y<Enter>1<Enter>");
    EXPECT_EQ(again.row(24), row_of({{10, "NOTHING TO MARK: CLEARED ALREADY"}}));
    EXPECT_EQ(again.logged.written, std::vector<std::string>{"T01.88"});
}

TEST(StatementReconcile, TheFinderLooksNoFurtherThanThePassWent) {
    // "Q" in January: February's cleared check was never counted, so it is
    // no explanation of the 36.00 the statement shows more.
    StatementRig m;
    AccountTable a = read_accounts(m.files.get("A01.88"), "A01.88");
    m.files.put("A02.88", account_file_bytes(a));
    TransactionTable february(320);
    february.append(txn(36, 61, 13, "FEBRUARY", 0, 1005, 4050, 'x'));
    m.files.put("T02.88", transaction_file_bytes(february));
    m.run(std::string("1N61") + "1<Enter>1988" + "2<Enter>1988" + "<Enter>436<Enter>Q<Enter>",
          " 5");
    EXPECT_TRUE(m.ever_shown("WHAT MAY EXPLAIN THE DIFFERENCE OF $36.00"));
    EXPECT_FALSE(m.ever_shown("FEBRUARY"));
    EXPECT_EQ(m.row(3), row_of({{1, "NOTHING FOUND THAT EXPLAINS THE DIFFERENCE"}}));
}

}  // namespace
}  // namespace tw

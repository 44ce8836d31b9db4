// Main-menu selection 5, the checkbook analysis: the choice and the
// instructions, the bank account and the range, the reconcile and verify
// passes, the months written back, the final balance and the adjustments.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/files/month_files.h"
#include "listings/listing_rig.h"
#include "support/accounting_rig.h"
#include "support/disk_fault.h"
#include "tally/listings/transaction_line.h"

namespace tw {
namespace {

using test::AccountingRig;
using test::dump_row;
using test::row_of;
using test::txn;

// January 1988: account 61 opens with 500.00; a check of 100.00 already
// cleared, an uncleared deposit of 50.00 and a transaction from the
// account to itself.
const std::vector<Transaction> kJanuary = {
    txn(100, 61, 12, "CHECK ONE", 0, 1001, 4018, 'x'),
    txn(50, 2, 61, "DEPOSIT", 0, 0, 4020, ' '),
    txn(30, 61, 61, "TO ITSELF", 0, 0, 4020, ' '),
};

struct AnalysisRig : AccountingRig {
    AnalysisRig() { put_accounts(1, 1988, 500); }

    void put_accounts(int month, int year, double opening_of_61) {
        AccountTable a = read_accounts(test::september_1988_account_bytes(), "A09.88");
        a.at(61).opening = opening_of_61;
        files.put(bare_account_file_name(month, year), account_file_bytes(a));
    }
    void put_transactions(int month, int year, const std::vector<Transaction>& month_txns) {
        TransactionTable table(320);
        for (const Transaction& r : month_txns) table.append(r);
        files.put(bare_transaction_file_name(month, year), transaction_file_bytes(table));
    }
    std::vector<Transaction> transactions_of(int month, int year) {
        const std::string name = bare_transaction_file_name(month, year);
        const Loaded<TransactionTable> l = read_transactions(files.get(name), name, 320);
        return {l.table.begin(), l.table.end()};
    }

    // Selection 5 and the keys.
    void analyse(std::string_view keys) { run(keys, " 5"); }

    std::string last_screen() const { return screens.empty() ? "" : screens.back(); }
    std::string row(int r) const { return dump_row(last_screen(), r); }
    bool shown(std::string_view text) const { return ever_shown(text); }
    // The most times the text stood on one screen.
    int count_shown(std::string_view text) const {
        int most = 0;
        for (const std::string& screen : screens) {
            int here = 0;
            for (auto at = screen.find(text); at != std::string::npos;
                 at = screen.find(text, at + 1))
                ++here;
            most = std::max(most, here);
        }
        return most;
    }
};

// The line of the final balance, the balance with "$$#######,.##".
std::string final_balance_row(const std::string& dollars) {
    return row_of({{10, "THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:  " +
                            std::string(13 - dollars.size(), ' ') + dollars}});
}

// The row under a transaction: the double rule at column 11, "TOTAL" and
// the running balance ("$$#########,.##"), then, from column 47, the
// verify question and its answer. The rule is seven characters 205 of the
// display's set (three bytes each in the screen dump).
std::string total_row(const std::string& dollars, const std::string& verify_answer = "",
                      bool verify = false) {
    std::string row = std::string(10, ' ') + "\u2550\u2550\u2550\u2550\u2550\u2550\u2550" +
                      "TOTAL" + std::string(15 - dollars.size(), ' ') + dollars;
    int columns = 37;
    if (verify) {
        const std::string tail = std::string(9, ' ') + "CONTINUE  [Y]? " + verify_answer;
        row += tail;
        columns += static_cast<int>(tail.size());
    }
    return row + std::string(static_cast<std::size_t>(80 - columns), ' ');
}

// Reconcile account 61 over January 1988, without instructions.
constexpr std::string_view kReconcile61 =
    "1N61"
    "1<Enter>1988"
    "1<Enter>1988"
    "<Enter><Enter>";
constexpr std::string_view kVerify61 =
    "2N61"
    "1<Enter>1988"
    "1<Enter>1988";

TEST(Reconcile, CountsTheClearedAndMarksTheAnsweredOnes) {
    AnalysisRig m;
    m.put_transactions(1, 1988, kJanuary);
    m.put_transactions(2, 1988,
                       {txn(25, 61, 13, "CLEARED IN FEBRUARY", 0, 1002, 4050, 'x'),
                        txn(10, 61, 14, "NOT YET CLEARED", 0, 1003, 4051, ' ')});
    const std::string february = m.files.get("T02.88");
    int question = -1;
    m.on_wait = [&](const HeadlessTerminal& h) {
        if (question < 0 && h.dump().find("HAS THIS DEPOSIT CLEARED") != std::string::npos)
            question = static_cast<int>(m.screens.size()) - 1;
    };
    m.analyse(
        "1N61"
        "1<Enter>1988"
        "2<Enter>1988"
        "<Enter><Enter>"
        "<Enter>N");
    ASSERT_GE(question, 0);
    const std::string& asked = m.screens[static_cast<std::size_t>(question)];
    // The starting balance, the deposit with the total of the check already
    // cleared, and the question.
    EXPECT_EQ(dump_row(asked, 2), row_of({{12, "THE STARTING BALANCE IS     500.00"}}));
    EXPECT_EQ(dump_row(asked, 4), row_of({{1, transaction_line(2, kJanuary[1])}}));
    EXPECT_EQ(dump_row(asked, 5), total_row("$400.00"));
    EXPECT_EQ(dump_row(asked, 6), row_of({{37, "HAS THIS DEPOSIT CLEARED (Q=QUIT)  [Y]? "}}));
    // Enter stands for "Y" and is shown as one; then February's uncleared
    // check is asked. Never the transaction to itself.
    const int next = m.first_wait_showing("HAS THIS CHECK CLEARED");
    ASSERT_GE(next, 0);
    EXPECT_EQ(dump_row(m.screens[static_cast<std::size_t>(next)], 6),
              row_of({{37, "HAS THIS DEPOSIT CLEARED (Q=QUIT)  [Y]? Y"}}));
    EXPECT_EQ(m.count_shown("CLEARED (Q=QUIT)"), 2);
    EXPECT_FALSE(m.shown("TO ITSELF"));
    // The final balance: 500 - 100 + 50 - 25.
    EXPECT_EQ(m.row(5), final_balance_row("$425.00"));
    EXPECT_EQ(m.row(25), row_of({{10, "ENTER ANY ADJUSTMENT  [QUIT]? "}}));
    // The deposit is cleared on both sides (its other account is an asset
    // account); only January was written, and nothing else.
    std::vector<Transaction> january = kJanuary;
    january[1].cleared = 'x';
    EXPECT_EQ(m.transactions_of(1, 1988), january);
    EXPECT_EQ(m.logged.written, std::vector<std::string>{"T01.88"});
    EXPECT_EQ(m.files.get("T02.88"), february);
}

TEST(Reconcile, TheClearedFlagFollowsTheSides) {
    struct Case {
        Transaction r;
        int account;
        char after;
    };
    const Case cases[] = {
        // Between two bank accounts each side is marked by itself.
        {txn(20, 61, 62, "TRANSFER", 0, 0, 4020, ' '), 62, 'o'},
        {txn(20, 61, 62, "TRANSFER", 0, 0, 4020, 'o'), 61, 'x'},
        {txn(20, 61, 62, "TRANSFER", 0, 0, 4020, ' '), 61, 'i'},
        {txn(20, 61, 62, "TRANSFER", 0, 0, 4020, 'i'), 62, 'x'},
        // With an asset account on the other side: cleared at once.
        {txn(20, 61, 12, "CHECK", 0, 7, 4020, ' '), 61, 'x'},
        {txn(20, 61, 12, "CHECK", 0, 7, 4020, 'o'), 61, 'x'},
        {txn(20, 3, 62, "DEPOSIT", 0, 0, 4020, 'i'), 62, 'x'},
    };
    for (const Case& c : cases) {
        AnalysisRig m;
        m.put_accounts(1, 1988, 0);
        m.put_transactions(1, 1988, {c.r});
        m.analyse("1N" + std::to_string(c.account) +
                  "1<Enter>1988"
                  "1<Enter>1988"
                  "<Enter><Enter>"
                  "<Enter>");
        ASSERT_EQ(m.transactions_of(1, 1988).size(), 1u);
        EXPECT_EQ(m.transactions_of(1, 1988)[0].cleared, c.after)
            << c.r.cleared << " " << c.account;
    }
    // Already cleared on the account's side: counted, not asked.
    AnalysisRig done;
    done.put_accounts(1, 1988, 0);
    done.put_transactions(1, 1988, {txn(20, 61, 62, "TRANSFER", 0, 0, 4020, 'o')});
    done.analyse(
        "1N62"
        "1<Enter>1988"
        "1<Enter>1988"
        "<Enter><Enter>");
    EXPECT_FALSE(done.shown("CLEARED (Q=QUIT)"));
    EXPECT_EQ(done.row(5), final_balance_row("-$105.40"));  // -125.40 + 20
    EXPECT_TRUE(done.logged.written.empty());
}

TEST(Reconcile, NoLeavesItUnclearedAndQuitStillSavesTheMonth) {
    const std::vector<Transaction> month = {
        txn(40, 61, 12, "FIRST CHECK", 0, 1, 4018, ' '),
        txn(60, 61, 13, "SECOND CHECK", 0, 2, 4019, ' '),
        txn(70, 61, 14, "THIRD CHECK", 0, 3, 4020, ' '),
    };
    // "N": nothing changed, nothing written, out of the total; the next
    // reconciliation asks again.
    AnalysisRig n;
    n.put_transactions(1, 1988, month);
    const std::string before = n.files.get("T01.88");
    n.analyse(std::string(kReconcile61) + "NNN");
    EXPECT_EQ(n.row(5), final_balance_row("$500.00"));
    EXPECT_EQ(n.files.get("T01.88"), before);
    EXPECT_TRUE(n.logged.written.empty());
    // "Y" then "Q": the month is written with the one answer, the later
    // months are not read, and the balance counts the cleared check.
    AnalysisRig q;
    q.put_transactions(1, 1988, month);
    q.put_transactions(2, 1988, {});
    q.analyse(
        "1N61"
        "1<Enter>1988"
        "2<Enter>1988"
        "<Enter><Enter>"
        "yq");
    EXPECT_EQ(q.count_shown("CLEARED (Q=QUIT)"), 2);
    EXPECT_EQ(q.row(5), final_balance_row("$460.00"));
    const std::vector<Transaction> after = q.transactions_of(1, 1988);
    EXPECT_EQ(after[0].cleared, 'x');
    EXPECT_EQ(after[1].cleared, ' ');
    EXPECT_EQ(after[2].cleared, ' ');
    EXPECT_EQ(q.logged.written, std::vector<std::string>{"T01.88"});
    EXPECT_EQ(std::count(q.logged.read_log.begin(), q.logged.read_log.end(), "T02.88"), 0);
}

TEST(Reconcile, ALongMonthScrollsOnToItsEnd) {
    std::vector<Transaction> month;
    for (int i = 1; i <= 30; ++i)
        month.push_back(txn(i, 61, 12, "CHECK " + std::to_string(i), 0, i, 4018));
    AnalysisRig m;
    m.put_transactions(1, 1988, month);
    m.analyse(std::string(kReconcile61) + std::string(29, 'n') + "y");
    const int last = m.first_wait_showing("CHECK 30");
    ASSERT_GE(last, 0);
    const std::string& s = m.screens[static_cast<std::size_t>(last)];
    EXPECT_EQ(dump_row(s, 25), row_of({{37, "HAS THIS CHECK CLEARED (Q=QUIT)  [Y]? "}}));
    EXPECT_NE(dump_row(s, 23).find("CHECK 30"), std::string::npos);
    EXPECT_EQ(m.row(5), final_balance_row("$470.00"));
    EXPECT_EQ(m.transactions_of(1, 1988).back().cleared, 'x');
    EXPECT_EQ(m.transactions_of(1, 1988)[0].cleared, ' ');
}

TEST(Reconcile, AFailedSaveIsOfferedAgainAndNLeavesTheMonthAsItWas) {
    constexpr std::string_view kQuestion = "DO YOU WANT TO SAVE YOUR RECONCILE DATA?  [Y]";
    for (const test::DiskFault fault : {test::DiskFault::Full, test::DiskFault::ReadOnly}) {
        SCOPED_TRACE(test::fault_name(fault));
        // "Y" after the fault is gone writes the flags; the pass goes on.
        AnalysisRig m;
        m.put_transactions(1, 1988, kJanuary);
        test::FaultRemovedAtSecondTry disk(m.files, fault, std::string(kQuestion));
        m.on_wait = [&](const HeadlessTerminal&) { disk.at_wait(m.terminal); };
        m.analyse(std::string(kReconcile61) + "Y");
        EXPECT_EQ(disk.asked(), 2);
        EXPECT_EQ(m.shown("DISK WRITE PROTECTED!"), fault == test::DiskFault::ReadOnly);
        EXPECT_FALSE(m.shown("PROGRAM TERMINATING"));
        EXPECT_EQ(m.transactions_of(1, 1988)[1].cleared, 'x');
        EXPECT_EQ(m.row(5), final_balance_row("$450.00"));
    }
    // "N": the month stays as it was, and the pass still ends with its
    // balance.
    AnalysisRig m;
    m.put_transactions(1, 1988, kJanuary);
    const std::string before = m.files.get("T01.88");
    m.files.read_only = true;
    m.analyse(std::string(kReconcile61) + "Y N");
    EXPECT_TRUE(m.shown("DISK WRITE PROTECTED!    UNPROTECT AND PRESS ANY KEY TO CONTINUE"));
    EXPECT_TRUE(m.shown(kQuestion));
    EXPECT_FALSE(m.shown("PROGRAM TERMINATING"));
    EXPECT_EQ(m.files.get("T01.88"), before);
    EXPECT_TRUE(m.logged.written.empty());
    EXPECT_EQ(m.row(5), final_balance_row("$450.00"));
}

TEST(Reconcile, AMonthOverTheLimitKeepsItsLaterRecords) {
    ProgramParameters two = test::default_parameters();
    two.slot(28) = 2;
    AnalysisRig m;
    m.install_control(two);
    std::vector<Transaction> month = kJanuary;
    month.push_back(txn(5, 61, 1, "PAST THE LIMIT", 0, 0, 4021, ' '));
    m.put_transactions(1, 1988, month);
    // The over-limit warning takes a key; the deposit is answered.
    m.analyse(std::string(kReconcile61) + " Y");
    month[1].cleared = 'x';
    EXPECT_EQ(m.transactions_of(1, 1988), month);
}

TEST(Verify, ShowsTheRunningBalanceAndChangesNothing) {
    AnalysisRig m;
    m.put_transactions(1, 1988, kJanuary);
    m.put_transactions(2, 1988, {txn(25, 61, 13, "FEBRUARY CHECK", 0, 1002, 4050, ' ')});
    m.analyse(
        "2N61"
        "1<Enter>1988"
        "2<Enter>1988"
        "<Enter>y<Enter>");
    // Each transaction of the account, with the balance after it; Enter is
    // shown as "Y" at column 62.
    const int first = m.first_wait_showing("CONTINUE  [Y]? ");
    ASSERT_GE(first, 0);
    const std::string& s = m.screens[static_cast<std::size_t>(first)];
    EXPECT_EQ(dump_row(s, 4), row_of({{1, transaction_line(1, kJanuary[0])}}));
    EXPECT_EQ(dump_row(s, 5), total_row("$400.00", "", true));
    const int second = m.first_wait_showing("$450.00");
    ASSERT_GE(second, 0);
    EXPECT_EQ(dump_row(m.screens[static_cast<std::size_t>(second)], 5),
              total_row("$400.00", "Y", true));
    EXPECT_TRUE(m.shown("TOTAL        $425.00"));
    EXPECT_FALSE(m.shown("TO ITSELF"));
    EXPECT_EQ(m.row(5), final_balance_row("$425.00"));
    EXPECT_TRUE(m.logged.written.empty());
    // "N", "n", "Q" or "q" end the pass at once.
    for (const char* stop : {"N", "n", "Q", "q"}) {
        AnalysisRig e;
        e.put_transactions(1, 1988, kJanuary);
        e.analyse(std::string(kVerify61) + stop);
        EXPECT_EQ(e.row(5), final_balance_row("$400.00")) << stop;
    }
}

// An adjustment takes thousands commas; one that is no amount, or of ten
// million or more, is said on the input row and asked again.
TEST(Adjustments, ThousandsCommasAndRefusedAnswers) {
    AnalysisRig m;
    m.put_transactions(1, 1988, kJanuary);
    m.analyse(std::string(kReconcile61) +
              "Y"
              "1,000<Enter>1,00<Enter><Enter>10000000<Enter><Enter>");
    EXPECT_EQ(m.row(8), row_of({{30, "1,000.00        1,450.00"}}));
    EXPECT_EQ(m.row(9), std::string(80, ' '));
    EXPECT_TRUE(m.shown("ENTER THE AMOUNT AS 1234.56 OR 1,234.56  PRESS RETURN"));
    EXPECT_TRUE(m.shown("AMOUNT MUST BE LESS THAN 10,000,000.00  PRESS RETURN"));
    EXPECT_EQ(m.row(25), row_of({{10, "ENTER ANY ADJUSTMENT  [QUIT]? "}}));
}

TEST(Adjustments, EachIsAddedAndShownBelowTheLast) {
    AnalysisRig m;
    m.put_transactions(1, 1988, kJanuary);
    m.analyse(std::string(kReconcile61) +
              "Y"
              "-12.50<Enter>3.10<Enter>");
    EXPECT_EQ(m.row(5), final_balance_row("$450.00"));
    EXPECT_EQ(m.row(7), row_of({{30, "ADJUSTMENT       BALANCE"}}));
    EXPECT_EQ(m.row(8), row_of({{32, "-12.50          437.50"}}));
    EXPECT_EQ(m.row(9), row_of({{34, "3.10          440.60"}}));
    EXPECT_EQ(m.row(25), row_of({{10, "ENTER ANY ADJUSTMENT  [QUIT]? "}}));

    // From the 17th on, each stands on row 24 over the one before.
    AnalysisRig many;
    many.put_transactions(1, 1988, kJanuary);
    std::string keys = std::string(kReconcile61) + "Y";
    for (int i = 1; i <= 18; ++i) keys += "1<Enter>";
    // An empty answer ends: the main menu is back, with the working month
    // as it was.
    many.analyse(keys + "<Enter>1");
    const int last = many.first_wait_showing("468.00");
    ASSERT_GE(last, 0);
    const std::string& s = many.screens[static_cast<std::size_t>(last)];
    EXPECT_EQ(dump_row(s, 23), row_of({{34, "1.00          466.00"}}));
    EXPECT_EQ(dump_row(s, 24), row_of({{34, "1.00          468.00"}}));
    EXPECT_TRUE(many.shown("DO YOU WANT THE FILES FOR September 1988"));
}

TEST(CheckbookAnalysis, TheChoiceAndTheInstructions) {
    // Enter or 0 go back to the main menu, another number asks again.
    for (const char* keys : {"<Enter>", "0", "q", "4"}) {
        AnalysisRig m;
        m.analyse(keys);
        const bool menu = m.row(18).find("ENTER SELECTION") != std::string::npos;
        EXPECT_EQ(menu, std::string(keys) != "4") << keys;
        EXPECT_EQ(m.last_screen().find("RECONCILE A CHECK STATEMENT") != std::string::npos, !menu)
            << keys;
    }
    // The instructions of each analysis, then its question; "N" goes back
    // to the main menu.
    AnalysisRig r;
    r.analyse("1Y");
    EXPECT_EQ(r.row(5).substr(8, 28), "RECONCILING A BANK STATEMENT");
    EXPECT_EQ(r.row(21), row_of({{20, "DO YOU WANT TO RECONCILE A CHECK STATEMENT  [Y]? "}}));
    AnalysisRig v;
    v.analyse("2YN");
    EXPECT_TRUE(v.shown("VERIFYING THE CHECKBOOK ARITHMETIC"));
    EXPECT_TRUE(v.shown("DO YOU WANT TO VERIFY CHECKBOOK ARITHMETIC  [Y]? "));
    EXPECT_NE(v.row(18).find("ENTER SELECTION"), std::string::npos);
    // Going on after the instructions asks for the account.
    AnalysisRig y;
    y.analyse("1Y<Enter>");
    EXPECT_EQ(y.row(2), row_of({{26, "ENTER ACCOUNT NUMBER? "}}));
}

TEST(CheckbookAnalysis, OnlyABankAccountIsTaken) {
    for (const char* refused : {"5<Enter>", "<Enter>", "76"}) {
        AnalysisRig m;
        m.analyse(std::string("1N") + refused + " ");
        EXPECT_TRUE(m.shown("THE ACCOUNT NUMBER MUST BE A BANK ACCOUNT NUMBER  61-75")) << refused;
        EXPECT_EQ(m.last_screen().find("ENTER THE START MONTH"), std::string::npos) << refused;
        const std::size_t again = m.last_screen().rfind("ENTER ACCOUNT NUMBER? ");
        EXPECT_GT(again, m.last_screen().find("61-75")) << refused;
    }
}

TEST(CheckbookAnalysis, MissingMonthFiles) {
    // A missing start month ends the analysis after its message.
    for (const char* missing : {"T01.88", "A01.88"}) {
        AnalysisRig m;
        m.put_transactions(1, 1988, kJanuary);
        m.files.remove(missing, Where::Unknown);
        m.analyse(std::string(kReconcile61) + " ");
        EXPECT_TRUE(m.shown(std::string("FILE '") + missing + "' IS MISSING")) << missing;
        EXPECT_FALSE(m.shown("THE STARTING BALANCE IS")) << missing;
        EXPECT_NE(m.row(18).find("ENTER SELECTION"), std::string::npos) << missing;
    }
    // A damaged start month: its damage shown, and the analysis ends.
    AnalysisRig d;
    d.put_transactions(1, 1988, kJanuary);
    d.files.put("T01.88", "3\r\n100,61,12,4018,\"CHECK ONE\",0,1001,\"x\"\r\n");
    d.analyse(std::string(kReconcile61) + " ");
    EXPECT_TRUE(d.shown("T01.88"));
    EXPECT_FALSE(d.shown("THE STARTING BALANCE IS"));
    EXPECT_NE(d.row(18).find("ENTER SELECTION"), std::string::npos);
    EXPECT_TRUE(d.logged.written.empty());
    // A later month missing: its message, then the final balance.
    AnalysisRig later;
    later.put_transactions(1, 1988, kJanuary);
    later.analyse(
        "1N61"
        "1<Enter>1988"
        "3<Enter>1988"
        "<Enter><Enter>"
        "Y ");
    EXPECT_TRUE(later.shown("FILE 'T02.88' IS MISSING"));
    EXPECT_EQ(std::count(later.logged.read_log.begin(), later.logged.read_log.end(), "T03.88"), 0);
    EXPECT_EQ(later.row(5), final_balance_row("$450.00"));
}

TEST(CheckbookAnalysis, DirectedOutputGetsTheTransactionsAsked) {
    AnalysisRig m;
    m.put_transactions(1, 1988, kJanuary);
    // F7 twice: ACTLIST.
    m.analyse(std::string("<F7><F7>") + std::string(kReconcile61) + "Y");
    EXPECT_EQ(m.files.get("ACTLIST"), transaction_line(2, kJanuary[1]) + "\r\n\r\n");
    EXPECT_EQ(m.logged.written, (std::vector<std::string>{"T01.88", "ACTLIST"}));
}

}  // namespace
}  // namespace tw

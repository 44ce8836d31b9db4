// The delete command D, and edits and deletes keeping the balances right.
#include "tally/entry/transaction_delete.h"

#include <gtest/gtest.h>

#include <random>

#include "common/files/account.h"
#include "common/files/number_text.h"
#include "common/files/transaction.h"
#include "support/accounting_rig.h"
#include "tally/accounts/posting.h"
#include "tally/entry/transaction_edit.h"

namespace tw {
namespace {

using test::AccountingRig;

// D and E are bound to the real commands; the tests here also type keys such as I, Q and F7, which
// this rig leaves as AccountingRig sets them up.
struct DeleteRig : AccountingRig {
    DeleteRig() {
        command('D') = [](Tally& s) { delete_transaction(s); };
        command('E') = [](Tally& s) { edit_transaction(s); };
    }
};

// The fixture bytes are parsed afresh on each call, so a test can change its copy and still
// compare the rig's balances with the ones the month started from.
AccountTable fixture_accounts() {
    return read_accounts(test::september_1988_account_bytes(), "A09.88");
}

TEST(DeleteTransaction, ThirdOfFiveMovesTheLaterOnesUpAndUndoesItsPosting) {
    DeleteRig rig;
    const auto before = read_transactions(test::september_1988_transaction_bytes(), "T09.88", 320).table;
    rig.run("D3<Enter>Y");
    ASSERT_EQ(rig.t.transactions.count(), 4);
    // Transactions are numbered from 1 and keep their order, so the old numbers 4 and 5 must now
    // answer to 3 and 4.
    EXPECT_EQ(rig.t.transactions.at(3), before.at(4));
    EXPECT_EQ(rig.t.transactions.at(4), before.at(5));
    // Transaction 3 was 82.13 from 61 to 13.
    const AccountTable a = fixture_accounts();
    // A check lowers both of its accounts, so taking it back raises both by 82.13. The expected
    // sum is rounded because adding doubles can leave it a fraction off the cent.
    EXPECT_DOUBLE_EQ(rig.t.accounts.at(61).current, RoundCents(a.at(61).current + 82.13));
    EXPECT_DOUBLE_EQ(rig.t.accounts.at(13).current, RoundCents(a.at(13).current + 82.13));
    EXPECT_TRUE(rig.t.changed);
    // The transaction was shown with the listing's line before the question.
    const int shown = rig.first_wait_showing("DO YOU WANT TO DELETE THIS TRANSACTION  [Y]");
    // The assertion has to stop the test here: a negative index cast to size_t would read far
    // outside the screens.
    ASSERT_GE(shown, 0);
    EXPECT_NE(rig.screens[static_cast<std::size_t>(shown)].find("ELECTRIC BILL"), std::string::npos);
}

TEST(DeleteTransaction, ANumberAboveTheCountTakesTheLast) {
    DeleteRig rig;
    const auto before = read_transactions(test::september_1988_transaction_bytes(), "T09.88", 320).table;
    // The first Enter ends the number 9, and the second takes the question's default, Y. With five
    // transactions in the month, number 5 is the one that goes.
    rig.run("D9<Enter><Enter>");
    ASSERT_EQ(rig.t.transactions.count(), 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(rig.t.transactions.at(i), before.at(i));
    // The last was 12.34 from 61 to 11.
    EXPECT_DOUBLE_EQ(rig.t.accounts.at(11).current, RoundCents(fixture_accounts().at(11).current + 12.34));
}

TEST(DeleteTransaction, AnotherAnswerOrZeroChangesNothing) {
    // Three ways out: N at the question, the number 0, and no number at all. The Q added to each
    // then leaves the program, which is where a changed month would be written.
    for (const char* keys : {"D2<Enter>N", "D0<Enter>", "D<Enter>"}) {
        DeleteRig rig;
        rig.run(std::string(keys) + "Q");
        EXPECT_EQ(rig.t.transactions.count(), 5) << keys;
        EXPECT_FALSE(rig.t.changed) << keys;
        // Q saved nothing: the month files were not written.
        EXPECT_EQ(rig.files.writes("T09.88"), 0) << keys;
        EXPECT_EQ(rig.files.writes("A09.88"), 0) << keys;
    }
}

TEST(DeleteTransaction, ShownOnTheScreenWhateverTheSelection) {
    DeleteRig rig;
    rig.run("<F7>D1<Enter>");  // the printer selected
    // The transaction has to be on the terminal before the user confirms, so the printer selected
    // with F7 must get no job from it.
    EXPECT_NE(rig.terminal.dump().find("GROCERIES"), std::string::npos);
    EXPECT_EQ(rig.printer.jobs(), 0);
    // No count and total of a listing over the status line.
    DeleteRig before;
    // The second rig presses F7 and nothing else, which gives the status line as it looks with the
    // printer selected and no listing shown.
    before.run("<F7>");
    EXPECT_EQ(rig.terminal.row(25), before.terminal.row(25));
}

TEST(DeleteTransaction, ClosedMonthIsRefused) {
    DeleteRig rig;
    std::string accounts = test::september_1988_account_bytes();
    // The last "0" that ends a line of the account file is the closed flag; searching from the end
    // avoids the zeros that end earlier lines.
    accounts.replace(accounts.rfind("0\r\n"), 3, "1\r\n");
    rig.files.put("A09.88", accounts);
    // The space is the key for the closed-period banner's pause. The number typed after it must
    // not delete anything.
    rig.run("D 1<Enter>");
    EXPECT_TRUE(rig.ever_shown("IS CLOSED"));
    EXPECT_EQ(rig.t.transactions.count(), 5);
}

// A range longer than the output area runs its lines down over the frame;
// whatever the answer, the command prompt comes back in a whole frame.
TEST(DeleteTransaction, ALongRangeShownLeavesTheFrameWhole) {
    for (const char* answer : {"N", "Y"}) {
        DeleteRig rig;
        // The file starts with the count, 20, and the records numbered 1 to 20 follow it.
        std::string month = "20\r\n";
        for (int n = 1; n <= 20; ++n)
            month += std::to_string(n) + ",61,12,4277,\"ITEM " + std::to_string(n) + "\",3,0,\" \"\r\n";
        rig.files.put("T09.88", month);
        rig.run(std::string("D1-20<Enter>") + answer);
        ASSERT_FALSE(rig.screens.empty());
        const std::string& after = rig.screens.back();
        // The line character takes several bytes in UTF-8, so the row is built by appending it 80
        // times; the std::string fill constructor repeats a single char.
        std::string rule;
        for (int i = 0; i < 80; ++i) rule += "\u2500";
        EXPECT_EQ(test::dump_row(after, 10), rule) << answer;
        EXPECT_EQ(test::dump_row(after, 11), std::string(80, ' ')) << answer;
        EXPECT_EQ(test::dump_row(after, 12), test::row_of({{20, "ENTER COMMAND? "}})) << answer;
        EXPECT_EQ(test::dump_row(after, 15).substr(0, 22), " A * DISPLAY ACCOUNTS ") << answer;
        // A listing line left over from the range would still hold this text, whether the
        // transactions were kept or deleted.
        EXPECT_EQ(after.find("ITEM 12"), std::string::npos) << answer;
    }
}

// Random inserts, edits of every field and deletes keep every balance
// equal to its opening plus the postings of the transactions left, and
// the difference of rows 76 and 77 as it was.
TEST(EditAndDelete, RandomChangesKeepTheBalancesRight) {
    // The fixed seed lets a failure be repeated with the same build. The standard does not fix the
    // distribution's results, so another library may type other keys.
    std::mt19937 random(20261223);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    DeleteRig rig;
    std::string keys;
    // All keys are built before the program runs, so this count follows what the month will hold
    // at each step. Edits and deletes pick their numbers from it, and a wrong count would aim them
    // at the wrong transaction.
    int count = 5;
    for (int step = 0; step < 60; ++step) {
        const int what = pick(0, 2);
        // At 40 transactions an insert falls through to the delete branch, which keeps the month
        // small. With none left, an edit or a delete types nothing.
        if (what == 0 && count < 40) {
            // A transaction in free form: amount, first and second account.
            char amount[32];
            // The cents are padded to two digits: 45 and 7 give "45.07", where "45.7" would mean
            // 70 cents.
            std::snprintf(amount, sizeof amount, "%d.%02d", pick(0, 900), pick(0, 99));
            keys += "I" + std::string(amount) + " " + std::to_string(pick(1, 75)) + " " +
                    std::to_string(pick(1, 75)) + " RANDOM<Enter>Y<Enter>";
            ++count;
        } else if (what == 1 && count > 0) {
            const int n = pick(1, count);
            // Field 8 is not drawn: the form offers it only when a bank account takes part, and
            // the accounts are not tracked here.
            const int field = pick(1, 7);
            keys += "E" + std::to_string(n) + "<Enter>" + std::to_string(field);
            switch (field) {
            case 1: keys += std::to_string(pick(0, 500)) + ".25<Enter>"; break;
            case 2: case 3: {
                const int account = pick(1, 75);
                // Two digits end the account answer by themselves, so 42 is typed as "42" but 7 as
                // "7<Enter>". An Enter too many would quit the form early and shift all later
                // keys.
                keys += std::to_string(account) + (account < 10 ? "<Enter>" : "");
                break;
            }
            case 4: keys += "<Enter>"; break;
            case 5: keys += "CHANGED<Enter>"; break;
            default: keys += std::to_string(pick(0, 99)) + "<Enter>";
            }
            // This Enter takes the default of CHANGE WHICH [QUIT] and returns to the command
            // prompt for the next step.
            keys += "<Enter>";
        } else if (count > 0) {
            keys += "D" + std::to_string(pick(1, count)) + "<Enter>Y";
            --count;
        }
    }
    auto p = test::default_parameters();
    p.slot(20) = 16 | 32 | 8192;  // free form, no hint
    rig.install_control(p);
    rig.run(keys);
    // If the keys and the program had drifted apart, the balances below would be compared for a
    // different run than the one intended.
    ASSERT_EQ(rig.t.transactions.count(), count);

    AccountTable expected = fixture_accounts();
    // Expected balances are built without the history of edits: each account goes back to its
    // opening, then the surviving transactions are posted once. A posting undone with the wrong
    // amount or account shows up as a difference.
    for (int n = 1; n <= kAccountCount; ++n) expected.at(n).current = expected.at(n).opening;
    for (const Transaction& r : rig.t.transactions) apply_posting(expected, r, +1);
    for (int n = 1; n <= kAccountCount; ++n)
        EXPECT_NEAR(rig.t.accounts.at(n).current, expected.at(n).current, 0.005) << n;
    const AccountTable a = fixture_accounts();
    // Rows 76 and 77 are compared by their difference, since valid transactions may move both by
    // the same amount.
    EXPECT_NEAR(rig.t.accounts.at(76).current - rig.t.accounts.at(77).current,
                a.at(76).current - a.at(77).current, 0.005);
    // The half cent allowed above would hide a slow drift, so each stored balance, rows 76 and 77
    // included, must also be a whole number of cents.
    for (int n = 1; n <= 77; ++n) {
        const double v = rig.t.accounts.at(n).current;
        EXPECT_DOUBLE_EQ(v, RoundCents(v)) << n;
    }
}

}  // namespace
}  // namespace tw

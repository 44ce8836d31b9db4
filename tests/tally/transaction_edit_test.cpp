// The edit command E on the September 1988 fixture month.
#include "tally/entry/transaction_edit.h"

#include <gtest/gtest.h>

#include "common/checks/picture_format.h"
#include "common/files/account.h"
#include "support/refused_amounts.h"
#include "common/files/transaction.h"
#include "support/accounting_rig.h"

namespace tw {
namespace {

using test::AccountingRig;

// The fixture month with more transactions after its five.
std::string month_with(std::vector<Transaction> extra) {
    // The extra transactions follow the fixture's five, so the first of them is number 6; the
    // tests below open it with "E6".
    auto table = read_transactions(test::september_1988_transaction_bytes(), "T09.88", 320).table;
    for (Transaction& r : extra) table.append(r);
    return transaction_file_bytes(table);
}

// E runs the real edit command, while the other keys keep what AccountingRig gives them.
struct EditRig : AccountingRig {
    EditRig() {
        command('E') = [](Tally& s) { edit_transaction(s); };
    }
    double balance(int account) { return t.accounts.at(account).current; }
};

TEST(EditTransaction, AmountOfACheckMovesBothBalances) {
    EditRig rig;
    // Transaction 1 is a check of 45.50 from 61 to 12.
    rig.run("E1<Enter>150<Enter><Enter>");
    // The keys read as field 1, then 50, then Enter to quit the form. The check grows by 4.50, so
    // 61 goes from 3190.03 to 3185.53 and 12 from 354.50 to 350.
    EXPECT_DOUBLE_EQ(rig.t.transactions.at(1).amount, 50);
    EXPECT_DOUBLE_EQ(rig.balance(61), 3185.53);
    EXPECT_DOUBLE_EQ(rig.balance(12), 350);
    EXPECT_TRUE(rig.t.changed);
}

TEST(EditTransaction, FirstAccountMovesTheAmountToTheNewAccount) {
    EditRig rig;
    // The difference is taken from a separate copy of the fixture, before the rig runs, so the
    // edit cannot affect it.
    const double difference_before = [] {
        AccountTable a = read_accounts(test::september_1988_account_bytes(), "A09.88");
        return a.at(76).current - a.at(77).current;
    }();
    // This is field 2 followed by account 62, whose second digit ends the answer. The 45.50 goes
    // back to 61 (3190.03 to 3235.53) and comes off 62 (-125.40 to -170.90).
    rig.run("E1<Enter>262<Enter><Enter>");
    EXPECT_EQ(rig.t.transactions.at(1).first_account, 62);
    EXPECT_DOUBLE_EQ(rig.balance(61), 3235.53);  // the check taken back
    EXPECT_DOUBLE_EQ(rig.balance(62), -170.9);   // and drawn on 62
    EXPECT_DOUBLE_EQ(rig.balance(12), 354.5);    // the second account as it was
    EXPECT_NEAR(rig.balance(76) - rig.balance(77), difference_before, 1e-9);
}

TEST(EditTransaction, TheFormShowsTheFieldsAtTheirColumns) {
    EditRig rig;
    // No field is chosen, so the keys run out with the form still on the terminal and its columns
    // can be read there.
    rig.run("E2<Enter>");
    const auto& s = rig.terminal;
    EXPECT_EQ(s.text_at(2, 10, 10), "1 - AMOUNT");
    EXPECT_EQ(s.text_at(2, 36, 8), "1,200.00");  // the first digit in column 36
    EXPECT_EQ(s.text_at(2, 35, 1), " ");
    EXPECT_EQ(s.text_at(3, 10, 18), "2 - ENTER INTO    ");
    EXPECT_EQ(s.text_at(3, 30, 3), " 2 ");
    EXPECT_EQ(s.text_at(3, 36, 7), "SAVINGS");
    EXPECT_EQ(s.text_at(4, 10, 18), "3 - ENTER INTO    ");  // a bank account gains
    EXPECT_EQ(s.text_at(4, 36, 8), "CHECKING");
    // The month is padded to two places, so the text begins in column 35 and the digit 9 stands in
    // column 36 like the other values.
    EXPECT_EQ(s.text_at(5, 35, 8), " 9/ 5/88");
    EXPECT_EQ(s.text_at(6, 36, 8), "PAYCHECK");
    EXPECT_EQ(s.text_at(7, 10, 16), "6 - CHECK NUMBER");
    EXPECT_EQ(s.text_at(8, 35, 5), " 1   ");
    EXPECT_EQ(s.text_at(9, 10, 23), "8 - TRANSACTION CLEARED");
    EXPECT_EQ(s.text_at(9, 36, 1), "x");
    EXPECT_EQ(s.text_at(9, 40, 19), "CHANGE WHICH [QUIT]");
}

TEST(EditTransaction, ALongCommentStaysOnItsRow) {
    Transaction r;
    r.amount = 12;
    r.first_account = 61;
    r.second_account = 12;
    r.comment = std::string(49, 'C') + "0123456789";  // 59 characters
    EditRig rig;
    rig.files.put("T09.88", month_with({r}));
    rig.run("E6<Enter>");
    const auto& s = rig.terminal;
    // A value normally starts in column 36, but 59 characters from there would run to column 94.
    // The comment starts in column 22 instead and ends exactly in column 80, with one blank after
    // its label.
    EXPECT_EQ(s.text_at(6, 21, 60), " " + std::string(49, 'C') + "0123456789");
    EXPECT_EQ(s.text_at(6, 10, 11), "5 - COMMENT");
    // Row 7 must begin with blanks and its own label; a comment that wrapped would have left its
    // tail there.
    EXPECT_EQ(s.text_at(7, 1, 26), std::string(9, ' ') + "6 - CHECK NUMBER ");
}

TEST(EditTransaction, AmountColumnPutsTheFirstDigitInColumn36) {
    for (double amount : {0.5, 5.0, 45.5, 999.99, 1234.5, 98765.43, 999999.99}) {
        const std::string text = FormatPicture("#######,.##", amount);
        const auto first_digit = text.find_first_of("0123456789");
        // The formatted text has blanks in front, so the form's column plus the position of the
        // first digit gives the digit's place on the screen. With 6 blanks before 45.50, the
        // column has to be 30.
        const int column = edit_form_amount_column(amount) + static_cast<int>(first_digit);
        // The alignment is required from 1 upward; for 0.5 the column is computed but not
        // compared.
        if (amount >= 1) {
            EXPECT_EQ(column, 36) << amount;
        }
    }
}

TEST(EditTransaction, ClearedFlagOnlyWithABankAccount) {
    EditRig rig;
    // Accounts 1 and 2 are both assets and neither is a bank account, so transaction 6 has nothing
    // that a statement could clear.
    rig.files.put("T09.88", month_with({{10, 1, 2, 4270, "MOVE", 0, 0, ' '}}));
    // Field 8 is not offered between two asset accounts: 8 asks again.
    rig.run("E6<Enter>8");
    // The label of field 8 is blank, the field question stands again, and row 11 shows no question
    // about clearing.
    EXPECT_EQ(rig.terminal.text_at(9, 10, 23), std::string(23, ' '));
    EXPECT_EQ(rig.terminal.text_at(9, 40, 19), "CHANGE WHICH [QUIT]");
    EXPECT_EQ(rig.terminal.text_at(11, 10, 30), std::string(30, ' '));
}

TEST(EditTransaction, ClearedFlagBetweenTwoBankAccounts) {
    // Between two bank accounts either side can clear alone, so the flag has four states: 'x' for
    // both, a blank for neither, 'i' for the first account and 'o' for the second.
    const std::pair<const char*, char> choices[] = {{"1", 'x'}, {"2", ' '}, {"3", 'i'}, {"4", 'o'}};
    for (const auto& [key, flag] : choices) {
        EditRig rig;
        // The transaction starts as 'o', so keys 1 to 3 must each change the flag and key 4 must
        // leave it as it is.
        rig.files.put("T09.88", month_with({{10, 61, 62, 4270, "TRANSFER", 0, 0, 'o'}}));
        rig.run(std::string("E6<Enter>8") + key + "<Enter>");
        EXPECT_EQ(rig.t.transactions.at(6).cleared, flag) << key;
    }
    EditRig rig;
    rig.files.put("T09.88", month_with({{10, 61, 62, 4270, "TRANSFER", 0, 0, ' '}}));
    // The 8 picks the field and the 5 is an answer the choice does not offer.
    rig.run("E6<Enter>85");
    // Another answer shows the choice again.
    const std::string screen = rig.terminal.dump();
    EXPECT_EQ(std::count(screen.begin(), screen.end(), 'S') > 0, true);
    // Each search resumes one character past the last match, so the loop counts every appearance:
    // one for the first question and one for the repeat.
    int shown = 0;
    for (std::size_t at = 0; (at = screen.find("1 - BOTH CLEARED,          2 - NEITHER CLEARED",
                                               at)) != std::string::npos;
         ++at)
        ++shown;
    EXPECT_EQ(shown, 2);
    EXPECT_NE(screen.find("3 - FIRST ACCOUNT CLEARED, 4 - SECOUND ACCOUNT CLEARED"),
              std::string::npos);
}

TEST(EditTransaction, ClearedFlagWithOneBankAccount) {
    // With one bank account the question is a plain yes or no. Enter means yes, small letters are
    // taken, and the "q" of "qn" is passed over so that the "n" decides.
    const std::pair<const char*, char> answers[] = {
        {"<Enter>", 'x'}, {"y", 'x'}, {"N", ' '}, {"qn", ' '}};
    for (const auto& [keys, flag] : answers) {
        EditRig rig;
        rig.run(std::string("E3<Enter>8") + keys + "<Enter>");  // transaction 3 is cleared "x"
        EXPECT_EQ(rig.t.transactions.at(3).cleared, flag) << keys;
    }
}

TEST(EditTransaction, ClosedMonthTakesOnlyFieldsFiveToEight) {
    EditRig rig;
    std::string accounts = test::september_1988_account_bytes();
    accounts.replace(accounts.rfind("0\r\n"), 3, "1\r\n");  // the closed flag
    rig.files.put("A09.88", accounts);
    rig.run("E 1<Enter>2");  // a key for the closed-period banner's pause
    // The 2 would change the first account and with it the balances, which a closed month does not
    // allow; the message appears and the account stays 61.
    EXPECT_EQ(rig.terminal.text_at(11, 10, 39), "ONLY EDIT FIELDS 5,6,7,8 MAY BE CHANGED");
    EXPECT_EQ(rig.t.transactions.at(1).first_account, 61);

    EditRig quit;
    quit.files.put("A09.88", accounts);
    const std::string before = quit.files.get("A09.88");
    // The comment does not touch any balance, so field 5 is still open in a closed month. The
    // empty answer quits the form, and Q then writes the transactions.
    quit.run("E 1<Enter>5NEW COMMENT<Enter><Enter>Q");
    EXPECT_EQ(quit.t.transactions.at(1).comment, "NEW COMMENT");
    EXPECT_EQ(quit.files.get("A09.88"), before);  // a closed month's balances stay
    EXPECT_NE(quit.files.get("T09.88").find("\"NEW COMMENT\""), std::string::npos);
}

TEST(EditTransaction, OutOfRangeNumberEndsAndANumberAfterTheLetterIsTaken) {
    EditRig rig;
    // E does not fall back to the last transaction as D does: with five in the month, 9 returns to
    // the command prompt.
    rig.run("E9<Enter>");
    EXPECT_NE(rig.terminal.row(12).find("ENTER COMMAND"), std::string::npos);

    auto p = test::default_parameters();
    p.slot(23) = 1;  // Enter ends every answer, so "E4" can be typed
    EditRig typed{};
    typed.install_control(p);
    // With this setting the field number needs its own Enter as well, so the keys are E4, 5, the
    // comment and an empty answer to quit.
    typed.run("E4<Enter>5<Enter>CASH FOR LUNCH<Enter><Enter>", " 1<Enter><Enter>");
    EXPECT_EQ(typed.t.transactions.at(4).comment, "CASH FOR LUNCH");
}

TEST(EditTransaction, DateDefaultsToTodayAsTakenAtStartUp) {
    EditRig rig;
    rig.run("E1<Enter>4<Enter><Enter>");
    // An empty date answer takes the day the program holds in t.today, not the date the
    // transaction had.
    EXPECT_EQ(rig.t.transactions.at(1).date, rig.t.today);
    EditRig typed;
    typed.run("E1<Enter>49/20/88<Enter><Enter>");
    // Dates are day numbers with 1/1/88 as 4018. 9/20/88 is day 264 of that leap year, so 4018 +
    // 263 = 4281.
    EXPECT_EQ(typed.t.transactions.at(1).date, 4281);
}

// The fixture month with one account's current balance changed.
std::string accounts_with_balance(int account, double current) {
    AccountTable a = read_accounts(test::september_1988_account_bytes(), "A09.88");
    // Only the current balance is replaced, so a test can place an account just short of the limit
    // without adding transactions.
    a.at(account).current = current;
    return account_file_bytes(a);
}

TEST(EditTransaction, AnAmountOfTenMillionOrMoreOrNoAmountIsAskedAgain) {
    for (const test::RefusedAmount& c : test::kRefusedAmounts) {
        SCOPED_TRACE(c.amount);
        EditRig rig;
        // The 1 chooses the amount field and the refused text follows it. The 50 then answers the
        // repeated question, so the balances end as if it had been typed at once.
        rig.run(std::string("E1<Enter>1") + c.amount + "<Enter>50<Enter><Enter>");
        EXPECT_TRUE(rig.ever_shown(c.message));
        EXPECT_DOUBLE_EQ(rig.t.transactions.at(1).amount, 50);
        EXPECT_DOUBLE_EQ(rig.balance(61), 3185.53);
        EXPECT_DOUBLE_EQ(rig.balance(12), 350);
    }
    EditRig largest;
    // Field 1 and then 9,999,999.99, the largest amount in cents below ten million, typed with its
    // commas.
    largest.run("E1<Enter>19,999,999.99<Enter><Enter>");
    EXPECT_DOUBLE_EQ(largest.t.transactions.at(1).amount, 9999999.99);
}

TEST(EditTransaction, AChangeThatWouldTakeABalanceToAMillionMillionChangesNothing) {
    // Transaction 1 is a check of 45.50 from 61 to 12.
    struct Case {
        int account;
        double balance;
        const char* keys;
    };
    // The old posting counts in the check. Account 12 gets 45.50 back and loses 1045.50, a net
    // 1000, which lands exactly on -10^12. Account 62 would pass the limit, falling by 45.50 to
    // -1,000,000,000,035.50.
    const Case cases[] = {
        {12, -999999999000.0, "E1<Enter>11045.5<Enter> <Enter>"},  // 12 would fall to -10^12
        {62, -999999999990.0, "E1<Enter>262<Enter> <Enter>"},      // drawn on 62 instead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditRig rig;
        rig.files.put("A09.88", accounts_with_balance(c.account, c.balance));
        rig.run(c.keys);
        EXPECT_TRUE(rig.ever_shown("A BALANCE WOULD REACH 1,000,000,000,000.00 - NOT CHANGED"));
        // A refusal must leave nothing half done: the old posting stands, the transaction keeps
        // its fields, and the month is not marked as changed.
        const Transaction& r = rig.t.transactions.at(1);
        EXPECT_DOUBLE_EQ(r.amount, 45.5);
        EXPECT_EQ(r.first_account, 61);
        EXPECT_DOUBLE_EQ(rig.balance(c.account), c.balance);
        EXPECT_DOUBLE_EQ(rig.balance(61), 3190.03);
        // In the first case account 12 is the one given the extreme balance; in the second it
        // still has the fixture's 354.50.
        EXPECT_DOUBLE_EQ(rig.balance(12), c.account == 12 ? c.balance : 354.5);
        EXPECT_FALSE(rig.t.changed);
    }
}

// The jump to the system saves the month; taken while a new amount or
// account is asked, the saved balances still hold the transaction, so
// that the files on disk agree with each other.
TEST(EditTransaction, AJumpToTheSystemDuringTheQuestionSavesMatchingBalances) {
    // N (the rig's stand-in) names an account first, so that there is
    // something to save.
    for (const char* keys : {"NE1<Enter>1<F5>D", "NE1<Enter>2<F5>D", "NE1<Enter>3<F5>D"}) {
        EditRig rig;
        rig.run(keys);
        SCOPED_TRACE(keys);
        ASSERT_EQ(rig.shell.runs(), 1);
        // Exactly one write shows that the file read back below is the one saved by the jump.
        ASSERT_EQ(rig.files.writes("A09.88"), 1);
        // Had the old posting been taken back before the question was asked, the file would show
        // 3235.53 for account 61 and 400 for account 12 while the transaction still stood in
        // T09.88.
        const AccountTable saved = read_accounts(rig.files.get("A09.88"), "A09.88");
        // Transaction 1, a check of 45.50 from 61 to 12, is still posted.
        EXPECT_DOUBLE_EQ(saved.at(61).current, 3190.03);
        EXPECT_DOUBLE_EQ(saved.at(12).current, 354.5);
        EXPECT_EQ(read_transactions(rig.files.get("T09.88"), "T09.88", 320).table.at(1).amount,
                  45.5);
    }
    // The edit then goes on where it was.
    EditRig rig;
    // The jump is made while the amount is being asked; the 50 typed after the return answers that
    // same question.
    rig.run("E1<Enter>1<F5>D50<Enter><Enter>");
    EXPECT_DOUBLE_EQ(rig.t.transactions.at(1).amount, 50);
    EXPECT_DOUBLE_EQ(rig.balance(61), 3185.53);
    EXPECT_DOUBLE_EQ(rig.balance(12), 350);
    EXPECT_TRUE(rig.t.changed);
}

}  // namespace
}  // namespace tw

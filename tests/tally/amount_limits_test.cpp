// Amounts and balances too large to keep their cents are refused where
// they are typed and where they are posted; the files never receive a
// number their readers would refuse.
#include "tally/entry/amount_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/files/account.h"
#include "common/files/standard_transactions.h"
#include "common/files/transaction.h"
#include "entry_rig.h"

namespace tw {
namespace {

using test::EntryRig;
using test::row_of;

// The fixture month with one account's current balance changed.
std::string accounts_with_balance(int account, double current) {
    // The changed table goes back through account_file_bytes, so the test file has the form the
    // program itself writes, and only this one balance differs from the fixture.
    AccountTable a = read_accounts(test::september_1988_account_bytes(), "fixture");
    a.at(account).current = current;
    return account_file_bytes(a);
}

// TRANSCKS with one standard transaction of 45.50 between the accounts.
void put_one_standard_entry(EntryRig& m, int first, int second) {
    TransactionTable list(10);
    Transaction t;
    t.amount = 45.5;
    t.first_account = first;
    t.second_account = second;
    list.append(t);
    // The list has to be in the file store before the keys are run, because the tests pick its
    // first entry with B1.
    m.files.put("TRANSCKS", standard_list_bytes(list));
}

// 9,999,999.99 is one cent below the limit of 10,000,000.00, so it must pass in the one-line form
// and in the prompted form, typed with or without thousands commas.
TEST(AmountLimit, TheLargestAmountIsTakenInBothForms) {
    struct Case {
        bool free_form;
        const char* keys;
    };
    const Case cases[] = {
        {true, "I9999999.99 5 61<Enter>Y"},
        {false, "I9999999.99<Enter>5<Enter>61<Enter><Enter>Y"},
        {true, "I9,999,999.99 5 61<Enter>Y"},
        {false, "I9,999,999.99<Enter>5<Enter>61<Enter><Enter>Y"},
    };
    for (const Case& c : cases) {
        EntryRig m(c.free_form ? test::free_form_parameters() : test::default_parameters());
        m.run(c.keys);
        SCOPED_TRACE(c.keys);
        const test::EntryWait& confirm = m.first_showing("IS THE TRANSACTION OKAY");
        // substr counts from 0, so this is columns 4 to 18: two blanks and the 13 characters of
        // the amount, which shows that the largest amount still fits its field.
        EXPECT_EQ(confirm.row(8).substr(3, 15), "  $9,999,999.99");
        // The fixture month holds five transactions, so the new one is number 6. ASSERT stops the
        // case here if it was not stored, before at(6) is read.
        ASSERT_EQ(m.t.transactions.count(), 6);
        EXPECT_DOUBLE_EQ(m.t.transactions.at(6).amount, 9999999.99);
        // Account 5 starts the month at zero, so its balance afterwards is the amount itself.
        EXPECT_DOUBLE_EQ(m.t.accounts.at(5).current, 9999999.99);
    }
}

// 9999999.999 is below the limit as typed but becomes 10,000,000.00 when rounded to cents, so it
// is refused like the plainly larger amounts.
TEST(AmountLimit, PromptedFormRefusesATooLargeAmountAndAsksAgain) {
    // The limit holds for the amount rounded to cents.
    for (const char* amount : {"1e306", "1e10", "10000000", "9999999.999", "10,000,000"}) {
        EntryRig m;
        // The second Enter answers PRESS RETURN. 12.5 is then typed at the repeated amount
        // question and must be the only amount stored.
        m.run(std::string("I") + amount + "<Enter><Enter>" +
              "12.5<Enter>5<Enter>61<Enter><Enter>Y");
        SCOPED_TRACE(amount);
        std::size_t at = 0;
        while (at < m.waits.size() && !m.waits[at].shows("AMOUNT MUST BE LESS THAN")) ++at;
        // The loop stops at the end of the list if the message never came. Requiring one more wait
        // after the refusal covers both elements read below.
        ASSERT_LT(at + 1, m.waits.size());
        const test::EntryWait& refused = m.waits[at];
        EXPECT_EQ(refused.row(21),
                  row_of({{10, "AMOUNT MUST BE LESS THAN 10,000,000.00  PRESS RETURN? "}}));
        EXPECT_EQ(refused.beeps, 1);
        // Asked again on a clean row, and the next amount is taken.
        const test::EntryWait& again = m.waits[at + 1];
        EXPECT_EQ(again.row(10), row_of({{10, "or ENTER AMOUNT  [QUIT]? "}}));
        EXPECT_EQ(again.row(21), std::string(80, ' '));
        ASSERT_EQ(m.t.transactions.count(), 6);
        EXPECT_DOUBLE_EQ(m.t.transactions.at(6).amount, 12.5);
        EXPECT_DOUBLE_EQ(m.t.accounts.at(5).current, 12.5);
    }
}

// B1 picks the first standard entry and A changes its amount, a way to type an amount that passes
// neither the prompted question nor a free-form line.
TEST(AmountLimit, ChangedAmountInAutomaticEntryIsChecked) {
    EntryRig m;
    put_one_standard_entry(m, 61, 12);
    // "A" with 1e10: refused, and the free-form line replaces the entry.
    m.run("B1A1e10<Enter>");
    const test::EntryWait& refused = m.first_showing("AMOUNT MUST BE LESS THAN");
    EXPECT_EQ(refused.row(1), row_of({{10, "AMOUNT MUST BE LESS THAN 10,000,000.00   REENTER"}}));
    // The keys end at the refused line, so the count stays at the fixture's five.
    EXPECT_EQ(m.t.transactions.count(), 5);
}

// Thousands commas are read at the amount questions; an answer with
// anything else after its number is asked again with a message, never cut.
TEST(TypedAmount, ThousandsCommasAndAnswersThatAreNoAmount) {
    struct Case {
        // When set, TRANSCKS gets one entry and the keys change its amount through B1 and A.
        bool free_form;
        bool standard;
        const char* keys;
        double stored;  // 0: nothing stored
        // Null means that no message is looked for in that case.
        const char* message;
    };
    // A comma must have three digits after it, so 1,23.45, 1234,56 and 12,34 are asked again,
    // while the blank in 12 50 is passed over and gives 1250. After a refusal a different amount
    // is typed, 9 or 7, so the stored value shows that nothing of the refused answer was kept.
    const Case cases[] = {
        {false, false, "I1,234.56<Enter>5<Enter>61<Enter><Enter>Y", 1234.56, nullptr},
        {false, false, "I1,234,567<Enter>5<Enter>61<Enter><Enter>Y", 1234567, nullptr},
        {false, false, "I1,23.45<Enter><Enter>9<Enter>5<Enter>61<Enter><Enter>Y", 9,
         "ENTER THE AMOUNT AS 1234.56 OR 1,234.56  PRESS RETURN"},
        {false, false, "I12 50<Enter>5<Enter>61<Enter><Enter>Y", 1250, nullptr},
        {false, false, "I12.50X<Enter><Enter>9<Enter>5<Enter>61<Enter><Enter>Y", 9,
         "ENTER THE AMOUNT AS 1234.56 OR 1,234.56  PRESS RETURN"},
        {true, false, "I1,234.56 5 61<Enter>Y", 1234.56, nullptr},
        {true, false, "I1234,56 5 61<Enter>9 5 61<Enter>Y", 9,
         "ENTER THE AMOUNT AS 1234.56 OR 1,234.56   REENTER"},
        {false, true, "B1A1,234.56<Enter>Y", 1234.56, nullptr},
        {false, true, "B1A12,34<Enter>7<Enter>Y", 7, "ENTER THE AMOUNT AS 1234.56 OR 1,234.56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EntryRig m(c.free_form ? test::free_form_parameters() : test::default_parameters());
        if (c.standard) put_one_standard_entry(m, 5, 61);
        m.run(c.keys);
        if (c.message != nullptr) {
            EXPECT_TRUE(m.ever_shown(c.message));
        }
        ASSERT_EQ(m.t.transactions.count(), 6);
        EXPECT_DOUBLE_EQ(m.t.transactions.at(6).amount, c.stored);
    }
}

// The limit is on the size of the resulting balance, in either direction: 999,999,999,000 + 1000
// reaches 1,000,000,000,000 and is refused, + 999.99 ends one cent below and is stored, and
// -999,999,999,000 - 1000 is refused as well.
TEST(BalanceLimit, APostingThatWouldReachAMillionMillionIsRefused) {
    struct Case {
        double balance;  // account 5's current balance
        const char* line;
        bool stored;
    };
    const Case cases[] = {
        {999999999000.0, "1000 5 61", false},
        {999999999000.0, "999.99 5 61", true},
        {-999999999000.0, "1000 61 5", false},  // a check: account 5 falls
    };
    for (const Case& c : cases) {
        EntryRig m(test::free_form_parameters());
        m.files.put("A09.88", accounts_with_balance(5, c.balance));
        // Y confirms the entry, and x is the key for the pause after a refusal.
        m.run(std::string("I") + c.line + "<Enter>Yx");
        SCOPED_TRACE(c.line);
        EXPECT_EQ(m.ever_shown("A BALANCE WOULD REACH 1,000,000,000,000.00 - NOT STORED"),
                  !c.stored);
        EXPECT_EQ(m.t.transactions.count(), c.stored ? 6 : 5);
        if (!c.stored) {
            EXPECT_DOUBLE_EQ(m.t.accounts.at(5).current, c.balance);
            // 3190.03 is account 61's balance in the fixture. Neither side of a refused entry may
            // move, or the books would no longer balance.
            EXPECT_DOUBLE_EQ(m.t.accounts.at(61).current, 3190.03);
            EXPECT_FALSE(m.t.changed);
            const test::EntryWait& refused = m.first_showing("NOT STORED");
            EXPECT_EQ(refused.row(13),
                      row_of({{10, "A BALANCE WOULD REACH 1,000,000,000,000.00 - NOT STORED"}}));
            // Columns 40 to 64 of the bottom row.
            EXPECT_EQ(refused.row(25).substr(39, 25), "PRESS ANY KEY TO CONTINUE");
        }
    }
}

// 9e11 + 2e11 is 1.1e12, over the balance limit. The amount is also far above what may be typed,
// but it comes from the list, so the check at posting has to stop it.
TEST(BalanceLimit, AStandardEntryOfTwoHundredThousandMillionOnNineHundredIsRefused) {
    EntryRig m;
    m.files.put("A09.88", accounts_with_balance(12, 9e11));
    TransactionTable list(10);
    Transaction t;
    t.amount = 2e11;  // lists are not checked when they are read
    t.first_account = 12;
    t.second_account = 61;
    list.append(t);
    m.files.put("TRANSCKS", standard_list_bytes(list));
    m.run("B1Yx");
    EXPECT_TRUE(m.ever_shown("A BALANCE WOULD REACH 1,000,000,000,000.00 - NOT STORED"));
    EXPECT_EQ(m.t.transactions.count(), 5);
    EXPECT_DOUBLE_EQ(m.t.accounts.at(12).current, 9e11);
    EXPECT_DOUBLE_EQ(m.t.accounts.at(61).current, 3190.03);
    EXPECT_FALSE(m.t.changed);
    // One prompt before B and one after the refusal: the session goes on at the command prompt.
    EXPECT_EQ(m.command_prompts(), 2);
}

// Infinity and NaN have no form that the readers accept, so the writer must throw while it builds
// the bytes, before there is anything to put in a file.
TEST(NumberWriter, RefusesWhatIsNoFiniteNumber) {
    for (double v : {INFINITY, -INFINITY, NAN}) {
        AccountTable a;
        a.at(5).current = v;
        try {
            account_file_bytes(a);
            // Reached only when nothing was thrown. A failure of another type is not caught below
            // and fails the test too.
            ADD_FAILURE() << v << " was written";
        } catch (const ProgramFailure& f) {
            EXPECT_EQ(f.kind(), FailureKind::Overflow) << v;
        }
    }
}

}  // namespace
}  // namespace tw

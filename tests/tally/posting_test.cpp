/*
 * Checks that posting a transaction moves the two accounts and the two total rows together, and
 * that reversing it undoes the move. Each test builds its own rig, appends a record to the
 * transaction table and passes the returned record number to the posting and reversing calls,
 * which work on the balances held in the Tally. Fixed cases give the sign rules and the rounding
 * to cents. A long random run then checks that the two totals keep their difference whatever the
 * order of posting and reversing.
 */
#include "tally/accounts/posting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "common/files/number_text.h"
#include "support/headless_machine.h"
#include "support/month_fixture.h"
#include "tally/tally.h"

namespace tw {
namespace {

// A Tally holding the September 1988 fixture's accounts.
struct PostingRig : test::HeadlessMachine {
    Tally t{machine};
    PostingRig() { t.accounts = read_accounts(test::september_1988_account_bytes(), "A09.88"); }

    // Appending moves no balance. The returned count is the new record's number, counted from 1,
    // which PostTransaction and ReverseTransaction take.
    int add(double amount, int first, int second) {
        Transaction tr;
        tr.amount = amount;
        tr.first_account = first;
        tr.second_account = second;
        EXPECT_TRUE(t.transactions.append(tr));
        return t.transactions.count();
    }
    double balance(int account) const { return t.accounts.at(account).current; }
};

// Rounds to the nearest cent because a difference of two doubles can fall just beside a whole
// cent, where truncation would lose one.
long long cents(double amount) {
    return std::llround(amount * 100);
}

TEST(Posting, EachKindOfTransactionMovesItsBalances) {
    struct Case {
        const char* what;
        double amount;
        int first, second;
        // Expected change in cents of: first, second, row 76, row 77.
        long long first_change, second_change, assets_change, banks_change;
    };
    // The first account falls if it is a bank account and rises if it is an asset account. The
    // totals move only when the two sides are crossed: 10.00 from 61 to 5 lowers both by 1000
    // cents, while 7.25 between 1 and 12 leaves both alone.
    const Case cases[] = {
        {"a check from 61 charged to 5", 10.00, 61, 5, -1000, -1000, -1000, -1000},
        {"a deposit into 2 and 61", 10.00, 2, 61, 1000, 1000, 1000, 1000},
        {"between two asset accounts", 7.25, 1, 12, 725, -725, 0, 0},
        {"between two bank accounts", 99.99, 62, 61, -9999, 9999, 0, 0},
        {"a negative amount", -4.5, 61, 5, 450, 450, 450, 450},
    };
    for (const Case& c : cases) {
        PostingRig m;
        const double first = m.balance(c.first), second = m.balance(c.second);
        const double assets = m.balance(kAssetTotalRow), banks = m.balance(kBankTotalRow);
        PostTransaction(m.t, m.add(c.amount, c.first, c.second));
        EXPECT_EQ(cents(m.balance(c.first) - first), c.first_change) << c.what;
        EXPECT_EQ(cents(m.balance(c.second) - second), c.second_change) << c.what;
        EXPECT_EQ(cents(m.balance(kAssetTotalRow) - assets), c.assets_change) << c.what;
        EXPECT_EQ(cents(m.balance(kBankTotalRow) - banks), c.banks_change) << c.what;
        EXPECT_TRUE(m.t.changed) << c.what;

        // Reversing puts every balance back exactly.
        ReverseTransaction(m.t, m.t.transactions.count());
        EXPECT_EQ(m.balance(c.first), first) << c.what;
        EXPECT_EQ(m.balance(c.second), second) << c.what;
        EXPECT_EQ(m.balance(kAssetTotalRow), assets) << c.what;
        EXPECT_EQ(m.balance(kBankTotalRow), banks) << c.what;
    }
}

// The two changes have opposite signs: 61 goes down 12.34 and up again, 5 goes up first and then
// down.
TEST(Posting, OneAccountOnBothSidesIsChangedTwice) {
    for (int account : {5, 61}) {
        PostingRig m;
        const double before = m.balance(account);
        PostTransaction(m.t, m.add(12.34, account, account));
        EXPECT_EQ(m.balance(account), before) << account;
    }
}

TEST(Posting, BalancesAreRoundedToCentsAtEachChange) {
    PostingRig m;
    m.t.accounts.at(62).current = -12.34;
    PostTransaction(m.t, m.add(1.1, 62, 3));
    EXPECT_EQ(m.balance(62), RoundCents(-13.44));
    EXPECT_EQ(m.balance(3), RoundCents(-1.1));
    // The same account on both sides is rounded after each change: half a
    // cent out goes down to the next cent, half a cent back in stays there.
    PostTransaction(m.t, m.add(0.005, 62, 62));
    // From -13.44, taking 0.005 gives -13.445, kept as -13.45; adding 0.005 gives -13.445 again,
    // so the result is -1345 and not -1344.
    EXPECT_EQ(cents(m.balance(62)), -1345);
    EXPECT_EQ(m.balance(62), RoundCents(m.balance(62)));
}

TEST(Posting, TheDifferenceOfTheTotalsNeverChanges) {
    PostingRig m;
    const long long difference = cents(m.balance(kAssetTotalRow)) - cents(m.balance(kBankTotalRow));
    const std::vector<Account> start = [&] {
        std::vector<Account> a;
        for (int n = 1; n <= kBankTotalRow; ++n) a.push_back(m.t.accounts.at(n));
        return a;
    }();
    // Room for all 1500 steps, since a reversal here frees no record.
    m.t.transactions = TransactionTable(2000);
    std::mt19937 random(19880916);
    std::uniform_int_distribution<int> account(1, 75);
    std::uniform_int_distribution<int> amount_cents(1, 2000000);
    std::uniform_int_distribution<int> choice(0, 3);
    // Numbers of the records posted and not yet reversed; they must stay valid while others are
    // reversed.
    std::vector<int> posted;
    for (int step = 0; step < 1500; ++step) {
        // Posts about three times in four, and whenever nothing is posted, so that size() - 1
        // below cannot wrap around.
        if (posted.empty() || choice(random) != 0) {
            const int n = m.add(amount_cents(random) / 100.0, account(random), account(random));
            PostTransaction(m.t, n);
            posted.push_back(n);
        } else {
            std::uniform_int_distribution<std::size_t> pick(0, posted.size() - 1);
            const std::size_t i = pick(random);
            ReverseTransaction(m.t, posted[i]);
            posted.erase(posted.begin() + static_cast<std::ptrdiff_t>(i));
        }
        ASSERT_EQ(cents(m.balance(kAssetTotalRow)) - cents(m.balance(kBankTotalRow)), difference)
            << "step " << step;
        for (int n = 1; n <= kBankTotalRow; ++n) {
            ASSERT_EQ(m.balance(n), RoundCents(m.balance(n)))
                << "account " << n << ", step " << step;
        }
    }
    // Reversing what is still posted brings every balance back.
    for (int n : posted) ReverseTransaction(m.t, n);
    for (int n = 1; n <= kBankTotalRow; ++n) {
        EXPECT_EQ(cents(m.balance(n)), cents(start[static_cast<std::size_t>(n - 1)].current))
            << "account " << n;
    }
}

}  // namespace
}  // namespace tw

#include "tally/months/saving.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/account.h"
#include "common/files/payee_list.h"
#include "common/files/program_parameters.h"
#include "common/files/transaction.h"
#include "support/accounting_rig.h"

namespace tw {
namespace {

using test::AccountingRig;
using Names = std::vector<std::string>;

// The September 1988 fixture with its account file saying closed.
void close_fixture_month(test::AccountingRig& m) {
    std::string accounts = test::september_1988_account_bytes();
    accounts.replace(accounts.size() - 3, 1, "1");
    m.files.put("A09.88", accounts);
}

TEST(Saving, UpdateAfterAChangeWritesControlAccountsAndTransactionsThenNothing) {
    AccountingRig m;
    m.run("nUU");
    const int after_first = m.first_wait_showing("SAVING TRANSACTION DATA");
    ASSERT_GE(after_first, 0);

    // One save, in this order, of the month in memory.
    EXPECT_EQ(m.logged.written, (Names{"CONTROL", "A09.88", "T09.88"}));
    EXPECT_EQ(m.files.get("CONTROL"), control_bytes(m.t.params));
    EXPECT_EQ(read_accounts(m.files.get("A09.88"), "A09.88").at(1).name, "WALLET");
    EXPECT_EQ(m.files.get("T09.88"), test::september_1988_transaction_bytes());
    EXPECT_FALSE(m.t.changed);

    // The messages at the message column, each on its own line, in the
    // output area; the accounting screen goes on.
    const std::string& screen = m.screens[static_cast<std::size_t>(after_first)];
    EXPECT_EQ(test::dump_row(screen, 1), test::row_of({{10, "SAVING ACCOUNT DATA"}}));
    EXPECT_EQ(test::dump_row(screen, 2), test::row_of({{10, "SAVING TRANSACTION DATA"}}));
    EXPECT_EQ(test::dump_row(screen, 3), std::string(80, ' '));
    EXPECT_NE(test::dump_row(screen, 12).find("ENTER COMMAND?"), std::string::npos);
    // The second U found nothing to save.
    EXPECT_EQ(m.screens.back().find("SAVING"), std::string::npos);
}

TEST(Saving, NothingChangedWritesNothing) {
    for (const char* keys : {"U", "UU", "q", "X", "x1<Enter>Q"}) {
        AccountingRig m;
        m.run(keys);
        EXPECT_EQ(m.files.total_writes(), 0) << keys;
        EXPECT_FALSE(m.ever_shown("SAVING")) << keys;
    }
}

TEST(Saving, QuitAndExitSaveAndTheMenuClearsTheFlags) {
    for (const char* leave : {"Q", "x"}) {
        AccountingRig m;
        // Back at the menu, the month is still in memory but saved: leaving
        // the accounting screen again writes nothing more.
        m.run(std::string("N") + leave + "1<Enter>Q");
        EXPECT_EQ(m.logged.written, (Names{"CONTROL", "A09.88", "T09.88"})) << leave;
        EXPECT_EQ(read_accounts(m.files.get("A09.88"), "A09.88").at(1).name, "WALLET");
        EXPECT_FALSE(m.t.changed);
        EXPECT_TRUE(m.t.files_loaded);
        EXPECT_EQ(m.terminal.text_at(7, 27, 14), "1 - ACCOUNTING") << leave;
    }
}

TEST(Saving, ClosedMonthWritesOnlyItsEditedTransactions) {
    // Whatever set the changed flag, a closed month's balances and CONTROL
    // are never written again.
    for (const char* keys : {"EQ", "NEU", "ENX"}) {
        AccountingRig m;
        close_fixture_month(m);
        const std::string control = m.files.get("CONTROL");
        m.run(keys);
        EXPECT_EQ(m.logged.written, (Names{"T09.88"})) << keys;
        EXPECT_EQ(m.files.get("CONTROL"), control) << keys;
        const auto saved = read_transactions(m.files.get("T09.88"), "T09.88", 320).table;
        EXPECT_EQ(saved.count(), test::kFixtureTransactionCount);
        EXPECT_EQ(saved.at(1).comment, "EDITED");
        EXPECT_EQ(saved.at(2), m.t.transactions.at(2));
    }
}

TEST(Saving, ChangedPayeeListIsWrittenAfterTheClosedPeriodsTransactions) {
    struct Case {
        const char* keys;
        bool closed;
        Names written;
    };
    const Case cases[] = {
        {"PU", false, {"PAYEES"}},
        {"PNU", false, {"PAYEES", "CONTROL", "A09.88", "T09.88"}},
        {"EPQ", true, {"T09.88", "PAYEES"}},
    };
    for (const Case& c : cases) {
        AccountingRig m;
        if (c.closed) close_fixture_month(m);
        // A payee added to the list, as the check step does.
        m.command('P') = [](Tally& t) {
            t.payees.append(Payee{"CITY POWER", " "});
            t.list_changed = true;
        };
        m.run(c.keys);
        EXPECT_EQ(m.logged.written, c.written) << c.keys;
        EXPECT_EQ(m.files.get("PAYEES"), payee_file_bytes(m.t.payees)) << c.keys;
        EXPECT_NE(m.files.get("PAYEES").find("\"CITY POWER\",\"\0\"", 0, 16), std::string::npos);
        EXPECT_FALSE(m.t.list_changed) << c.keys;
    }
}

TEST(Saving, MonthFilesGoToTheDataDirectory) {
    auto p = test::default_parameters();
    p.data_directory = "C:\\ACCT\\";
    AccountingRig m(p);
    test::install_september_1988(m.files, "C:\\ACCT\\");
    m.run("NU");
    EXPECT_EQ(m.logged.written, (Names{"CONTROL", "C:\\ACCT\\A09.88", "C:\\ACCT\\T09.88"}));
    EXPECT_EQ(parse_control(m.files.get("CONTROL")).account_file, "A09.88");
}

}  // namespace
}  // namespace tw

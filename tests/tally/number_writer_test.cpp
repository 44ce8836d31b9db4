// A value the readers would refuse never reaches a file.
#include <gtest/gtest.h>

#include <cmath>

#include "support/accounting_rig.h"

namespace tw {
namespace {

// The infinite balance is put straight into the table, so the writer is what has to refuse it. The
// empty write log shows that the run ended before any file was replaced, not that the old contents
// were restored.
TEST(NumberWriter, AnInfiniteBalanceGoesThroughTheErrorTrapAndNoMonthFileIsReplaced) {
    test::AccountingRig m;
    m.command('N') = [](Tally& s) {
        s.accounts.at(5).current = INFINITY;
        s.changed = true;
    };
    const test::RunResult& r = m.run("NUNz");
    EXPECT_EQ(r.end, test::RunResult::End::Exited);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(m.ever_shown("ERROR 6 IN LINE"));
    EXPECT_TRUE(m.ever_shown("PROGRAM TERMINATING"));
    EXPECT_EQ(m.files.get("A09.88"), test::september_1988_account_bytes());
    EXPECT_EQ(m.files.get("T09.88"), test::september_1988_transaction_bytes());
    EXPECT_TRUE(m.logged.written.empty());
}

}  // namespace
}  // namespace tw

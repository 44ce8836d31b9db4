#include "tally/checks/payee_addition.h"

#include <gtest/gtest.h>

#include <string>

#include "support/accounting_rig.h"
#include "tally/tally.h"

namespace tw {
namespace {

using namespace std::string_literals;

// A payee added during the accounting screen (as check printing adds it)
// keeps the changed flag until the accounting data are saved, and the save
// writes PAYEES.
TEST(PayeeAddition, TheAccountingSaveWritesTheAddedPayee) {
    test::AccountingRig rig;
    int added = -1;
    rig.command('P') = [&added](Tally& s) { added = add_typed_payee(s, Payee{"CITY WATER", ""}); };
    rig.run("P<Enter>Q");
    EXPECT_EQ(added, 1);
    EXPECT_EQ(rig.files.get("PAYEES"), " 1 \r\n\"CITY WATER\",\"\0\"\r\n"s);
    EXPECT_EQ(rig.files.writes("PAYEES"), 1);
    EXPECT_FALSE(rig.t.list_changed);
}

}  // namespace
}  // namespace tw

#include "tally/checks/check_step.h"

#include "common/files/account.h"
#include "tally/tally.h"

namespace tw {

bool takes_check_step(const Tally& t, const Transaction& transaction) {
    const int account = transaction.first_account;
    return is_bank_account(account) && t.params.slot(account - kLastAssetAccount) > 0;
}

void check_step(Tally& /*t*/, int /*number*/) {}

}  // namespace tw

/*
 * Changes the current balances when a transaction is posted or reversed, both through
 * apply_posting with direction 1 or -1. The two totals are then added up afresh from accounts 1 to
 * 75. The page cells are rewritten last, because a cell shows what the table holds at that moment.
 */
#include "tally/accounts/posting.h"

#include "common/files/number_text.h"
#include "tally/tally.h"

namespace tw {

namespace {

void change_balance(AccountTable& accounts, int account, double amount, double sign) {
    if (!is_account_number(account)) return;
    double& balance = accounts.at(account).current;
    balance = RoundCents(balance + amount * sign);
}

void post(Tally& t, int number, int direction) {
    const Transaction& tr = t.transactions.at(number);
    apply_posting(t.accounts, tr, direction);
    refresh_account_cells(t, tr.first_account);
    refresh_account_cells(t, tr.second_account);
    refresh_account_cells(t, kAssetTotalRow);
    refresh_account_cells(t, kBankTotalRow);
    t.changed = true;
}

}  // namespace

void apply_posting(AccountTable& accounts, const Transaction& tr, int direction) {
    // An amount of 100 with asset account 5 first and bank account 61 second adds 100 to both;
    // with 61 first and 5 second both lose 100. Between two asset accounts the first gains 100 and
    // the second loses it.
    const double first_sign = is_bank_account(tr.first_account) ? -1 : 1;
    const double second_sign = is_asset_account(tr.second_account) ? -1 : 1;
    change_balance(accounts, tr.first_account, tr.amount, first_sign * direction);
    change_balance(accounts, tr.second_account, tr.amount, second_sign * direction);
    recompute_current_totals(accounts);
}

void recompute_current_totals(AccountTable& accounts) {
    double assets = 0, banks = 0;
    for (int n = 1; n <= kAccountCount; ++n) {
        (is_asset_account(n) ? assets : banks) += accounts.at(n).current;
    }
    accounts.at(kAssetTotalRow).current = RoundCents(assets);
    accounts.at(kBankTotalRow).current = RoundCents(banks);
}

void PostTransaction(Tally& t, int number) {
    post(t, number, 1);
}

void ReverseTransaction(Tally& t, int number) {
    post(t, number, -1);
}

}  // namespace tw

#pragma once
#include <optional>

namespace tw {

struct Tally;

// Accounts first to last, 1 to 75.
struct AccountRange {
    int first = 0;
    int last = 0;
};

// F's question, also asked by check printing: "ENTER ACCOUNT NUMBER"
// ("ENTER CHECKING ACCOUNT NUMBER" when `checking`) with the number-list
// input. Nothing, with the abandon signal left, when the first account is
// 0 (an empty answer) or above 75.
std::optional<AccountRange> ask_account_range(Tally& t, bool checking = false);

// F's month part: for each account of the range in turn, every
// transaction that has it as first or second account, in table order, to
// the output open (a transaction between two accounts of the range comes
// once under each). False when the user quit at a pause.
bool list_account_transactions(Tally& t, const AccountRange& range);

// F, find all transactions for an account.
void find_account_transactions(Tally& t);

}  // namespace tw

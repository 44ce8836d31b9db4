#pragma once

namespace tw {

struct Tally;

// L, last transaction number: a blank line, then at the message column
// "THERE ARE 12 TRANSACTIONS" ("THERE IS 1 TRANSACTION" for one).
void show_transaction_count(Tally& t);

}  // namespace tw

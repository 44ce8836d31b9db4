#pragma once

namespace tw {

struct Tally;

// The end of the checkbook analysis: the screen cleared, at row 5, column
// 10, "THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:  " and the balance;
// then "ENTER ANY ADJUSTMENT  [QUIT]" at row 25, column 10 until an empty
// answer. Each adjustment is added to the balance and shown with the new
// balance from column 22 on rows 8 to 24 under "ADJUSTMENT       BALANCE"
// (row 7, column 30); from the 17th on, each stands on row 24 over the one
// before. Nothing is stored.
void show_final_balance(Tally& t, double balance);

}  // namespace tw

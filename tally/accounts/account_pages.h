#pragma once
#include "tally/tally.h"

namespace tw {

// The two account pages that F1 and F2 pop up over the screen, held in
// pages 1 and 2 of the screen service:
//   page 1, rows 2-21: accounts 1 to 40, odd numbers left, even right;
//   page 2, rows 2-11: accounts 41 to 60; row 12 a double line; rows
//   13-20: accounts 61 to 75 (75 alone on row 20); row 21: the asset
//   total 76 left and the bank total 77 right;
//   both, row 23, column 53: "ANY KEY TO RETURN".
inline constexpr int kFirstAccountPage = 1;
inline constexpr int kSecondAccountPage = 2;

// Where the cell of an account (1 to 77) stands: its page, row and column.
struct CellPlace {
    int page = 0;
    int row = 0;
    int col = 0;
};
CellPlace account_cell_place(int number);

// Recomputes the totals 76 and 77 (opening and current) and writes both
// pages afresh; the screen itself is untouched. Done after every read of
// the account table and after a month close.
void build_account_pages(Tally& t);

// F1 and F2: the page shown until a key is pressed, then the screen as it
// was; the input that was waiting goes on.
void show_account_page(Tally& t, int page);

}  // namespace tw

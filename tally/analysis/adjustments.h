#pragma once
#include <optional>
#include <string_view>

namespace tw {

struct Tally;
class Console;

// The end of the checkbook analysis: the screen cleared, at row 5, column
// 10, "THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:  " and the balance;
// then "ENTER ANY ADJUSTMENT  [QUIT]" at row 25, column 10 until an empty
// answer. Each adjustment is added to the balance and shown with the new
// balance from column 22 on rows 8 to 24 under "ADJUSTMENT       BALANCE"
// (row 7, column 30); from the 17th on, each stands on row 24 over the one
// before. Nothing is stored.
void show_final_balance(Tally& t, double balance);

// The questions of the analysis's last screen: row 25 cleared, the prompt
// at column 10 and the answer read on that row (the screen never scrolls)
// with the input given (Console::double_input, single_key, line_input).
void ask_on_bottom_row(Console& c, std::string_view prompt, void (Console::*input)());

// Row 25 cleared, "ENTER ANY ADJUSTMENT  [QUIT]" at column 10 and an amount
// read on that row (the screen never scrolls): the adjustment rounded to
// cents, nothing for an empty answer. Thousands commas are read; an answer
// that is no amount, or one of 10,000,000.00 or more, is said on that row
// and asked again.
std::optional<double> ask_adjustment(Console& c);

// "THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:  " and the balance at
// row 5, column 10.
void show_balance_after_scanning(Console& c, double balance);

// The picture of the adjustment rows: 16 positions for each amount.
inline constexpr const char* kAdjustmentPicture =
    "#####"
    "#######,.##";
// The picture of the balance after scanning.
inline constexpr const char* kFinalBalancePicture = "$$#######,.##";

}  // namespace tw

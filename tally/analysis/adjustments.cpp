#include "tally/analysis/adjustments.h"

#include "common/checks/picture_format.h"
#include "common/files/amount_limit.h"
#include "common/files/number_text.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr const char* kBalancePicture = "$$#######,.##";
// The adjustment and the balance after it, 16 positions each.
constexpr const char* kAdjustmentPicture =
    "#####"
    "#######,.##";
constexpr int kHeadingRow = 7;
constexpr int kLastRow = 24;
constexpr int kInputRow = 25;

}  // namespace

void show_final_balance(Tally& t, double balance) {
    Console& c = t.console;
    c.clear();
    c.locate(5, 10);
    c.print("THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:  " +
            FormatPicture(kBalancePicture, balance));
    int row = kHeadingRow;
    for (;;) {
        c.screen.blank(kInputRow, 1, 80);
        c.locate(kInputRow, 10);
        c.print("ENTER ANY ADJUSTMENT  [QUIT]");
        // The answer stays on row 25: the screen never scrolls.
        const int mode = c.no_newline_mode;
        c.no_newline_mode = 99;
        const std::optional<double> typed = c.amount_input();
        if (!c.answer.empty() && (!typed || amount_too_large(RoundCents(*typed)))) {
            // No amount, or one too large: said on the input row, and
            // asked again.
            c.screen.blank(kInputRow, 1, 80);
            c.locate(kInputRow, 10);
            c.beep();
            c.print(std::string(typed ? kAmountTooLarge : kAmountNotUnderstood) + "  PRESS RETURN");
            c.single_key();
            c.no_newline_mode = mode;
            continue;
        }
        c.no_newline_mode = mode;
        if (c.answer.empty()) break;
        if (row == kHeadingRow) c.screen.put_text(kHeadingRow, 30, "ADJUSTMENT       BALANCE");
        if (row < kLastRow) ++row;
        const double adjustment = RoundCents(c.double_value);
        balance = RoundCents(balance + adjustment);
        c.screen.put_text(row, 22,
                          FormatPicture(kAdjustmentPicture, adjustment) +
                              FormatPicture(kAdjustmentPicture, balance));
    }
    c.screen.blank(kInputRow, 1, 80);
}

}  // namespace tw

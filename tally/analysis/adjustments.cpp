/*
 * Ends the analysis with a running balance that the user can adjust by hand. show_final_balance
 * loops over ask_adjustment, which repeats its question until it has a usable amount or an empty
 * answer, and the questions go through ask_on_bottom_row. The balance is a local copy, so
 * adjustments leave the stored accounts as they were.
 */
#include "tally/analysis/adjustments.h"

#include "common/checks/picture_format.h"
#include "common/files/amount_limit.h"
#include "common/files/number_text.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kHeadingRow = 7;
constexpr int kLastRow = 24;
constexpr int kInputRow = 25;

}  // namespace

void show_balance_after_scanning(Console& c, double balance) {
    c.locate(5, 10);
    c.print("THE BALANCE AFTER SCANNING THE TRANSACTIONS IS:  " +
            FormatPicture(kFinalBalancePicture, balance));
}

void ask_on_bottom_row(Console& c, std::string_view prompt, void (Console::*input)()) {
    c.screen.blank(kInputRow, 1, 80);
    c.locate(kInputRow, 10);
    c.print(prompt);
    const int mode = c.no_newline_mode;
    // The mode is changed for this one input and put back afterwards, so that inputs elsewhere
    // keep their own setting.
    c.no_newline_mode = 99;
    (c.*input)();
    c.no_newline_mode = mode;
}

std::optional<double> ask_adjustment(Console& c) {
    for (;;) {
        ask_on_bottom_row(c, "ENTER ANY ADJUSTMENT  [QUIT]", &Console::line_input);
        if (c.answer.empty()) return std::nullopt;
        const std::optional<double> typed = typed_amount(c.answer);
        if (typed && !amount_too_large(RoundCents(*typed))) return RoundCents(*typed);
        // No amount, or one too large: said on the input row, and asked
        // again.
        c.beep();
        ask_on_bottom_row(
            c, std::string(typed ? kAmountTooLarge : kAmountNotUnderstood) + "  PRESS RETURN",
            &Console::single_key);
    }
}

void show_final_balance(Tally& t, double balance) {
    Console& c = t.console;
    c.clear();
    show_balance_after_scanning(c, balance);
    int row = kHeadingRow;
    // The loop tests whether there is an amount, not its value: an adjustment of 0 is still
    // listed, and an empty answer ends the loop.
    while (const std::optional<double> adjustment = ask_adjustment(c)) {
        if (row == kHeadingRow) c.screen.put_text(kHeadingRow, 30, "ADJUSTMENT       BALANCE");
        if (row < kLastRow) ++row;
        balance = RoundCents(balance + *adjustment);
        c.screen.put_text(row, 22,
                          FormatPicture(kAdjustmentPicture, *adjustment) +
                              FormatPicture(kAdjustmentPicture, balance));
    }
    c.screen.blank(kInputRow, 1, 80);
}

}  // namespace tw

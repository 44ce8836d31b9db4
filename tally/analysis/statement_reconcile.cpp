#include "tally/analysis/statement_reconcile.h"

#include <string>
#include <vector>

#include "common/checks/picture_format.h"
#include "common/files/number_text.h"
#include "tally/analysis/adjustments.h"
#include "tally/analysis/difference_finder.h"
#include "tally/tally.h"

namespace tw {

namespace {

constexpr int kValueColumn = 59;  // under the balance after scanning
constexpr int kHeadingRow = 9;
constexpr int kLastRow = 24;
constexpr int kInputRow = 25;

// The final screen: the balances and the adjustment rows made so far.
struct FinalScreen {
    double scanned = 0;             // the balance of the cleared transactions
    double adjustments = 0;         // the adjustments added to it
    std::vector<std::string> rows;  // rows 10 on; the last stands on row 24

    double balance() const { return RoundCents(scanned + adjustments); }
};

double difference_of(const Statement& s, double balance) {
    return RoundCents(s.balance - balance);
}

void draw(Console& c, const Statement& s, const FinalScreen& f) {
    c.clear();
    show_balance_after_scanning(c, f.scanned);
    c.screen.put_text(6, 10, "THE STATEMENT SHOWS:");
    c.screen.put_text(6, kValueColumn, FormatPicture(kFinalBalancePicture, s.balance));
    c.screen.put_text(7, 10, "DIFFERENCE:");
    c.screen.put_text(7, kValueColumn,
                      FormatPicture(kFinalBalancePicture, difference_of(s, f.scanned)));
    if (f.rows.empty()) return;
    c.screen.put_text(kHeadingRow, 30, "ADJUSTMENT       BALANCE      DIFFERENCE");
    for (std::size_t k = 0; k < f.rows.size(); ++k)
        c.screen.put_text(kHeadingRow + 1 + static_cast<int>(k), 22, f.rows[k]);
}

// "LOOK FOR WHAT EXPLAINS THE DIFFERENCE  [Y]" while there is one; the
// finder on Enter or "Y", and the screen drawn again after it.
void offer_finder(Tally& t, const Statement& s, FinalScreen& f) {
    Console& c = t.console;
    if (to_cents(difference_of(s, f.balance())) == 0) return;
    ask_on_bottom_row(c, "LOOK FOR WHAT EXPLAINS THE DIFFERENCE  [Y]", &Console::single_key);
    const std::string& a = c.answer;
    if (!a.empty() && a != "Y" && a != "y") return;
    f.scanned = RoundCents(f.scanned + find_what_explains(t, s, f.balance()));
    draw(c, s, f);
}

}  // namespace

void reconcile_to_statement(Tally& t, const Statement& s, double balance) {
    Console& c = t.console;
    FinalScreen f;
    f.scanned = balance;
    draw(c, s, f);
    offer_finder(t, s, f);
    while (const std::optional<double> adjustment = ask_adjustment(c)) {
        f.adjustments = RoundCents(f.adjustments + *adjustment);
        const std::string row = FormatPicture(kAdjustmentPicture, *adjustment) +
                                FormatPicture(kAdjustmentPicture, f.balance()) +
                                FormatPicture(kAdjustmentPicture, difference_of(s, f.balance()));
        // From the 16th on, each stands on row 24 over the one before.
        if (kHeadingRow + 1 + static_cast<int>(f.rows.size()) > kLastRow) f.rows.pop_back();
        f.rows.push_back(row);
        draw(c, s, f);
        offer_finder(t, s, f);
    }
    c.screen.blank(kInputRow, 1, 80);
}

std::optional<double> statement_cleared_balance(Tally& t, const Statement& s) {
    return scan_statement(t, s).cleared_balance;
}

}  // namespace tw

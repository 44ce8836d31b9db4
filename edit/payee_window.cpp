/*
 * Shows a sliding part of the payee list in the lower rows of the screen. PayeeWindow holds the
 * first and last payee shown, and the two move together, so the number of rows in use stays the
 * same while scrolling. A scroll shifts the rows on the screen and writes just the one payee that
 * came into view.
 */
#include "edit/payee_window.h"

#include <string>

#include "common/checks/picture_format.h"

namespace tw {

namespace {

constexpr int kWindowTop = 17;
constexpr int kWindowRows = 9;

// Number ending at column 5, name from column 10, memo from column 50:
// 79 characters.
std::string payee_line(const CheckEditor& e, int n) {
    const Payee& p = e.payees.at(n);
    std::string line = FormatPicture("#####", n) + "    ";
    // Cutting to 38 and filling to 40 keeps at least two blanks before the memo, however long the
    // name is.
    std::string name = p.name.substr(0, 38);
    name.resize(40, ' ');
    std::string memo = p.memo.substr(0, 29);
    memo.resize(30, ' ');
    return line + name + memo;
}

void write_payee(CheckEditor& e, int n, int row) {
    e.console.service.write_block(79, payee_line(e, n), row, 1, e.screen_attribute());
}

}  // namespace

void show_payee_window(CheckEditor& e) {
    Console& c = e.console;
    const int count = e.payees.count();
    if (count == 0) return;
    PayeeWindow& w = e.payee_window;
    w.first = 1;
    w.last = count < kWindowRows ? count : kWindowRows;
    c.service.clear_window(e.screen_attribute(), 15, 1, 23);
    // The first payee goes to row 17, so payee 3 of a window starting at 1 goes to row 19.
    for (int n = w.first; n <= w.last; ++n) write_payee(e, n, kWindowTop + n - w.first);
    if (count > kWindowRows)
        c.service.write_block(79,
                              std::string(14, ' ') + "Scroll Payee List with FUNCTION KEYS 9 & 10",
                              15, 1, e.screen_attribute());
    w.shown = true;
    c.fkeys.enable_range(9, 10);
}

void scroll_payees_up(CheckEditor& e) {
    PayeeWindow& w = e.payee_window;
    // With 12 payees the window stops at 4 to 12. A list of nine or fewer never moves, since its
    // last payee is already shown.
    if (!w.shown || w.last >= e.payees.count()) return;
    ++w.first;
    ++w.last;
    e.console.service.scroll_lower_up(e.screen_attribute());
    // After the shift the bottom row, 25, is the one to fill; scrolling down fills the top row,
    // 17, instead.
    write_payee(e, w.last, kWindowTop + kWindowRows - 1);
}

void scroll_payees_down(CheckEditor& e) {
    PayeeWindow& w = e.payee_window;
    if (!w.shown || w.first <= 1) return;
    --w.first;
    --w.last;
    e.console.service.scroll_lower_down(e.screen_attribute());
    write_payee(e, w.first, kWindowTop);
}

void close_payee_window(CheckEditor& e) {
    // The window's rows are cleared, so that the lines printed next do
    // not stand over payee lines.
    if (e.payee_window.shown)
        e.console.service.clear_window(e.screen_attribute(), kWindowTop, 1,
                                       kWindowTop + kWindowRows - 1);
    e.payee_window.shown = false;
    // The keys are turned off even if the window was not shown.
    e.console.fkeys.disable(9);
    e.console.fkeys.disable(10);
}

}  // namespace tw

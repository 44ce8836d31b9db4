/*
 * Draws a full-width notice in swapped colours, puts the colours back, then pauses.
 */
#include "tally/screen/closed_banner.h"

#include <string>

#include "common/dates/day_number.h"

namespace tw {

void closed_period_banner(Tally& t, bool for_edit) {
    Console& c = t.console;
    const int fg = c.screen.foreground(), bg = c.screen.background();
    c.new_line();
    // The mask drops the bright bit: foreground 14 becomes background 6.
    c.color(bg, fg & 7);
    c.print_line(std::string(80, ' '));
    c.tab(18);
    std::string text =
        "THE ACCOUNTING PERIOD FOR " + std::string(month_full_name(t.loaded_month)) + " IS CLOSED";
    text.resize(80 - 17, ' ');
    c.print(text);
    c.new_line();
    c.print_line(std::string(80, ' '));
    if (for_edit) {
        c.tab(18);
        // Column 18 leaves 63 columns to fill: 39 characters and 24 blanks.
        c.print("ONLY EDIT FIELDS 5,6,7,8 MAY BE CHANGED" + std::string(24, ' '));
        c.new_line();
    }
    c.color(fg, bg);
    pause(t);
}

}  // namespace tw

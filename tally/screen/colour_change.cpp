/*
 * Lets the user change the screen colours in the middle of other work. The input state and the
 * page are saved before the chart is drawn and put back in reverse order at the end, whether or
 * not a colour changed. In between, two answers are collected, and both are applied together if
 * either differs from the current parameters.
 */
#include "tally/screen/colour_change.h"

#include <cmath>
#include <string>

#include "common/checks/picture_format.h"
#include "common/files/number_text.h"

namespace tw {

namespace {

constexpr char kFullBlock = '\xDB';

// Asks one colour with the console's plain line input until the answer is
// empty (keep `current`) or a whole number from 0 to `highest`.
int ask_colour(Console& c, const std::string& prompt, int current, int highest) {
    for (;;) {
        c.new_line();
        c.tab(22);
        c.print(prompt);
        const std::string answer = c.plain_line_input();
        if (answer.find_first_not_of(' ') == std::string::npos) return current;
        if (!is_number_text(answer)) continue;
        const double v = numeric_value(answer);
        // With a highest of 15, both 16 and 3.5 fail this test and the question is asked again on
        // a new line.
        if (v >= 0 && v <= highest && v == std::floor(v)) return static_cast<int>(v);
    }
}

void show_colour_chart(Console& c) {
    c.color(7, 0);
    c.clear();
    for (int colour = 0; colour <= 15; ++colour) {
        c.tab(27);
        c.color(7, 0);
        c.print(FormatPicture("##   ", colour));
        c.color(colour, 0);
        c.print(std::string(20, kFullBlock));
        c.new_line();
    }
    c.new_line();
    c.color(7, 0);
}

}  // namespace

void change_colours(Tally& t) {
    Console& c = t.console;
    const Console::HandlerState state = c.handler_entry();
    // Read before the chart sets its own colours, since the interrupted work may be using colours
    // other than the parameters.
    const int shown_fg = c.screen.foreground(), shown_bg = c.screen.background();
    c.service.save_page(0);

    show_colour_chart(c);
    ProgramParameters& p = t.params;
    const int fg = ask_colour(c, "ENTER FOREGROUND COLOR  [" + std::to_string(p.foreground) + "]",
                              p.foreground, 15);
    const int bg =
        ask_colour(c, "ENTER BACKGROUND COLOR  (0-7)  [" + std::to_string(p.background) + "]",
                   p.background, 7);

    if (fg != p.foreground || bg != p.background) {
        p.foreground = fg;
        p.background = bg;
        t.colours_in_control.reset();
        c.color(fg, bg);
        // Done before page 0 is restored, so the interrupted screen comes back in the new colours.
        c.service.recolor(t.screen_attribute());
        write_control(t);
    } else {
        // Nothing changed: the interrupted work goes on in the colours it had.
        c.color(shown_fg, shown_bg);
    }

    c.service.restore_page(0);
    c.handler_exit(state);
}

}  // namespace tw

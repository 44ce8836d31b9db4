/*
 * Shows the sixteen colours as numbered bars, asks for a foreground and a background, stores both
 * in the parameters and puts them into use on a cleared screen.
 */
#include "init/colour_chooser.h"

#include <string>

#include "common/checks/picture_format.h"
#include "common/files/number_text.h"

namespace tw {

namespace {

// A colour reply: empty keeps `current`; a whole number from 0 to `highest`
// is taken; anything else asks again.
int ask_colour(Console& c, const char* prompt, int current, int highest) {
    for (;;) {
        c.new_line();
        c.tab(22);
        c.print(prompt + std::to_string(current) + "]");
        c.print("? ");
        const std::string reply = c.plain_line_input();
        if (reply.find_first_not_of(' ') == std::string::npos) return current;
        if (!is_number_text(reply)) continue;
        const double v = numeric_value(reply);
        // The range is tested before the cast, so the cast cannot overflow; 7.5 is refused because
        // it casts to 7.
        if (v >= 0 && v <= highest && v == static_cast<int>(v)) return static_cast<int>(v);
    }
}

}  // namespace

void choose_colours(Initializer& in) {
    Console& c = in.console;
    ProgramParameters& p = in.params;
    c.color(7, 0);
    c.clear();
    c.new_line();
    // Overwrites the stored background before the question, so the prompt offers 1 and an empty
    // reply gives 1, whatever was set before.
    p.background = 1;
    c.color(7, p.background);
    for (int n = 0; n <= 15; ++n) {
        c.tab(27);
        c.print(FormatPicture("##   ", n));
        c.color(n, p.background);
        c.print(std::string(20, '\xDB'));
        c.color(7, p.background);
        c.new_line();
    }
    c.new_line();
    p.foreground = ask_colour(c, "ENTER FOREGROUND COLOR  [", p.foreground, 15);
    p.background = ask_colour(c, "ENTER BACKGROUND COLOR  [", p.background, 7);
    use_parameter_colours(in);
    c.clear();
}

}  // namespace tw
